// The server's (+) outer joins. Oracle applies a (+) condition while joining
// the marked table, so a row of the other side survives without a partner;
// left in WHERE it would silently become an inner join. Each such condition
// moves into the ON clause of a LEFT JOIN of the marked table, and the FROM
// list is reordered only as far as the joins' dependencies require.
#include <algorithm>
#include <set>

#include "rewrites.h"
#include "sql_error.h"

namespace nuvra::sql {

namespace {

struct MarkScan {
    std::set<std::string> marked;    // qualifiers written with (+)
    std::set<std::string> unmarked;  // other qualifiers named
    bool unqualifiedMark = false;
    bool markUnderOr = false;
    std::size_t firstMark = 0;
};

void scan(Expr& e, MarkScan& s, bool underOr) {
    if (e.kind == ExprKind::Column) {
        const std::string qualifier =
            e.name.parts.size() >= 2 ? e.name.parts[e.name.parts.size() - 2] : std::string();
        if (e.outerJoin) {
            if (s.marked.empty() && !s.unqualifiedMark) {
                s.firstMark = e.offset;
            }
            if (qualifier.empty()) {
                s.unqualifiedMark = true;
            } else {
                s.marked.insert(qualifier);
            }
            s.markUnderOr = s.markUnderOr || underOr;
        } else if (!qualifier.empty()) {
            s.unmarked.insert(qualifier);
        }
    }
    const bool isOr = e.kind == ExprKind::Binary && e.text == "OR";
    for (auto& a : e.args) {
        scan(*a, s, underOr || isOr || e.kind == ExprKind::InList);
    }
    for (auto& [w, t] : e.whens) {
        scan(*w, s, underOr);
        scan(*t, s, underOr);
    }
    if (e.elseExpr) {
        scan(*e.elseExpr, s, underOr);
    }
    // Sub-queries keep their own (+) for their own block.
}

void clearMarks(Expr& e) {
    e.outerJoin = false;
    for (auto& a : e.args) {
        clearMarks(*a);
    }
    for (auto& [w, t] : e.whens) {
        clearMarks(*w);
        clearMarks(*t);
    }
    if (e.elseExpr) {
        clearMarks(*e.elseExpr);
    }
}

void appendOn(TableRef& ref, ExprPtr cond) {
    std::vector<ExprPtr> parts;
    if (ref.outerOn) {
        parts.push_back(std::move(ref.outerOn));
    }
    parts.push_back(std::move(cond));
    ref.outerOn = joinConjuncts(std::move(parts));
}

}  // namespace

void rewriteOuterJoins(SelectCore& core, const std::string& text) {
    if (!core.where) {
        return;
    }
    std::vector<ExprPtr> conjuncts;
    splitConjuncts(std::move(core.where), conjuncts);
    std::vector<ExprPtr> kept;
    // For each FROM item: the exposed names it must follow.
    std::vector<std::set<std::string>> deps(core.from.size());
    bool any = false;
    for (ExprPtr& c : conjuncts) {
        MarkScan s;
        scan(*c, s, false);
        if (s.marked.empty() && !s.unqualifiedMark) {
            kept.push_back(std::move(c));
            continue;
        }
        if (s.unqualifiedMark) {
            throw SqlError("unsupported construct (+) on a column without its table", s.firstMark,
                           text);
        }
        if (s.markUnderOr) {
            throw SqlError("outer join (+) not allowed in OR or IN", s.firstMark, text);
        }
        if (s.marked.size() > 1) {
            throw SqlError("a condition may outer-join (+) only one table", s.firstMark, text);
        }
        const std::string target = *s.marked.begin();
        auto it = std::find_if(core.from.begin(), core.from.end(),
                               [&](const auto& ref) { return exposedName(*ref) == target; });
        if (it == core.from.end()) {
            throw SqlError("outer join (+) names " + target + ", which is not in the FROM list",
                           s.firstMark, text);
        }
        if (!(*it)->joins.empty()) {
            throw SqlError("outer join (+) on a table of an ANSI join", s.firstMark, text);
        }
        const std::size_t index = static_cast<std::size_t>(it - core.from.begin());
        for (const std::string& q : s.unmarked) {
            if (q != target) {
                deps[index].insert(q);
            }
        }
        clearMarks(*c);
        appendOn(**it, std::move(c));
        any = true;
    }
    core.where = joinConjuncts(std::move(kept));
    if (!any) {
        return;
    }

    // Place items in their written order, holding back an outer-joined item
    // until every table its conditions name has been placed.
    std::vector<std::unique_ptr<TableRef>> placed;
    std::set<std::string> placedNames;
    std::vector<bool> done(core.from.size(), false);
    bool reordered = false;
    for (std::size_t round = 0; placed.size() < core.from.size(); ++round) {
        bool progress = false;
        for (std::size_t i = 0; i < core.from.size(); ++i) {
            if (done[i]) {
                continue;
            }
            bool ready = true;
            for (const std::string& d : deps[i]) {
                // Names that are not FROM items here are outer references of
                // a correlated sub-query: they are always available.
                const bool local =
                    std::any_of(core.from.begin(), core.from.end(),
                                [&](const auto& r) { return r && exposedName(*r) == d; });
                if (local && !placedNames.count(d)) {
                    ready = false;
                }
            }
            if (!ready) {
                continue;
            }
            if (i != placed.size()) {
                reordered = true;
            }
            done[i] = true;
            placedNames.insert(exposedName(*core.from[i]));
            for (const auto& j : core.from[i]->joins) {
                placedNames.insert(exposedName(*j.table));
            }
            progress = true;
            break;
        }
        if (!progress) {
            throw SqlError("outer joins (+) that depend on each other in a circle", core.offset,
                           text);
        }
        // Move the chosen item (the last one marked done) into place.
        for (std::size_t i = 0; i < core.from.size(); ++i) {
            if (done[i] && core.from[i]) {
                placed.push_back(std::move(core.from[i]));
            }
        }
    }
    if (reordered) {
        for (const SelectItem& item : core.items) {
            if (item.expr->kind == ExprKind::Star && item.expr->name.empty()) {
                throw SqlError(
                    "unsupported construct SELECT * with (+) joins that reorder the tables; "
                    "name the columns or qualify the star",
                    item.expr->offset, text);
            }
        }
    }
    core.from = std::move(placed);
    // A leading table has nothing to join to: its (+) conditions are plain filters.
    if (core.from.front()->outerOn) {
        std::vector<ExprPtr> parts;
        if (core.where) {
            parts.push_back(std::move(core.where));
        }
        parts.push_back(std::move(core.from.front()->outerOn));
        core.where = joinConjuncts(std::move(parts));
    }
}

}  // namespace nuvra::sql
