// Recursive-descent parser of the dialect. Each construct the module uses
// has its rule here; a construct it does not know stops the parse with its
// name and position rather than being passed through on a guess.
#include "parser.h"

#include <array>
#include <string_view>

#include "rewrites.h"
#include "sql_error.h"

namespace nuvra::sql {

namespace {

// Bounds the parser's recursion so that hostile nesting fails cleanly.
class DepthGuard {
public:
    DepthGuard(int& depth, std::size_t offset, const std::string& text) : m_depth(depth) {
        if (++m_depth > 200) {
            --m_depth;
            throw SqlError("statement nested too deeply", offset, text);
        }
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

// Words that end an expression or a list and so can never be an alias.
constexpr std::array<std::string_view, 52> kReserved = {
    "FROM",    "WHERE",   "GROUP",     "HAVING",   "ORDER", "UNION",  "MINUS", "INTERSECT",
    "CONNECT", "START",   "FOR",       "INTO",     "ON",    "JOIN",   "LEFT",  "RIGHT",
    "INNER",   "FULL",    "CROSS",     "OUTER",    "USING", "AND",    "OR",    "NOT",
    "IS",      "IN",      "LIKE",      "BETWEEN",  "AS",    "SELECT", "SET",   "VALUES",
    "WHEN",    "THEN",    "ELSE",      "END",      "CASE",  "ASC",    "DESC",  "NULLS",
    "BY",      "ESCAPE",  "EXISTS",    "DISTINCT", "ALL",   "NULL",   "PRIOR", "WITH",
    "EXCEPT",  "NATURAL", "RETURNING", "MODEL"};

bool isReserved(const Token& t) {
    if (t.kind != TokenKind::Identifier) {
        return false;
    }
    for (std::string_view w : kReserved) {
        if (t.text == w) {
            return true;
        }
    }
    return false;
}

// Constructs of the server dialect that this front end knowingly leaves out.
struct Unsupported {
    std::string_view first;
    std::string_view second;  // empty: the first word alone
    std::string_view name;
};
constexpr std::array<Unsupported, 12> kUnsupported = {{
    {"CONNECT", "BY", "CONNECT BY"},
    {"START", "WITH", "START WITH"},
    {"WITH", "", "WITH (common table expression)"},
    {"MERGE", "", "MERGE"},
    {"PIVOT", "", "PIVOT"},
    {"UNPIVOT", "", "UNPIVOT"},
    {"DECLARE", "", "DECLARE (block variables)"},
    {"EXCEPTION", "", "EXCEPTION (block handlers)"},
    {"RETURNING", "", "RETURNING"},
    {"MODEL", "", "MODEL"},
    {"NATURAL", "", "NATURAL JOIN"},
    {"PRIOR", "", "PRIOR"},
}};

bool isComparison(const Token& t) {
    if (t.kind != TokenKind::Symbol) {
        return false;
    }
    return t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "^=" || t.text == "<" ||
           t.text == ">" || t.text == "<=" || t.text == ">=";
}

}  // namespace

std::string Name::joined() const {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) {
            out += '.';
        }
        out += parts[i];
    }
    return out;
}

Parser::Parser(const std::string& text) : m_text(text), m_tokens(tokenize(text)) {}

const Token& Parser::peek(std::size_t ahead) const {
    const std::size_t i = m_pos + ahead;
    return i < m_tokens.size() ? m_tokens[i] : m_tokens.back();
}

const Token& Parser::next() {
    const Token& t = peek();
    if (m_pos < m_tokens.size() - 1) {
        ++m_pos;
    }
    return t;
}

bool Parser::acceptWord(const char* word) {
    if (peek().isWord(word)) {
        next();
        return true;
    }
    return false;
}

bool Parser::acceptSymbol(const char* symbol) {
    if (peek().isSymbol(symbol)) {
        next();
        return true;
    }
    return false;
}

void Parser::expectWord(const char* word) {
    if (!acceptWord(word)) {
        fail(std::string("expected ") + word, peek());
    }
}

void Parser::expectSymbol(const char* symbol) {
    if (!acceptSymbol(symbol)) {
        fail(std::string("expected '") + symbol + "'", peek());
    }
}

void Parser::fail(const std::string& what, const Token& at) const {
    std::string found = at.kind == TokenKind::End
                            ? std::string("end of statement")
                            : "'" + std::string(m_text, at.offset, at.length) + "'";
    throw SqlError(what + ", found " + found, at.offset, m_text);
}

void Parser::rejectUnsupported(const Token& at) const {
    if (at.kind != TokenKind::Identifier) {
        return;
    }
    for (const Unsupported& u : kUnsupported) {
        if (at.text == u.first) {
            const Token& after = m_tokens[std::min(m_pos + 1, m_tokens.size() - 1)];
            if (u.second.empty() ||
                (&at == &peek() && after.isWord(std::string(u.second).c_str()))) {
                throw SqlError("unsupported construct " + std::string(u.name), at.offset, m_text);
            }
        }
    }
}

void Parser::unexpected(const Token& at) const {
    rejectUnsupported(at);
    fail("syntax error", at);
}

StatementPtr parse(const std::string& text) {
    Parser p(text);
    return p.parseStatement();
}

ExprPtr parseCondition(const std::string& text) {
    Parser p(text);
    return p.parseWholeExpression();
}

ExprPtr Parser::parseWholeExpression() {
    if (peek().is(TokenKind::End)) {
        fail("empty condition", peek());
    }
    ExprPtr e = parseExpr();
    if (!peek().is(TokenKind::End)) {
        if (isReserved(peek()) || peek().kind == TokenKind::Identifier) {
            rejectUnsupported(peek());
        }
        throw SqlError("unexpected text after the end of the condition", peek().offset, m_text);
    }
    return e;
}

StatementPtr Parser::parseStatement() {
    if (peek().is(TokenKind::End)) {
        fail("empty statement", peek());
    }
    StatementPtr st = parseOne(false);
    checkExpressionDepth(*st, m_text);
    while (acceptSymbol(";")) {
    }
    if (acceptSymbol("/")) {
        while (acceptSymbol(";")) {
        }
    }
    if (!peek().is(TokenKind::End)) {
        if (isReserved(peek()) || peek().kind == TokenKind::Identifier) {
            rejectUnsupported(peek());
        }
        throw SqlError("a second statement or unexpected text after the end of the statement",
                       peek().offset, m_text);
    }
    return st;
}

StatementPtr Parser::parseOne(bool insideBlock) {
    const Token& t = peek();
    rejectUnsupported(t);
    if (t.isWord("SELECT") || t.isSymbol("(")) {
        auto st = std::make_unique<Statement>();
        st->kind = StatementKind::Query;
        st->offset = t.offset;
        st->select = parseSelect();
        return st;
    }
    if (t.isWord("BEGIN")) {
        return parseBlock();
    }
    if (t.isWord("INSERT")) {
        return parseInsert();
    }
    if (t.isWord("UPDATE")) {
        return parseUpdate();
    }
    if (t.isWord("DELETE")) {
        return parseDelete();
    }
    if (t.isWord("LOCK")) {
        return parseLock();
    }
    if (t.isWord("SET") && peek(1).isWord("ROLE")) {
        return parseSetRole();
    }
    if (t.isWord("COMMIT") || t.isWord("ROLLBACK")) {
        auto st = std::make_unique<Statement>();
        st->kind = t.isWord("COMMIT") ? StatementKind::Commit : StatementKind::Rollback;
        st->offset = t.offset;
        next();
        if (acceptWord("WORK")) {
        }
        if (st->kind == StatementKind::Rollback && peek().isWord("TO")) {
            throw SqlError("unsupported construct ROLLBACK TO SAVEPOINT", peek().offset, m_text);
        }
        return st;
    }
    if (insideBlock && t.isWord("NULL")) {
        auto st = std::make_unique<Statement>();
        st->kind = StatementKind::Null;
        st->offset = t.offset;
        next();
        return st;
    }
    if (insideBlock && (t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier) &&
        !isReserved(t)) {
        return parseCall();
    }
    unexpected(t);
}

StatementPtr Parser::parseBlock() {
    DepthGuard guard(m_depth, peek().offset, m_text);
    auto st = std::make_unique<Statement>();
    st->kind = StatementKind::Block;
    st->offset = peek().offset;
    expectWord("BEGIN");
    while (!peek().isWord("END")) {
        if (peek().is(TokenKind::End)) {
            fail("expected END of block", peek());
        }
        rejectUnsupported(peek());
        st->body.push_back(parseOne(true));
        if (st->body.back()->kind == StatementKind::Block) {
            acceptSymbol(";");
        } else {
            expectSymbol(";");
        }
    }
    expectWord("END");
    acceptSymbol(";");
    return st;
}

StatementPtr Parser::parseCall() {
    auto st = std::make_unique<Statement>();
    st->kind = StatementKind::Call;
    st->offset = peek().offset;
    st->routine = parseName();
    if (peek().isSymbol(":=")) {
        throw SqlError("unsupported construct assignment (:=)", peek().offset, m_text);
    }
    if (acceptSymbol("(")) {
        if (!acceptSymbol(")")) {
            do {
                st->args.push_back(parseExpr());
            } while (acceptSymbol(","));
            expectSymbol(")");
        }
    }
    return st;
}

Name Parser::parseName() {
    Name name;
    for (;;) {
        const Token& t = peek();
        if (t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier) {
            name.parts.push_back(t.text);
            name.quoted.push_back(t.kind == TokenKind::QuotedIdentifier);
            next();
        } else {
            fail("expected a name", t);
        }
        if (!(peek().isSymbol(".") && (peek(1).kind == TokenKind::Identifier ||
                                       peek(1).kind == TokenKind::QuotedIdentifier))) {
            break;
        }
        next();
    }
    return name;
}

std::string Parser::parseAlias(bool& quoted) {
    quoted = false;
    const bool explicitAs = acceptWord("AS");
    const Token& t = peek();
    if (t.kind == TokenKind::QuotedIdentifier ||
        (t.kind == TokenKind::Identifier && !isReserved(t))) {
        quoted = t.kind == TokenKind::QuotedIdentifier;
        rejectUnsupported(t);
        next();
        return t.text;
    }
    if (explicitAs) {
        fail("expected an alias after AS", t);
    }
    return {};
}

StatementPtr Parser::parseInsert() {
    auto st = std::make_unique<Statement>();
    st->kind = StatementKind::Insert;
    st->offset = peek().offset;
    expectWord("INSERT");
    expectWord("INTO");
    st->table = parseName();
    if (peek().kind == TokenKind::Identifier && !isReserved(peek())) {
        st->alias = next().text;
    }
    if (peek().isSymbol("(") && !(peek(1).isWord("SELECT") || peek(1).isSymbol("("))) {
        next();
        do {
            Name column = parseName();
            st->columns.push_back(column.parts.back());
        } while (acceptSymbol(","));
        expectSymbol(")");
    }
    if (acceptWord("VALUES")) {
        expectSymbol("(");
        std::vector<ExprPtr> row;
        do {
            row.push_back(parseExpr());
        } while (acceptSymbol(","));
        expectSymbol(")");
        st->values.push_back(std::move(row));
    } else if (peek().isWord("SELECT") || peek().isSymbol("(")) {
        st->select = parseSelect();
    } else {
        unexpected(peek());
    }
    return st;
}

StatementPtr Parser::parseUpdate() {
    auto st = std::make_unique<Statement>();
    st->kind = StatementKind::Update;
    st->offset = peek().offset;
    expectWord("UPDATE");
    st->table = parseName();
    if (peek().kind == TokenKind::Identifier && !isReserved(peek())) {
        st->alias = next().text;
    }
    expectWord("SET");
    do {
        Assignment a;
        if (acceptSymbol("(")) {
            do {
                a.columns.push_back(parseName().parts.back());
            } while (acceptSymbol(","));
            expectSymbol(")");
        } else {
            a.columns.push_back(parseName().parts.back());
        }
        expectSymbol("=");
        a.value = parseExpr();
        st->assignments.push_back(std::move(a));
    } while (acceptSymbol(","));
    if (acceptWord("WHERE")) {
        st->where = parseExpr();
    }
    return st;
}

StatementPtr Parser::parseDelete() {
    auto st = std::make_unique<Statement>();
    st->kind = StatementKind::Delete;
    st->offset = peek().offset;
    expectWord("DELETE");
    acceptWord("FROM");
    st->table = parseName();
    if (peek().kind == TokenKind::Identifier && !isReserved(peek())) {
        st->alias = next().text;
    }
    if (acceptWord("WHERE")) {
        st->where = parseExpr();
    }
    return st;
}

StatementPtr Parser::parseLock() {
    auto st = std::make_unique<Statement>();
    st->kind = StatementKind::Lock;
    st->offset = peek().offset;
    expectWord("LOCK");
    expectWord("TABLE");
    st->table = parseName();
    expectWord("IN");
    std::string mode;
    while (!peek().isWord("MODE")) {
        if (peek().kind != TokenKind::Identifier) {
            fail("expected a lock mode", peek());
        }
        mode += (mode.empty() ? "" : " ") + next().text;
    }
    expectWord("MODE");
    if (mode != "EXCLUSIVE" && mode != "SHARE" && mode != "ROW EXCLUSIVE" &&
        mode != "SHARE ROW EXCLUSIVE" && mode != "ROW SHARE") {
        throw SqlError("unknown lock mode " + mode, st->offset, m_text);
    }
    st->lockMode = mode;
    st->nowait = acceptWord("NOWAIT");
    return st;
}

StatementPtr Parser::parseSetRole() {
    auto st = std::make_unique<Statement>();
    st->kind = StatementKind::SetRole;
    st->offset = peek().offset;
    expectWord("SET");
    expectWord("ROLE");
    const Token& role = next();
    if (role.kind != TokenKind::Identifier && role.kind != TokenKind::QuotedIdentifier) {
        fail("expected a role name", role);
    }
    st->role = role.text;
    if (acceptWord("IDENTIFIED")) {
        expectWord("BY");
        const Token& pw = next();
        if (pw.kind != TokenKind::Identifier && pw.kind != TokenKind::QuotedIdentifier &&
            pw.kind != TokenKind::String && pw.kind != TokenKind::Number) {
            fail("expected the role password", pw);
        }
        // An unquoted password is case-insensitive on the server: it is kept folded.
        st->password = pw.text;
    }
    return st;
}

bool Parser::startsSelect() const {
    std::size_t k = 0;
    while (peek(k).isSymbol("(")) {
        ++k;
    }
    return peek(k).isWord("SELECT");
}

SelectPtr Parser::parseSelect() {
    DepthGuard guard(m_depth, peek().offset, m_text);
    auto sel = std::make_unique<Select>();
    sel->offset = peek().offset;
    if (peek().isSymbol("(")) {
        // A parenthesised query as a whole statement or a compound member.
        next();
        SelectPtr inner = parseSelect();
        expectSymbol(")");
        if (!(peek().isWord("UNION") || peek().isWord("MINUS") || peek().isWord("INTERSECT") ||
              peek().isWord("ORDER"))) {
            return inner;
        }
        if (inner->cores.size() != 1 || !inner->orderBy.empty()) {
            fail("unsupported parenthesised compound query", peek());
        }
        sel->cores.push_back(std::move(inner->cores.front()));
    } else {
        SelectCore core;
        parseCore(core);
        sel->cores.push_back(std::move(core));
    }
    for (;;) {
        SetOp op = SetOp::None;
        if (acceptWord("UNION")) {
            op = acceptWord("ALL") ? SetOp::UnionAll : SetOp::Union;
        } else if (acceptWord("MINUS")) {
            op = SetOp::Minus;
        } else if (acceptWord("INTERSECT")) {
            op = SetOp::Intersect;
        } else {
            break;
        }
        SelectCore core;
        if (acceptSymbol("(")) {
            parseCore(core);
            expectSymbol(")");
        } else {
            parseCore(core);
        }
        core.op = op;
        sel->cores.push_back(std::move(core));
    }
    if (peek().isWord("ORDER")) {
        sel->orderBy = parseOrderBy();
    }
    if (acceptWord("FOR")) {
        expectWord("UPDATE");
        sel->forUpdate = true;
        if (acceptWord("OF")) {
            do {
                parseName();
            } while (acceptSymbol(","));
        }
        if (acceptWord("NOWAIT")) {
        } else if (acceptWord("WAIT")) {
            next();
        }
    }
    return sel;
}

void Parser::parseCore(SelectCore& core) {
    core.offset = peek().offset;
    expectWord("SELECT");
    if (acceptWord("DISTINCT") || acceptWord("UNIQUE")) {
        core.distinct = true;
    } else {
        acceptWord("ALL");
    }
    do {
        SelectItem item;
        const std::size_t start = peek().offset;
        item.expr = parseExpr();
        const Token& last = m_tokens[m_pos - 1];
        item.sourceText = m_text.substr(start, last.offset + last.length - start);
        item.alias = parseAlias(item.aliasQuoted);
        core.items.push_back(std::move(item));
    } while (acceptSymbol(","));
    if (peek().isWord("INTO")) {
        throw SqlError("unsupported construct SELECT INTO", peek().offset, m_text);
    }
    expectWord("FROM");
    do {
        core.from.push_back(parseTableRef());
    } while (acceptSymbol(","));
    rejectUnsupported(peek());
    if (acceptWord("WHERE")) {
        core.where = parseExpr();
    }
    rejectUnsupported(peek());
    if (acceptWord("GROUP")) {
        expectWord("BY");
        do {
            core.groupBy.push_back(parseExpr());
        } while (acceptSymbol(","));
    }
    if (acceptWord("HAVING")) {
        core.having = parseExpr();
    }
}

std::unique_ptr<TableRef> Parser::parseTablePrimary() {
    auto ref = std::make_unique<TableRef>();
    ref->offset = peek().offset;
    if (acceptSymbol("(")) {
        if (!startsSelect()) {
            unexpected(peek());
        }
        ref->select = parseSelect();
        expectSymbol(")");
    } else {
        ref->table = parseName();
        if (peek().isSymbol("@")) {
            throw SqlError("unsupported construct database link (@)", peek().offset, m_text);
        }
    }
    const Token& t = peek();
    if (t.kind == TokenKind::QuotedIdentifier ||
        (t.kind == TokenKind::Identifier && !isReserved(t))) {
        rejectUnsupported(t);
        ref->alias = t.text;
        ref->aliasQuoted = t.kind == TokenKind::QuotedIdentifier;
        next();
    }
    return ref;
}

std::unique_ptr<TableRef> Parser::parseTableRef() {
    std::unique_ptr<TableRef> ref = parseTablePrimary();
    for (;;) {
        JoinKind kind;
        if (peek().isWord("JOIN") || (peek().isWord("INNER") && peek(1).isWord("JOIN"))) {
            kind = JoinKind::Inner;
        } else if (peek().isWord("LEFT")) {
            kind = JoinKind::Left;
        } else if (peek().isWord("RIGHT")) {
            kind = JoinKind::Right;
        } else if (peek().isWord("FULL")) {
            kind = JoinKind::Full;
        } else if (peek().isWord("CROSS")) {
            kind = JoinKind::Cross;
        } else {
            rejectUnsupported(peek());
            break;
        }
        while (!peek().isWord("JOIN")) {
            next();  // INNER / LEFT / OUTER ...
            if (peek().is(TokenKind::End)) {
                fail("expected JOIN", peek());
            }
        }
        next();
        TableRef::Join join;
        join.kind = kind;
        join.table = parseTablePrimary();
        if (kind != JoinKind::Cross) {
            if (acceptWord("ON")) {
                join.on = parseExpr();
            } else if (acceptWord("USING")) {
                expectSymbol("(");
                do {
                    join.usingColumns.push_back(parseName().parts.back());
                } while (acceptSymbol(","));
                expectSymbol(")");
            } else {
                fail("expected ON or USING", peek());
            }
        }
        ref->joins.push_back(std::move(join));
    }
    return ref;
}

std::vector<OrderItem> Parser::parseOrderBy() {
    expectWord("ORDER");
    acceptWord("SIBLINGS");
    expectWord("BY");
    std::vector<OrderItem> items;
    do {
        OrderItem item;
        item.expr = parseExpr();
        if (acceptWord("DESC")) {
            item.descending = true;
        } else {
            acceptWord("ASC");
        }
        if (acceptWord("NULLS")) {
            if (acceptWord("FIRST")) {
                item.nullsFirst = true;
            } else {
                expectWord("LAST");
                item.nullsFirst = false;
            }
        }
        items.push_back(std::move(item));
    } while (acceptSymbol(","));
    return items;
}

ExprPtr Parser::parseExpr() {
    DepthGuard guard(m_depth, peek().offset, m_text);
    return parseOr();
}

ExprPtr Parser::parseOr() {
    std::vector<ExprPtr> terms;
    terms.push_back(parseAnd());
    while (acceptWord("OR")) {
        terms.push_back(parseAnd());
    }
    return balancedChain("OR", std::move(terms));
}

ExprPtr Parser::parseAnd() {
    std::vector<ExprPtr> terms;
    terms.push_back(parseNot());
    while (acceptWord("AND")) {
        terms.push_back(parseNot());
    }
    return balancedChain("AND", std::move(terms));
}

ExprPtr Parser::parseNot() {
    if (peek().isWord("NOT")) {
        DepthGuard guard(m_depth, peek().offset, m_text);
        auto e = std::make_unique<Expr>(ExprKind::Not, next().offset);
        e->args.push_back(parseNot());
        return e;
    }
    return parseComparison();
}

ExprPtr Parser::parseComparison() {
    if (peek().isWord("EXISTS")) {
        auto e = std::make_unique<Expr>(ExprKind::Exists, next().offset);
        expectSymbol("(");
        e->select = parseSelect();
        expectSymbol(")");
        return e;
    }
    ExprPtr left = parseAdditive();
    const Token& t = peek();
    if (isComparison(t)) {
        auto e = std::make_unique<Expr>(ExprKind::Binary, left->offset);
        e->text = next().text;
        if (e->text == "!=" || e->text == "^=") {
            e->text = "<>";
        }
        if (peek().isWord("ANY") || peek().isWord("SOME") || peek().isWord("ALL")) {
            throw SqlError("unsupported construct " + peek().text + " comparison", peek().offset,
                           m_text);
        }
        e->args.push_back(std::move(left));
        e->args.push_back(parseAdditive());
        return e;
    }
    if (t.isWord("IS")) {
        auto e = std::make_unique<Expr>(ExprKind::IsNull, left->offset);
        next();
        e->negated = acceptWord("NOT");
        expectWord("NULL");
        e->args.push_back(std::move(left));
        return e;
    }
    bool negated = false;
    if (t.isWord("NOT") &&
        (peek(1).isWord("LIKE") || peek(1).isWord("IN") || peek(1).isWord("BETWEEN"))) {
        next();
        negated = true;
    }
    if (acceptWord("LIKE")) {
        auto e = std::make_unique<Expr>(ExprKind::Like, left->offset);
        e->negated = negated;
        e->args.push_back(std::move(left));
        e->args.push_back(parseAdditive());
        if (acceptWord("ESCAPE")) {
            e->args.push_back(parseAdditive());
        }
        return e;
    }
    if (acceptWord("BETWEEN")) {
        auto e = std::make_unique<Expr>(ExprKind::Between, left->offset);
        e->negated = negated;
        e->args.push_back(std::move(left));
        e->args.push_back(parseAdditive());
        expectWord("AND");
        e->args.push_back(parseAdditive());
        return e;
    }
    if (acceptWord("IN")) {
        expectSymbol("(");
        if (startsSelect()) {
            auto e = std::make_unique<Expr>(ExprKind::InSelect, left->offset);
            e->negated = negated;
            e->args.push_back(std::move(left));
            e->select = parseSelect();
            expectSymbol(")");
            return e;
        }
        auto e = std::make_unique<Expr>(ExprKind::InList, left->offset);
        e->negated = negated;
        e->args.push_back(std::move(left));
        do {
            e->args.push_back(parseExpr());
        } while (acceptSymbol(","));
        expectSymbol(")");
        return e;
    }
    if (negated) {
        unexpected(peek());
    }
    return left;
}

ExprPtr Parser::parseAdditive() {
    ExprPtr left = parseMultiplicative();
    while (peek().isSymbol("+") || peek().isSymbol("-") || peek().isSymbol("||")) {
        auto e = std::make_unique<Expr>(ExprKind::Binary, left->offset);
        e->text = next().text;
        e->args.push_back(std::move(left));
        e->args.push_back(parseMultiplicative());
        left = std::move(e);
    }
    return left;
}

ExprPtr Parser::parseMultiplicative() {
    ExprPtr left = parseUnary();
    while (peek().isSymbol("*") || peek().isSymbol("/")) {
        auto e = std::make_unique<Expr>(ExprKind::Binary, left->offset);
        e->text = next().text;
        e->args.push_back(std::move(left));
        e->args.push_back(parseUnary());
        left = std::move(e);
    }
    return left;
}

ExprPtr Parser::parseUnary() {
    if (peek().isSymbol("-") || peek().isSymbol("+")) {
        DepthGuard guard(m_depth, peek().offset, m_text);
        auto e = std::make_unique<Expr>(ExprKind::Unary, peek().offset);
        e->text = next().text;
        e->args.push_back(parseUnary());
        return e;
    }
    return parsePrimary();
}

ExprPtr Parser::parsePrimary() {
    const Token& t = peek();
    switch (t.kind) {
        case TokenKind::Number: {
            auto e = std::make_unique<Expr>(ExprKind::Number, t.offset);
            e->text = next().text;
            return e;
        }
        case TokenKind::String: {
            // The server stores no empty text: '' is NULL.
            auto e = std::make_unique<Expr>(t.text.empty() ? ExprKind::Null : ExprKind::String,
                                            t.offset);
            e->text = next().text;
            return e;
        }
        case TokenKind::Parameter: {
            auto e = std::make_unique<Expr>(ExprKind::Parameter, t.offset);
            e->text = next().text;
            return e;
        }
        case TokenKind::Symbol:
            if (t.isSymbol("(")) {
                const std::size_t at = next().offset;
                if (startsSelect()) {
                    auto e = std::make_unique<Expr>(ExprKind::Subquery, at);
                    e->select = parseSelect();
                    expectSymbol(")");
                    return e;
                }
                ExprPtr first = parseExpr();
                if (acceptSymbol(",")) {
                    auto e = std::make_unique<Expr>(ExprKind::Tuple, at);
                    e->args.push_back(std::move(first));
                    do {
                        e->args.push_back(parseExpr());
                    } while (acceptSymbol(","));
                    expectSymbol(")");
                    return e;
                }
                expectSymbol(")");
                auto e = std::make_unique<Expr>(ExprKind::Tuple, at);
                e->args.push_back(std::move(first));
                return e;
            }
            if (t.isSymbol("*")) {
                auto e = std::make_unique<Expr>(ExprKind::Star, next().offset);
                return e;
            }
            unexpected(t);
        case TokenKind::Identifier:
            if (t.isWord("NULL")) {
                return std::make_unique<Expr>(ExprKind::Null, next().offset);
            }
            if (t.isWord("CASE")) {
                return parseCase();
            }
            if (isReserved(t)) {
                unexpected(t);
            }
            return parseNamed();
        case TokenKind::QuotedIdentifier:
            return parseNamed();
        case TokenKind::End:
            break;
    }
    unexpected(t);
}

ExprPtr Parser::parseNamed() {
    const std::size_t at = peek().offset;
    rejectUnsupported(peek());
    Name name;
    for (;;) {
        const Token& t = next();
        name.parts.push_back(t.text);
        name.quoted.push_back(t.kind == TokenKind::QuotedIdentifier);
        if (!peek().isSymbol(".")) {
            break;
        }
        const Token& after = peek(1);
        if (after.isSymbol("*")) {
            next();
            next();
            auto e = std::make_unique<Expr>(ExprKind::Star, at);
            e->name = std::move(name);
            return e;
        }
        if (after.kind != TokenKind::Identifier && after.kind != TokenKind::QuotedIdentifier) {
            fail("expected a name after '.'", after);
        }
        next();
    }
    const bool single = name.parts.size() == 1 && !name.quoted[0];
    if (peek().isSymbol("(") && !(peek(1).isSymbol("+") && peek(2).isSymbol(")"))) {
        next();
        auto e = std::make_unique<Expr>(ExprKind::Function, at);
        e->name = std::move(name);
        if (acceptSymbol("*")) {
            e->starArg = true;
        } else if (!peek().isSymbol(")")) {
            if (acceptWord("DISTINCT")) {
                e->distinct = true;
            } else {
                acceptWord("ALL");
            }
            do {
                e->args.push_back(parseExpr());
            } while (acceptSymbol(","));
        }
        expectSymbol(")");
        if (peek().isWord("OVER")) {
            next();
            e->over = parseOver();
        }
        if (peek().isWord("WITHIN") || peek().isWord("KEEP")) {
            throw SqlError("unsupported construct " + peek().text, peek().offset, m_text);
        }
        return e;
    }
    const std::string& last = name.parts.back();
    if (name.parts.size() >= 2 && !name.quoted.back() && (last == "NEXTVAL" || last == "CURRVAL")) {
        auto e = std::make_unique<Expr>(ExprKind::NextVal, at);
        e->text = last;
        name.parts.pop_back();
        name.quoted.pop_back();
        e->name = std::move(name);
        return e;
    }
    if (single && name.parts[0] == "SYSDATE") {
        return std::make_unique<Expr>(ExprKind::Sysdate, at);
    }
    if (single && name.parts[0] == "USER") {
        return std::make_unique<Expr>(ExprKind::User, at);
    }
    if (single && name.parts[0] == "ROWNUM") {
        return std::make_unique<Expr>(ExprKind::Rownum, at);
    }
    if (single &&
        (name.parts[0] == "LEVEL" || name.parts[0] == "ROWID" || name.parts[0] == "SYSTIMESTAMP")) {
        throw SqlError("unsupported construct " + name.parts[0], at, m_text);
    }
    auto e = std::make_unique<Expr>(ExprKind::Column, at);
    e->name = std::move(name);
    if (peek().isSymbol("(") && peek(1).isSymbol("+") && peek(2).isSymbol(")")) {
        next();
        next();
        next();
        e->outerJoin = true;
    }
    return e;
}

ExprPtr Parser::parseCase() {
    auto e = std::make_unique<Expr>(ExprKind::Case, next().offset);
    if (!peek().isWord("WHEN")) {
        e->hasOperand = true;
        e->args.push_back(parseExpr());
    }
    while (acceptWord("WHEN")) {
        ExprPtr cond = parseExpr();
        expectWord("THEN");
        ExprPtr value = parseExpr();
        e->whens.emplace_back(std::move(cond), std::move(value));
    }
    if (e->whens.empty()) {
        fail("expected WHEN", peek());
    }
    if (acceptWord("ELSE")) {
        e->elseExpr = parseExpr();
    }
    expectWord("END");
    return e;
}

std::unique_ptr<WindowSpec> Parser::parseOver() {
    auto w = std::make_unique<WindowSpec>();
    expectSymbol("(");
    if (acceptWord("PARTITION")) {
        expectWord("BY");
        do {
            w->partitionBy.push_back(parseExpr());
        } while (acceptSymbol(","));
    }
    if (peek().isWord("ORDER")) {
        w->orderBy = parseOrderBy();
    }
    if (peek().isWord("ROWS") || peek().isWord("RANGE")) {
        throw SqlError("unsupported construct window frame", peek().offset, m_text);
    }
    expectSymbol(")");
    return w;
}

}  // namespace nuvra::sql
