// Emission of an engine's SQL from the syntax tree, for the embedded engine
// or the database server (PostgreSQL with the engine's support schema).
// Every identifier is quoted (the server's names may be the engine's
// keywords), every select item gets the column name the server would give
// it, and the server's semantics the engine lacks are spelled out:
// null-tolerant ||, NULLs last in ascending order, real division, DECODE
// matching NULL with NULL. Both engines get the same ORA_ function names;
// PostgreSQL also needs schemas of its own, $n parameters, names for inline
// views, numbers and dates turned into text where text is expected, and
// the difference of two dates as a number of days.
#include "emitter.h"

#include <algorithm>
#include <cctype>

#include "function_map.h"
#include "rewrites.h"
#include "sql_error.h"

namespace nuvra::sql {

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values, which
// bytes above 127 can be.
std::string upperAscii(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// These spellings take the path in expr() that reconciles text with numbers; other binary
// operators skip it.
bool isComparisonOperator(const std::string& op) {
    return op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

// Built-in functions whose result is always a number.
bool returnsNumber(const std::string& name) {
    // Functions whose type depends on their arguments, such as ROUND, NVL or MAX, are left out on
    // purpose of this table: isNumber() looks at their arguments instead.
    static const char* const kNames[] = {
        "ABS",        "COUNT", "SUM",    "AVG",       "ROW_NUMBER",    "RANK",
        "DENSE_RANK", "INSTR", "LENGTH", "ASCII",     "SIGN",          "MOD",
        "FLOOR",      "CEIL",  "POWER",  "TO_NUMBER", "MONTHS_BETWEEN"};
    for (const char* n : kNames) {
        if (name == n) {
            return true;
        }
    }
    return false;
}

// The text goes in front of a member of a compound query. A core marked None gets an empty string,
// so the first one starts the statement without an operator.
const char* setOpText(SetOp op) {
    switch (op) {
        case SetOp::Union:
            return " UNION ";
        case SetOp::UnionAll:
            return " UNION ALL ";
        case SetOp::Minus:
            return " EXCEPT ";
        case SetOp::Intersect:
            return " INTERSECT ";
        case SetOp::None:
            break;
    }
    return "";
}

}  // namespace

namespace {

// `text` between two `mark`s, a mark inside it doubled.
std::string quoted(const std::string& text, char mark) {
    std::string out(1, mark);
    for (char c : text) {
        out += c;
        if (c == mark) {
            out += mark;
        }
    }
    return out + mark;
}

}  // namespace

std::string quoteIdentifier(const std::string& name) {
    return quoted(name, '"');
}

std::string quoteLiteral(const std::string& text) {
    return quoted(text, '\'');
}

Emitter::Emitter(const std::string& text, const Catalog* catalog, Dialect dialect)
    : m_text(text), m_catalog(catalog), m_dialect(dialect) {}

std::string Emitter::limitClause(const std::string& bound) const {
    if (server()) {
        // ORA_LIMIT truncates the bound and makes NULL or a negative one keep nothing.
        return " LIMIT ORA_LIMIT(" + bound + ")";
    }
    // A negative LIMIT means "no limit" to the engine; ROWNUM <= 0 or NULL keeps nothing.
    return " LIMIT IFNULL(MAX(0, CAST(" + bound + " AS INTEGER)), 0)";
}

// The embedded engine registers a routine under its whole dotted name; the
// server keeps it in its schema, under the rest of the name
// (NUVRA.PKG_NUVRA.GET_EMPRESA is "NUVRA"."PKG_NUVRA.GET_EMPRESA").
std::string Emitter::routineName(const std::string& dottedName) const {
    const std::string name = routineFunctionName(dottedName);
    const auto dot = name.find('.');
    if (!server() || dot == std::string::npos) {
        return quoteIdentifier(name);
    }
    return quoteIdentifier(name.substr(0, dot)) + "." + quoteIdentifier(name.substr(dot + 1));
}

// PostgreSQL wants a name for every inline view; the server does not.
std::string Emitter::inlineViewAlias() {
    return server() ? " AS " + quoteIdentifier("V$" + std::to_string(++m_inlineViews)) : "";
}

// A parameter joined with || may be bound a number, or be a number elsewhere in the statement
// (VALUES (:id, 'P' || :id)): the server then types it numeric, and only ORA_TEXT turns that
// into the text the server would write. Untyped, ORA_TEXT takes it as text.
std::string Emitter::textOperand(Expr& e) {
    std::string out = expr(e);
    if (server() && (isNumber(e) || isDate(e) || e.kind == ExprKind::Parameter)) {
        out = "ORA_TEXT(" + out + ")";
    }
    return out;
}

// A block yields one Translation with its statements as steps in running order; anything else is
// translated directly. The statement is not const because emission reshapes the tree:
// limitSource(), for one, takes the block's where and limit away, so a tree should not be
// translated twice.
Translation Emitter::translate(Statement& statement) {
    if (statement.kind != StatementKind::Block) {
        return translateSimple(statement);
    }
    Translation t;
    t.kind = StatementKind::Block;
    for (auto& inner : statement.body) {
        translateInto(*inner, t.steps);
    }
    return t;
}

// Nested blocks are flattened into the same list and a NULL statement adds no step: a block
// holding a, an inner block with b and NULL, then c, gives the steps a, b, c.
void Emitter::translateInto(Statement& statement, std::vector<Translation>& steps) {
    switch (statement.kind) {
        case StatementKind::Block:
            for (auto& inner : statement.body) {
                translateInto(*inner, steps);
            }
            return;
        case StatementKind::Null:
            return;
        case StatementKind::Query:
            throw SqlError("unsupported construct SELECT inside a block (SELECT INTO)",
                           statement.offset, m_text);
        case StatementKind::SetRole:
            throw SqlError("SET ROLE is not allowed inside a block", statement.offset, m_text);
        default:
            steps.push_back(translateSimple(statement));
    }
}

Translation Emitter::translateSimple(Statement& st) {
    m_params.clear();
    m_textSearches.clear();
    m_searchConditions.clear();
    m_searchedSources.clear();
    Translation t;
    t.kind = st.kind;
    switch (st.kind) {
        case StatementKind::Query:
            t.sql = select(*st.select, &t.columns);
            t.textSearches = m_textSearches;
            break;
        case StatementKind::Insert: {
            t.sql = "INSERT INTO " + tableName(st.table, st.offset);
            if (!st.columns.empty()) {
                t.sql += " (";
                for (std::size_t i = 0; i < st.columns.size(); ++i) {
                    t.sql += (i ? ", " : "") + quoteIdentifier(st.columns[i]);
                }
                t.sql += ")";
            }
            if (st.select) {
                t.sql += " " + select(*st.select, nullptr);
            } else {
                t.sql += " VALUES (" + list(st.values.front()) + ")";
            }
            break;
        }
        case StatementKind::Update: {
            t.sql = "UPDATE " + tableName(st.table, st.offset) + " AS " +
                    quoteIdentifier(st.alias.empty() ? st.table.parts.back() : st.alias) + " SET ";
            for (std::size_t i = 0; i < st.assignments.size(); ++i) {
                Assignment& a = st.assignments[i];
                t.sql += i ? ", " : "";
                if (a.columns.size() == 1) {
                    t.sql += quoteIdentifier(a.columns[0]);
                } else {
                    t.sql += "(";
                    for (std::size_t k = 0; k < a.columns.size(); ++k) {
                        t.sql += (k ? ", " : "") + quoteIdentifier(a.columns[k]);
                    }
                    t.sql += ")";
                }
                t.sql += " = " + expr(*a.value);
            }
            if (st.where) {
                t.sql += " WHERE " + expr(*st.where);
            }
            break;
        }
        case StatementKind::Delete:
            t.sql = "DELETE FROM " + tableName(st.table, st.offset) + " AS " +
                    quoteIdentifier(st.alias.empty() ? st.table.parts.back() : st.alias);
            if (st.where) {
                t.sql += " WHERE " + expr(*st.where);
            }
            break;
        case StatementKind::Call: {
            if (!isRoutine(st.routine)) {
                throw SqlError("unknown server routine " + st.routine.joined(), st.offset, m_text);
            }
            t.sql = "SELECT " + routineName(st.routine.joined()) + "(" + list(st.args) + ")";
            break;
        }
        case StatementKind::Lock:
            if (st.table.parts.size() > 2) {
                throw SqlError("invalid table name " + st.table.joined(), st.offset, m_text);
            }
            t.table = st.table.joined();
            t.lockMode = st.lockMode;
            t.nowait = st.nowait;
            break;
        case StatementKind::SetRole:
            t.role = st.role;
            t.password = st.password;
            break;
        case StatementKind::Commit:
        case StatementKind::Rollback:
        case StatementKind::Null:
        case StatementKind::Block:
            break;
    }
    t.parameters = m_params;
    return t;
}

std::string Emitter::param(const std::string& name) {
    auto it = std::find(m_params.begin(), m_params.end(), name);
    if (it == m_params.end()) {
        m_params.push_back(name);
        return (server() ? "$" : "?") + std::to_string(m_params.size());
    }
    return (server() ? "$" : "?") + std::to_string(it - m_params.begin() + 1);
}

std::string Emitter::tableName(const Name& name, std::size_t at) {
    if (name.parts.size() > 2) {
        throw SqlError("invalid table name " + name.joined(), at, m_text);
    }
    if (server() && name.parts.size() == 2) {
        // Schemas are the server's own: NUVRA_MAT.MATERIAL is table MATERIAL of schema NUVRA_MAT.
        return quoteIdentifier(name.parts[0]) + "." + quoteIdentifier(name.parts[1]);
    }
    return quoteIdentifier(name.joined());
}

std::string Emitter::tableRef(TableRef& ref) {
    std::string out;
    if (ref.select) {
        out = "(" + select(*ref.select, nullptr) + ")";
        if (!ref.alias.empty()) {
            out += " AS " + quoteIdentifier(ref.alias);
        } else {
            out += inlineViewAlias();
        }
    } else {
        out = tableName(ref.table, ref.offset);
        auto searched = m_searchedSources.find(&ref);
        if (searched != m_searchedSources.end()) {
            out += searched->second.sourceMarker;
        }
        out += " AS " + quoteIdentifier(exposedName(ref));
    }
    for (TableRef::Join& j : ref.joins) {
        switch (j.kind) {
            case JoinKind::Inner:
                out += " JOIN ";
                break;
            case JoinKind::Left:
                out += " LEFT JOIN ";
                break;
            case JoinKind::Right:
                out += " RIGHT JOIN ";
                break;
            case JoinKind::Full:
                out += " FULL JOIN ";
                break;
            case JoinKind::Cross:
                out += " CROSS JOIN ";
                break;
        }
        out += tableRef(*j.table);
        if (j.on) {
            out += " ON " + expr(*j.on);
        } else if (!j.usingColumns.empty()) {
            out += " USING (";
            for (std::size_t i = 0; i < j.usingColumns.size(); ++i) {
                out += (i ? ", " : "") + quoteIdentifier(j.usingColumns[i]);
            }
            out += ")";
        }
    }
    return out;
}

// Gives the name by which an item is known outside its block: the alias, else the column's last
// part, else the squeezed source text. viewColumnIsNumber() and orderedLimited() match names
// against this result, so a change here changes what they find.
std::string Emitter::itemName(const SelectItem& item) const {
    if (!item.alias.empty()) {
        return item.alias;
    }
    const Expr& e = *item.expr;
    // A routine called without parentheses is also parsed as a column; it is excluded so that it
    // takes its name from the full text instead of the last part.
    if (e.kind == ExprKind::Column && !isRoutine(e.name)) {
        return e.name.parts.back();
    }
    // The server names an unaliased expression after its text, upper-cased
    // and without blanks.
    std::string name;
    bool inString = false;
    for (char c : item.sourceText) {
        // Text inside quotes keeps its blanks and case: nvl(x, 'a b') becomes NVL(X,'a b'). A
        // doubled quote flips the flag twice and so leaves the state unchanged.
        if (c == '\'') {
            inString = !inString;
        }
        if (!inString && std::isspace(static_cast<unsigned char>(c))) {
            continue;
        }
        name += inString ? c : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string Emitter::core(SelectCore& c, std::vector<ColumnInfo>* columns,
                          const std::vector<std::string>& extraItems) {
    rewriteOuterJoins(c, m_text);
    m_scopes.push_back(&c);
    struct ScopeGuard {
        std::vector<const SelectCore*>& scopes;
        ~ScopeGuard() { scopes.pop_back(); }
    } guard{m_scopes};
    if (server()) {
        rewriteFilters(c);
    }
    if (c.where) {
        noteTextSearches(c);
    }
    std::string out = c.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        SelectItem& item = c.items[i];
        out += i ? ", " : "";
        if (item.expr->kind == ExprKind::Star) {
            if (!item.expr->name.empty()) {
                const TableRef* ref = searchedSource(upperAscii(item.expr->name.parts.back()));
                auto it = ref ? m_searchedSources.find(ref) : m_searchedSources.end();
                if (it != m_searchedSources.end() && !it->second.starWritten) {
                    out += it->second.starMarker;
                    it->second.starWritten = true;
                }
            }
            out += expr(*item.expr);
            if (columns) {
                starColumns(c, *item.expr, *columns);
            }
            continue;
        }
        const std::string name = itemName(item);
        out += expr(*item.expr) + " AS " + quoteIdentifier(name);
        if (columns) {
            columns->push_back({name, isDate(*item.expr)});
        }
    }
    for (const std::string& extra : extraItems) {
        out += ", " + extra;
    }
    out += " FROM ";
    if (!c.limitedSource.empty()) {
        out += c.limitedSource;
    }
    for (std::size_t i = c.limitedSource.empty() ? 0 : c.from.size(); i < c.from.size(); ++i) {
        TableRef& ref = *c.from[i];
        if (i == 0) {
            out += tableRef(ref);
        } else if (ref.outerOn) {
            out += " LEFT JOIN " + tableRef(ref) + " ON " + expr(*ref.outerOn);
        } else {
            // PostgreSQL binds JOIN tighter than the comma: a later join's ON
            // could not name the tables before the comma.
            out += (server() ? " CROSS JOIN " : ", ") + tableRef(ref);
        }
    }
    if (c.where) {
        out += " WHERE " + expr(*c.where);
    }
    if (!c.groupBy.empty()) {
        out += " GROUP BY " + list(c.groupBy);
    }
    if (c.having) {
        out += " HAVING " + expr(*c.having);
    }
    return out;
}

// The server plans a prepared statement once for any values only when that
// plan does not look dearer than one made for the values at hand; optional
// filters written with DECODE defeat its estimates (see optional_filter.cpp).
// The embedded engine makes no such choice. The conditions of the block
// and of its joins, whose truth only keeps or drops rows, are rewritten.
void Emitter::rewriteFilters(SelectCore& c) {
    const OperandCheck comparable = [this](const Expr& a, const Expr& b) {
        if (isRoutine(a.name) || isRoutine(b.name)) {
            return false;
        }
        const auto untyped = [](const Expr& e) {
            return e.kind == ExprKind::Parameter || e.kind == ExprKind::Null;
        };
        return untyped(a) || untyped(b) || (isNumber(a) == isNumber(b) && isDate(a) == isDate(b));
    };
    rewriteOptionalFilters(c.where, comparable);
    rewriteOptionalFilters(c.having, comparable);
    std::vector<TableRef*> refs;
    for (auto& ref : c.from) {
        refs.push_back(ref.get());
    }
    while (!refs.empty()) {
        TableRef& ref = *refs.back();
        refs.pop_back();
        rewriteOptionalFilters(ref.outerOn, comparable);
        for (TableRef::Join& j : ref.joins) {
            rewriteOptionalFilters(j.on, comparable);
            refs.push_back(j.table.get());
        }
    }
}

// The columns a * brings from the inline views it covers, so that a date
// the view computes (TRUNC(DATA) DATA) still comes back as a date. A * over
// a table brings none: the engine knows its columns.
void Emitter::starColumns(const SelectCore& c, const Expr& star, std::vector<ColumnInfo>& columns) {
    const std::string qualifier = star.name.empty() ? "" : upperAscii(star.name.parts.back());
    std::vector<const TableRef*> refs;
    for (const auto& ref : c.from) {
        refs.push_back(ref.get());
        for (const TableRef::Join& j : ref->joins) {
            refs.push_back(j.table.get());
        }
    }
    for (const TableRef* ref : refs) {
        if (!ref->select || ref->select->cores.empty() ||
            (!qualifier.empty() && qualifier != upperAscii(ref->alias))) {
            continue;
        }
        const SelectCore& view = ref->select->cores.front();
        m_scopes.push_back(&view);
        for (const SelectItem& item : view.items) {
            if (item.expr->kind != ExprKind::Star) {
                columns.push_back({itemName(item), isDate(*item.expr)});
            }
        }
        m_scopes.pop_back();
    }
}

std::string Emitter::orderBy(std::vector<OrderItem>& items, const SelectCore* scope) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        OrderItem& item = items[i];
        out += i ? ", " : "";
        out += expr(*item.expr);
        out += item.descending ? " DESC" : "";
        // The server sorts NULLs as the highest value. A column that is never
        // null needs no such clause, and the embedded engine reads an order
        // without one off an index instead of sorting every row.
        const bool nullsFirst = item.nullsFirst.value_or(item.descending);
        if (!server() && !nullsFirst && !item.nullsFirst && scope &&
            neverNull(*item.expr, *scope)) {
            continue;
        }
        out += nullsFirst ? " NULLS FIRST" : " NULLS LAST";
    }
    return out;
}

bool Emitter::neverNull(const Expr& e, const SelectCore& scope) const {
    if (!m_catalog || e.kind != ExprKind::Column || e.name.parts.size() != 2) {
        return false;
    }
    const std::string qualifier = upperAscii(e.name.parts[0]);
    const auto named = [&](const TableRef& r) {
        return r.alias.empty() ? !r.select && (qualifier == upperAscii(r.table.joined()) ||
                                               qualifier == upperAscii(r.table.parts.back()))
                               : qualifier == upperAscii(r.alias);
    };
    for (const auto& ref : scope.from) {
        // A table another one joins to the right of, or fully, may be left
        // empty; the joined tables themselves are not looked into.
        for (const TableRef::Join& j : ref->joins) {
            if (j.kind == JoinKind::Right || j.kind == JoinKind::Full || named(*j.table)) {
                return false;
            }
        }
        if (named(*ref)) {
            return !ref->select && !ref->outerOn && !ref->table.parts.empty() &&
                   m_catalog->isNotNullColumn(upperAscii(ref->table.joined()),
                                              upperAscii(e.name.parts[1]));
        }
    }
    return false;
}

std::string Emitter::select(Select& s, std::vector<ColumnInfo>* columns) {
    for (SelectCore& c : s.cores) {
        rewriteRowLimit(c, m_text);
    }
    if (s.cores.size() == 1) {
        SelectCore& c = s.cores.front();
        if (c.limit && aggregates(c)) {
            limitSource(c);
        }
        if (c.limit && !s.orderBy.empty()) {
            return orderedLimited(s, columns);
        }
        std::string out = core(c, columns, {});
        if (!s.orderBy.empty()) {
            out += " ORDER BY " + orderBy(s.orderBy, &c);
        }
        if (c.limit) {
            out += limitClause(expr(*c.limit));
        }
        return out;
    }
    std::string out;
    for (std::size_t i = 0; i < s.cores.size(); ++i) {
        SelectCore& c = s.cores[i];
        out += setOpText(c.op);
        std::string part = core(c, i == 0 ? columns : nullptr, {});
        if (c.limit) {
            part = "SELECT * FROM (" + part + limitClause(expr(*c.limit)) + ")" + inlineViewAlias();
        }
        out += part;
    }
    if (!s.orderBy.empty()) {
        out += " ORDER BY " + orderBy(s.orderBy);
    }
    return out;
}

// ROWNUM filters the rows a block reads, before grouping: with aggregates or
// DISTINCT the limit goes on the block's one source, which keeps its name.
void Emitter::limitSource(SelectCore& c) {
    // The limit must count rows of one source; with several tables it would have to count joined
    // rows, which this form cannot express.
    if (c.from.size() != 1 || !c.from.front()->joins.empty()) {
        throw SqlError("unsupported construct ROWNUM with aggregates over several tables", c.offset,
                       m_text);
    }
    TableRef& ref = *c.from.front();
    const std::string name = exposedName(ref);
    std::string inner = "SELECT * FROM " + tableRef(ref);
    // ROWNUM counts rows that passed the condition, so WHERE moves inside with the limit: COUNT(*)
    // from T where A IS NULL and ROWNUM <= 5 reads from (SELECT * FROM "T" AS "T" WHERE ("A" IS
    // NULL) LIMIT ...) AS "T". The reset stops core() from writing the condition again.
    if (c.where) {
        inner += " WHERE " + expr(*c.where);
        c.where.reset();
    }
    inner += limitClause(expr(*c.limit));
    // Clearing the limit keeps select() from adding a second one outside the aggregation.
    c.limit.reset();
    c.limitedSource = "(" + inner + ") AS " + quoteIdentifier(name);
}

// Oracle numbers rows before it sorts them: the limit applies to the rows as
// produced, then the survivors are sorted. Order keys that are not select
// items travel as hidden columns of the limited block.
std::string Emitter::orderedLimited(Select& s, std::vector<ColumnInfo>* columns) {
    SelectCore& c = s.cores.front();
    std::vector<std::string> names;
    for (SelectItem& item : c.items) {
        if (item.expr->kind == ExprKind::Star) {
            throw SqlError(
                "unsupported construct ROWNUM with ORDER BY and * in the same query block",
                item.expr->offset, m_text);
        }
        names.push_back(itemName(item));
    }
    std::vector<std::string> hidden;
    std::string outerOrder;
    for (std::size_t i = 0; i < s.orderBy.size(); ++i) {
        OrderItem& item = s.orderBy[i];
        std::string key;
        const Expr& e = *item.expr;
        if (e.kind == ExprKind::Number) {
            key = e.text;
        } else if (e.kind == ExprKind::Column && e.name.parts.size() == 1 &&
                   std::find(names.begin(), names.end(), e.name.parts[0]) != names.end()) {
            key = quoteIdentifier(e.name.parts[0]);
        } else {
            const std::string hiddenName = "ORDER$" + std::to_string(i + 1);
            hidden.push_back(expr(*item.expr) + " AS " + quoteIdentifier(hiddenName));
            key = quoteIdentifier(hiddenName);
        }
        outerOrder += (i ? ", " : "") + key + (item.descending ? " DESC" : "") +
                      (item.nullsFirst.value_or(item.descending) ? " NULLS FIRST" : " NULLS LAST");
    }
    // Numbering the rows keeps the engine from choosing, for a limit without
    // an order, the rows that suit the outer sort.
    hidden.push_back("ROW_NUMBER() OVER () AS \"ROWNUM$\"");
    const std::string inner = core(c, columns, hidden) + limitClause(expr(*c.limit));
    std::string outer = "SELECT ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        outer += (i ? ", " : "") + quoteIdentifier(names[i]);
    }
    return outer + " FROM (" + inner + ")" + inlineViewAlias() + " ORDER BY " + outerOrder;
}

