// Finding or building the comma locale.
#include "comma_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace nuvra::test {

namespace {

constexpr const char* kCandidates[] = {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"};

// setlocale returns null and leaves the locale as it was when a name is not installed, so the loop
// can try the next one. The first name that works stays in force.
bool trySet() {
    for (const char* name : kCandidates) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            return true;
        }
    }
    return false;
}

// Compiles pt_BR into a folder of its own and points the C library at it.
bool build() {
    // The static runs the lambda once per process; later calls get the same answer, a failure
    // included.
    static const bool built = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "nuvra-test-locales";
        std::filesystem::create_directories(folder);
        const std::string command = "localedef -i pt_BR -f UTF-8 '" +
                                    (folder / "pt_BR.UTF-8").string() + "' >/dev/null 2>&1";
        // A non-zero exit counts as failure only when the output is missing, so a locale left by
        // an earlier run will do.
        if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / "pt_BR.UTF-8")) {
            return false;
        }
        return setenv("LOCPATH", folder.c_str(), 1) == 0;
    }();
    return built;
}

}  // namespace

CommaNumericLocale::CommaNumericLocale() {
    // The second trySet() must follow build(), which sets LOCPATH for it.
    m_active = trySet() || (build() && trySet());
    if (m_active) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 12.5);
        // A name that was accepted still has to prove itself: with a point as separator the text
        // is "12.5" and active() stays false.
        m_active = std::string(buffer) == "12,5";
    }
}

CommaNumericLocale::~CommaNumericLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace nuvra::test
