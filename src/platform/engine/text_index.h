// Text indexes of the embedded engine. The engine's LIKE can only read every
// row, so a "contains" search over a large table costs a full scan; a text
// index is an FTS5 table with the trigram tokenizer over text columns of a
// table (external content: it stores no copy of the text), kept by triggers
// in the transaction of every write. It only ever proposes candidate rows:
// the statement's own LIKE still decides each row, so an indexed search
// returns what the scan returns.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nuvra::sql {
struct TextSearch;
}

namespace nuvra::engine {

// A view whose rows are the table's rows, with the table's columns under
// their own names, and its twin that also shows the row's storage number
// (rowid) in `keyColumn`: a search over the view that the index narrows
// reads the twin, to name the index's candidates.
struct TextIndexView {
    std::string view;
    std::string keyedView;
    std::string keyColumn;
};

struct TextIndexDefinition {
    std::string name;   // SCHEMA.NAME of the index table
    std::string table;  // the table whose columns it covers
    std::vector<std::string> columns;
    std::vector<TextIndexView> views;  // searched through the index too
};

// Long work reports its stage and the fraction of it done (0 to 1).
using Progress = std::function<void(const std::string& stage, double fraction)>;

// Creates the index table, its triggers and its catalogue rows, and indexes
// every row the table holds, in the caller's transaction.
void createTextIndex(sqlite3* db, const TextIndexDefinition& index, const Progress& progress);

// Creates the triggers of every text index of the installation again, so
// that they are again the newest on their tables (see text_index.cpp): run
// after every schema step that may add triggers.
void renewTextIndexTriggers(sqlite3* db);

// Where a searched column of a table or view is indexed.
struct TextIndexColumn {
    std::string index;        // the index table
    std::string table;        // the table it covers
    std::string keyedSource;  // the searched table, or its view's keyed twin
    std::string keyColumn;    // there, the column holding the table's rowid
};
using TextIndexCatalogue = std::map<std::pair<std::string, std::string>, TextIndexColumn>;

// The catalogue of an installation, by (table or view, column), upper case;
// empty for an installation without text indexes.
TextIndexCatalogue readTextIndexes(sqlite3* db);

// The index query that finds every row whose `column` a LIKE pattern
// (without ESCAPE) can match: each run of three or more characters between
// the wildcards must occur in it. Nothing when the pattern has no such run
// (the trigrams cannot narrow it) or is not clean UTF-8 (the index and LIKE
// would not read it alike).
std::optional<std::string> textIndexQuery(const std::string& column, const std::string& pattern);

// The query `sql` narrowed to the index's candidates for `search`: the
// condition the engine adds at the search's marker, with the index query
// bound at ?queryParameter. Nothing when no narrowing keeps the plan the
// engine chose for `sql` itself: a query without ORDER BY returns its rows
// in the order its plan reads them, and the narrowed query must read them
// in that same order.
std::optional<std::string> narrowedQuery(sqlite3* db, const std::string& sql,
                                         const sql::TextSearch& search,
                                         const TextIndexColumn& index, int queryParameter);

}  // namespace nuvra::engine