// Writes the items from index `from` onward; the separator test compares with that start, not with
// 0, so no comma leads. An empty range gives an empty string.
std::string Emitter::list(std::vector<ExprPtr>& items, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < items.size(); ++i) {
        out += (i > from ? ", " : "") + expr(*items[i]);
    }
    return out;
}

// The FROM item of the block being written that `qualifier` (upper case)
// names, when it is the only one and a table or view.
const TableRef* Emitter::searchedSource(const std::string& qualifier) const {
    const TableRef* found = nullptr;
    int matches = 0;
    auto consider = [&](const TableRef& ref) {
        if (upperAscii(exposedName(ref)) == qualifier) {
            found = &ref;
            ++matches;
        }
    };
    for (const auto& ref : m_scopes.back()->from) {
        consider(*ref);
        for (const TableRef::Join& j : ref->joins) {
            consider(*j.table);
        }
    }
    if (matches != 1 || found->select || found->table.empty()) {
        return nullptr;
    }
    return found;
}

// Only a condition every row of the block must meet can be narrowed by an
// index, so only the terms of the WHERE's top-level AND chain are noted, and
// only those whose column, qualified by a table or view of the block itself,
// a text index covers.
void Emitter::noteTextSearches(const SelectCore& c) {
    if (!m_catalog) {
        return;
    }
    bool unqualifiedStar = false;
    for (const SelectItem& item : c.items) {
        unqualifiedStar =
            unqualifiedStar || (item.expr->kind == ExprKind::Star && item.expr->name.empty());
    }
    std::vector<const Expr*> pending{c.where.get()};
    while (!pending.empty()) {
        const Expr* e = pending.back();
        pending.pop_back();
        if (e->kind == ExprKind::Binary && e->text == "AND") {
            pending.push_back(e->args[1].get());
            pending.push_back(e->args[0].get());
            continue;
        }
        if (e->kind == ExprKind::Tuple && e->args.size() == 1) {
            pending.push_back(e->args[0].get());
            continue;
        }
        if (e->kind != ExprKind::Like || e->negated || e->args.size() != 2 ||
            e->args[0]->kind != ExprKind::Column || e->args[0]->name.parts.size() != 2 ||
            e->args[1]->kind != ExprKind::Parameter) {
            continue;
        }
        const Name& name = e->args[0]->name;
        const TableRef* ref = searchedSource(upperAscii(name.parts[0]));
        if (!ref ||
            !m_catalog->hasTextIndex(upperAscii(ref->table.joined()), upperAscii(name.parts[1]))) {
            continue;
        }
        m_searchConditions[e] = ref;
        if (!m_searchedSources.count(ref)) {
            const std::string n = std::to_string(m_searchedSources.size() + 1);
            SearchedSource source;
            if (!unqualifiedStar) {
                source.sourceMarker = "/*TEXT_SOURCE " + n + "*/";
            }
            source.starMarker = "/*TEXT_STAR " + n + "*/";
            m_searchedSources.emplace(ref, source);
        }
    }
}

