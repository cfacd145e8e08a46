// Number format model rendering. Oracle reserves one leading position for the sign unless the
// mask has S or MI, and a value that needs more integer digits than the mask has renders as '#'
// over the whole output width.
#include "number_format.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "function_support.h"

namespace nuvra::engine::functions {

namespace {

enum class SignStyle { Reserved, LeadingS, TrailingS, TrailingMinus };

struct NumberMask {
    bool fill = false;
    SignStyle sign = SignStyle::Reserved;
    std::vector<char> integerItems;   // '0', '9' or ','
    std::vector<char> fractionItems;  // '0' or '9'
    bool hasDecimal = false;

    int integerPlaces() const {
        int places = 0;
        for (char item : integerItems) {
            places += item == ',' ? 0 : 1;
        }
        return places;
    }
};

[[noreturn]] void throwInvalidModel() {
    throw OracleError("ORA-01481: invalid number format model");
}

NumberMask parseMask(std::string_view mask) {
    std::string text;
    for (char c : mask) {
        text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    NumberMask result;
    std::size_t begin = 0;
    std::size_t end = text.size();
    if (text.compare(0, 2, "FM") == 0) {
        result.fill = true;
        begin = 2;
    }
    if (begin < end && text[begin] == 'S') {
        result.sign = SignStyle::LeadingS;
        ++begin;
    } else if (end - begin >= 2 && text.compare(end - 2, 2, "MI") == 0) {
        result.sign = SignStyle::TrailingMinus;
        end -= 2;
    } else if (end > begin && text[end - 1] == 'S') {
        result.sign = SignStyle::TrailingS;
        --end;
    }
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c == '0' || c == '9') {
            (result.hasDecimal ? result.fractionItems : result.integerItems).push_back(c);
        } else if ((c == ',' || c == 'G') && !result.hasDecimal) {
            result.integerItems.push_back(',');
        } else if ((c == '.' || c == 'D') && !result.hasDecimal) {
            result.hasDecimal = true;
        } else {
            throwInvalidModel();
        }
    }
    if (result.integerPlaces() == 0 && result.fractionItems.empty()) {
        throwInvalidModel();
    }
    return result;
}

// The digit of `value` at decimal exponent `power` (0 = units, -1 = tenths, ...).
char digitAt(const Decimal& value, int power) {
    const int index = value.pointPos() - 1 - power;
    if (index < 0 || index >= static_cast<int>(value.digits().size())) {
        return '0';
    }
    return value.digits()[static_cast<std::size_t>(index)];
}

}  // namespace

std::string formatNumber(const Decimal& value, std::string_view maskText) {
    const NumberMask mask = parseMask(maskText);
    const int integerPlaces = mask.integerPlaces();
    const auto fractionPlaces = static_cast<int>(mask.fractionItems.size());
    const Decimal rounded = value.rounded(fractionPlaces, RoundMode::HalfAwayFromZero);
    const int integerDigits = std::max(rounded.pointPos(), 0);
    // The sign comes from the unrounded value: Oracle prints -0.00 for -0.001.
    const bool negative = value.isNegative();

    if (integerDigits > integerPlaces) {
        const std::size_t width =
            mask.integerItems.size() + (mask.hasDecimal ? 1 : 0) + mask.fractionItems.size() + 1;
        return std::string(width, '#');
    }

    // Digits left of the first '0' place are blanked while they are leading zeros.
    int forcedFrom = integerPlaces;
    for (int place = 0, i = 0; i < static_cast<int>(mask.integerItems.size()); ++i) {
        const char item = mask.integerItems[static_cast<std::size_t>(i)];
        if (item == '0') {
            forcedFrom = place;
            break;
        }
        place += item == ',' ? 0 : 1;
    }

    std::string body;
    bool started = false;
    int place = 0;
    for (char item : mask.integerItems) {
        if (item == ',') {
            body.push_back(started ? ',' : ' ');
            continue;
        }
        const int power = integerPlaces - 1 - place;
        // Oracle shows a lone zero in the units place when the mask has no fraction digits.
        const bool lastPlaceOfZero = power == 0 && fractionPlaces == 0;
        if (power < integerDigits || place >= forcedFrom || lastPlaceOfZero) {
            started = true;
            body.push_back(digitAt(rounded, power));
        } else {
            body.push_back(' ');
        }
        ++place;
    }
    if (mask.hasDecimal) {
        body.push_back('.');
        std::string fraction;
        for (int i = 0; i < fractionPlaces; ++i) {
            fraction.push_back(digitAt(rounded, -1 - i));
        }
        if (mask.fill) {
            // FM drops trailing zeros that sit on '9' places.
            std::size_t keep = fraction.size();
            while (keep > 0 && mask.fractionItems[keep - 1] == '9' && fraction[keep - 1] == '0') {
                --keep;
            }
            fraction.resize(keep);
        }
        body += fraction;
    }

    const std::size_t firstVisible = std::min(body.find_first_not_of(' '), body.size());
    std::string leading;
    std::string trailing;
    switch (mask.sign) {
        case SignStyle::Reserved:
            leading = negative ? "-" : " ";
            break;
        case SignStyle::LeadingS:
            leading = negative ? "-" : "+";
            break;
        case SignStyle::TrailingS:
            trailing = negative ? "-" : "+";
            break;
        case SignStyle::TrailingMinus:
            trailing = negative ? "-" : " ";
            break;
    }
    std::string out = body.substr(0, firstVisible) + leading + body.substr(firstVisible) + trailing;
    if (mask.fill) {
        const std::size_t first = out.find_first_not_of(' ');
        const std::size_t last = out.find_last_not_of(' ');
        out = first == std::string::npos ? std::string() : out.substr(first, last - first + 1);
    }
    return out;
}

}  // namespace nuvra::engine::functions
