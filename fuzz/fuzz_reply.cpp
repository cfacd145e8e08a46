// Feeds arbitrary bytes to the reading of a peer's reply and to the rendering
// the exchange writes back into its log and messages: neither may crash, hang
// or exhaust the stack, whatever the nesting, and a reply that was read must
// render to text that reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "integration/compact_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const std::optional<nuvra::integration::Json> parsed = nuvra::integration::parseReply(reply);
    if (!parsed) {
        return 0;
    }
    const std::string rendered = nuvra::integration::renderCompact(*parsed);
    if (!nuvra::integration::parseReply(rendered)) {
        std::abort();
    }
    return 0;
}