// The marker of a noted condition, where the engine may add its own.
std::string Emitter::textSearchMarker(const Expr& like, const std::string& parameter) {
    auto it = m_searchConditions.find(&like);
    if (it == m_searchConditions.end()) {
        return {};
    }
    const TableRef& ref = *it->second;
    m_searchConditions.erase(it);
    const SearchedSource& source = m_searchedSources.at(&ref);
    TextSearch search;
    search.marker = "/*TEXT_SEARCH " + std::to_string(m_textSearches.size() + 1) + "*/";
    search.sourceMarker = source.sourceMarker;
    search.starMarker = source.starWritten ? source.starMarker : std::string();
    search.alias = quoteIdentifier(exposedName(ref));
    search.table = upperAscii(ref.table.joined());
    search.column = upperAscii(like.args[0]->name.parts[1]);
    search.parameter = std::stoi(parameter.substr(1));
    m_textSearches.push_back(search);
    return search.marker;
}

// False without a catalog and for one-part names. Callers that go on to use m_catalog after a true
// result rely on this check for it being non-null.
bool Emitter::isRoutine(const Name& name) const {
    return m_catalog && name.parts.size() >= 2 && m_catalog->isRoutine(upperAscii(name.joined()));
}

std::string Emitter::column(Expr& e) {
    if (isRoutine(e.name)) {
        return routineName(upperAscii(e.name.joined())) + "()";
    }
    if (e.outerJoin) {
        throw SqlError("outer join (+) outside a WHERE condition of a query", e.offset, m_text);
    }
    const auto& parts = e.name.parts;
    if (parts.size() > 3) {
        throw SqlError("invalid column name " + e.name.joined(), e.offset, m_text);
    }
    if (parts.size() == 1) {
        return quoteIdentifier(parts[0]);
    }
    // schema.table.column names the table by its exposed (unaliased) name.
    return quoteIdentifier(parts[parts.size() - 2]) + "." + quoteIdentifier(parts.back());
}

