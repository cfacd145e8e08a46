// A throwaway installation of the real server side for tests: schema,
// routines, the module's role, and optionally a small demo plant.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/embedded_connection.h"
#include "engine/routines.h"

namespace nuvra::test {

class ServerInstallation {
public:
    // demoMaterials 0: schema only.
    explicit ServerInstallation(std::int64_t demoMaterials = 0);
    ~ServerInstallation();

    const std::string& path() const { return m_path; }
    const engine::Routines& routines() const { return m_routines; }
    // Without text indexes, every search reads the rows as its statement says.
    std::unique_ptr<engine::EmbeddedConnection> connect(bool useTextIndexes = true) const;

    static constexpr const char* kUser = "NUVRA";
    static constexpr const char* kPassword = "senha-de-teste";
    static constexpr const char* kRolePassword = "PAPELDETESTE";

private:
    std::filesystem::path m_dir;
    std::string m_path;
    engine::Routines m_routines;
};

}  // namespace nuvra::test
