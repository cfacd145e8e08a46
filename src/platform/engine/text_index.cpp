// Text indexes: their creation, their catalogue, the index query of a LIKE
// pattern and the narrowing of a query by the candidates of its index.
//
// The triggers hand the index the row's values as they change (external
// content: the index keeps no text of its own and must be told exactly what
// it holds to forget it). They fire before the table's other AFTER triggers
// because the engine fires the newest trigger first and these are created
// last; triggers that stamp the row with a second UPDATE then reach the
// index as a change of their own, from values it already holds. A trigger
// added to the table later makes them older than itself: every upgrade step
// creates them again.
#include "text_index.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <regex>

#include "engine_error.h"
#include "sql/emitter.h"
#include "sql/translation.h"
#include "sqlite_util.h"
#include "text/utf8.h"

namespace nuvra::engine {

namespace {

// Rows indexed per statement while an index is built, so progress can be shown.
constexpr int kFillBatch = 20000;

std::string upper(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// "p.c1, p.c2" for each column.
std::string columnList(const std::vector<std::string>& columns, const std::string& prefix) {
    std::string out;
    for (const std::string& c : columns) {
        out += (out.empty() ? "" : ", ") + prefix + sql::quoteIdentifier(c);
    }
    return out;
}

void createTriggers(sqlite3* db, const TextIndexDefinition& index) {
    const std::string ix = sql::quoteIdentifier(index.name);
    const std::string table = sql::quoteIdentifier(index.table);
    const std::string columns = columnList(index.columns, "");
    const std::string forget = "INSERT INTO " + ix + "(" + ix + ", rowid, " + columns +
                               ") VALUES ('delete', OLD.rowid, " +
                               columnList(index.columns, "OLD.") + ");";
    const std::string learn = "INSERT INTO " + ix + "(rowid, " + columns + ") VALUES (NEW.rowid, " +
                              columnList(index.columns, "NEW.") + ");";
    // The register rewrites every column on each save: only a real change of
    // an indexed value reaches the index.
    std::string changed = "OLD.rowid IS NOT NEW.rowid";
    for (const std::string& c : index.columns) {
        changed += " OR OLD." + sql::quoteIdentifier(c) + " IS NOT NEW." + sql::quoteIdentifier(c);
    }
    execNative(db, "CREATE TRIGGER " + sql::quoteIdentifier(index.name + "_AI") +
                       " AFTER INSERT ON " + table + " BEGIN " + learn + " END;");
    execNative(db, "CREATE TRIGGER " + sql::quoteIdentifier(index.name + "_AD") +
                       " AFTER DELETE ON " + table + " BEGIN " + forget + " END;");
    execNative(db, "CREATE TRIGGER " + sql::quoteIdentifier(index.name + "_AU") +
                       " AFTER UPDATE ON " + table + " WHEN " + changed + " BEGIN " + forget + " " +
                       learn + " END;");
}

void fill(sqlite3* db, const TextIndexDefinition& index, const Progress& progress) {
    const std::string table = sql::quoteIdentifier(index.table);
    const std::string stage = "text index " + index.name;
    const double total =
        static_cast<double>(queryNative(db, "SELECT count(*) FROM " + table, {})[0][0].asInteger());
    SqliteStmt bound = prepareNative(db, "SELECT max(rowid), count(*) FROM (SELECT rowid FROM " +
                                             table + " WHERE rowid > ?1 ORDER BY rowid LIMIT " +
                                             std::to_string(kFillBatch) + ")");
    SqliteStmt insert = prepareNative(
        db, "INSERT INTO " + sql::quoteIdentifier(index.name) + "(rowid, " +
                columnList(index.columns, "") + ") SELECT rowid, " + columnList(index.columns, "") +
                " FROM " + table + " WHERE rowid > ?1 AND rowid <= ?2");
    sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();
    double done = 0;
    if (progress) {
        progress(stage, 0);
    }
    while (true) {
        sqlite3_reset(bound.get());
        sqlite3_bind_int64(bound.get(), 1, last);
        if (sqlite3_step(bound.get()) != SQLITE_ROW) {
            throwLast(db);
        }
        if (sqlite3_column_type(bound.get(), 0) == SQLITE_NULL) {
            break;
        }
        const sqlite3_int64 upTo = sqlite3_column_int64(bound.get(), 0);
        done += static_cast<double>(sqlite3_column_int64(bound.get(), 1));
        sqlite3_reset(insert.get());
        sqlite3_bind_int64(insert.get(), 1, last);
        sqlite3_bind_int64(insert.get(), 2, upTo);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            throwLast(db);
        }
        last = upTo;
        if (progress) {
            progress(stage, total > 0 ? std::min(1.0, done / total) : 1.0);
        }
    }
    if (progress) {
        progress(stage, 1);
    }
}

struct PlanLine {
    int depth = 0;
    std::string detail;
};

std::vector<PlanLine> planOf(sqlite3* db, const std::string& sql) {
    SqliteStmt st = prepareNative(db, "EXPLAIN QUERY PLAN " + sql);
    std::map<int, int> depthOf{{0, -1}};
    std::vector<PlanLine> lines;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        const int id = sqlite3_column_int(st.get(), 0);
        const int parent = sqlite3_column_int(st.get(), 1);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 3));
        const int depth = depthOf.count(parent) ? depthOf[parent] + 1 : 0;
        depthOf[id] = depth;
        lines.push_back({depth, text ? text : ""});
    }
    if (rc != SQLITE_DONE) {
        throwLast(db);
    }
    return lines;
}