std::string Emitter::function(Expr& e) {
    if (e.name.parts.size() > 1) {
        if (!isRoutine(e.name)) {
            throw SqlError("unknown server routine " + e.name.joined(), e.offset, m_text);
        }
        return routineName(upperAscii(e.name.joined())) + "(" + list(e.args) + ")";
    }
    const std::string& name = e.name.parts[0];
    const FunctionInfo* info = e.name.quoted[0] ? nullptr : findFunction(name);
    if (!info) {
        throw SqlError("unsupported function " + name, e.offset, m_text);
    }
    const int argc = static_cast<int>(e.args.size()) + (e.starArg ? 1 : 0);
    if (argc < info->minArgs || (info->maxArgs >= 0 && argc > info->maxArgs)) {
        throw SqlError("wrong number of arguments to " + name, e.offset, m_text);
    }
    if (e.starArg && name != "COUNT") {
        throw SqlError("'*' is only allowed in COUNT(*)", e.offset, m_text);
    }
    std::string out;
    if (name == "DECODE") {
        // DECODE compares with NULL-safe equality: a NULL search value matches NULL.
        const std::string subject = expr(*e.args[0]);
        const char* const same = server() ? " IS NOT DISTINCT FROM " : " IS ";
        out = "CASE";
        std::size_t i = 1;
        for (; i + 1 < e.args.size(); i += 2) {
            const std::string test = server() && e.args[i]->kind == ExprKind::Null
                                         ? " IS NULL"
                                         : same + expr(*e.args[i]);
            out += " WHEN " + subject + test + " THEN " + expr(*e.args[i + 1]);
        }
        if (i < e.args.size()) {
            out += " ELSE " + expr(*e.args[i]);
        }
        return out + " END";
    }
    if (name == "NVL2") {
        return "CASE WHEN " + expr(*e.args[0]) + " IS NOT NULL THEN " + expr(*e.args[1]) +
               " ELSE " + expr(*e.args[2]) + " END";
    }
    const std::string engineName = server() ? info->serverName : info->engineName;
    if (engineName.empty()) {
        throw SqlError("unsupported function " + name, e.offset, m_text);
    }
    if ((name == "GREATEST" || name == "LEAST") && e.args.size() == 1) {
        return expr(*e.args[0]);
    }
    out = engineName + "(";
    if (e.starArg) {
        out += "*";
    } else if (server() && info->textArgs != 0) {
        for (std::size_t i = 0; i < e.args.size(); ++i) {
            const bool text = i < 32 && ((info->textArgs >> i) & 1u) != 0;
            out += (i ? ", " : "") + (text ? textOperand(*e.args[i]) : expr(*e.args[i]));
        }
    } else if (server() && !e.args.empty() && e.args[0]->kind == ExprKind::Null &&
               (name == "ROUND" || name == "TRUNC" || name == "TO_CHAR" || name == "TO_DATE" ||
                name == "TO_NUMBER")) {
        // The server's function has one form for a number, one for a date
        // (and one for text): a bare NULL tells PostgreSQL none of them.
        const bool number = name == "ROUND" || name == "TRUNC";
        out += std::string(number ? "CAST(NULL AS numeric)" : "CAST(NULL AS text)") +
               (e.args.size() > 1 ? ", " + list(e.args, 1) : "");
    } else {
        out += e.distinct ? "DISTINCT " : "";
        out += list(e.args);
    }
    out += ")";
    if (e.over) {
        out += " OVER (";
        if (!e.over->partitionBy.empty()) {
            out += "PARTITION BY " + list(e.over->partitionBy);
        }
        if (!e.over->orderBy.empty()) {
            out += (e.over->partitionBy.empty() ? "" : " ") + std::string("ORDER BY ") +
                   orderBy(e.over->orderBy);
        }
        out += ")";
    }
    return out;
}

