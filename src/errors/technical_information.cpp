// Building and masking the technical information of the error window.
#include "technical_information.h"

#include <algorithm>
#include <cctype>

#include "text/strings.h"

namespace nuvra::errors {

namespace {

constexpr const char* kCrLf = "\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Masks the value written after each `keyword` (matched in any letter case;
// a second word, when given, after any blanks): a quoted value up to its
// closing quote, otherwise up to a blank, a line break, ";", "," or ")".
std::string maskAfter(const std::string& text, const std::string& keyword, bool equalsSign,
                      const std::string& secondWord = {}) {
    const std::string upperText = nuvra::text::upperAscii(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = upperText.find(keyword); at != std::string::npos;
         at = upperText.find(keyword, at + 1)) {
        std::size_t p = at + keyword.size();
        if (!secondWord.empty()) {
            const std::size_t words = p;
            while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) {
                ++p;
            }
            if (p == words || upperText.compare(p, secondWord.size(), secondWord) != 0) {
                continue;
            }
            p += secondWord.size();
            if (p < text.size() && !std::isspace(static_cast<unsigned char>(text[p]))) {
                continue;
            }
        }
        while (p < text.size() && isBlank(text[p])) {
            ++p;
        }
        if (equalsSign) {
            if (p >= text.size() || text[p] != '=') {
                continue;
            }
            ++p;
            while (p < text.size() && isBlank(text[p])) {
                ++p;
            }
        }
        std::size_t end = p;
        if (p < text.size() && (text[p] == '"' || text[p] == '\'')) {
            const std::size_t close = text.find(text[p], p + 1);
            end = close == std::string::npos ? text.size() : close + 1;
        } else {
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
                   text[end] != ';' && text[end] != ',' && text[end] != ')') {
                ++end;
            }
        }
        if (end == p || p < copied) {
            continue;
        }
        out.append(text, copied, p - copied);
        out += kMaskedSecret;
        copied = end;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

bool isUserChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$' || c == '#' ||
           c == '.' || c == '-';
}

// Where a password stands before an "@" as the value of a connection:
// "user/password@server" (the server's connect strings) and
// "scheme://user:password@host" (URLs). Returns the password's first
// character, or npos when the "@" is no such place (an e-mail address, a
// path, a plain word).
std::size_t passwordBeforeAt(const std::string& text, std::size_t at) {
    std::size_t p = at;
    while (p > 0 && text[p - 1] != '/' && text[p - 1] != ':' && text[p - 1] != '@' &&
           !std::isspace(static_cast<unsigned char>(text[p - 1]))) {
        --p;
    }
    if (p == at || p < 2 || (text[p - 1] != '/' && text[p - 1] != ':')) {
        return std::string::npos;
    }
    const char separator = text[p - 1];
    std::size_t user = p - 1;
    while (user > 0 && isUserChar(text[user - 1])) {
        --user;
    }
    if (user == p - 1) {
        return std::string::npos;
    }
    if (separator == ':') {
        // Only a URL's user information: "//user:password@".
        return user >= 2 && text.compare(user - 2, 2, "//") == 0 ? p : std::string::npos;
    }
    // A connect string stands on its own: at the start, after a blank, a
    // quote, "=" or an opening bracket; "a/b/c@d" is a path.
    if (user == 0) {
        return p;
    }
    const char before = text[user - 1];
    return std::isspace(static_cast<unsigned char>(before)) || before == '"' || before == '\'' ||
                   before == '=' || before == '(' || before == ','
               ? p
               : std::string::npos;
}

std::string maskConnectStrings(const std::string& text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        const std::size_t password = passwordBeforeAt(text, at);
        if (password == std::string::npos || password < copied) {
            continue;
        }
        out.append(text, copied, password - copied);
        out += kMaskedSecret;
        copied = at;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

}  // namespace

std::vector<std::string> memoLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::string technicalInformation(const std::string& shownMessage,
                                 const std::string& technicalMessage,
                                 const TechnicalHeadings& headings) {
    std::string text = "****** " + headings.shownMessage + " ******";
    text += kCrLf;
    for (const std::string& line : memoLines(shownMessage)) {
        text += line + kCrLf;
    }
    text += kCrLf;
    text += kCrLf;
    text += "****** " + headings.technicalMessage + " ******";
    text += kCrLf;
    // The raw message goes as one piece, its own line breaks made CR LF.
    const std::vector<std::string> technical = memoLines(technicalMessage);
    for (std::size_t i = 0; i < technical.size(); ++i) {
        text += technical[i];
        if (i + 1 < technical.size()) {
            text += kCrLf;
        }
    }
    text += kCrLf;
    return text;
}

std::string maskSecrets(const std::string& text) {
    std::string masked = maskConnectStrings(text);
    masked = maskAfter(masked, "IDENTIFIED", false, "BY");
    return maskAfter(masked, "PASSWORD", true);
}

}  // namespace nuvra::errors
