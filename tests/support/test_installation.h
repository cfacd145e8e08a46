// A throwaway installation for tests: a temporary folder with a database
// built from the small fixture schema, and the fixture's server routines.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "engine/routines.h"

namespace nuvra::test {

class TestInstallation {
public:
    TestInstallation();
    ~TestInstallation();

    const std::string& path() const { return m_path; }
    const engine::Routines& routines() const { return m_routines; }
    std::unique_ptr<engine::EmbeddedConnection> connect(const std::string& user = "scott",
                                                        const std::string& password = "tiger",
                                                        int lockTimeoutMs = 5000) const;

    static constexpr const char* kRolePassword = "Segredo";

private:
    std::filesystem::path m_dir;
    std::string m_path;
    engine::Routines m_routines;
};

}  // namespace nuvra::test
