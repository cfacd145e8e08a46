// The libcurl side of the HTTP client: the process-wide library start-up, the
// options of one transfer (time-outs, TLS verification, preemptive basic
// authentication, http and https only, no proxy from the environment, no
// redirects) and the translation of libcurl's failures into transport error
// kinds with messages that never carry a password.
#include "http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <limits>
#include <memory>

#include "text/strings.h"

namespace nuvra::http {

namespace {

// libcurl must be started once per process before any handle exists, and its
// start-up is not safe against concurrent callers; a function-local static
// gives both. It is released at exit, after the last transfer.
class CurlGlobal {
public:
    CurlGlobal() {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            throw HttpError(TransportError::Other,
                            std::string("libcurl could not start: ") + curl_easy_strerror(code));
        }
    }
    ~CurlGlobal() { curl_global_cleanup(); }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
};

void ensureCurlStarted() {
    static const CurlGlobal global;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// curl_easy_setopt is variadic: each option must receive exactly the type it
// reads, so every kind of argument has its own wrapper.
void check(CURLcode code, const char* what) {
    if (code != CURLE_OK) {
        throw HttpError(TransportError::Other,
                        std::string("libcurl refused ") + what + ": " + curl_easy_strerror(code));
    }
}
void setLong(CURL* handle, CURLoption option, long value, const char* what) {
    check(curl_easy_setopt(handle, option, value), what);
}
void setOffset(CURL* handle, CURLoption option, curl_off_t value, const char* what) {
    check(curl_easy_setopt(handle, option, value), what);
}
void setText(CURL* handle, CURLoption option, const char* value, const char* what) {
    check(curl_easy_setopt(handle, option, value), what);
}
void setPointer(CURL* handle, CURLoption option, void* value, const char* what) {
    check(curl_easy_setopt(handle, option, value), what);
}
void setList(CURL* handle, CURLoption option, curl_slist* value, const char* what) {
    check(curl_easy_setopt(handle, option, value), what);
}
void setWriter(CURL* handle, CURLoption option, curl_write_callback value, const char* what) {
    check(curl_easy_setopt(handle, option, value), what);
}

long toCurlMillis(std::chrono::milliseconds value) {
    return static_cast<long>(
        std::min<std::chrono::milliseconds::rep>(value.count(), std::numeric_limits<long>::max()));
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Header names are tokens; a value may not hold line breaks or NUL, or it
// would end the header early and let the rest pass as headers of its own.
bool isTokenChar(char c) {
    static constexpr std::string_view kExtra = "!#$%&'*+-.^_`|~";
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           kExtra.find(c) != std::string_view::npos;
}

void validateHeader(const Header& header) {
    const auto& [name, value] = header;
    if (name.empty() || !std::all_of(name.begin(), name.end(), isTokenChar)) {
        throw std::invalid_argument("invalid HTTP header name \"" + name + "\"");
    }
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw std::invalid_argument("line break or NUL in the value of HTTP header " + name);
    }
}

bool hasHeader(const std::vector<Header>& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const Header& h) { return equalsNoCase(h.first, name); });
}

void append(HeaderList& list, const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    static_cast<void>(list.release());
    list.reset(grown);
}

// The URL as it may appear in a message: without user name, password or
// login options. A URL libcurl cannot parse is not shown at all, since where
// its password would sit is unknown.
std::string displayUrl(const std::string& url) {
    UrlHandle handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return "<unparsable URL>";
    }
    curl_url_set(handle.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(handle.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(handle.get(), CURLUPART_OPTIONS, nullptr, 0);
    char* text = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || text == nullptr) {
        return "<unparsable URL>";
    }
    std::string shown(text);
    curl_free(text);
    return shown;
}

void blankOut(std::string& message, const std::string& secret) {
    if (secret.empty()) {
        return;
    }
    for (auto pos = message.find(secret); pos != std::string::npos;
         pos = message.find(secret, pos)) {
        message.replace(pos, secret.size(), "***");
    }
}

