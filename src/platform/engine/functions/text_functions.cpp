// Oracle-compatible character functions. All positions and lengths count characters (code
// points), never bytes, and case mapping covers all of Unicode rather than ASCII only.
#include <algorithm>
#include <string>

#include "function_support.h"
#include "registration.h"
#include "text/strings.h"

namespace nuvra::engine::functions {

namespace {

char32_t toUpper(char32_t c) {
    return text::upperChar(c);
}
char32_t toLower(char32_t c) {
    return text::lowerChar(c);
}
bool isAlnum(char32_t c) {
    return text::isAlnumChar(c);
}

std::optional<std::u32string> charsArg(sqlite3_value* value) {
    auto text = textArg(value);
    if (!text) {
        return std::nullopt;
    }
    return decodeUtf8(*text);
}

void resultChars(sqlite3_context* context, std::u32string_view chars) {
    resultText(context, encodeUtf8(chars));
}

void oraSubstr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto chars = charsArg(argv[0]);
    auto position = integerArg(argv[1]);
    std::optional<std::int64_t> length = argc > 2 ? integerArg(argv[2]) : INT64_MAX;
    if (!chars || !position || !length || *length < 1) {
        sqlite3_result_null(context);
        return;
    }
    const auto size = static_cast<std::int64_t>(chars->size());
    std::int64_t start = *position;
    if (start == 0) {
        start = 1;
    } else if (start < 0) {
        start = start < -size ? 0 : size + start + 1;
    }
    if (start < 1 || start > size) {
        sqlite3_result_null(context);
        return;
    }
    const std::int64_t count = std::min(*length, size - start + 1);
    resultChars(context, std::u32string_view(*chars).substr(static_cast<std::size_t>(start - 1),
                                                            static_cast<std::size_t>(count)));
}

enum class TrimSide { Left, Right, Both };

void trim(sqlite3_context* context, int argc, sqlite3_value** argv, TrimSide side) {
    auto chars = charsArg(argv[0]);
    std::optional<std::u32string> set = argc > 1 ? charsArg(argv[1]) : U" ";
    if (!chars || !set) {
        sqlite3_result_null(context);
        return;
    }
    auto inSet = [&](char32_t c) { return set->find(c) != std::u32string::npos; };
    std::size_t begin = 0;
    std::size_t end = chars->size();
    if (side != TrimSide::Right) {
        while (begin < end && inSet((*chars)[begin])) {
            ++begin;
        }
    }
    if (side != TrimSide::Left) {
        while (end > begin && inSet((*chars)[end - 1])) {
            --end;
        }
    }
    resultChars(context, std::u32string_view(*chars).substr(begin, end - begin));
}

void oraTrim(sqlite3_context* context, int argc, sqlite3_value** argv) {
    trim(context, argc, argv, TrimSide::Both);
}
void oraLtrim(sqlite3_context* context, int argc, sqlite3_value** argv) {
    trim(context, argc, argv, TrimSide::Left);
}
void oraRtrim(sqlite3_context* context, int argc, sqlite3_value** argv) {
    trim(context, argc, argv, TrimSide::Right);
}

template <char32_t (*Map)(char32_t)>
void mapCase(sqlite3_context* context, int, sqlite3_value** argv) {
    auto chars = charsArg(argv[0]);
    if (!chars) {
        sqlite3_result_null(context);
        return;
    }
    std::transform(chars->begin(), chars->end(), chars->begin(), Map);
    resultChars(context, *chars);
}

void oraInitcap(sqlite3_context* context, int, sqlite3_value** argv) {
    auto chars = charsArg(argv[0]);
    if (!chars) {
        sqlite3_result_null(context);
        return;
    }
    bool wordStart = true;
    for (char32_t& c : *chars) {
        const bool alnum = isAlnum(c);
        c = wordStart ? toUpper(c) : toLower(c);
        wordStart = !alnum;
    }
    resultChars(context, *chars);
}

void oraTranslate(sqlite3_context* context, int, sqlite3_value** argv) {
    auto chars = charsArg(argv[0]);
    auto from = charsArg(argv[1]);
    auto to = charsArg(argv[2]);
    if (!chars || !from || !to) {
        sqlite3_result_null(context);
        return;
    }
    std::u32string out;
    out.reserve(chars->size());
    for (char32_t c : *chars) {
        // The first occurrence in `from` decides; beyond the end of `to` the character goes.
        const std::size_t index = from->find(c);
        if (index == std::u32string::npos) {
            out.push_back(c);
        } else if (index < to->size()) {
            out.push_back((*to)[index]);
        }
    }
    resultChars(context, out);
}

void oraReplace(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto text = textArg(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    auto search = textArg(argv[1]);
    if (!search) {
        resultText(context, *text);
        return;
    }
    const std::string replacement = argc > 2 ? textArg(argv[2]).value_or("") : "";
    std::string out;
    std::size_t from = 0;
    // Byte search is safe: a valid UTF-8 needle can only match at character boundaries.
    for (std::size_t hit; (hit = text->find(*search, from)) != std::string::npos;) {
        out.append(*text, from, hit - from);
        out += replacement;
        from = hit + search->size();
        checkResultLength(context, out.size());
    }
    out.append(*text, from);
    resultText(context, out);
}

void oraInstr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto haystack = charsArg(argv[0]);
    auto needle = charsArg(argv[1]);
    std::optional<std::int64_t> position = argc > 2 ? integerArg(argv[2]) : 1;
    std::optional<std::int64_t> occurrence = argc > 3 ? integerArg(argv[3]) : 1;
    if (!haystack || !needle || !position || !occurrence) {
        sqlite3_result_null(context);
        return;
    }
    if (*occurrence < 1) {
        throwOutOfRange(argv[3]);
    }
    const auto size = static_cast<std::int64_t>(haystack->size());
    const auto needleSize = static_cast<std::int64_t>(needle->size());
    auto matchesAt = [&](std::int64_t index) {
        return index + needleSize <= size && std::u32string_view(*haystack).substr(
                                                 static_cast<std::size_t>(index),
                                                 static_cast<std::size_t>(needleSize)) == *needle;
    };
    std::int64_t remaining = *occurrence;
    if (*position > 0) {
        for (std::int64_t i = *position - 1; i + needleSize <= size; ++i) {
            if (matchesAt(i) && --remaining == 0) {
                sqlite3_result_int64(context, i + 1);
                return;
            }
        }
    } else if (*position < 0) {
        // A negative position names the rightmost place a match may start; search leftwards.
        for (std::int64_t i = size + std::max<std::int64_t>(*position, -size - 1); i >= 0; --i) {
            if (matchesAt(i) && --remaining == 0) {
                sqlite3_result_int64(context, i + 1);
                return;
            }
        }
    }
    sqlite3_result_int64(context, 0);
}

void oraLength(sqlite3_context* context, int, sqlite3_value** argv) {
    auto chars = charsArg(argv[0]);
    if (!chars) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(chars->size()));
}

