// The HTTP client the integration exchange sends its documents with: one
// synchronous request and its reply over http or https (libcurl with OpenSSL).
// Every reply that arrives is a result, whatever its status; only a failure to
// get a reply at all is an exception, with a kind the caller can map to its
// own codes (a refused connection must stay distinguishable from the rest).
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvra::http {

enum class Method { Get, Post, Put, Delete };

using Header = std::pair<std::string, std::string>;

// Sent with the first request, never only after a 401 challenge: the
// integration API does not always challenge.
struct BasicAuth {
    std::string user;
    std::string password;
};

struct Request {
    Method method = Method::Get;
    std::string url;  // http:// or https://
    // Sent as given. Without a Content-Type a body goes out with none, never
    // with a form encoding the document is not in.
    std::vector<Header> headers;
    std::string body;  // sent as is for POST, PUT and DELETE; GET takes none
    std::optional<BasicAuth> auth;
};

struct Response {
    long status = 0;
    std::string body;
    std::vector<Header> headers;  // of the final reply, in arrival order

    // First value of the header, names compared without case.
    std::optional<std::string> header(std::string_view name) const;
};

enum class TransportError {
    ConnectionRefused,  // the peer's host answered, nobody listens on the port
    Timeout,            // connect or overall time-out
    HostNotFound,       // the name did not resolve
    Tls,                // handshake or certificate verification failed
    ReplyTooLarge,      // the reply's body went past the client's limit
    Other,
};

// No reply arrived. The message is readable and holds no credentials: the
// URL in it is stripped of any user information.
class HttpError : public std::runtime_error {
public:
    HttpError(TransportError kind, const std::string& message)
        : std::runtime_error(message), m_kind(kind) {}

    TransportError kind() const { return m_kind; }

private:
    TransportError m_kind;
};

inline constexpr std::size_t kDefaultMaxReplyBytes = 4 * 1024 * 1024;

struct ClientSettings {
    // Both must be positive: a dead peer must never hold a save for ever.
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
    // PEM file of the authorities trusted for https, in place of the system's
    // trusted roots (plants with their own authority, tests). Empty: system
    // roots.
    std::string caFile;
    // Bodies beyond this many bytes are not read: the transfer ends with
    // ReplyTooLarge as soon as the peer announces or sends more. A peer must
    // not be able to make a workstation hold whatever it chooses to send.
    // Must be positive.
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
};

// Each send uses a fresh transfer: no cookies, connections or credentials
// carry over from one request to the next, so one client may be shared by
// threads.
class HttpClient {
public:
    // Throws std::invalid_argument for a non-positive time-out or reply limit.
    explicit HttpClient(ClientSettings settings = {});

    const ClientSettings& settings() const { return m_settings; }

    // Throws HttpError when no reply arrived, std::invalid_argument for a
    // request that cannot be sent as given (GET with a body, a header name or
    // value that would split the header block).
    Response send(const Request& request) const;

private:
    ClientSettings m_settings;
};

const char* toString(TransportError kind);
const char* toString(Method method);

}  // namespace nuvra::http
