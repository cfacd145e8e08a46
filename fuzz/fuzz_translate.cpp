// Feeds arbitrary text to the dialect front end, for both engines: it must
// either translate or refuse with SqlError, never crash, hang or throw
// anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sql/sql_error.h"
#include "sql/translator.h"

namespace {

class AnyRoutine : public nuvra::sql::Catalog {
public:
    bool isRoutine(const std::string& name) const override { return name.size() % 2 == 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    AnyRoutine catalog;
    for (const auto dialect : {nuvra::sql::Dialect::Embedded, nuvra::sql::Dialect::Server}) {
        try {
            const nuvra::sql::Translation t =
                nuvra::sql::translateStatement(text, &catalog, dialect);
            (void)t.describe();
        } catch (const nuvra::sql::SqlError&) {
        }
    }
    return 0;
}
