// Conjunct helpers shared by the rewrites.
#include "rewrites.h"

namespace nuvra::sql {

void splitConjuncts(ExprPtr expr, std::vector<ExprPtr>& out) {
    if (!expr) {
        return;
    }
    if (expr->kind == ExprKind::Binary && expr->text == "AND") {
        splitConjuncts(std::move(expr->args[0]), out);
        splitConjuncts(std::move(expr->args[1]), out);
        return;
    }
    if (expr->kind == ExprKind::Tuple && expr->args.size() == 1 &&
        expr->args[0]->kind == ExprKind::Binary && expr->args[0]->text == "AND") {
        splitConjuncts(std::move(expr->args[0]), out);
        return;
    }
    out.push_back(std::move(expr));
}

ExprPtr joinConjuncts(std::vector<ExprPtr> parts) {
    ExprPtr result;
    for (ExprPtr& part : parts) {
        if (!result) {
            result = std::move(part);
            continue;
        }
        auto e = std::make_unique<Expr>(ExprKind::Binary, result->offset);
        e->text = "AND";
        e->args.push_back(std::move(result));
        e->args.push_back(std::move(part));
        result = std::move(e);
    }
    return result;
}

std::string exposedName(const TableRef& ref) {
    if (!ref.alias.empty()) {
        return ref.alias;
    }
    return ref.table.empty() ? std::string() : ref.table.parts.back();
}

}  // namespace nuvra::sql
