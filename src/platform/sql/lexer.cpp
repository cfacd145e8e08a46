// Tokenizer of the dialect: identifiers, quoted names, numbers, text
// literals, bind parameters, comments (/* */ and --) and operators.
#include <cctype>

#include "sql_error.h"
#include "token.h"

namespace nuvra::sql {

namespace {

bool isIdentStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c >= 0x80;
}
bool isIdentPart(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
}

std::string upper(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

}  // namespace

std::vector<Token> tokenize(const std::string& text) {
    std::vector<Token> out;
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto at = [&](std::size_t k) -> unsigned char {
        return k < n ? static_cast<unsigned char>(text[k]) : '\0';
    };
    while (i < n) {
        const unsigned char c = at(i);
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        if (c == '-' && at(i + 1) == '-') {
            while (i < n && text[i] != '\n') {
                ++i;
            }
            continue;
        }
        if (c == '/' && at(i + 1) == '*') {
            const std::size_t close = text.find("*/", i + 2);
            if (close == std::string::npos) {
                throw SqlError("unterminated comment", i, text);
            }
            i = close + 2;
            continue;
        }
        Token t;
        t.offset = i;
        if (isIdentStart(c)) {
            std::size_t j = i;
            while (j < n && isIdentPart(at(j))) {
                ++j;
            }
            t.kind = TokenKind::Identifier;
            t.text = upper(text.substr(i, j - i));
            i = j;
        } else if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string::npos || close == i + 1) {
                throw SqlError("unterminated or empty quoted name", i, text);
            }
            t.kind = TokenKind::QuotedIdentifier;
            t.text = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == '\'') {
            std::string value;
            std::size_t j = i + 1;
            for (;;) {
                if (j >= n) {
                    throw SqlError("unterminated text literal", i, text);
                }
                if (text[j] == '\'') {
                    if (at(j + 1) == '\'') {
                        value += '\'';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j++];
            }
            t.kind = TokenKind::String;
            t.text = std::move(value);
            i = j;
        } else if (std::isdigit(c) || (c == '.' && std::isdigit(at(i + 1)))) {
            std::size_t j = i;
            while (std::isdigit(at(j))) {
                ++j;
            }
            if (at(j) == '.' && at(j + 1) != '.') {
                ++j;
                while (std::isdigit(at(j))) {
                    ++j;
                }
            }
            if ((at(j) == 'e' || at(j) == 'E') &&
                (std::isdigit(at(j + 1)) ||
                 ((at(j + 1) == '+' || at(j + 1) == '-') && std::isdigit(at(j + 2))))) {
                j += 2;
                while (std::isdigit(at(j))) {
                    ++j;
                }
            }
            t.kind = TokenKind::Number;
            t.text = text.substr(i, j - i);
            i = j;
        } else if (c == ':' && (isIdentStart(at(i + 1)) || std::isdigit(at(i + 1)))) {
            std::size_t j = i + 1;
            while (j < n && isIdentPart(at(j))) {
                ++j;
            }
            t.kind = TokenKind::Parameter;
            t.text = upper(text.substr(i + 1, j - i - 1));
            i = j;
        } else {
            static const char* const twoChar[] = {"<=", ">=", "<>", "!=", "^=", "||", ":="};
            t.kind = TokenKind::Symbol;
            t.text = std::string(1, static_cast<char>(c));
            for (const char* op : twoChar) {
                if (c == static_cast<unsigned char>(op[0]) &&
                    at(i + 1) == static_cast<unsigned char>(op[1])) {
                    t.text = op;
                    break;
                }
            }
            static const std::string known = "(),.;*/+-=<>|:!^%@";
            if (t.text.size() == 1 && known.find(static_cast<char>(c)) == std::string::npos) {
                throw SqlError(std::string("unexpected character '") + static_cast<char>(c) + "'",
                               i, text);
            }
            i += t.text.size();
        }
        t.length = i - t.offset;
        out.push_back(std::move(t));
    }
    Token end;
    end.offset = n;
    out.push_back(end);
    return out;
}

}  // namespace nuvra::sql
