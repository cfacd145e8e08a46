// Tokens of the module's SQL dialect. Unquoted identifiers are kept in upper
// case, as the server folds them; quoted identifiers keep their spelling.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nuvra::sql {

enum class TokenKind {
    Identifier,        // unquoted name or keyword, upper-cased
    QuotedIdentifier,  // "Name", exact
    Number,
    String,     // literal text with quotes removed and '' undoubled
    Parameter,  // :name or :1, name upper-cased without the colon
    Symbol,     // operators and punctuation
    End
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    std::size_t offset = 0;  // in the statement text
    std::size_t length = 0;

    bool is(TokenKind k) const { return kind == k; }
    bool isSymbol(const char* s) const { return kind == TokenKind::Symbol && text == s; }
    bool isWord(const char* w) const { return kind == TokenKind::Identifier && text == w; }
};

// Splits a statement into tokens; comments and blanks are dropped.
std::vector<Token> tokenize(const std::string& statement);

}  // namespace nuvra::sql
