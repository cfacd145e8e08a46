// Syntax tree of the dialect's statements. The parser builds it, the
// rewriters (outer joins, row limits) reshape it, and the emitter writes it
// out in the SQL of the engine at hand.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nuvra::sql {

struct Select;
struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

// A possibly qualified name; each part keeps whether it was quoted.
struct Name {
    std::vector<std::string> parts;
    std::vector<bool> quoted;

    std::string joined() const;  // parts joined with '.'
    bool empty() const { return parts.empty(); }
};

enum class ExprKind {
    Number,
    String,
    Null,
    Parameter,
    Column,      // name: [qualifier.]column; outerJoin when written with (+)
    Star,        // name: qualifier or empty
    Function,    // name, args, distinct, starArg, over
    ServerCall,  // a server routine: name (schema.package.routine), args
    NextVal,     // name: the sequence; text "NEXTVAL" or "CURRVAL"
    Sysdate,
    User,
    Rownum,
    Unary,     // op, args[0]
    Binary,    // op, args[0], args[1]; op among arithmetic, ||, comparisons, AND, OR
    Not,       // args[0]
    IsNull,    // args[0], negated
    Like,      // args[0] LIKE args[1] [ESCAPE args[2]], negated
    Between,   // args[0] BETWEEN args[1] AND args[2], negated
    InList,    // args[0] IN (args[1..]), negated
    InSelect,  // args[0] IN (select), negated
    Exists,    // select
    Subquery,  // (select)
    Tuple,     // (args...)
    Case,      // operand (optional) in args[0] when hasOperand; whens; elseExpr
};

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
    std::optional<bool> nullsFirst;
};

struct WindowSpec {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
};

struct Expr {
    ExprKind kind;
    std::size_t offset = 0;  // where the expression starts in the statement
    std::string text;        // literal text, parameter name, operator
    Name name;
    std::vector<ExprPtr> args;
    bool negated = false;
    bool distinct = false;
    bool starArg = false;
    bool outerJoin = false;
    bool hasOperand = false;
    std::vector<std::pair<ExprPtr, ExprPtr>> whens;
    ExprPtr elseExpr;
    SelectPtr select;
    std::unique_ptr<WindowSpec> over;

    explicit Expr(ExprKind k, std::size_t at = 0) : kind(k), offset(at) {}
    // Frees the operands without recursing once per level, so that a tree
    // built from a long operator chain cannot exhaust the stack.
    ~Expr();
    Expr(const Expr&) = delete;
    Expr& operator=(const Expr&) = delete;
};

struct SelectItem {
    ExprPtr expr;
    std::string alias;  // empty when none was written
    bool aliasQuoted = false;
    std::string sourceText;  // the item as written, for the server's column naming
};

enum class JoinKind { Inner, Left, Right, Full, Cross };

struct TableRef {
    Name table;         // a table or view, when select is null
    SelectPtr select;   // an inline view
    std::string alias;  // upper-cased unless quoted
    bool aliasQuoted = false;
    std::size_t offset = 0;

    struct Join {
        JoinKind kind = JoinKind::Inner;
        std::unique_ptr<TableRef> table;
        ExprPtr on;
        std::vector<std::string> usingColumns;
    };
    std::vector<Join> joins;  // ANSI joins chained to this item

    // Outer join produced from (+) conditions: this table joins LEFT with `on`.
    ExprPtr outerOn;
};

enum class SetOp { None, Union, UnionAll, Minus, Intersect };

struct SelectCore {
    std::size_t offset = 0;
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<std::unique_ptr<TableRef>> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    ExprPtr limit;              // from a ROWNUM condition of this block
    std::string limitedSource;  // emitted FROM of a block whose source the limit applies to
    SetOp op = SetOp::None;     // how this core joins the previous one
};

struct Select {
    std::size_t offset = 0;
    std::vector<SelectCore> cores;  // first core, then compound members
    std::vector<OrderItem> orderBy;
    bool forUpdate = false;
};

struct Assignment {
    std::vector<std::string> columns;
    ExprPtr value;
};

enum class StatementKind {
    Query,
    Insert,
    Update,
    Delete,
    Block,
    Call,
    Lock,
    SetRole,
    Commit,
    Rollback,
    Null
};

struct Statement {
    StatementKind kind = StatementKind::Null;
    std::size_t offset = 0;
    SelectPtr select;  // Query; Insert ... SELECT
    Name table;        // Insert, Update, Delete, Lock
    std::string alias;
    std::vector<std::string> columns;              // Insert
    std::vector<std::vector<ExprPtr>> values;      // Insert ... VALUES
    std::vector<Assignment> assignments;           // Update
    ExprPtr where;                                 // Update, Delete
    Name routine;                                  // Call
    std::vector<ExprPtr> args;                     // Call
    std::string lockMode;                          // Lock
    bool nowait = false;                           // Lock
    std::string role;                              // SetRole
    std::optional<std::string> password;           // SetRole
    std::vector<std::unique_ptr<Statement>> body;  // Block
};

using StatementPtr = std::unique_ptr<Statement>;

// The most levels of expressions and subqueries one statement may nest. Every
// walk over the tree (rewrites, emission, the engine's own parser) recurses
// once per level: the bound keeps them all within the stack, and below the
// engine's own limit, so a long chain such as a+b+c+... is refused with a
// clear error instead of ending the process.
constexpr std::size_t kMaxExpressionDepth = 500;

// Throws SqlError when a part of the statement nests deeper than
// kMaxExpressionDepth. Walks the tree without recursion.
void checkExpressionDepth(const Statement& statement, const std::string& text);

}  // namespace nuvra::sql
