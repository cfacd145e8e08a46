// Feeds arbitrary masks, values and texts to the number masks and the number reader: they must
// never crash or hang, and an amount written with the money mask must read back within the
// rounding of the mask.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "text/number_mask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first eight bytes are the value, the rest is the mask (and the text to read).
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const std::string_view mask(reinterpret_cast<const char*>(data), size);

    (void)nuvra::text::formatNumber(mask, value);
    (void)nuvra::text::formatNumber(mask, value, nuvra::text::NumberFormat{".", ","});
    (void)nuvra::text::parseNumber(mask);

    if (std::isfinite(value) && std::fabs(value) < 1e13) {
        const std::string money = nuvra::text::formatNumber("###,###,##0.00", value);
        const std::optional<double> back = nuvra::text::parseNumber(money);
        if (!back || std::fabs(*back - value) > 0.005 + std::fabs(value) * 1e-14) {
            __builtin_trap();
        }
    }
    return 0;
}
