// Rendering of the integration documents; see compact_json.h for the rules.
#include "compact_json.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace nuvra::integration {

namespace {

void appendString(std::string& out, const std::string& text) {
    // nlohmann's writer escapes exactly the quotation mark, the reverse
    // solidus and control characters, and leaves every other character as
    // it is when ensure_ascii is off.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void render(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            out += "null";
            return;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Json::value_t::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            return;
        case Json::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            return;
        case Json::value_t::number_float:
            out += formatNumber(value.get<double>());
            return;
        case Json::value_t::string:
            appendString(out, value.get_ref<const std::string&>());
            return;
        case Json::value_t::binary: {
            out += '[';
            bool first = true;
            for (std::uint8_t byte : value.get_binary()) {
                out += first ? "" : ",";
                out += std::to_string(byte);
                first = false;
            }
            out += ']';
            return;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& item : value) {
                out += first ? "" : ",";
                render(out, item);
                first = false;
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                out += first ? "" : ",";
                appendString(out, key);
                out += ':';
                render(out, item);
                first = false;
            }
            out += '}';
            return;
        }
    }
}

// The grammar of a JSON number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(const std::string& t) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
        }
        return i > start;
    };
    if (i < t.size() && t[i] == '-') {
        ++i;
    }
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == t.size();
}

}  // namespace

std::string renderCompact(const Json& value) {
    std::string out;
    render(out, value);
    return out;
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    // to_chars ignores the locale: a host that switched LC_NUMERIC to a
    // comma-decimal language must not change the document.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

Json numberToken(const std::string& text) {
    if (isJsonNumber(text)) {
        const Json number = Json::parse(text);
        if (renderCompact(number) == text) {
            return number;
        }
    }
    throw std::invalid_argument("A chave '" + text +
                                "' não pode ser enviada como número no documento de integração");
}

}  // namespace nuvra::integration
