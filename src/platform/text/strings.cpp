// The shared string helpers. Case mapping uses glibc's C.UTF-8 locale, which
// carries the complete Unicode case tables whatever the process locale is.
#include "strings.h"

#include <locale.h>
#include <wctype.h>

#include "utf8.h"

namespace nuvra::text {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

// Freed when the code is unloaded (the plug-in carries a copy of it).
struct OwnedLocale {
    locale_t handle;
    ~OwnedLocale() {
        if (handle != static_cast<locale_t>(nullptr)) {
            freelocale(handle);
        }
    }
};

locale_t unicodeLocale() {
    static const OwnedLocale locale{[] {
        locale_t created = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (created == static_cast<locale_t>(nullptr)) {
            created = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(nullptr));
        }
        return created;
    }()};
    return locale.handle;
}

template <char32_t (*Map)(char32_t)>
std::string mapCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = decodeUtf8At(text, i);
        if (c.codePoint == 0xFFFD) {
            out += c.bytes;  // malformed bytes pass through unchanged
        } else {
            appendUtf8(out, Map(c.codePoint));
        }
        i += c.bytes.size();
    }
    return out;
}

}  // namespace

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            current += text[i];
        }
    }
    if (!current.empty()) {
        lines.push_back(std::move(current));
    }
    return lines;
}

bool unicodeCaseAvailable() {
    return unicodeLocale() != static_cast<locale_t>(nullptr);
}

char32_t upperChar(char32_t c) {
    if (!unicodeCaseAvailable()) {
        return c;
    }
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), unicodeLocale()));
}

char32_t lowerChar(char32_t c) {
    if (!unicodeCaseAvailable()) {
        return c;
    }
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicodeLocale()));
}

bool isAlnumChar(char32_t c) {
    if (!unicodeCaseAvailable()) {
        return c < 0x80 && ((c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'));
    }
    return iswalnum_l(static_cast<wint_t>(c), unicodeLocale()) != 0;
}

std::string upper(std::string_view text) {
    return mapCase<upperChar>(text);
}

std::string lower(std::string_view text) {
    return mapCase<lowerChar>(text);
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace nuvra::text
