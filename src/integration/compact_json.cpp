// Rendering of the integration documents; see compact_json.h for the rules.
#include "compact_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace nuvra::integration {

namespace {

void appendString(std::string& out, const std::string& text) {
    // nlohmann's writer escapes exactly the quotation mark, the reverse
    // solidus and control characters, and leaves every other character as
    // it is when ensure_ascii is off.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void renderScalar(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
        case Json::value_t::array:
        case Json::value_t::object:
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
    }
}

// An array or object being written: where its next item is.
struct OpenContainer {
    const Json* container;
    Json::const_iterator next;
};

// Depth-first with a stack of its own: the depth of a value costs heap, not
// call frames.
void render(std::string& out, const Json& root) {
    std::vector<OpenContainer> open;
    const Json* value = &root;
    while (true) {
        if (value != nullptr) {
            if (value->is_array() || value->is_object()) {
                out += value->is_array() ? '[' : '{';
                open.push_back({value, value->cbegin()});
            } else {
                renderScalar(out, *value);
            }
        }
        if (open.empty()) {
            return;
        }
        OpenContainer& top = open.back();
        if (top.next == top.container->cend()) {
            out += top.container->is_array() ? ']' : '}';
            open.pop_back();
            value = nullptr;
            continue;
        }
        if (top.next != top.container->cbegin()) {
            out += ',';
        }
        if (top.container->is_object()) {
            appendString(out, top.next.key());
            out += ':';
        }
        value = &*top.next;
        ++top.next;
    }
}

// The deepest nesting of arrays and objects in the text, counted without
// parsing and stopping as soon as it passes `limit`. Brackets inside strings
// do not count; the text need not be valid JSON (the parser judges that).
std::size_t nestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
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

std::optional<Json> parseReply(std::string_view text, std::size_t maxDepth) {
    if (nestingDepth(text, maxDepth) > maxDepth) {
        return std::nullopt;
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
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