TransportError classify(CURLcode code, long osErrno) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            // Also unreachable hosts and networks; only an actual refusal
            // counts as one, the caller reports it differently.
            return osErrno == ECONNREFUSED ? TransportError::ConnectionRefused
                                           : TransportError::Other;
        case CURLE_OPERATION_TIMEDOUT:
            return TransportError::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return TransportError::HostNotFound;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED:
            return TransportError::Tls;
        default:
            return TransportError::Other;
    }
}

// Where the body is gathered, and how much of it may be.
struct BodyTarget {
    std::string* body;
    std::size_t limit;
    bool tooLarge = false;
};

// Replies are gathered whole, up to the limit; the callbacks must not let an
// exception cross into libcurl's C frames, so running out of memory ends the
// transfer as a write error instead. So does a body past the limit, flagged
// so that the failure can say why.
std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& into = *static_cast<BodyTarget*>(target);
    const std::size_t length = size * count;
    if (length > into.limit - into.body->size()) {
        into.tooLarge = true;
        return 0;
    }
    try {
        into.body->append(data, length);
        return length;
    } catch (...) {
        return 0;
    }
}

std::size_t collectHeader(char* data, std::size_t size, std::size_t count, void* target) {
    try {
        auto& headers = *static_cast<std::vector<Header>*>(target);
        const std::string_view line(data, size * count);
        // A new status line starts a new header block (interim 1xx replies
        // come first); only the final reply's headers are kept.
        if (line.rfind("HTTP/", 0) == 0) {
            headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            headers.emplace_back(text::trim(line.substr(0, colon)),
                                 text::trim(line.substr(colon + 1)));
        }
        return size * count;
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::optional<std::string> Response::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsNoCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

const char* toString(TransportError kind) {
    switch (kind) {
        case TransportError::ConnectionRefused:
            return "connection refused";
        case TransportError::Timeout:
            return "time-out";
        case TransportError::HostNotFound:
            return "host not found";
        case TransportError::Tls:
            return "TLS failure";
        case TransportError::ReplyTooLarge:
            return "reply too large";
        case TransportError::Other:
            break;
    }
    return "transport failure";
}

const char* toString(Method method) {
    switch (method) {
        case Method::Get:
            return "GET";
        case Method::Post:
            return "POST";
        case Method::Put:
            return "PUT";
        case Method::Delete:
            return "DELETE";
    }
    return "GET";
}

HttpClient::HttpClient(ClientSettings settings) : m_settings(std::move(settings)) {
    if (m_settings.connectTimeout.count() <= 0 || m_settings.totalTimeout.count() <= 0) {
        // libcurl reads zero as "wait for ever", which is what the time-outs
        // exist to prevent.
        throw std::invalid_argument("HTTP time-outs must be positive");
    }
    if (m_settings.maxReplyBytes == 0) {
        throw std::invalid_argument("the HTTP reply limit must be positive");
    }
}

Response HttpClient::send(const Request& request) const {
    if (request.method == Method::Get && !request.body.empty()) {
        throw std::invalid_argument("a GET request carries no body");
    }
    for (const auto& header : request.headers) {
        validateHeader(header);
    }
    ensureCurlStarted();

    EasyHandle easy(curl_easy_init());
    if (!easy) {
        throw HttpError(TransportError::Other, "libcurl could not create a transfer");
    }
    CURL* h = easy.get();
    char errorText[CURL_ERROR_SIZE] = {};
    Response response;

    setPointer(h, CURLOPT_ERRORBUFFER, errorText, "the error buffer");
    // Signals cannot interrupt name resolution safely in a threaded process.
    setLong(h, CURLOPT_NOSIGNAL, 1L, "NOSIGNAL");
    setText(h, CURLOPT_URL, request.url.c_str(), "the URL");
    setText(h, CURLOPT_PROTOCOLS_STR, "http,https", "the protocol list");
    // Redirects are replies like any other; following one could carry the
    // credentials to another host.
    setLong(h, CURLOPT_FOLLOWLOCATION, 0L, "FOLLOWLOCATION");
    // An empty proxy overrides http_proxy and friends from the environment:
    // the plant's integration peer is reached directly.
    setText(h, CURLOPT_PROXY, "", "the proxy");
    setLong(h, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1, "the HTTP version");
    setLong(h, CURLOPT_CONNECTTIMEOUT_MS, toCurlMillis(m_settings.connectTimeout),
            "the connect time-out");
    setLong(h, CURLOPT_TIMEOUT_MS, toCurlMillis(m_settings.totalTimeout), "the time-out");

    setLong(h, CURLOPT_SSL_VERIFYPEER, 1L, "SSL_VERIFYPEER");
    setLong(h, CURLOPT_SSL_VERIFYHOST, 2L, "SSL_VERIFYHOST");
    setLong(h, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2, "the TLS version");
    if (!m_settings.caFile.empty()) {
        setText(h, CURLOPT_CAINFO, m_settings.caFile.c_str(), "the CA file");
        // Without this the build's default certificate folder would still be
        // trusted next to the file.
        setText(h, CURLOPT_CAPATH, nullptr, "the CA path");
    }

    if (request.auth) {
        // With basic as the only scheme, libcurl sends the credentials with
        // the first request instead of waiting for a challenge.
        setLong(h, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC), "HTTPAUTH");
        setText(h, CURLOPT_USERNAME, request.auth->user.c_str(), "the user name");
        setText(h, CURLOPT_PASSWORD, request.auth->password.c_str(), "the password");
    }

    HeaderList headers;
    for (const auto& [name, value] : request.headers) {
        // "Name;" is libcurl's way to send a header with an empty value;
        // "Name:" would remove it.
        append(headers, value.empty() ? name + ";" : name + ": " + value);
    }
    if (request.method == Method::Get) {
        setLong(h, CURLOPT_HTTPGET, 1L, "HTTPGET");
    } else {
        setLong(h, CURLOPT_POST, 1L, "POST");
        setOffset(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()),
                  "the body size");
        setText(h, CURLOPT_POSTFIELDS, request.body.data(), "the body");
        if (request.method != Method::Post) {
            setText(h, CURLOPT_CUSTOMREQUEST, toString(request.method), "the method");
        }
        // libcurl labels a body as a form unless told otherwise.
        if (!hasHeader(request.headers, "Content-Type")) {
            append(headers, "Content-Type:");
        }
        // Large bodies would otherwise wait for a "100 Continue" that many
        // peers never send.
        if (!hasHeader(request.headers, "Expect")) {
            append(headers, "Expect:");
        }
    }
    setList(h, CURLOPT_HTTPHEADER, headers.get(), "the headers");

    // A reply that announces a larger body is refused before any of it is
    // read; one that does not is stopped by the writer.
    setOffset(h, CURLOPT_MAXFILESIZE_LARGE,
              static_cast<curl_off_t>(std::min<std::size_t>(
                  m_settings.maxReplyBytes,
                  static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max()))),
              "the reply limit");
    BodyTarget body{&response.body, m_settings.maxReplyBytes};
    setWriter(h, CURLOPT_WRITEFUNCTION, collectBody, "the body writer");
    setPointer(h, CURLOPT_WRITEDATA, &body, "the body target");
    setWriter(h, CURLOPT_HEADERFUNCTION, collectHeader, "the header writer");
    setPointer(h, CURLOPT_HEADERDATA, &response.headers, "the header target");

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        long osErrno = 0;
        curl_easy_getinfo(h, CURLINFO_OS_ERRNO, &osErrno);
        std::string message = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        message +=
            std::string(" (") + toString(request.method) + " " + displayUrl(request.url) + ")";
        const bool tooLarge = body.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        if (tooLarge) {
            message = "reply larger than the limit of " + std::to_string(m_settings.maxReplyBytes) +
                      " bytes (" + toString(request.method) + " " + displayUrl(request.url) + ")";
        }
        if (request.auth) {
            blankOut(message, request.auth->password);
        }
        throw HttpError(tooLarge ? TransportError::ReplyTooLarge : classify(code, osErrno),
                        message);
    }
    check(curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status), "the status code");
    return response;
}

}  // namespace nuvra::http