// A chain such as a + b - c or a || b || c is written flat, as one list of
// terms: the engine's parser needs a level of its own stack for every
// parenthesis or call it is inside, and gives up after about a hundred.
// Only the left side continues a chain, so grouping written by the
// statement's author (parenthesised right operands) stays as written.
std::string Emitter::chain(Expr& e) {
    const bool concat = e.text == "||";
    auto continues = [&](const Expr& x) {
        if (x.kind != ExprKind::Binary) {
            return false;
        }
        if (concat) {
            return x.text == "||";
        }
        return e.text == "*" ? x.text == "*" : x.text == "+" || x.text == "-";
    };
    std::vector<Expr*> spine;  // the chain's operators, last first
    for (Expr* x = &e; continues(*x); x = x->args[0].get()) {
        spine.push_back(x);
    }
    if (!concat) {
        std::string out = expr(*spine.back()->args[0]);
        for (auto it = spine.rbegin(); it != spine.rend(); ++it) {
            out += " " + (*it)->text + " " + expr(*(*it)->args[1]);
        }
        return "(" + out + ")";
    }
    // The engine takes at most 127 arguments in one call: a longer chain is
    // written as calls of up to 100 terms, each the first term of the next.
    constexpr std::size_t kTermsPerCall = 100;
    std::string call = textOperand(*spine.back()->args[0]);
    std::size_t terms = 1;
    for (auto it = spine.rbegin(); it != spine.rend(); ++it) {
        if (terms == kTermsPerCall) {
            call = "ORA_CONCAT(" + call + ")";
            terms = 1;
        }
        call += ", " + textOperand(*(*it)->args[1]);
        ++terms;
    }
    return "ORA_CONCAT(" + call + ")";
}

