// A real HTTP/1.1 server on 127.0.0.1 for the HTTP client's tests, plain or
// over TLS: a thread accepts connections on a free port, reads one request
// per connection, records what arrived exactly as it came over the wire and
// answers with a scripted reply (or never answers, to provoke a time-out).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "test_certificates.h"

struct ssl_ctx_st;  // OpenSSL's SSL_CTX

namespace nuvra::test {

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::optional<std::string> header(std::string_view name) const;
};

struct ScriptedReply {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Without Content-Length the body ends where the connection closes, so
    // the client cannot know its size before reading it.
    bool announceLength = true;
};

class LoopbackHttpServer {
public:
    enum class Behaviour {
        Answer,       // reply with the script, then close
        NeverAnswer,  // read the request, then hold the connection silently
    };

    // With tls set the server speaks only TLS, with that certificate.
    explicit LoopbackHttpServer(ScriptedReply reply,
                                std::optional<CertificateFiles> tls = std::nullopt,
                                Behaviour behaviour = Behaviour::Answer);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const { return m_port; }
    // "http://127.0.0.1:<port>" or "https://..." followed by pathAndQuery.
    std::string url(std::string_view pathAndQuery) const;

    std::vector<RecordedRequest> requests() const;
    // Connections that ended before a whole request was read (failed TLS
    // handshakes, malformed requests), with the reason.
    std::vector<std::string> failures() const;
    // Waits until count requests have been recorded; false after the limit.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

private:
    void run();
    void serve(int fd);

    ScriptedReply m_reply;
    Behaviour m_behaviour;
    ssl_ctx_st* m_tlsContext = nullptr;
    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    std::vector<int> m_heldFds;  // NeverAnswer connections, closed on destruction

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_recorded;
    std::vector<RecordedRequest> m_requests;
    std::vector<std::string> m_failures;
    bool m_stopping = false;
    std::thread m_thread;
};

// A loopback port that refuses every connection: bound, so nobody else takes
// it during the test, but never listening, so the kernel answers a connect
// with a reset.
class ClosedLoopbackPort {
public:
    ClosedLoopbackPort();
    ~ClosedLoopbackPort();
    ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
    ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;

    std::uint16_t port() const { return m_port; }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

}  // namespace nuvra::test
