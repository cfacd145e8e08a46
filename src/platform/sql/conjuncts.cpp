// Conjunct helpers shared by the rewrites.
#include "rewrites.h"

namespace nuvra::sql {

// Appends the conditions left to right: a AND (b AND c) gives a, b, c, while an OR stays one entry
// and a null expression adds nothing.
void splitConjuncts(ExprPtr expr, std::vector<ExprPtr>& out) {
    if (!expr) {
        return;
    }
    if (expr->kind == ExprKind::Binary && expr->text == "AND") {
        splitConjuncts(std::move(expr->args[0]), out);
        splitConjuncts(std::move(expr->args[1]), out);
        return;
    }
    // A one-element tuple is a parenthesised expression; it is opened only around an AND, so (a OR
    // b) keeps its parentheses.
    if (expr->kind == ExprKind::Tuple && expr->args.size() == 1 &&
        expr->args[0]->kind == ExprKind::Binary && expr->args[0]->text == "AND") {
        splitConjuncts(std::move(expr->args[0]), out);
        return;
    }
    out.push_back(std::move(expr));
}

// Joins neighbours round by round, keeping their order, so depth grows with the logarithm of the
// count: five terms become three, then two, then one tree three operators deep. No terms give
// null.
ExprPtr balancedChain(const char* op, std::vector<ExprPtr> terms) {
    if (terms.empty()) {
        return nullptr;
    }
    while (terms.size() > 1) {
        std::vector<ExprPtr> pairs;
        pairs.reserve(terms.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < terms.size(); i += 2) {
            auto e = std::make_unique<Expr>(ExprKind::Binary, terms[i]->offset);
            e->text = op;
            e->args.push_back(std::move(terms[i]));
            e->args.push_back(std::move(terms[i + 1]));
            pairs.push_back(std::move(e));
        }
        if (terms.size() % 2 != 0) {
            pairs.push_back(std::move(terms.back()));
        }
        terms = std::move(pairs);
    }
    return std::move(terms.front());
}

ExprPtr joinConjuncts(std::vector<ExprPtr> parts) {
    std::vector<ExprPtr> terms;
    for (ExprPtr& part : parts) {
        if (part) {
            terms.push_back(std::move(part));
        }
    }
    return balancedChain("AND", std::move(terms));
}

// An alias hides the table's own name; an inline view without one yields an empty string.
std::string exposedName(const TableRef& ref) {
    if (!ref.alias.empty()) {
        return ref.alias;
    }
    return ref.table.empty() ? std::string() : ref.table.parts.back();
}

}  // namespace nuvra::sql