std::string Emitter::expr(Expr& e) {
    switch (e.kind) {
        case ExprKind::Number:
            return e.text;
        case ExprKind::String: {
            std::string out = "'";
            for (char c : e.text) {
                out += c;
                if (c == '\'') {
                    out += '\'';
                }
            }
            return out + "'";
        }
        case ExprKind::Null:
            return "NULL";
        case ExprKind::Parameter:
            return param(e.text);
        case ExprKind::Column:
            return column(e);
        case ExprKind::Star:
            return e.name.empty() ? "*" : quoteIdentifier(e.name.parts.back()) + ".*";
        case ExprKind::Function:
        case ExprKind::ServerCall:
            return function(e);
        case ExprKind::NextVal:
            if (e.name.parts.size() > 2) {
                throw SqlError("invalid sequence name " + e.name.joined(), e.offset, m_text);
            }
            return std::string(e.text == "NEXTVAL" ? "ORA_NEXTVAL('" : "ORA_CURRVAL('") +
                   e.name.joined() + "')";
        case ExprKind::Sysdate:
            return "ORA_SYSDATE()";
        case ExprKind::User:
            return "ORA_USER()";
        case ExprKind::Rownum:
            // Numbered as produced, before the block's ORDER BY, as the server does.
            return "ROW_NUMBER() OVER ()";
        case ExprKind::Unary:
            return "(" + e.text + expr(*e.args[0]) + ")";
        case ExprKind::Binary: {
            if (isComparisonOperator(e.text)) {
                // The server compares text with a number as a number.
                const bool leftNumber = isNumber(*e.args[0]);
                const bool rightNumber = isNumber(*e.args[1]);
                // A date is compared with text as with the date the text writes.
                const std::string l = isDate(*e.args[1])
                                          ? dateComparand(*e.args[0])
                                          : comparand(*e.args[0], rightNumber && !leftNumber);
                const std::string r = isDate(*e.args[0])
                                          ? dateComparand(*e.args[1])
                                          : comparand(*e.args[1], leftNumber && !rightNumber);
                return "(" + l + " " + e.text + " " + r + ")";
            }
            if (server() && e.text == "-" && isDate(*e.args[0]) && isDate(*e.args[1])) {
                // The difference of two dates is a number of days, not an interval.
                return "ORA_DATE_DIFF(" + expr(*e.args[0]) + ", " + expr(*e.args[1]) + ")";
            }
            if (server() && (e.text == "+" || e.text == "-") && isDate(e)) {
                // A bind parameter beside a date is a number of days: left
                // to itself the server takes it for a second date and makes
                // the difference an interval.
                auto days = [this](Expr& x) {
                    return x.kind == ExprKind::Parameter ? "CAST(" + expr(x) + " AS numeric)"
                                                         : expr(x);
                };
                const std::string l = days(*e.args[0]);
                return "(" + l + " " + e.text + " " + days(*e.args[1]) + ")";
            }
            if (e.text == "||" ||
                (!server() && (e.text == "+" || e.text == "-" || e.text == "*"))) {
                return chain(e);
            }
            const std::string l = expr(*e.args[0]);
            const std::string r = expr(*e.args[1]);
            if (e.text == "/") {
                return "ORA_DIV(" + l + ", " + r + ")";
            }
            return "(" + l + " " + e.text + " " + r + ")";
        }
        case ExprKind::Not:
            return "(NOT " + expr(*e.args[0]) + ")";
        case ExprKind::IsNull:
            return "(" + expr(*e.args[0]) + (e.negated ? " IS NOT NULL)" : " IS NULL)");
        case ExprKind::Like: {
            // The server matches a date against the pattern in its text form,
            // not against the engine's day serial.
            std::string subject = expr(*e.args[0]);
            if (isDate(*e.args[0])) {
                subject = "ORA_TO_CHAR(" + subject + ", 'DD/MM/YYYY HH24:MI:SS')";
            } else if (server() && isNumber(*e.args[0])) {
                subject = "ORA_TEXT(" + subject + ")";
            }
            const std::string pattern = expr(*e.args[1]);
            std::string out = "(" + subject + (e.negated ? " NOT LIKE " : " LIKE ") + pattern;
            if (e.args.size() > 2) {
                out += " ESCAPE " + expr(*e.args[2]);
            } else if (server()) {
                // Without ESCAPE a backslash is a character like any other
                // ('%C:\%'); PostgreSQL would take it for an escape.
                out += " ESCAPE ''";
            }
            return out + ")" + textSearchMarker(e, pattern);
        }
        case ExprKind::Between:
        case ExprKind::InList: {
            // Each operand is compared with the first: when any of them is a
            // number, the others compare as numbers too.
            std::vector<bool> numbers;
            bool anyNumber = false;
            for (const ExprPtr& a : e.args) {
                numbers.push_back(isNumber(*a));
                anyNumber = anyNumber || numbers.back();
            }
            // A date is compared with text as with the date the text writes.
            const bool date = isDate(*e.args[0]);
            std::vector<std::string> parts;
            for (std::size_t i = 0; i < e.args.size(); ++i) {
                parts.push_back(date && i > 0 ? dateComparand(*e.args[i])
                                              : comparand(*e.args[i], anyNumber && !numbers[i]));
            }
            if (e.kind == ExprKind::Between) {
                return "(" + parts[0] + (e.negated ? " NOT BETWEEN " : " BETWEEN ") + parts[1] +
                       " AND " + parts[2] + ")";
            }
            std::string out = "(" + parts[0] + (e.negated ? " NOT IN (" : " IN (");
            for (std::size_t i = 1; i < parts.size(); ++i) {
                out += (i > 1 ? ", " : "") + parts[i];
            }
            return out + "))";
        }
        case ExprKind::InSelect:
            return "(" + expr(*e.args[0]) + (e.negated ? " NOT IN (" : " IN (") +
                   select(*e.select, nullptr) + "))";
        case ExprKind::Exists:
            return "EXISTS (" + select(*e.select, nullptr) + ")";
        case ExprKind::Subquery:
            return "(" + select(*e.select, nullptr) + ")";
        case ExprKind::Tuple:
            return "(" + list(e.args) + ")";
        case ExprKind::Case: {
            std::string out = "CASE";
            if (e.hasOperand) {
                out += " " + expr(*e.args[0]);
            }
            for (auto& [when, then] : e.whens) {
                out += " WHEN " + expr(*when) + " THEN " + expr(*then);
            }
            if (e.elseExpr) {
                out += " ELSE " + expr(*e.elseExpr);
            }
            return out + " END";
        }
    }
    throw SqlError("unsupported expression", e.offset, m_text);
}

namespace {

// Looks through nested arguments, so NVL(MAX(A), 0) counts. A call with OVER is not itself an
// aggregate, as it keeps its rows, and e.select is not entered, since aggregates there belong to
// the subquery.
bool isAggregateCall(const Expr& e) {
    if (e.kind == ExprKind::Function && !e.over && e.name.parts.size() == 1) {
        const std::string& n = e.name.parts[0];
        if (n == "COUNT" || n == "SUM" || n == "AVG" || n == "MAX" || n == "MIN") {
            return true;
        }
    }
    for (const auto& a : e.args) {
        if (isAggregateCall(*a)) {
            return true;
        }
    }
    for (const auto& [w, t] : e.whens) {
        if (isAggregateCall(*w) || isAggregateCall(*t)) {
            return true;
        }
    }
    return e.elseExpr && isAggregateCall(*e.elseExpr);
}

}  // namespace

bool Emitter::aggregates(const SelectCore& c) const {
    // DISTINCT is included because it also merges rows: ROWNUM has to limit the rows read, not the
    // distinct ones left afterwards.
    if (c.distinct || !c.groupBy.empty() || c.having) {
        return true;
    }
    return std::any_of(c.items.begin(), c.items.end(),
                       [](const SelectItem& i) { return isAggregateCall(*i.expr); });
}

