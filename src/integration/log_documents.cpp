// Hiding credentials in the log's documents and indenting the JSON ones.
// Plain scanning, no regular expressions: a reply may be as large as the
// installation lets one be.
#include "log_documents.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "compact_json.h"

namespace nuvra::integration {

namespace {

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// "name: value", "name=value", "\"name\": \"value\"": the value of each pair whose name
// speaks of a credential. An authorisation runs to the end of its line ("Basic xyz").
std::string hidePairs(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isNameChar(text[i]) || (i > 0 && isNameChar(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isNameChar(text[end])) {
            ++end;
        }
        const std::string_view name = text.substr(i, end - i);
        out.append(name);
        i = end;
        if (!nomeDeCredencial(name)) {
            continue;
        }
        std::size_t p = i;
        if (p < text.size() && (text[p] == '"' || text[p] == '\'')) {
            ++p;
        }
        while (p < text.size() && isSpace(text[p])) {
            ++p;
        }
        if (p >= text.size() || (text[p] != ':' && text[p] != '=')) {
            continue;
        }
        ++p;
        while (p < text.size() && isSpace(text[p])) {
            ++p;
        }
        if (p >= text.size() || text[p] == '{' || text[p] == '[') {
            continue;
        }
        const bool wholeLine = startsWithNoCase(name, 0, "authoriz") ||
                               startsWithNoCase(name, 0, "autoriza") ||
                               startsWithNoCase(name, 0, "proxy-authoriz");
        std::size_t valueStart = p;
        std::size_t valueEnd = p;
        if (text[p] == '"' || text[p] == '\'') {
            const char quote = text[p];
            valueStart = p + 1;
            valueEnd = valueStart;
            while (valueEnd < text.size() && text[valueEnd] != quote && text[valueEnd] != '\n') {
                valueEnd += text[valueEnd] == '\\' && valueEnd + 1 < text.size() ? 2 : 1;
            }
            valueEnd = std::min(valueEnd, text.size());
        } else if (wholeLine) {
            while (valueEnd < text.size() && text[valueEnd] != '\n' && text[valueEnd] != '\r') {
                ++valueEnd;
            }
        } else {
            static constexpr std::string_view kEnds = " \t\r\n&,;}]\"'<>";
            while (valueEnd < text.size() && kEnds.find(text[valueEnd]) == std::string_view::npos) {
                ++valueEnd;
            }
        }
        if (valueEnd == valueStart) {
            continue;
        }
        out.append(text.substr(i, valueStart - i));
        out += kValorOculto;
        i = valueEnd;
    }
    return out;
}

// The credential after "Basic " or "Bearer ", wherever it stands.
std::string hideSchemes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t word = 0;
        if (i == 0 || !isNameChar(text[i - 1])) {
            if (startsWithNoCase(text, i, "basic ")) {
                word = 6;
            } else if (startsWithNoCase(text, i, "bearer ")) {
                word = 7;
            }
        }
        if (word == 0) {
            out += text[i++];
            continue;
        }
        std::size_t p = i + word;
        while (p < text.size() && isSpace(text[p])) {
            ++p;
        }
        std::size_t end = p;
        static constexpr std::string_view kToken =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=._~-";
        while (end < text.size() && kToken.find(text[end]) != std::string_view::npos) {
            ++end;
        }
        out.append(text.substr(i, p - i));
        // Short words after "basic" are prose; a credential is longer.
        if (end - p >= 8) {
            out += kValorOculto;
        } else {
            out.append(text.substr(p, end - p));
        }
        i = end;
    }
    return out;
}

// "scheme://user:password@host" keeps the user and hides the password.
std::string hideUrlPasswords(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t scheme = text.find("://", i);
        if (scheme == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        const std::size_t start = scheme + 3;
        out.append(text.substr(i, start - i));
        std::size_t end = start;
        static constexpr std::string_view kAuthorityEnds = "/?# \t\r\n\"'<>\\";
        while (end < text.size() && kAuthorityEnds.find(text[end]) == std::string_view::npos) {
            ++end;
        }
        const std::string_view authority = text.substr(start, end - start);
        const std::size_t at = authority.rfind('@');
        const std::size_t colon = authority.find(':');
        if (at != std::string_view::npos && colon != std::string_view::npos && colon < at) {
            out.append(authority.substr(0, colon + 1));
            out += kValorOculto;
            out.append(authority.substr(at));
        } else {
            out.append(authority);
        }
        i = end;
    }
    return out;
}

std::string hideSecrets(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        // A secret of a character or three would hide half of any text; such a password
        // is no protection anyway.
        if (secret.size() < 4) {
            continue;
        }
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + std::char_traits<char>::length(kValorOculto))) {
            text.replace(at, secret.size(), kValorOculto);
        }
    }
    return text;
}

std::string hideInText(std::string_view text, const std::vector<std::string>& secrets) {
    return hideSecrets(hideUrlPasswords(hideSchemes(hidePairs(text))), secrets);
}

void hideInJson(Json& value, const std::vector<std::string>& secrets) {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (nomeDeCredencial(name) && !member.is_null()) {
                member = kValorOculto;
            } else {
                hideInJson(member, secrets);
            }
        }
    } else if (value.is_array()) {
        for (Json& element : value) {
            hideInJson(element, secrets);
        }
    } else if (value.is_string()) {
        value = hideInText(value.get_ref<const std::string&>(), secrets);
    }
}

}  // namespace

bool nomeDeCredencial(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::string_view kWords[] = {
        "senha",  "password",   "passwd",    "pwd",         "secret",        "segredo",
        "token",  "apikey",     "api_key",   "api-key",     "authoriz",      "autoriza",
        "cookie", "credential", "credencia", "private_key", "chave_privada",
    };
    return std::any_of(std::begin(kWords), std::end(kWords), [&](std::string_view word) {
        return lower.find(word) != std::string::npos;
    });
}

std::string ocultaCredenciais(std::string_view text, const std::vector<std::string>& secrets) {
    return hideInText(text, secrets);
}

std::string documentoLegivel(std::string_view text, const std::vector<std::string>& secrets) {
    if (std::optional<Json> parsed = parseReply(text);
        parsed && (parsed->is_object() || parsed->is_array())) {
        hideInJson(*parsed, secrets);
        return hideSecrets(parsed->dump(2, ' ', false, Json::error_handler_t::replace), secrets);
    }
    return hideInText(text, secrets);
}

}  // namespace nuvra::integration