// The plan's loops and sorts, without the subqueries that only list values
// for an IN (the narrowing adds its own); subqueries keep no number, since
// the added ones shift those of the others.
std::vector<PlanLine> readingOrder(const std::vector<PlanLine>& plan) {
    static const std::regex kNumbered("SUBQUERY [0-9]+");
    std::vector<PlanLine> out;
    int skipBelow = -1;
    for (const PlanLine& line : plan) {
        if (skipBelow >= 0 && line.depth > skipBelow) {
            continue;
        }
        skipBelow = -1;
        if (line.detail.rfind("LIST SUBQUERY", 0) == 0 ||
            line.detail.rfind("CORRELATED LIST SUBQUERY", 0) == 0) {
            skipBelow = line.depth;
            continue;
        }
        out.push_back({line.depth, std::regex_replace(line.detail, kNumbered, "SUBQUERY")});
    }
    return out;
}

const std::regex kIndexLoop(
    R"(^(SEARCH|SCAN) (\S+) USING (COVERING )?INDEX (\S+)(?: \((.*)\))?(.*)$)");

std::vector<std::string> termsOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (!text.empty()) {
        const std::size_t at = text.find(" AND ", start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            break;
        }
        start = at + 5;
    }
    return out;
}

bool isEquality(const std::string& term) {
    return term.size() > 2 && term.compare(term.size() - 2, 2, "=?") == 0 &&
           term.find_first_of("<> ") == std::string::npos;
}

// Whether the index's columns from `first` on, `count` of them, ascend.
bool ascending(sqlite3* db, const std::string& index, std::size_t first, std::size_t count) {
    const auto rows =
        queryNative(db, "SELECT desc FROM pragma_index_xinfo(?1) ORDER BY seqno", {index});
    if (rows.size() < first + count) {
        return false;
    }
    for (std::size_t i = first; i < first + count; ++i) {
        if (rows[i][0].asInteger() != 0) {
            return false;
        }
    }
    return true;
}

