#include "request_signature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>
#include <stdexcept>

namespace nuvra::integration {

namespace {

constexpr std::string_view kScheme = "sha256=";

std::string signedText(std::string_view timestamp, std::string_view body) {
    std::string text;
    text.reserve(timestamp.size() + 1 + body.size());
    text.append(timestamp).append(".").append(body);
    return text;
}

}  // namespace

std::string hmacSha256Hex(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest,
             &length) == nullptr) {
        throw std::runtime_error("Não foi possível calcular a assinatura do documento");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

RequestSignature signRequest(std::string_view secret, std::string_view body,
                             std::int64_t unixSeconds) {
    RequestSignature s;
    s.timestamp = std::to_string(unixSeconds);
    s.signature = std::string(kScheme) + hmacSha256Hex(secret, signedText(s.timestamp, body));
    return s;
}

bool verifyRequestSignature(std::string_view secret, std::string_view body,
                            std::string_view timestamp, std::string_view signature,
                            std::int64_t nowUnixSeconds, std::chrono::seconds tolerance) {
    std::int64_t signedAt = 0;
    const auto [end, ec] =
        std::from_chars(timestamp.data(), timestamp.data() + timestamp.size(), signedAt);
    if (timestamp.empty() || ec != std::errc() || end != timestamp.data() + timestamp.size()) {
        return false;
    }
    const std::int64_t skew =
        signedAt > nowUnixSeconds ? signedAt - nowUnixSeconds : nowUnixSeconds - signedAt;
    if (skew > tolerance.count()) {
        return false;
    }
    const std::string expected =
        std::string(kScheme) + hmacSha256Hex(secret, signedText(timestamp, body));
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace nuvra::integration
