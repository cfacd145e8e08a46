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

// Masks the value written after each `keyword` (matched in any letter case):
// a quoted value up to its closing quote, otherwise up to a blank, a line
// break, ";", "," or ")".
std::string maskAfter(const std::string& text, const std::string& keyword, bool equalsSign) {
    const std::string upperText = nuvra::text::upperAscii(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = upperText.find(keyword); at != std::string::npos;
         at = upperText.find(keyword, at + 1)) {
        std::size_t p = at + keyword.size();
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

std::string maskSecrets(const std::string& text, const std::vector<std::string>& secrets) {
    std::string masked = text;
    for (const std::string& secret : secrets) {
        if (secret.empty()) {
            continue;
        }
        for (std::size_t at = masked.find(secret); at != std::string::npos;
             at = masked.find(secret, at + std::char_traits<char>::length(kMaskedSecret))) {
            masked.replace(at, secret.size(), kMaskedSecret);
        }
    }
    masked = maskAfter(masked, "IDENTIFIED BY", false);
    return maskAfter(masked, "PASSWORD", true);
}

}  // namespace nuvra::errors
