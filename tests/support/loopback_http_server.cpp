// The loopback server behind the HTTP client's tests. It is deliberately
// small and strict: one request per connection, Content-Length bodies only,
// and anything else is recorded as a failure for the test to see rather than
// guessed at. Socket time-outs keep a stalled client from wedging the thread.
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <stdexcept>

namespace nuvra::test {

namespace {

constexpr std::size_t kMaxHead = 64 * 1024;

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string sslErrorText() {
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return text;
}

sockaddr_in loopbackAddress(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binds a TCP socket to 127.0.0.1 on a port the kernel picks.
int bindLoopback(std::uint16_t& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw std::runtime_error("loopback server: socket failed");
    }
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("loopback server: bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// One accepted connection, plain or TLS.
class Channel {
public:
    Channel(int fd, SSL* ssl) : m_fd(fd), m_ssl(ssl) {}

    long read(char* buffer, std::size_t size) {
        if (m_ssl != nullptr) {
            return SSL_read(m_ssl, buffer, static_cast<int>(size));
        }
        return static_cast<long>(recv(m_fd, buffer, size, 0));
    }

    bool writeAll(std::string_view data) {
        while (!data.empty()) {
            const long written =
                m_ssl != nullptr
                    ? SSL_write(m_ssl, data.data(), static_cast<int>(data.size()))
                    : static_cast<long>(send(m_fd, data.data(), data.size(), MSG_NOSIGNAL));
            if (written <= 0) {
                return false;
            }
            data.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int m_fd;
    SSL* m_ssl;
};

// Reads one request; on failure returns nullopt and says why.
std::optional<RecordedRequest> readRequest(Channel& channel, std::string& why) {
    std::string data;
    char buffer[16 * 1024];
    std::size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead) {
            why = "request head too large";
            return std::nullopt;
        }
        const long got = channel.read(buffer, sizeof buffer);
        if (got <= 0) {
            why = data.empty() ? "connection closed before a request" : "request head cut short";
            return std::nullopt;
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }

    RecordedRequest request;
    const std::string head = data.substr(0, headEnd);
    std::size_t lineStart = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineStart);
    const auto firstSpace = requestLine.find(' ');
    const auto lastSpace = requestLine.rfind(' ');
    if (firstSpace == std::string::npos || lastSpace == firstSpace) {
        why = "malformed request line: " + requestLine;
        return std::nullopt;
    }
    request.method = requestLine.substr(0, firstSpace);
    request.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    while (lineStart != std::string::npos) {
        const std::size_t from = lineStart + 2;
        lineStart = head.find("\r\n", from);
        const std::string line = head.substr(
            from, lineStart == std::string::npos ? std::string::npos : lineStart - from);
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            why = "malformed header line: " + line;
            return std::nullopt;
        }
        request.headers.emplace_back(trim(std::string_view(line).substr(0, colon)),
                                     trim(std::string_view(line).substr(colon + 1)));
    }

    if (request.header("Transfer-Encoding")) {
        why = "chunked bodies are not supported by the test server";
        return std::nullopt;
    }
    const std::string lengthText = request.header("Content-Length").value_or("0");
    if (lengthText.empty() || lengthText.size() > 9 ||
        !std::all_of(lengthText.begin(), lengthText.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        why = "unusable Content-Length: " + lengthText;
        return std::nullopt;
    }
    const std::size_t length = std::stoul(lengthText);
    const auto expect = request.header("Expect");
    if (expect && equalsNoCase(*expect, "100-continue")) {
        channel.writeAll("HTTP/1.1 100 Continue\r\n\r\n");
    }
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        const long got = channel.read(buffer, sizeof buffer);
        if (got <= 0) {
            why = "request body cut short";
            return std::nullopt;
        }
        request.body.append(buffer, static_cast<std::size_t>(got));
    }
    if (request.body.size() > length) {
        why = "more bytes than Content-Length announced";
        return std::nullopt;
    }
    return request;
}

std::string renderReply(const ScriptedReply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    if (reply.announceLength) {
        text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    text += "Connection: close\r\n";
    for (const auto& [name, value] : reply.headers) {
        text += name + ": " + value + "\r\n";
    }
    text += "\r\n";
    text += reply.body;
    return text;
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsNoCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

LoopbackHttpServer::LoopbackHttpServer(ScriptedReply reply, std::optional<CertificateFiles> tls,
                                       Behaviour behaviour)
    : m_reply(std::move(reply)), m_behaviour(behaviour) {
    // A client that hangs up while the reply is written must not kill the
    // test process.
    std::signal(SIGPIPE, SIG_IGN);
    if (tls) {
        m_tlsContext = SSL_CTX_new(TLS_server_method());
        if (m_tlsContext == nullptr ||
            SSL_CTX_use_certificate_file(m_tlsContext, tls->certFile.c_str(), SSL_FILETYPE_PEM) !=
                1 ||
            SSL_CTX_use_PrivateKey_file(m_tlsContext, tls->keyFile.c_str(), SSL_FILETYPE_PEM) !=
                1 ||
            SSL_CTX_check_private_key(m_tlsContext) != 1) {
            const std::string why = sslErrorText();
            SSL_CTX_free(m_tlsContext);
            throw std::runtime_error("loopback server: TLS set-up failed: " + why);
        }
    }
    m_listenFd = bindLoopback(m_port);
    if (listen(m_listenFd, 16) != 0) {
        close(m_listenFd);
        SSL_CTX_free(m_tlsContext);
        throw std::runtime_error("loopback server: listen failed");
    }
    m_thread = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_thread.join();
    for (const int fd : m_heldFds) {
        close(fd);
    }
    close(m_listenFd);
    SSL_CTX_free(m_tlsContext);
}

std::string LoopbackHttpServer::url(std::string_view pathAndQuery) const {
    return std::string(m_tlsContext != nullptr ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(m_port) + std::string(pathAndQuery);
}

std::vector<RecordedRequest> LoopbackHttpServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> LoopbackHttpServer::failures() const {
    const std::lock_guard lock(m_mutex);
    return m_failures;
}

bool LoopbackHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_mutex);
    return m_recorded.wait_for(lock, limit, [&] { return m_requests.size() >= count; });
}

void LoopbackHttpServer::run() {
    for (;;) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping) {
                return;
            }
        }
        // Short polls so that destruction is noticed promptly.
        pollfd waiting{m_listenFd, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0) {
            continue;
        }
        const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            serve(fd);
        }
    }
}

