// The optional filter "x = DECODE(p, k, x, p)": the row's x must equal p,
// unless p is the wildcard k, which lets every row with an x through (the
// register's situation: a code, or 'T' for all of them). As DECODE writes
// it, the database server's planner sees x compared with an expression of
// x itself and can only guess that one row in two hundred passes; a
// statement planned once for any value then looks several times dearer
// than one planned for the value at hand, so the server plans the
// statement anew at every run, which for a query over a view of twenty
// tables costs more than running it. Written as
//
//   (x = p OR (p matches k AND x IS NOT NULL))
//
// each side is a test the planner estimates from the column's statistics,
// and the plan made once serves every run. x = p comes first so that a
// bind takes x's type, not the type of a wildcard written as text.
//
// "p matches k" is DECODE's test, NULL matching NULL: p IS NULL when k is
// NULL, p = k when k is any other literal (p NULL gives unknown there, but
// then x = p is unknown too, as DECODE would give), and p = k OR (p IS
// NULL AND k IS NULL) otherwise, which is unknown rather than false when
// only one of them is NULL. Unknown and false leave a row out alike in a
// WHERE, ON or HAVING condition, not under NOT or where the truth value is
// kept, so only the terms of a condition's top-level AND chain are
// rewritten.
#include "rewrites.h"

namespace nuvra::sql {

namespace {

bool plainOperand(const Expr& e) {
    switch (e.kind) {
        case ExprKind::Column:
            return !e.outerJoin;
        case ExprKind::Parameter:
        case ExprKind::String:
        case ExprKind::Number:
        case ExprKind::Null:
            return true;
        case ExprKind::Unary:
            return e.text == "-" && e.args[0]->kind == ExprKind::Number;
        default:
            return false;
    }
}

bool isLiteral(const Expr& e) {
    return e.kind == ExprKind::String || e.kind == ExprKind::Number ||
           (e.kind == ExprKind::Unary && plainOperand(e));
}

// Names are upper-cased by the parser unless quoted, so parts compare as
// they stand.
bool sameOperand(const Expr& a, const Expr& b) {
    if (a.kind != b.kind) {
        return false;
    }
    if (a.kind == ExprKind::Column) {
        return a.name.parts == b.name.parts;
    }
    if (a.kind == ExprKind::Unary) {
        return a.text == b.text && sameOperand(*a.args[0], *b.args[0]);
    }
    return a.text == b.text;
}

ExprPtr copyOperand(const Expr& e) {
    auto out = std::make_unique<Expr>(e.kind, e.offset);
    out->text = e.text;
    out->name = e.name;
    for (const ExprPtr& arg : e.args) {
        out->args.push_back(copyOperand(*arg));
    }
    return out;
}

ExprPtr binary(const char* op, ExprPtr left, ExprPtr right) {
    auto out = std::make_unique<Expr>(ExprKind::Binary, left->offset);
    out->text = op;
    out->args.push_back(std::move(left));
    out->args.push_back(std::move(right));
    return out;
}

ExprPtr isNull(const Expr& e, bool negated) {
    auto out = std::make_unique<Expr>(ExprKind::IsNull, e.offset);
    out->negated = negated;
    out->args.push_back(copyOperand(e));
    return out;
}

ExprPtr matches(const Expr& p, const Expr& k) {
    if (k.kind == ExprKind::Null) {
        return isNull(p, false);
    }
    if (p.kind == ExprKind::Null) {
        return isNull(k, false);
    }
    if (isLiteral(k)) {
        return binary("=", copyOperand(p), copyOperand(k));
    }
    return binary("OR", binary("=", copyOperand(p), copyOperand(k)),
                  binary("AND", isNull(p, false), isNull(k, false)));
}

bool isDecode(const Expr& e) {
    return e.kind == ExprKind::Function && e.name.parts.size() == 1 && !e.name.quoted[0] &&
           e.name.parts[0] == "DECODE" && e.args.size() == 4;
}

// The rewritten form of `term` when it is an optional filter; else null.
ExprPtr rewritten(const Expr& term, const OperandCheck& comparable) {
    if (term.kind != ExprKind::Binary || term.text != "=") {
        return nullptr;
    }
    for (std::size_t side = 0; side < 2; ++side) {
        const Expr& x = *term.args[side];
        const Expr& decode = *term.args[1 - side];
        if (x.kind != ExprKind::Column || !plainOperand(x) || !isDecode(decode)) {
            continue;
        }
        const Expr& p = *decode.args[0];
        const Expr& k = *decode.args[1];
        if (!sameOperand(x, *decode.args[2]) || !sameOperand(p, *decode.args[3]) ||
            !plainOperand(p) || !plainOperand(k) || !comparable(x, p) || !comparable(p, k)) {
            continue;
        }
        return binary("OR", binary("=", copyOperand(x), copyOperand(p)),
                      binary("AND", matches(p, k), isNull(x, true)));
    }
    return nullptr;
}

}  // namespace

void rewriteOptionalFilters(ExprPtr& condition, const OperandCheck& comparable) {
    if (!condition) {
        return;
    }
    Expr& e = *condition;
    if (e.kind == ExprKind::Binary && e.text == "AND") {
        rewriteOptionalFilters(e.args[0], comparable);
        rewriteOptionalFilters(e.args[1], comparable);
        return;
    }
    if (e.kind == ExprKind::Tuple && e.args.size() == 1) {
        rewriteOptionalFilters(e.args[0], comparable);
        return;
    }
    if (ExprPtr replacement = rewritten(e, comparable)) {
        condition = std::move(replacement);
    }
}

}  // namespace nuvra::sql
