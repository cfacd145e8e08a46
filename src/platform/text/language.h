// The module's three languages, numbered as the host hands them over (the
// hand-over's "LANGUAGE", the language export). Portuguese is the source
// text; Spanish and English come from the translation catalogs. The host's
// dispatcher and the windows' switcher both count with these numbers.
#pragma once

namespace nuvra::text {

inline constexpr int kPortuguese = 1;
inline constexpr int kSpanish = 2;
inline constexpr int kEnglish = 3;

// The language a number stands for: anything but Spanish or English is
// Portuguese.
constexpr int knownLanguage(int language) {
    return language == kSpanish || language == kEnglish ? language : kPortuguese;
}

}  // namespace nuvra::text
