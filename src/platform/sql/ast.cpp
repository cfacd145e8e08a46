// Walks over the syntax tree that must not recurse: freeing it and bounding
// its depth. A statement may hold a chain of tens of thousands of operators,
// one tree level each; these two run before anything else walks the tree and
// use their own work lists instead of the stack.
#include "ast.h"

#include <utility>
#include <vector>

#include "sql_error.h"

namespace nuvra::sql {

namespace {

void takeOperands(Expr& e, std::vector<ExprPtr>& pending) {
    for (ExprPtr& a : e.args) {
        if (a) {
            pending.push_back(std::move(a));
        }
    }
    for (auto& [when, then] : e.whens) {
        if (when) {
            pending.push_back(std::move(when));
        }
        if (then) {
            pending.push_back(std::move(then));
        }
    }
    if (e.elseExpr) {
        pending.push_back(std::move(e.elseExpr));
    }
}

// One node of the depth walk: an expression, a query or a FROM item, with the
// level it sits at.
struct Visit {
    const Expr* expr = nullptr;
    const Select* select = nullptr;
    const TableRef* table = nullptr;
    std::size_t depth = 0;
};

class DepthCheck {
public:
    explicit DepthCheck(const std::string& text) : m_text(text) {}

    void statement(const Statement& st) {
        // Blocks nest only as far as the parser allows; their statements
        // start again at the top level.
        push(st.select.get(), 1);
        for (const auto& row : st.values) {
            for (const ExprPtr& e : row) {
                push(e.get(), 1);
            }
        }
        for (const Assignment& a : st.assignments) {
            push(a.value.get(), 1);
        }
        push(st.where.get(), 1);
        for (const ExprPtr& e : st.args) {
            push(e.get(), 1);
        }
        run(st.offset);
        for (const StatementPtr& inner : st.body) {
            statement(*inner);
        }
    }

private:
    void push(const Expr* e, std::size_t depth) {
        if (e) {
            m_pending.push_back({e, nullptr, nullptr, depth});
        }
    }
    void push(const Select* s, std::size_t depth) {
        if (s) {
            m_pending.push_back({nullptr, s, nullptr, depth});
        }
    }
    void push(const TableRef* t, std::size_t depth) {
        if (t) {
            m_pending.push_back({nullptr, nullptr, t, depth});
        }
    }

    void run(std::size_t statementOffset) {
        while (!m_pending.empty()) {
            const Visit v = m_pending.back();
            m_pending.pop_back();
            if (v.depth > kMaxExpressionDepth) {
                const std::size_t at =
                    v.expr ? v.expr->offset
                           : (v.select ? v.select->offset
                                       : (v.table ? v.table->offset : statementOffset));
                m_pending.clear();
                throw SqlError("expression nested too deeply (more than " +
                                   std::to_string(kMaxExpressionDepth) +
                                   " levels; each operator of a chain such as a + b + c counts "
                                   "as one)",
                               at, m_text);
            }
            const std::size_t d = v.depth + 1;
            if (v.expr) {
                expr(*v.expr, d);
            } else if (v.select) {
                select(*v.select, d);
            } else {
                table(*v.table, d);
            }
        }
    }

    void expr(const Expr& e, std::size_t d) {
        for (const ExprPtr& a : e.args) {
            push(a.get(), d);
        }
        for (const auto& [when, then] : e.whens) {
            push(when.get(), d);
            push(then.get(), d);
        }
        push(e.elseExpr.get(), d);
        push(e.select.get(), d);
        if (e.over) {
            for (const ExprPtr& p : e.over->partitionBy) {
                push(p.get(), d);
            }
            for (const OrderItem& o : e.over->orderBy) {
                push(o.expr.get(), d);
            }
        }
    }

    void select(const Select& s, std::size_t d) {
        for (const SelectCore& c : s.cores) {
            for (const SelectItem& item : c.items) {
                push(item.expr.get(), d);
            }
            for (const auto& ref : c.from) {
                push(ref.get(), d);
            }
            push(c.where.get(), d);
            for (const ExprPtr& g : c.groupBy) {
                push(g.get(), d);
            }
            push(c.having.get(), d);
            push(c.limit.get(), d);
        }
        for (const OrderItem& o : s.orderBy) {
            push(o.expr.get(), d);
        }
    }

    void table(const TableRef& t, std::size_t d) {
        push(t.select.get(), d);
        for (const TableRef::Join& j : t.joins) {
            push(j.table.get(), d);
            push(j.on.get(), d);
        }
        push(t.outerOn.get(), d);
    }

    const std::string& m_text;
    std::vector<Visit> m_pending;
};

}  // namespace

Expr::~Expr() {
    std::vector<ExprPtr> pending;
    takeOperands(*this, pending);
    while (!pending.empty()) {
        ExprPtr e = std::move(pending.back());
        pending.pop_back();
        takeOperands(*e, pending);
        // e is freed here with no operands left; a subquery it holds frees
        // its own trees, one level of recursion per nested query.
    }
}

void checkExpressionDepth(const Statement& statement, const std::string& text) {
    DepthCheck(text).statement(statement);
}

}  // namespace nuvra::sql
