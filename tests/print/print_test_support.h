// Helpers of the print tests: a component on a driver of its own (so tests never share a job
// state), a collector of the component's messages, and a scratch folder removed at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "print/print_component.h"

namespace nuvra::print::test {

// A component with its own driver and a message collector as its error handler.
struct ComponentUnderTest {
    ComponentUnderTest() : component(std::make_shared<PrintDriver>()) {
        component.setErrorHandler([this](const PrintMessage& m) { messages.push_back(m.text); });
    }
    PrintComponent component;
    std::vector<std::string> messages;
};

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::string readFile(const std::filesystem::path& path);

// Bytes as "1b 40 ..." so a failed comparison shows where two streams part.
std::string hexBytes(const std::string& bytes);

}  // namespace nuvra::print::test
