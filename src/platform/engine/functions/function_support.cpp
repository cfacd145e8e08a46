// Argument/result conversion and UTF-8 helpers shared by all Oracle-compatible functions.
#include "function_support.h"

#include <cmath>

#include "decimal.h"

namespace nuvra::engine::functions {

namespace {

std::string_view rawText(sqlite3_value* value) {
    const auto* bytes = sqlite3_value_text(value);
    const int size = sqlite3_value_bytes(value);
    if (bytes == nullptr) {
        return {};
    }
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

constexpr char32_t kEscapeBase = 0xDC00;

}  // namespace

void registerFunction(sqlite3* db, const char* name, int argc, ScalarFunction function,
                      Purity purity) {
    int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    if (purity == Purity::Deterministic) {
        flags |= SQLITE_DETERMINISTIC;
    }
    const int rc = sqlite3_create_function_v2(db, name, argc, flags, nullptr, function, nullptr,
                                              nullptr, nullptr);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(std::string("cannot register SQL function ") + name + ": " +
                                 sqlite3_errmsg(db));
    }
}

void throwInvalidNumber() {
    throw OracleError("ORA-01722: invalid number");
}

void checkResultLength(sqlite3_context* context, std::uint64_t size) {
    const int limit = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1);
    if (size > static_cast<std::uint64_t>(limit)) {
        throw std::length_error("result too long");
    }
}

void throwOutOfRange(sqlite3_value* value) {
    const auto text = textArg(value);
    throw OracleError("ORA-01428: argument '" + text.value_or("") + "' is out of range");
}

bool isNull(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    return type == SQLITE_NULL ||
           ((type == SQLITE_TEXT || type == SQLITE_BLOB) && sqlite3_value_bytes(value) == 0);
}

std::optional<std::string> textArg(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return numberText(sqlite3_value_double(value));
        default: {
            std::string_view text = rawText(value);
            if (text.empty()) {
                return std::nullopt;
            }
            return std::string(text);
        }
    }
}

std::optional<double> numberArg(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        default: {
            auto decimal = decimalArg(value);
            if (!decimal) {
                return std::nullopt;
            }
            return decimal->toDouble();
        }
    }
}

std::optional<std::int64_t> integerArg(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_INTEGER) {
        return sqlite3_value_int64(value);
    }
    auto number = numberArg(value);
    if (!number) {
        return std::nullopt;
    }
    if (std::isnan(*number)) {
        throwInvalidNumber();
    }
    // 2^63 as a double; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    const double truncated = std::trunc(*number);
    if (truncated >= kLimit) {
        return INT64_MAX;
    }
    if (truncated < -kLimit) {
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(truncated);
}

std::string numberText(double value) {
    return Decimal::fromDouble(value).toText();
}

void resultText(sqlite3_context* context, std::string_view text) {
    if (text.empty()) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void resultNumber(sqlite3_context* context, double value) {
    if (!std::isfinite(value)) {
        throw OracleError("ORA-01426: numeric overflow");
    }
    constexpr double kLimit = 9223372036854775808.0;
    if (value == std::trunc(value) && value >= -kLimit && value < kLimit) {
        sqlite3_result_int64(context, static_cast<std::int64_t>(value));
        return;
    }
    sqlite3_result_double(context, value);
}

void resultValue(sqlite3_context* context, sqlite3_value* value) {
    if (isNull(value)) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_value(context, value);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t codePoint = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        }
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        valid = valid && codePoint >= minimum && codePoint <= 0x10FFFF &&
                !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
        if (valid) {
            out.push_back(codePoint);
            i += static_cast<std::size_t>(length);
        } else {
            out.push_back(kEscapeBase + lead);
            ++i;
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint >= kEscapeBase + 0x80 && codePoint <= kEscapeBase + 0xFF) {
        out.push_back(static_cast<char>(codePoint - kEscapeBase));
    } else if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace nuvra::engine::functions