// Whether a loop of the narrowed plan reads its rows in the order of the
// original loop: the same loop, or the same index with further equality
// columns that the narrowing's IN list walks in ascending order, or the
// table's rowids where the original scans the table.
bool sameOrder(sqlite3* db, const std::string& original, const std::string& narrowed) {
    if (original == narrowed) {
        return true;
    }
    std::smatch a;
    std::smatch b;
    if (std::regex_match(narrowed, b, kIndexLoop) && std::regex_match(original, a, kIndexLoop)) {
        if (b[1] != "SEARCH" || a[2] != b[2] || a[4] != b[4] || a[6] != b[6]) {
            return false;
        }
        const std::vector<std::string> before = termsOf(a[5]);
        const std::vector<std::string> after = termsOf(b[5]);
        if (after.size() <= before.size() ||
            !std::equal(before.begin(), before.end(), after.begin())) {
            return false;
        }
        for (std::size_t i = before.size(); i < after.size(); ++i) {
            if (!isEquality(after[i])) {
                return false;
            }
        }
        return ascending(db, a[4], before.size(), after.size() - before.size());
    }
    static const std::regex kScan(R"(^SCAN (\S+)(.*)$)");
    static const std::regex kByRowid(
        R"(^SEARCH (\S+) USING INTEGER PRIMARY KEY \(rowid=\?\)(.*)$)");
    return std::regex_match(original, a, kScan) && std::regex_match(narrowed, b, kByRowid) &&
           a[1] == b[1] && a[2] == b[2];
}

bool samePlanOrder(sqlite3* db, const std::vector<PlanLine>& original,
                   const std::vector<PlanLine>& narrowed) {
    auto a = readingOrder(original);
    auto b = readingOrder(narrowed);
    // A narrowed statement that sorts all its rows for its ORDER BY gives them
    // in the statement's order, as the original does, whether that reads the
    // order off an index or sorts part of it: the two differ at most among
    // rows that tie on all the order's keys, whose order is the engine's.
    static const std::string kSorted = "USE TEMP B-TREE FOR ORDER BY";
    const bool sortedWhole = std::any_of(b.begin(), b.end(), [&](const PlanLine& line) {
        return line.detail == kSorted && line.depth == 0;
    });
    if (sortedWhole) {
        const auto sortLine = [](const PlanLine& line) {
            return line.depth == 0 && line.detail.rfind("USE TEMP B-TREE FOR ", 0) == 0 &&
                   line.detail.ends_with("ORDER BY");
        };
        std::erase_if(a, sortLine);
        std::erase_if(b, sortLine);
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].depth != b[i].depth || !sameOrder(db, a[i].detail, b[i].detail)) {
            return false;
        }
    }
    return true;
}

// The equality columns through which the original plan reaches the indexed
// table with one of its indexes, when there is exactly one such loop and the
// columns hold no NULL (an IN over them would drop such rows).
std::vector<std::string> reachingColumns(sqlite3* db, const std::vector<PlanLine>& plan,
                                         const std::string& table) {
    std::vector<std::string> found;
    int loops = 0;
    for (const PlanLine& line : plan) {
        std::smatch m;
        if (!std::regex_match(line.detail, m, kIndexLoop) || m[1] != "SEARCH") {
            continue;
        }
        const auto owner =
            queryNative(db, "SELECT tbl_name FROM sqlite_schema WHERE type = 'index' AND name = ?1",
                        {std::string(m[4])});
        if (owner.empty() || upper(owner[0][0].asText()) != upper(table)) {
            continue;
        }
        ++loops;
        found.clear();
        for (const std::string& term : termsOf(m[5])) {
            if (!isEquality(term)) {
                break;
            }
            found.push_back(term.substr(0, term.size() - 2));
        }
    }
    if (loops != 1) {
        return {};
    }
    for (const std::string& column : found) {
        const auto rows = queryNative(
            db, "SELECT \"notnull\" FROM pragma_table_info(?1) WHERE upper(name) = upper(?2)",
            {table, column});
        if (rows.empty() || rows[0][0].asInteger() == 0) {
            return {};
        }
    }
    return found;
}

}  // namespace

