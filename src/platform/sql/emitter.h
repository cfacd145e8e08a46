// Writes a parsed statement out in the SQL of one engine: the embedded
// engine's, or the database server's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ast.h"
#include "catalog.h"
#include "translation.h"

namespace nuvra::sql {

class Emitter {
public:
    Emitter(const std::string& text, const Catalog* catalog, Dialect dialect = Dialect::Embedded);

    Translation translate(Statement& statement);

private:
    void translateInto(Statement& statement, std::vector<Translation>& steps);
    Translation translateSimple(Statement& statement);

    std::string select(Select& s, std::vector<ColumnInfo>* columns);
    std::string core(SelectCore& c, std::vector<ColumnInfo>* columns,
                     const std::vector<std::string>& extraItems);
    std::string orderedLimited(Select& s, std::vector<ColumnInfo>* columns);
    void limitSource(SelectCore& c);
    void rewriteFilters(SelectCore& c);
    bool aggregates(const SelectCore& c) const;
    // `scope` is the block the items sort, when it is a single one.
    std::string orderBy(std::vector<OrderItem>& items, const SelectCore* scope = nullptr);
    // Whether the column, qualified by a table of `scope` that no outer join
    // leaves empty, is declared NOT NULL.
    bool neverNull(const Expr& e, const SelectCore& scope) const;
    void starColumns(const SelectCore& c, const Expr& star, std::vector<ColumnInfo>& columns);
    std::string tableRef(TableRef& ref);
    std::string tableName(const Name& name, std::size_t at);
    std::string expr(Expr& e);
    std::string chain(Expr& e);
    std::string function(Expr& e);
    std::string column(Expr& e);
    std::string list(std::vector<ExprPtr>& items, std::size_t from = 0);
    std::string param(const std::string& name);
    std::string limitClause(const std::string& bound) const;
    std::string routineName(const std::string& dottedName) const;
    std::string inlineViewAlias();
    // A text function's operand: the server turns numbers and dates into
    // text implicitly, PostgreSQL must be told.
    std::string textOperand(Expr& e);
    bool server() const { return m_dialect == Dialect::Server; }
    std::string itemName(const SelectItem& item) const;
    bool isDate(const Expr& e) const;
    bool isDateColumn(const Name& name, bool innermostOnly = false) const;
    bool viewColumnIsDate(const Select& view, const std::string& column) const;
    bool isNumber(const Expr& e);
    bool isNumberColumn(const Name& name, bool innermostOnly = false);
    bool viewColumnIsNumber(const Select& view, const std::string& column);
    std::string comparand(Expr& e, bool toNumber);
    std::string dateComparand(Expr& e);
    bool isRoutine(const Name& name) const;
    void noteTextSearches(const SelectCore& c);
    std::string textSearchMarker(const Expr& like, const std::string& parameter);
    const TableRef* searchedSource(const std::string& qualifier) const;

    const std::string& m_text;
    const Catalog* m_catalog;
    Dialect m_dialect;
    int m_inlineViews = 0;
    std::vector<std::string> m_params;
    // The query blocks being written, innermost last: their FROM lists tell
    // which table a column name belongs to.
    mutable std::vector<const SelectCore*> m_scopes;
    // Inline views whose column types are being worked out, so that a name
    // the view does not define cannot lead back into the view itself.
    mutable std::vector<const Select*> m_resolving;
    // The "column LIKE :param" conditions at the top of the WHERE of the
    // blocks being written that a text index covers, with the FROM items they
    // search (and those items' markers); the text searches found so far.
    struct SearchedSource {
        std::string sourceMarker;
        std::string starMarker;
        bool starWritten = false;
    };
    std::map<const Expr*, const TableRef*> m_searchConditions;
    std::map<const TableRef*, SearchedSource> m_searchedSources;
    std::vector<TextSearch> m_textSearches;
};

// A name as a quoted identifier ("NUVRA_MAT" -> "\"NUVRA_MAT\""), its quotes doubled.
std::string quoteIdentifier(const std::string& name);
// A text as a standard SQL literal ('O''Brien'), its quotes doubled.
std::string quoteLiteral(const std::string& text);

}  // namespace nuvra::sql
