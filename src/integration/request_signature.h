// Signatures of the documents sent to the integration API. When the
// installation holds a shared secret for a resource, every request to it
// carries two headers: the time it was signed (Unix seconds) and
// "sha256=" followed by the lower-case hex HMAC-SHA256, under the secret, of
// that time, a '.', and the body exactly as sent. The receiving service
// recomputes it to know that the document came from the plant unaltered, and
// refuses a time too far from its own clock, so that a captured request
// cannot be replayed later. The secret itself never travels.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace nuvra::integration {

inline constexpr const char* kSignatureHeader = "X-Signature";
inline constexpr const char* kSignatureTimestampHeader = "X-Signature-Timestamp";

struct RequestSignature {
    std::string timestamp;  // decimal Unix seconds
    std::string signature;  // "sha256=<64 hex digits>"
};

// Lower-case hex HMAC-SHA256 of `text` under `key`.
std::string hmacSha256Hex(std::string_view key, std::string_view text);

// The two header values for `body` signed at `unixSeconds`.
RequestSignature signRequest(std::string_view secret, std::string_view body,
                             std::int64_t unixSeconds);

// The receiving side's check: true when `signature` is the body's signature
// at `timestamp` under `secret`, and `timestamp` lies within `tolerance` of
// `nowUnixSeconds`. Compares in constant time.
bool verifyRequestSignature(std::string_view secret, std::string_view body,
                            std::string_view timestamp, std::string_view signature,
                            std::int64_t nowUnixSeconds, std::chrono::seconds tolerance);

}  // namespace nuvra::integration