void createTextIndex(sqlite3* db, const TextIndexDefinition& index, const Progress& progress) {
    if (index.columns.empty()) {
        throw EngineError("text index " + index.name + " names no column");
    }
    execNative(db,
               "CREATE TABLE IF NOT EXISTS main.NUVRA_ENGINE_TEXT_INDEX ("
               "SOURCE_NAME TEXT NOT NULL, COLUMN_NAME TEXT NOT NULL, INDEX_NAME TEXT NOT NULL, "
               "TABLE_NAME TEXT NOT NULL, KEYED_SOURCE TEXT NOT NULL, KEY_COLUMN TEXT NOT NULL, "
               "PRIMARY KEY (SOURCE_NAME, COLUMN_NAME))");
    // Case folded (the engine's LIKE keeps case, but the index only proposes
    // candidates, and one index then serves any case the user types); no
    // diacritics removed, which this tokenizer does not offer on every engine
    // version and the search does not need: LIKE tells "A" from "Ã" anyway.
    // No column sizes: they only serve ranking, and would cost every write.
    execNative(db, "CREATE VIRTUAL TABLE " + sql::quoteIdentifier(index.name) + " USING fts5(" +
                       columnList(index.columns, "") +
                       ", content=" + sql::quoteLiteral(index.table) +
                       ", tokenize='trigram case_sensitive 0', columnsize=0)");
    createTriggers(db, index);
    std::vector<TextIndexView> sources{{index.table, index.table, "rowid"}};
    sources.insert(sources.end(), index.views.begin(), index.views.end());
    for (const TextIndexView& source : sources) {
        for (const std::string& column : index.columns) {
            queryNative(db,
                        "INSERT INTO main.NUVRA_ENGINE_TEXT_INDEX VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                        {upper(source.view), upper(column), index.name, index.table,
                         source.keyedView, source.keyColumn});
        }
    }
    fill(db, index, progress);
}

void renewTextIndexTriggers(sqlite3* db) {
    if (queryNative(db,
                    "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND "
                    "name = 'NUVRA_ENGINE_TEXT_INDEX'",
                    {})
            .empty()) {
        return;
    }
    for (const auto& row : queryNative(
             db, "SELECT DISTINCT INDEX_NAME, TABLE_NAME FROM main.NUVRA_ENGINE_TEXT_INDEX", {})) {
        TextIndexDefinition index;
        index.name = row[0].asText();
        index.table = row[1].asText();
        for (const auto& column :
             queryNative(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", {index.name})) {
            index.columns.push_back(column[0].asText());
        }
        for (const char* suffix : {"_AI", "_AD", "_AU"}) {
            execNative(db, "DROP TRIGGER IF EXISTS " + sql::quoteIdentifier(index.name + suffix));
        }
        createTriggers(db, index);
    }
}

TextIndexCatalogue readTextIndexes(sqlite3* db) {
    TextIndexCatalogue out;
    if (queryNative(db,
                    "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND "
                    "name = 'NUVRA_ENGINE_TEXT_INDEX'",
                    {})
            .empty()) {
        return out;
    }
    for (const auto& row : queryNative(db,
                                       "SELECT SOURCE_NAME, COLUMN_NAME, INDEX_NAME, TABLE_NAME, "
                                       "KEYED_SOURCE, KEY_COLUMN FROM main.NUVRA_ENGINE_TEXT_INDEX",
                                       {})) {
        out[{row[0].asText(), row[1].asText()}] = {row[2].asText(), row[3].asText(),
                                                   row[4].asText(), row[5].asText()};
    }
    return out;
}

std::optional<std::string> textIndexQuery(const std::string& column, const std::string& pattern) {
    std::vector<std::string> runs{""};
    std::vector<std::size_t> lengths{0};
    for (std::size_t at = 0; at < pattern.size();) {
        const text::Utf8Char c = text::decodeUtf8At(pattern, at);
        if (c.codePoint == 0 || (c.codePoint == 0xFFFD && c.bytes != "\xEF\xBF\xBD")) {
            return std::nullopt;
        }
        at += c.bytes.size();
        if (c.codePoint == '%' || c.codePoint == '_') {
            runs.emplace_back();
            lengths.push_back(0);
            continue;
        }
        runs.back() += c.bytes;
        ++lengths.back();
    }
    std::string query;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (lengths[i] < 3) {
            continue;
        }
        query += (query.empty() ? "" : " AND ") + sql::quoteIdentifier(runs[i]);
    }
    if (query.empty()) {
        return std::nullopt;
    }
    return "{" + column + "} : (" + query + ")";
}

