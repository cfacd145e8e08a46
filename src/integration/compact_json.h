// The text form of the integration documents: compact JSON (no white space
// between tokens, members in the order they were added), UTF-8, with only
// the escapes JSON requires, and numbers written the way the peer has always
// received them: whole numbers as integers, other numbers in general format
// with at most 15 significant digits and "." as decimal separator, whatever
// the process's locale.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace nuvra::integration {

using Json = nlohmann::ordered_json;

// The document as sent. Text that is not valid UTF-8 goes out with the
// replacement character in place of the bad bytes, never as invalid UTF-8.
// Any depth renders without recursion, so no value can exhaust the stack.
std::string renderCompact(const Json& value);

// How deep a peer's reply may nest its arrays and objects. The replies this
// module reads are flat; nothing a peer means to say needs more.
inline constexpr std::size_t kMaxReplyDepth = 64;

// A peer's text as JSON, or nothing when it is not JSON or nests deeper than
// maxDepth. Never throws for what the text holds.
std::optional<Json> parseReply(std::string_view text, std::size_t maxDepth = kMaxReplyDepth);

// A real number as the document writes it: 12 gives "12", 12.5 "12.5",
// 0.1 + 0.2 "0.3". Values without a JSON form (infinities, NaN) give "null".
std::string formatNumber(double value);

// A JSON number whose text is exactly `text` once rendered, for keys that
// the document carries as numbers. Throws std::invalid_argument when the
// text is not a JSON number or would be rendered differently ("057", "1e2"):
// a document must never carry a key other than the one the log records.
Json numberToken(const std::string& text);

}  // namespace nuvra::integration
