// The plug-in's application object: an error with no handler installed
// leaves with its own type, so a silent abort stays silent.
#include <gtest/gtest.h>

#include "data/silent_abort.h"
#include "host/library_application.h"

namespace nuvra::host {
namespace {

TEST(LibraryApplicationErrors, WithoutAHandlerTheErrorKeepsItsType) {
    LibraryApplication::startUp();
    LibraryApplication& app = LibraryApplication::instance();
    app.ExceptionHandler = nullptr;
    EXPECT_THROW(
        {
            try {
                throw SilentAbort();
            } catch (const std::exception& e) {
                app.handleException(e);
            }
        },
        SilentAbort);
    std::string seen;
    app.ExceptionHandler = [&](const std::exception& e) { seen = e.what(); };
    try {
        throw std::runtime_error("falhou");
    } catch (const std::exception& e) {
        app.handleException(e);
    }
    EXPECT_EQ(seen, "falhou");
    LibraryApplication::finish();
}

}  // namespace
}  // namespace nuvra::host