enum class PadSide { Left, Right };

void pad(sqlite3_context* context, int argc, sqlite3_value** argv, PadSide side) {
    auto chars = charsArg(argv[0]);
    auto width = integerArg(argv[1]);
    std::optional<std::u32string> filler = argc > 2 ? charsArg(argv[2]) : U" ";
    if (!chars || !width || !filler || *width < 1) {
        sqlite3_result_null(context);
        return;
    }
    checkResultLength(context, static_cast<std::uint64_t>(*width));
    const auto target = static_cast<std::size_t>(*width);
    if (chars->size() >= target) {
        resultChars(context, std::u32string_view(*chars).substr(0, target));
        return;
    }
    std::u32string padding;
    padding.reserve(target - chars->size());
    while (padding.size() < target - chars->size()) {
        padding.push_back((*filler)[padding.size() % filler->size()]);
    }
    resultChars(context, side == PadSide::Left ? padding + *chars : *chars + padding);
}

void oraLpad(sqlite3_context* context, int argc, sqlite3_value** argv) {
    pad(context, argc, argv, PadSide::Left);
}
void oraRpad(sqlite3_context* context, int argc, sqlite3_value** argv) {
    pad(context, argc, argv, PadSide::Right);
}

void oraChr(sqlite3_context* context, int, sqlite3_value** argv) {
    auto code = integerArg(argv[0]);
    if (!code) {
        sqlite3_result_null(context);
        return;
    }
    if (*code < 0 || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) {
        throwOutOfRange(argv[0]);
    }
    std::string out;
    appendUtf8(out, static_cast<char32_t>(*code));
    // CHR(0) is a one-character string, not an empty one, so bypass resultText.
    sqlite3_result_text64(context, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void oraAscii(sqlite3_context* context, int, sqlite3_value** argv) {
    auto chars = charsArg(argv[0]);
    if (!chars) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int64(context, static_cast<sqlite3_int64>((*chars)[0]));
}

// Any number of terms: the front end writes a chain a || b || c as one call.
void oraConcat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    std::string out;
    for (int i = 0; i < argc; ++i) {
        out += textArg(argv[i]).value_or("");
        checkResultLength(context, out.size());
    }
    resultText(context, out);
}

}  // namespace

void registerTextFunctions(sqlite3* db) {
    if (!text::unicodeCaseAvailable()) {
        throw std::runtime_error("the C.UTF-8 locale is not available for Unicode case mapping");
    }
    registerGuarded<oraSubstr>(db, "ORA_SUBSTR", 2);
    registerGuarded<oraSubstr>(db, "ORA_SUBSTR", 3);
    registerGuarded<oraTrim>(db, "ORA_TRIM", 1);
    registerGuarded<oraLtrim>(db, "ORA_LTRIM", 1);
    registerGuarded<oraLtrim>(db, "ORA_LTRIM", 2);
    registerGuarded<oraRtrim>(db, "ORA_RTRIM", 1);
    registerGuarded<oraRtrim>(db, "ORA_RTRIM", 2);
    registerGuarded<mapCase<toUpper>>(db, "ORA_UPPER", 1);
    registerGuarded<mapCase<toLower>>(db, "ORA_LOWER", 1);
    registerGuarded<oraInitcap>(db, "ORA_INITCAP", 1);
    registerGuarded<oraTranslate>(db, "ORA_TRANSLATE", 3);
    registerGuarded<oraReplace>(db, "ORA_REPLACE", 2);
    registerGuarded<oraReplace>(db, "ORA_REPLACE", 3);
    registerGuarded<oraInstr>(db, "ORA_INSTR", 2);
    registerGuarded<oraInstr>(db, "ORA_INSTR", 3);
    registerGuarded<oraInstr>(db, "ORA_INSTR", 4);
    registerGuarded<oraLength>(db, "ORA_LENGTH", 1);
    registerGuarded<oraLpad>(db, "ORA_LPAD", 2);
    registerGuarded<oraLpad>(db, "ORA_LPAD", 3);
    registerGuarded<oraRpad>(db, "ORA_RPAD", 2);
    registerGuarded<oraRpad>(db, "ORA_RPAD", 3);
    registerGuarded<oraChr>(db, "ORA_CHR", 1);
    registerGuarded<oraAscii>(db, "ORA_ASCII", 1);
    registerGuarded<oraConcat>(db, "ORA_CONCAT", -1);
}

}  // namespace nuvra::engine::functions