std::optional<std::string> narrowedQuery(sqlite3* db, const std::string& sql,
                                         const sql::TextSearch& search,
                                         const TextIndexColumn& index, int queryParameter) {
    if (sql.find(search.marker) == std::string::npos) {
        return std::nullopt;
    }
    const std::string candidates = "SELECT rowid FROM " + sql::quoteIdentifier(index.index) +
                                   " WHERE " + sql::quoteIdentifier(index.index) + " MATCH ?" +
                                   std::to_string(queryParameter);
    try {
        const std::vector<PlanLine> original = planOf(db, sql);
        // The statement that can name the table's rowid: the table itself, or
        // the view's keyed twin in its place, with the view's columns for
        // "alias".* (the twin has one more).
        std::string keyed = sql;
        std::string key;
        if (upper(search.table) == upper(index.table)) {
            key = search.alias + ".rowid";
        } else if (!search.sourceMarker.empty() &&
                   upper(index.keyedSource) != upper(search.table)) {
            const std::size_t at = keyed.find(search.sourceMarker);
            const std::size_t open = at == std::string::npos || at == 0 || keyed[at - 1] != '"'
                                         ? std::string::npos
                                         : keyed.rfind('"', at - 2);
            if (open != std::string::npos) {
                keyed.replace(open, at + search.sourceMarker.size() - open,
                              sql::quoteIdentifier(index.keyedSource));
                key = search.alias + "." + sql::quoteIdentifier(index.keyColumn);
            }
            if (!key.empty() && !search.starMarker.empty()) {
                const std::string star = search.starMarker + search.alias + ".*";
                const std::size_t starAt = keyed.find(star);
                std::vector<std::string> columns;
                for (const auto& row :
                     queryNative(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid",
                                 {search.table})) {
                    columns.push_back(row[0].asText());
                }
                if (starAt == std::string::npos || columns.empty()) {
                    key.clear();
                } else {
                    keyed.replace(starAt, star.size(), columnList(columns, search.alias + "."));
                }
            }
        }
        const std::vector<std::string> columns = reachingColumns(db, original, index.table);
        std::string reached;
        if (!columns.empty()) {
            const std::string outer = columnList(columns, search.alias + ".");
            reached = (columns.size() > 1 ? "(" + outer + ")" : outer) + " IN (SELECT " +
                      columnList(columns, "") + " FROM " + sql::quoteIdentifier(index.table) +
                      " WHERE rowid IN (" + candidates + "))";
        }
        // Best first: the candidates' rows by their rowid; the candidates'
        // rows among those the plan reaches by the same columns as the
        // original, told from the others by the rowid in the index entry
        // before the row is read (the unary + keeps the plan from driving by
        // it); the rows the plan reaches by the candidates' columns.
        std::vector<std::pair<const std::string*, std::string>> conditions;
        if (!key.empty()) {
            conditions.push_back({&keyed, key + " IN (" + candidates + ")"});
            if (!reached.empty()) {
                conditions.push_back(
                    {&keyed, reached + " AND +" + key + " IN (" + candidates + ")"});
            }
        }
        if (!reached.empty()) {
            conditions.push_back({&sql, reached});
        }
        for (const auto& [text, condition] : conditions) {
            std::string narrowed = *text;
            narrowed.replace(narrowed.find(search.marker), search.marker.size(),
                             " AND (" + condition + ")");
            if (samePlanOrder(db, original, planOf(db, narrowed))) {
                return narrowed;
            }
        }
    } catch (const EngineError&) {
        // A statement the narrowing cannot be prepared for runs as written.
    }
    return std::nullopt;
}

}  // namespace nuvra::engine