void LoopbackHttpServer::serve(int fd) {
    timeval limit{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);

    const auto recordFailure = [this](std::string why) {
        const std::lock_guard lock(m_mutex);
        m_failures.push_back(std::move(why));
    };

    SSL* ssl = nullptr;
    if (m_tlsContext != nullptr) {
        ssl = SSL_new(m_tlsContext);
        if (ssl == nullptr || SSL_set_fd(ssl, fd) != 1 || SSL_accept(ssl) != 1) {
            recordFailure("TLS handshake failed: " + sslErrorText());
            SSL_free(ssl);
            close(fd);
            return;
        }
    }
    Channel channel(fd, ssl);
    std::string why;
    std::optional<RecordedRequest> request = readRequest(channel, why);
    if (!request) {
        recordFailure(why);
    } else {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(*request));
        m_recorded.notify_all();
    }

    if (request && m_behaviour == Behaviour::NeverAnswer) {
        // The socket was attached without ownership: freeing the TLS state
        // leaves it open, and silent, until the server goes.
        SSL_free(ssl);
        m_heldFds.push_back(fd);
        return;
    }
    if (request) {
        channel.writeAll(renderReply(m_reply));
    }
    if (ssl != nullptr) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    close(fd);
}

ClosedLoopbackPort::ClosedLoopbackPort() {
    m_fd = bindLoopback(m_port);
}

ClosedLoopbackPort::~ClosedLoopbackPort() {
    close(m_fd);
}

}  // namespace nuvra::test