// Decides from the tree and the catalog alone. Whatever cannot be recognised counts as not a date,
// so a bound parameter is treated as ordinary text or number.
bool Emitter::isDate(const Expr& e) const {
    switch (e.kind) {
        case ExprKind::Sysdate:
            return true;
        case ExprKind::Tuple:
            return e.args.size() == 1 && isDate(*e.args[0]);
        case ExprKind::Binary:
            if (e.text == "+") {
                // A date plus a number of days is a date whichever side the date is on; two dates
                // or none do not make one.
                return isDate(*e.args[0]) != isDate(*e.args[1]);
            }
            // Subtracting a date from a date gives a number of days, so only a date minus
            // something else remains a date.
            if (e.text == "-") {
                return isDate(*e.args[0]) && !isDate(*e.args[1]);
            }
            return false;
        case ExprKind::Case: {
            // One date among the results is enough here, whereas isNumber() goes by the first
            // result that is not NULL.
            bool any = e.elseExpr && isDate(*e.elseExpr);
            for (const auto& [w, t] : e.whens) {
                any = any || isDate(*t);
            }
            return any;
        }
        case ExprKind::Column:
            if (isRoutine(e.name)) {
                return m_catalog->routineReturnsDate(upperAscii(e.name.joined()));
            }
            return isDateColumn(e.name);
        case ExprKind::Function: {
            if (e.name.parts.size() != 1) {
                return isRoutine(e.name) &&
                       m_catalog->routineReturnsDate(upperAscii(e.name.joined()));
            }
            const std::string& name = e.name.parts[0];
            if (name == "DECODE") {
                // Results sit at even indexes from 2. An even argument count means the last one is
                // the default: with six arguments the results are 2 and 4, and 5 is the default.
                for (std::size_t i = 2; i < e.args.size(); i += 2) {
                    if (isDate(*e.args[i])) {
                        return true;
                    }
                }
                return e.args.size() % 2 == 0 && isDate(*e.args.back());
            }
            const FunctionInfo* info = findFunction(name);
            if (!info) {
                return false;
            }
            switch (info->dateResult) {
                case DateResult::Never:
                    return false;
                case DateResult::Always:
                    return true;
                case DateResult::FromFirstArg:
                    // A string literal as second argument of TRUNC or ROUND is a date format, so
                    // TRUNC(:D, 'MM') is a date although nothing is known about the parameter
                    // itself.
                    return !e.args.empty() &&
                           (isDate(*e.args[0]) ||
                            ((name == "TRUNC" || name == "ROUND") && e.args.size() == 2 &&
                             e.args[1]->kind == ExprKind::String));
                case DateResult::FromResults:
                    return std::any_of(e.args.begin(), e.args.end(),
                                       [this](const ExprPtr& a) { return isDate(*a); });
            }
            return false;
        }
        default:
            return false;
    }
}

// Text meets a number in a comparison: the text side is turned into a number
// (ORA-01722 when it is not one), as the server does; a date keeps its value.
// What a date is compared with: a text literal is the date it writes
// ("01/03/2026", "01/03/2026 10:30:00"), read as TO_DATE reads it, on both
// engines (the embedded one would otherwise set a day number against text).
std::string Emitter::dateComparand(Expr& e) {
    if (e.kind == ExprKind::String) {
        return "ORA_TO_DATE(" + expr(e) + ")";
    }
    return expr(e);
}

std::string Emitter::comparand(Expr& e, bool toNumber) {
    if (!toNumber || e.kind == ExprKind::Null || isDate(e)) {
        return expr(e);
    }
    if (server() && e.kind == ExprKind::Parameter) {
        // PostgreSQL gives the parameter the number's type and reads the
        // bound text as a number (ORA-01722 when it is none); a conversion
        // here would make it text for every other use in the statement.
        return expr(e);
    }
    return "ORA_TO_NUMBER(" + expr(e) + ")";
}

// Whether the expression is known, before any row is read, to give a
// number: number literals, arithmetic, the numeric functions, and columns
// declared as numbers, also through inline views and scalar subqueries.
// A bound value or a routine's result is not known here.
bool Emitter::isNumber(const Expr& e) {
    switch (e.kind) {
        case ExprKind::Number:
        case ExprKind::Rownum:
        case ExprKind::NextVal:
        case ExprKind::Unary:
            return true;
        case ExprKind::Binary:
            if (e.text == "+" || e.text == "-" || e.text == "*" || e.text == "/") {
                // Arithmetic gives a number unless isDate() claims it: SYSDATE + 1 stays a date,
                // while SYSDATE - SYSDATE is a number.
                return !isDate(e);
            }
            return false;
        case ExprKind::Tuple:
            return e.args.size() == 1 && isNumber(*e.args[0]);
        case ExprKind::Case: {
            // The first result that is not NULL gives the type, as on the server.
            for (const auto& [when, then] : e.whens) {
                if (then->kind != ExprKind::Null) {
                    return isNumber(*then);
                }
            }
            return e.elseExpr && isNumber(*e.elseExpr);
        }
        case ExprKind::Column:
            return !isRoutine(e.name) && isNumberColumn(e.name);
        case ExprKind::Subquery:
            // The empty name asks for the subquery's first item, whatever it is called.
            return e.select && viewColumnIsNumber(*e.select, std::string());
        case ExprKind::Function: {
            if (e.name.parts.size() != 1 || e.name.quoted[0]) {
                return false;
            }
            const std::string& name = e.name.parts[0];
            if (returnsNumber(name)) {
                return true;
            }
            if (name == "ROUND" || name == "TRUNC") {
                return !isDate(e);
            }
            // Starting at the end means no argument is examined, so functions not listed here give
            // false. NVL2 starts at 1 because its first argument is only tested for NULL and is
            // never returned.
            std::size_t first = e.args.size();
            if (name == "NVL" || name == "COALESCE" || name == "GREATEST" || name == "LEAST" ||
                name == "MAX" || name == "MIN" || name == "LAG" || name == "LEAD") {
                first = 0;
            } else if (name == "NVL2") {
                first = 1;
            }
            if (name == "DECODE") {
                // Search values are skipped and the first non-NULL result decides: in DECODE(A, 1,
                // NULL, 2, 7) index 2 is NULL, so the 7 at index 4 makes it a number.
                for (std::size_t i = 2; i < e.args.size(); i += 2) {
                    if (e.args[i]->kind != ExprKind::Null) {
                        return isNumber(*e.args[i]);
                    }
                }
                return false;
            }
            for (std::size_t i = first; i < e.args.size(); ++i) {
                if (e.args[i]->kind != ExprKind::Null) {
                    return isNumber(*e.args[i]);
                }
                // For these the value comes from the first argument; going on would take the
                // offset 1 in LAG(NULL, 1) for the result's type.
                if (name == "MAX" || name == "MIN" || name == "LAG" || name == "LEAD") {
                    break;
                }
            }
            return false;
        }
        default:
            return false;
    }
}

