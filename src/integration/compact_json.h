// The text form of the integration documents: compact JSON (no white space
// between tokens, members in the order they were added), UTF-8, with only
// the escapes JSON requires, and numbers written the way the peer has always
// received them: whole numbers as integers, other numbers in general format
// with at most 15 significant digits and "." as decimal separator, whatever
// the process's locale.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace nuvra::integration {

using Json = nlohmann::ordered_json;

// The document as sent. Text that is not valid UTF-8 goes out with the
// replacement character in place of the bad bytes, never as invalid UTF-8.
std::string renderCompact(const Json& value);

// A real number as the document writes it: 12 gives "12", 12.5 "12.5",
// 0.1 + 0.2 "0.3". Values without a JSON form (infinities, NaN) give "null".
std::string formatNumber(double value);

// A JSON number whose text is exactly `text` once rendered, for keys that
// the document carries as numbers. Throws std::invalid_argument when the
// text is not a JSON number or would be rendered differently ("057", "1e2"):
// a document must never carry a key other than the one the log records.
Json numberToken(const std::string& text);

}  // namespace nuvra::integration
