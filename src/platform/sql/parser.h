// Recursive-descent parser of the dialect: queries, DML, anonymous blocks
// and the few session statements the module sends.
#pragma once

#include <string>

#include "ast.h"
#include "token.h"

namespace nuvra::sql {

class Parser {
public:
    explicit Parser(const std::string& text);

    // Parses exactly one statement; an optional ';' may end it (blocks end
    // with their own). Anything after it is refused.
    StatementPtr parseStatement();
    // Parses exactly one expression that takes the whole text: no ';', no
    // second clause, no parenthesis left open or closed too often.
    ExprPtr parseWholeExpression();

private:
    const Token& peek(std::size_t ahead = 0) const;
    const Token& next();
    bool acceptWord(const char* word);
    bool acceptSymbol(const char* symbol);
    void expectWord(const char* word);
    void expectSymbol(const char* symbol);
    [[noreturn]] void fail(const std::string& what, const Token& at) const;
    [[noreturn]] void unexpected(const Token& at) const;
    void rejectUnsupported(const Token& at) const;

    StatementPtr parseOne(bool insideBlock);
    StatementPtr parseBlock();
    StatementPtr parseInsert();
    StatementPtr parseUpdate();
    StatementPtr parseDelete();
    StatementPtr parseLock();
    StatementPtr parseSetRole();
    StatementPtr parseCall();

    SelectPtr parseSelect();
    void parseCore(SelectCore& core);
    std::unique_ptr<TableRef> parseTableRef();
    std::unique_ptr<TableRef> parseTablePrimary();
    std::vector<OrderItem> parseOrderBy();
    Name parseName();
    std::string parseAlias(bool& quoted);

    ExprPtr parseExpr();
    ExprPtr parseOr();
    ExprPtr parseAnd();
    ExprPtr parseNot();
    ExprPtr parseComparison();
    ExprPtr parseAdditive();
    ExprPtr parseMultiplicative();
    ExprPtr parseUnary();
    ExprPtr parsePrimary();
    ExprPtr parseNamed();
    ExprPtr parseCase();
    std::unique_ptr<WindowSpec> parseOver();
    bool startsSelect() const;

    const std::string& m_text;
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

// Parses one statement of the dialect.
StatementPtr parse(const std::string& text);

// Parses a condition that a caller puts between parentheses inside a
// statement of its own (a list's filter): it must be one expression from its
// first token to its last, so that it cannot close the parentheses around it
// and go on with clauses of its own (UNION, a second statement...).
ExprPtr parseCondition(const std::string& text);

}  // namespace nuvra::sql