// A column of an inline view (or the one column of a scalar subquery, when
// `column` is empty) is a number when the view's item is one, judged inside
// the view.
bool Emitter::viewColumnIsNumber(const Select& view, const std::string& column) {
    // A view already being resolved gives false, which stops endless recursion: in SELECT X FROM
    // (SELECT X FROM T) V, an X that is no number in T is next sought in the enclosing block,
    // whose source is that same view.
    if (view.cores.empty() ||
        std::find(m_resolving.begin(), m_resolving.end(), &view) != m_resolving.end()) {
        return false;
    }
    const SelectCore& c = view.cores.front();
    m_resolving.push_back(&view);
    m_scopes.push_back(&c);
    // Undoes both pushes on each of the returns below and on a throw, so a lookup leaves the
    // emitter's scopes as it found them.
    struct Restore {
        Emitter& self;
        ~Restore() {
            self.m_scopes.pop_back();
            self.m_resolving.pop_back();
        }
    } restore{*this};
    for (const SelectItem& item : c.items) {
        if (item.expr->kind == ExprKind::Star) {
            if (column.empty()) {
                return false;
            }
            // A star passes the column through from the view's own tables, so the name is looked
            // up there under the star's qualifier: column X through T.* becomes T.X. Enclosing
            // blocks are not searched, because a star cannot reach them.
            Name inner = item.expr->name;
            inner.parts.push_back(column);
            inner.quoted.push_back(true);
            if (isNumberColumn(inner, true)) {
                return true;
            }
            // This star did not show a number column, but a later item may still supply the name.
            continue;
        }
        // The first item that matches decides, even when the answer is no.
        if (column.empty() || itemName(item) == column) {
            return isNumber(*item.expr);
        }
    }
    return false;
}

bool Emitter::isNumberColumn(const Name& name, bool innermostOnly) {
    if (name.parts.empty()) {
        return false;
    }
    const std::string& column = name.parts.back();
    // Everything before the last part forms the qualifier: S.T.C gives qualifier S.T and column C.
    std::string qualifier;
    for (std::size_t i = 0; i + 1 < name.parts.size(); ++i) {
        qualifier += (i ? "." : "") + upperAscii(name.parts[i]);
    }
    // By position: resolving through an inline view pushes its block on
    // m_scopes, which may move the list.
    for (std::size_t level = m_scopes.size(); level-- > 0;) {
        // The pointer is copied out because the block itself stays in place even if the list of
        // scopes is reallocated.
        const SelectCore* scope = m_scopes[level];
        std::vector<const TableRef*> refs;
        for (const auto& ref : scope->from) {
            refs.push_back(ref.get());
            for (const TableRef::Join& j : ref->joins) {
                refs.push_back(j.table.get());
            }
        }
        for (const TableRef* ref : refs) {
            // An alias replaces the table's name, so T.C does not match a table T written with
            // alias X. Without an alias, both S.T and T match; an inline view without one is
            // reached by unqualified names only.
            const bool named =
                qualifier.empty() ||
                (ref->alias.empty()
                     ? !ref->select && (qualifier == upperAscii(ref->table.joined()) ||
                                        qualifier == upperAscii(ref->table.parts.back()))
                     : qualifier == upperAscii(ref->alias));
            if (!named) {
                continue;
            }
            const bool number = ref->select
                                    ? viewColumnIsNumber(*ref->select, column)
                                    : m_catalog && !ref->table.parts.empty() &&
                                          m_catalog->isNumberColumn(upperAscii(ref->table.joined()),
                                                                    upperAscii(column));
            // A qualified name is settled by the first source that matches, number or not. An
            // unqualified one keeps searching until some source reports a number, then moves to
            // the next block outward.
            if (number || !qualifier.empty()) {
                return number;
            }
        }
        if (innermostOnly) {
            break;
        }
    }
    return false;
}

// A column of a table or view of the enclosing query blocks, resolved as the
// server resolves it: by alias, by the table's name, or (unqualified) by the
// tables of the innermost block first. Columns of inline views are not known.
bool Emitter::isDateColumn(const Name& name, bool innermostOnly) const {
    if (!m_catalog || name.parts.empty()) {
        return false;
    }
    const std::string column = upperAscii(name.parts.back());
    std::string qualifier;
    for (std::size_t i = 0; i + 1 < name.parts.size(); ++i) {
        qualifier += (i ? "." : "") + upperAscii(name.parts[i]);
    }
    // By position: resolving through an inline view pushes its block on
    // m_scopes, which may move the list.
    for (std::size_t level = m_scopes.size(); level-- > 0;) {
        std::vector<const TableRef*> refs;
        for (const auto& ref : m_scopes[level]->from) {
            refs.push_back(ref.get());
            for (const TableRef::Join& j : ref->joins) {
                refs.push_back(j.table.get());
            }
        }
        bool unqualifiedFound = false;
        for (const TableRef* ref : refs) {
            if (ref->select) {
                // An inline view's column is a date when what the view
                // selects under that name is one (the lists' filter reads
                // every list through one: SELECT * FROM (...) X WHERE ...).
                if (qualifier.empty()) {
                    unqualifiedFound =
                        unqualifiedFound || viewColumnIsDate(*ref->select, name.parts.back());
                } else if (!ref->alias.empty() && qualifier == upperAscii(ref->alias)) {
                    return viewColumnIsDate(*ref->select, name.parts.back());
                }
                continue;
            }
            if (ref->table.parts.empty()) {
                continue;
            }
            const std::string table = upperAscii(ref->table.joined());
            if (qualifier.empty()) {
                unqualifiedFound = unqualifiedFound || m_catalog->isDateColumn(table, column);
                continue;
            }
            const bool named =
                ref->alias.empty()
                    ? qualifier == table || qualifier == upperAscii(ref->table.parts.back())
                    : qualifier == upperAscii(ref->alias);
            if (named) {
                return m_catalog->isDateColumn(table, column);
            }
        }
        if (unqualifiedFound) {
            return true;
        }
        if (innermostOnly) {
            break;
        }
    }
    return false;
}

bool Emitter::viewColumnIsDate(const Select& view, const std::string& column) const {
    if (view.cores.empty() ||
        std::find(m_resolving.begin(), m_resolving.end(), &view) != m_resolving.end()) {
        return false;
    }
    const SelectCore& c = view.cores.front();
    m_resolving.push_back(&view);
    m_scopes.push_back(&c);
    struct Restore {
        const Emitter& self;
        ~Restore() {
            self.m_scopes.pop_back();
            self.m_resolving.pop_back();
        }
    } restore{*this};
    for (const SelectItem& item : c.items) {
        if (item.expr->kind == ExprKind::Star) {
            Name inner = item.expr->name;
            inner.parts.push_back(column);
            inner.quoted.push_back(true);
            if (isDateColumn(inner, true)) {
                return true;
            }
            continue;
        }
        if (upperAscii(itemName(item)) == upperAscii(column)) {
            return isDate(*item.expr);
        }
    }
    return false;
}

}  // namespace nuvra::sql
