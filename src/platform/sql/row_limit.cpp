// ROWNUM conditions. Oracle numbers the rows of a query block as they are
// produced, before its ORDER BY; a top-level "ROWNUM <= n" therefore keeps
// the first n rows produced, which the emitter expresses as a LIMIT inside
// the block (and sorts outside it when the same block has an ORDER BY).
#include "rewrites.h"
#include "sql_error.h"

namespace nuvra::sql {

namespace {

bool containsRownum(const Expr& e) {
    if (e.kind == ExprKind::Rownum) {
        return true;
    }
    for (const auto& a : e.args) {
        if (containsRownum(*a)) {
            return true;
        }
    }
    for (const auto& [w, t] : e.whens) {
        if (containsRownum(*w) || containsRownum(*t)) {
            return true;
        }
    }
    return e.elseExpr && containsRownum(*e.elseExpr);
}

ExprPtr number(const char* value, std::size_t at) {
    auto e = std::make_unique<Expr>(ExprKind::Number, at);
    e->text = value;
    return e;
}

ExprPtr minusOne(ExprPtr bound) {
    auto e = std::make_unique<Expr>(ExprKind::Binary, bound->offset);
    e->text = "-";
    const std::size_t at = bound->offset;
    e->args.push_back(std::move(bound));
    e->args.push_back(number("1", at));
    return e;
}

}  // namespace

void rewriteRowLimit(SelectCore& core, const std::string& text) {
    if (!core.where) {
        return;
    }
    std::vector<ExprPtr> conjuncts;
    splitConjuncts(std::move(core.where), conjuncts);
    std::vector<ExprPtr> kept;
    for (ExprPtr& c : conjuncts) {
        if (!containsRownum(*c)) {
            kept.push_back(std::move(c));
            continue;
        }
        if (c->kind != ExprKind::Binary || c->args.size() != 2) {
            throw SqlError("unsupported construct ROWNUM in this condition", c->offset, text);
        }
        std::string op = c->text;
        ExprPtr* bound = nullptr;
        if (c->args[0]->kind == ExprKind::Rownum && !containsRownum(*c->args[1])) {
            bound = &c->args[1];
        } else if (c->args[1]->kind == ExprKind::Rownum && !containsRownum(*c->args[0])) {
            bound = &c->args[0];
            // Read "n >= ROWNUM" as "ROWNUM <= n".
            if (op == ">=")
                op = "<=";
            else if (op == ">")
                op = "<";
            else if (op == "<=")
                op = ">=";
            else if (op == "<")
                op = ">";
        } else {
            throw SqlError("unsupported construct ROWNUM in this condition", c->offset, text);
        }
        if (core.limit) {
            throw SqlError("unsupported construct several ROWNUM conditions in one block",
                           c->offset, text);
        }
        if (op == "<=") {
            core.limit = std::move(*bound);
        } else if (op == "<") {
            core.limit = minusOne(std::move(*bound));
        } else if (op == "=" && (*bound)->kind == ExprKind::Number) {
            // ROWNUM = 1 keeps one row; ROWNUM = n for n > 1 never holds.
            core.limit = number((*bound)->text == "1" ? "1" : "0", c->offset);
        } else {
            throw SqlError("unsupported construct ROWNUM " + op, c->offset, text);
        }
    }
    core.where = joinConjuncts(std::move(kept));
}

}  // namespace nuvra::sql
