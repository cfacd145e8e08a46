// Builds the amount in words. The wording follows the way Brazilian checks and invoices write
// amounts: every group of thousands keeps its number word ("um mil"), groups are separated by
// commas except that the last one joins with "e" when it is below one hundred or a round
// hundred ("um milhão e cem", "um mil, duzentos e trinta e quatro"), and a whole number of
// millions or billions takes "de" before the currency ("um milhão de reais").
#include "text/extenso.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "text/decimal_round.h"

namespace nuvra::text {

namespace {

constexpr const char* kUnits[] = {"",       "um",        "dois",      "três",    "quatro",
                                  "cinco",  "seis",      "sete",      "oito",    "nove",
                                  "dez",    "onze",      "doze",      "treze",   "quatorze",
                                  "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr const char* kTens[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                 "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr const char* kHundreds[] = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

constexpr std::uint64_t kThousand = 1000;
constexpr std::uint64_t kMillion = 1000 * kThousand;
constexpr std::uint64_t kBillion = 1000 * kMillion;
constexpr std::size_t kMaximumIntegerDigits = 12;  // up to 999 999 999 999

// Words of 1 to 999.
std::string belowThousand(unsigned n) {
    if (n == 100) {
        return "cem";
    }
    std::string out;
    auto append = [&out](const char* word) {
        if (!out.empty()) {
            out += " e ";
        }
        out += word;
    };
    if (n >= 100) {
        append(kHundreds[n / 100]);
    }
    const unsigned belowHundred = n % 100;
    if (belowHundred >= 20) {
        append(kTens[belowHundred / 10]);
        if (belowHundred % 10 != 0) {
            append(kUnits[belowHundred % 10]);
        }
    } else if (belowHundred > 0) {
        append(kUnits[belowHundred]);
    }
    return out;
}

struct Group {
    unsigned value;  // 1 to 999
    std::string words;
};

std::string scaled(unsigned n, const char* singular, const char* plural) {
    return belowThousand(n) + " " + (n == 1 ? singular : plural);
}

std::string wholeWords(std::uint64_t n) {
    std::vector<Group> groups;
    const auto billions = static_cast<unsigned>(n / kBillion);
    const auto millions = static_cast<unsigned>(n / kMillion % 1000);
    const auto thousands = static_cast<unsigned>(n / kThousand % 1000);
    const auto units = static_cast<unsigned>(n % 1000);
    if (billions > 0) {
        groups.push_back({billions, scaled(billions, "bilhão", "bilhões")});
    }
    if (millions > 0) {
        groups.push_back({millions, scaled(millions, "milhão", "milhões")});
    }
    if (thousands > 0) {
        groups.push_back({thousands, belowThousand(thousands) + " mil"});
    }
    if (units > 0) {
        groups.push_back({units, belowThousand(units)});
    }

    std::string out;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            const bool last = i + 1 == groups.size();
            const bool joinsWithE = last && (groups[i].value < 100 || groups[i].value % 100 == 0);
            out += joinsWithE ? " e " : ", ";
        }
        out += groups[i].words;
    }
    return out;
}

}  // namespace

std::string TExtenso::Text() const {
    if (!std::isfinite(m_value) || m_value < 0) {
        return {};
    }
    const DecimalDigits rounded = roundToPlaces(m_value, 2);
    if (rounded.integerDigits.size() > kMaximumIntegerDigits) {
        return {};
    }
    std::uint64_t whole = 0;
    for (const char digit : rounded.integerDigits) {
        whole = whole * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    const auto cents = static_cast<unsigned>((rounded.fractionDigits[0] - '0') * 10 +
                                             (rounded.fractionDigits[1] - '0'));

    std::string out;
    if (whole > 0) {
        out = wholeWords(whole);
        out += whole % kMillion == 0 ? " de " : " ";
        out += whole == 1 ? m_words.singular : m_words.plural;
    }
    if (cents > 0) {
        if (!out.empty()) {
            out += " e ";
        }
        out += belowThousand(cents);
        out += " ";
        out += cents == 1 ? m_words.centSingular : m_words.centPlural;
    }
    return out;
}

}  // namespace nuvra::text
