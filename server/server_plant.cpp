// Carries the plant's schema and demo rows from an embedded installation
// over to the database server (see server_plant.h for why this way).
#include "server_plant.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/date_time.h"
#include "engine/engine_error.h"
#include "engine/server_connection.h"
#include "engine/server_support.h"
#include "engine/sqlite_util.h"
#include "schema_text.h"
#include "server_schema.h"
#include "sql/emitter.h"
#include "text/strings.h"

namespace nuvra::server {

namespace {

namespace fs = std::filesystem;

std::string schemaOf(const std::string& dotted) {
    return dotted.substr(0, dotted.find('.'));
}
std::string nameOf(const std::string& dotted) {
    return dotted.substr(dotted.find('.') + 1);
}
std::string qualify(const std::string& dotted) {
    return sql::quoteIdentifier(schemaOf(dotted)) + "." + sql::quoteIdentifier(nameOf(dotted));
}

using Rows = std::vector<std::vector<engine::Value>>;

// The embedded catalog's text of an object, its comments taken out.
std::string withoutComments(const std::string& sql) {
    std::string out;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] == '\'') {
            const std::size_t end = sql.find('\'', i + 1);
            out += sql.substr(i, end == std::string::npos ? std::string::npos : end - i + 1);
            if (end == std::string::npos) {
                break;
            }
            i = end;
        } else if (sql.compare(i, 2, "--") == 0) {
            i = sql.find('\n', i);
            if (i == std::string::npos) {
                break;
            }
            out += '\n';
        } else {
            out += sql[i];
        }
    }
    return out;
}

// An expression of the schema files with the table's column names quoted
// in upper case, as the server's tables name them.
std::string withQuotedColumns(const std::string& expr, const std::set<std::string>& columns) {
    std::string out;
    for (std::size_t i = 0; i < expr.size();) {
        const char c = expr[i];
        if (c == '\'') {
            std::size_t end = expr.find('\'', i + 1);
            end = end == std::string::npos ? expr.size() : end + 1;
            out += expr.substr(i, end - i);
            i = end;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t end = i;
            while (end < expr.size() &&
                   (std::isalnum(static_cast<unsigned char>(expr[end])) || expr[end] == '_')) {
                ++end;
            }
            const std::string word = text::upperAscii(expr.substr(i, end - i));
            out += columns.count(word) ? sql::quoteIdentifier(word) : expr.substr(i, end - i);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The CHECK conditions written in a table's definition.
std::vector<std::string> checksOf(const std::string& tableSql) {
    const std::string sql = withoutComments(tableSql);
    const std::string upper = text::upperAscii(sql);
    std::vector<std::string> out;
    for (std::size_t at = upper.find("CHECK"); at != std::string::npos;
         at = upper.find("CHECK", at + 5)) {
        const bool wordStart =
            at == 0 || !(std::isalnum(static_cast<unsigned char>(upper[at - 1])) ||
                         upper[at - 1] == '_' || upper[at - 1] == '\'');
        std::size_t open = upper.find_first_not_of(" \t\r\n", at + 5);
        if (!wordStart || open == std::string::npos || upper[open] != '(') {
            continue;
        }
        int depth = 0;
        std::size_t close = open;
        for (; close < sql.size(); ++close) {
            if (sql[close] == '\'') {
                close = sql.find('\'', close + 1);
                if (close == std::string::npos) {
                    break;
                }
            } else if (sql[close] == '(') {
                ++depth;
            } else if (sql[close] == ')' && --depth == 0) {
                break;
            }
        }
        if (close == std::string::npos || close >= sql.size()) {
            throw std::runtime_error("unbalanced CHECK in the schema: " + tableSql);
        }
        out.push_back(sql.substr(open, close - open + 1));
    }
    return out;
}

std::string columnList(const Rows& rows, std::size_t at) {
    std::string out;
    for (const auto& row : rows) {
        out += (out.empty() ? "" : ", ") + sql::quoteIdentifier(text::upperAscii(row[at].asText()));
    }
    return out;
}

// The statements that make one table on the server: the table with its
// columns, defaults, primary key, unique keys and checks (`create`), and
// its foreign keys and indexes (`after`, run once the rows are in).
void tableDefinition(sqlite3* db, const PlantTable& t, std::string& create, std::string& after) {
    const std::string file = t.file;
    const auto info = engine::queryNative(
        db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1, ?2)",
        {t.name, file});
    std::set<std::string> columns;
    std::string body;
    std::vector<std::pair<int, std::string>> key;
    const auto keyColumns =
        std::count_if(info.begin(), info.end(), [](const auto& c) { return c[4].asInteger() > 0; });
    for (std::size_t i = 0; i < info.size(); ++i) {
        const std::string name = text::upperAscii(info[i][0].asText());
        columns.insert(name);
        std::string type = t.columns[i].second;
        // The embedded engine numbers the rows of an INTEGER PRIMARY KEY
        // that the writer leaves out (logs written by triggers); an identity
        // does it on the server, moved past the rows copied in.
        if (keyColumns == 1 && info[i][4].asInteger() == 1 &&
            text::upperAscii(info[i][1].asText()) == "INTEGER") {
            type = "bigint GENERATED BY DEFAULT AS IDENTITY";
            after += "SELECT setval(pg_get_serial_sequence(" + sql::quoteLiteral(t.qualified()) +
                     ", " + sql::quoteLiteral(name) + "), COALESCE((SELECT max(" +
                     sql::quoteIdentifier(name) + ") FROM " + t.qualified() +
                     "), 0) + 1, false);\n";
        }
        body += (body.empty() ? "\n    " : ",\n    ") + sql::quoteIdentifier(name) + " " + type;
        if (!info[i][3].isNull()) {
            body += " DEFAULT " + info[i][3].asText();
        }
        if (info[i][2].asInteger() != 0) {
            body += " NOT NULL";
        }
        if (info[i][4].asInteger() > 0) {
            key.emplace_back(static_cast<int>(info[i][4].asInteger()), name);
        }
    }
    std::sort(key.begin(), key.end());
    if (!key.empty()) {
        std::string list;
        for (const auto& [order, name] : key) {
            list += (list.empty() ? "" : ", ") + sql::quoteIdentifier(name);
        }
        body += ",\n    PRIMARY KEY (" + list + ")";
    }
    const auto sqlRow = engine::queryNative(
        db, "SELECT sql FROM " + file + ".sqlite_schema WHERE type = 'table' AND name = ?1",
        {t.name});
    for (const std::string& check : checksOf(sqlRow.at(0).at(0).asText())) {
        body += ",\n    CHECK " + withQuotedColumns(check, columns);
    }
    const auto indexes = engine::queryNative(
        db, "SELECT name, \"unique\", origin, partial FROM pragma_index_list(?1, ?2) ORDER BY seq",
        {t.name, file});
    for (const auto& index : indexes) {
        const std::string origin = index[2].asText();
        if (origin == "pk") {
            continue;
        }
        const auto parts = engine::queryNative(
            db, "SELECT seqno, name FROM pragma_index_info(?1, ?2) ORDER BY seqno",
            {index[0].asText(), file});
        if (origin == "u") {
            body += ",\n    UNIQUE (" + columnList(parts, 1) + ")";
            continue;
        }
        std::string where;
        if (index[3].asInteger() != 0) {
            const auto text = engine::queryNative(
                db, "SELECT sql FROM " + file + ".sqlite_schema WHERE type = 'index' AND name = ?1",
                {index[0].asText()});
            const std::string sql = withoutComments(text.at(0).at(0).asText());
            const std::size_t at = text::upperAscii(sql).rfind(" WHERE ");
            if (at == std::string::npos) {
                throw std::runtime_error("cannot read the condition of index " + index[0].asText());
            }
            where = " WHERE" + withQuotedColumns(sql.substr(at + 6), columns);
        }
        after += std::string("CREATE ") + (index[1].asInteger() ? "UNIQUE " : "") + "INDEX " +
                 sql::quoteIdentifier(nameOf(index[0].asText())) + " ON " + t.qualified() + " (" +
                 columnList(parts, 1) + ")" + where + ";\n";
    }
    create += "CREATE TABLE " + t.qualified() + " (" + body + "\n);\n";

    const auto keys =
        engine::queryNative(db,
                            "SELECT id, seq, \"table\", \"from\", \"to\", on_delete FROM "
                            "pragma_foreign_key_list(?1, ?2) "
                            "ORDER BY id, seq",
                            {t.name, file});
    for (std::size_t i = 0; i < keys.size();) {
        const std::int64_t id = keys[i][0].asInteger();
        Rows from;
        Rows to;
        const std::string target = keys[i][2].asText();
        const std::string onDelete = text::upperAscii(keys[i][5].asText());
        for (; i < keys.size() && keys[i][0].asInteger() == id; ++i) {
            from.push_back({keys[i][3]});
            to.push_back({keys[i][4]});
        }
        after += "ALTER TABLE " + t.qualified() + " ADD FOREIGN KEY (" + columnList(from, 0) +
                 ") REFERENCES " + qualify(text::upperAscii(target)) + " (" + columnList(to, 0) +
                 ")" +
                 (onDelete == "CASCADE" || onDelete == "SET NULL" ? " ON DELETE " + onDelete : "") +
                 ";\n";
    }
}

// A view's query as the schema files write it for the embedded engine,
// back in the dialect: schema-qualified names unquoted. A storage row
// number (alias.rowid, which the embedded text indexes name rows by) has no
// meaning on the server, whose searches use its own indexes: it is null there.
std::string viewQuery(const std::string& createView) {
    std::string sql = withoutComments(createView);
    std::string upper = text::upperAscii(sql);
    const std::size_t as = upper.find(" AS");
    if (as == std::string::npos) {
        throw std::runtime_error("cannot read the view: " + createView);
    }
    for (std::size_t at = upper.find(".ROWID"); at != std::string::npos;
         at = upper.find(".ROWID", at)) {
        std::size_t start = at;
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(upper[start - 1])) ||
                             upper[start - 1] == '_')) {
            --start;
        }
        const std::size_t end = at + 6;
        if (end < upper.size() &&
            (std::isalnum(static_cast<unsigned char>(upper[end])) || upper[end] == '_')) {
            at = end;
            continue;
        }
        const std::string none = "TO_NUMBER(NULL)";
        sql.replace(start, end - start, none);
        upper.replace(start, end - start, none);
        at = start + none.size();
    }
    std::string body = sql.substr(as + 3);
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\'') {
            const std::size_t end = body.find('\'', i + 1);
            out += body.substr(i, end == std::string::npos ? std::string::npos : end - i + 1);
            if (end == std::string::npos) {
                break;
            }
            i = end;
        } else if (body[i] == '"') {
            const std::size_t end = body.find('"', i + 1);
            const std::string name = body.substr(i + 1, end - i - 1);
            out += name.find('.') != std::string::npos ? name : body.substr(i, end - i + 1);
            i = end;
        } else {
            out += body[i];
        }
    }
    return out;
}

class Pg {
public:
    explicit Pg(PGconn* conn) : m_conn(conn) {}
    void exec(const std::string& sql, const std::string& what) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(m_conn, sql.c_str()), PQclear);
        const ExecStatusType status = PQresultStatus(r.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            throw engine::EngineError(what + ": " + PQerrorMessage(m_conn));
        }
    }
    void execParams(const std::string& sql, const std::vector<std::string>& params,
                    const std::string& what) {
        std::vector<const char*> values;
        for (const std::string& p : params) {
            values.push_back(p.c_str());
        }
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexecParams(m_conn, sql.c_str(), static_cast<int>(values.size()), nullptr,
                         values.data(), nullptr, nullptr, 0),
            PQclear);
        const ExecStatusType status = PQresultStatus(r.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            throw engine::EngineError(what + ": " + PQerrorMessage(m_conn));
        }
    }
    bool any(const std::string& sql) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(m_conn, sql.c_str()), PQclear);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
            throw engine::EngineError(PQerrorMessage(m_conn));
        }
        return PQntuples(r.get()) > 0;
    }
    std::string literal(const std::string& text) {
        char* escaped = PQescapeLiteral(m_conn, text.c_str(), text.size());
        if (!escaped) {
            throw engine::EngineError(PQerrorMessage(m_conn));
        }
        std::string out = escaped;
        PQfreemem(escaped);
        return out;
    }
    // The login's password as the server stores it, so that the clear text
    // never travels in a statement the server might log.
    std::string passwordVerifier(const std::string& role, const std::string& password) {
        char* verifier = PQencryptPasswordConn(m_conn, password.c_str(), role.c_str(), nullptr);
        if (!verifier) {
            throw engine::EngineError(PQerrorMessage(m_conn));
        }
        std::string out = verifier;
        PQfreemem(verifier);
        return literal(out);
    }

private:
    PGconn* m_conn;
};

// A login role of the plant, lower case as the server's clients name users.
std::string loginName(const std::string& user) {
    std::string out = user;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The rights on the plant's routines, once they all exist. PostgreSQL lets
// anyone run a new function: the plant's are the module role's alone, as
// are the tables, views and sequences made later in its schemas. The
// dialect's own functions in nuvra_engine (ORA_...) and the extensions' stay
// open to all: they touch no data. A login may run only what enables the
// role; no one but the module's role may make temporary objects.
std::string routineRights(const std::set<std::string>& schemas,
                          const std::vector<engine::Account>& logins, const std::string& creator,
                          const std::string& database) {
    std::string out;
    for (const std::string& s : schemas) {
        const std::string q = sql::quoteIdentifier(s);
        out += "REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA " + q + " FROM PUBLIC;\n";
        out += "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA " + q + " TO \"NUVRA_USER\";\n";
        out += "ALTER DEFAULT PRIVILEGES IN SCHEMA " + q +
               " GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO \"NUVRA_USER\";\n";
        out += "ALTER DEFAULT PRIVILEGES IN SCHEMA " + q +
               " GRANT USAGE, SELECT ON SEQUENCES TO \"NUVRA_USER\";\n";
        out += "ALTER DEFAULT PRIVILEGES IN SCHEMA " + q +
               " GRANT EXECUTE ON FUNCTIONS TO \"NUVRA_USER\";\n";
    }
    out += "ALTER DEFAULT PRIVILEGES FOR ROLE " + sql::quoteIdentifier(creator) +
           " REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;\n";
    out += R"SQL(DO $$
DECLARE f regprocedure;
BEGIN
    FOR f IN SELECT p.oid FROM pg_proc p
              WHERE p.pronamespace = 'nuvra_engine'::regnamespace
                AND p.proname NOT LIKE 'ora\_%' AND p.proname <> 'role_password_digest'
                AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_proc'::regclass
                                   AND d.objid = p.oid AND d.deptype = 'e') LOOP
        EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', f);
        EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO "NUVRA_USER"', f);
    END LOOP;
END $$;
)SQL";
    for (const engine::Account& a : logins) {
        const std::string login = sql::quoteIdentifier(loginName(a.name));
        out += "GRANT USAGE ON SCHEMA nuvra_engine TO " + login + ";\n";
        out +=
            "GRANT EXECUTE ON FUNCTION nuvra_engine.enable_role(text, text), "
            "nuvra_engine.end_role_grant(text) TO " +
            login + ";\n";
    }
    out += "REVOKE CREATE ON SCHEMA public FROM PUBLIC;\n";
    out += "REVOKE TEMPORARY ON DATABASE " + database + " FROM PUBLIC;\n";
    out += "GRANT TEMPORARY ON DATABASE " + database + " TO \"NUVRA_USER\";\n";
    return out;
}

std::string copyText(const char* text, int size) {
    std::string out;
    out.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        switch (text[i]) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += text[i];
        }
    }
    return out;
}

// One stored value in COPY's text form.
std::string copyField(sqlite3_stmt* st, int i, const std::string& type) {
    const int kind = sqlite3_column_type(st, i);
    if (kind == SQLITE_NULL) {
        return "\\N";
    }
    if (type.rfind("timestamp", 0) == 0 && kind != SQLITE_TEXT) {
        const engine::CivilDateTime c = engine::fromSerial(sqlite3_column_double(st, i));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                      c.hour, c.minute, c.second);
        return buf;
    }
    if (kind == SQLITE_BLOB || type == "bytea") {
        static const char* const hex = "0123456789abcdef";
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(st, i));
        const int size = sqlite3_column_bytes(st, i);
        std::string out = "\\\\x";
        for (int b = 0; b < size; ++b) {
            out += hex[bytes[b] >> 4];
            out += hex[bytes[b] & 15];
        }
        return out;
    }
    if (kind == SQLITE_FLOAT) {
        // Shortest text that reads back as the same double, whatever LC_NUMERIC says.
        char buf[64];
        const auto [end, error] =
            std::to_chars(buf, buf + sizeof buf, sqlite3_column_double(st, i));
        return error == std::errc() ? std::string(buf, end) : std::string("\\N");
    }
    const int size = sqlite3_column_bytes(st, i);
    if (size == 0) {
        return "\\N";  // empty text is NULL on the server
    }
    return copyText(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), size);
}

}  // namespace

std::string PlantTable::qualified() const {
    return qualify(name);
}

std::string serverType(const std::string& declared) {
    const std::string type = text::upperAscii(declared);
    const std::size_t open = type.find('(');
    const std::string base = type.substr(0, open);
    const std::string size = open == std::string::npos ? "" : type.substr(open);
    // Texts sort and compare by their bytes, as on the embedded engine, whatever locale the
    // database was made with: a language's collation would put "MÁSCARA" before "MOTOR" and
    // print an invoice's items in another order than the embedded plant.
    if (base == "VARCHAR2" || base == "VARCHAR" || base == "CHAR" || base == "NVARCHAR2") {
        return "varchar" + size + " COLLATE \"C\"";
    }
    if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") {
        return "numeric" + size;
    }
    if (base == "INTEGER" || base == "INT") {
        return "numeric";
    }
    if (base == "DATE") {
        return "timestamp(0)";
    }
    if (base == "CLOB" || base == "TEXT") {
        return "text COLLATE \"C\"";
    }
    if (base == "BLOB") {
        return "bytea";
    }
    if (base == "REAL" || base == "FLOAT") {
        return "numeric";
    }
    throw std::runtime_error("no server type for the column type " + declared);
}

std::vector<PlantTable> plantTables(sqlite3* db, bool withAux) {
    std::vector<PlantTable> tables;
    std::vector<std::string> files = {"main"};
    if (withAux) {
        files.emplace_back("aux");
    }
    for (const std::string& file : files) {
        const std::string schema = file + ".sqlite_schema";
        const auto objects = engine::queryNative(
            db,
            "SELECT name FROM " + schema +
                " s WHERE type = 'table' AND name LIKE '%.%'"
                "   AND IFNULL(sql, '') NOT LIKE 'CREATE VIRTUAL TABLE%'"
                "   AND NOT EXISTS (SELECT 1 FROM " +
                schema +
                " v WHERE v.sql LIKE 'CREATE VIRTUAL TABLE%'"
                "                  AND s.name LIKE v.name || '\\_%' ESCAPE '\\')"
                " ORDER BY rowid",
            {});
        for (const auto& row : objects) {
            PlantTable t{file, text::upperAscii(row[0].asText()), {}};
            for (const auto& c : engine::queryNative(
                     db, "SELECT name, type FROM pragma_table_info(?1, ?2)", {t.name, file})) {
                t.columns.emplace_back(text::upperAscii(c[0].asText()), serverType(c[1].asText()));
            }
            tables.push_back(std::move(t));
        }
    }
    return tables;
}

void copyPlantRows(sqlite3* db, PGconn* conn, const std::vector<PlantTable>& tables,
                   const std::function<void(const std::string&, double)>& progress) {
    std::vector<std::int64_t> counts;
    std::int64_t total = 0;
    for (const PlantTable& t : tables) {
        const auto n =
            engine::queryNative(db, "SELECT count(*) FROM " + t.file + ".\"" + t.name + "\"", {});
        counts.push_back(n.at(0).at(0).asInteger());
        total += counts.back();
    }
    std::int64_t done = 0;
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const PlantTable& t = tables[k];
        if (counts[k] == 0) {
            continue;
        }
        std::string names;
        for (const auto& [name, type] : t.columns) {
            names += (names.empty() ? "" : ", ") + sql::quoteIdentifier(name);
        }
        PGresult* start =
            PQexec(conn, ("COPY " + t.qualified() + " (" + names + ") FROM STDIN").c_str());
        const bool started = PQresultStatus(start) == PGRES_COPY_IN;
        PQclear(start);
        if (!started) {
            throw engine::EngineError("cannot copy into " + t.name + ": " + PQerrorMessage(conn));
        }
        std::string select;
        for (const auto& [name, type] : t.columns) {
            select += (select.empty() ? "" : ", ") + sql::quoteIdentifier(name);
        }
        engine::SqliteStmt st = engine::prepareNative(
            db, "SELECT " + select + " FROM " + t.file + ".\"" + t.name + "\"");
        std::string buffer;
        std::int64_t rows = 0;
        auto flush = [&] {
            if (!buffer.empty() &&
                PQputCopyData(conn, buffer.data(), static_cast<int>(buffer.size())) != 1) {
                throw engine::EngineError("cannot copy into " + t.name + ": " +
                                          PQerrorMessage(conn));
            }
            buffer.clear();
        };
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(st.get())) == SQLITE_ROW) {
            for (int i = 0; i < static_cast<int>(t.columns.size()); ++i) {
                buffer += (i ? "\t" : "") + copyField(st.get(), i, t.columns[i].second);
            }
            buffer += '\n';
            if (buffer.size() > (1 << 20)) {
                flush();
            }
            if (++rows % 20000 == 0 && progress) {
                progress(t.name, static_cast<double>(done + rows) / static_cast<double>(total));
            }
        }
        if (step != SQLITE_DONE) {
            throw engine::EngineError("cannot read " + t.name + ": " + sqlite3_errmsg(db));
        }
        flush();
        if (PQputCopyEnd(conn, nullptr) != 1) {
            throw engine::EngineError("cannot copy into " + t.name + ": " + PQerrorMessage(conn));
        }
        bool failed = false;
        std::string message;
        while (PGresult* end = PQgetResult(conn)) {
            if (PQresultStatus(end) != PGRES_COMMAND_OK) {
                failed = true;
                message = PQresultErrorMessage(end);
            }
            PQclear(end);
        }
        if (failed) {
            throw engine::EngineError("cannot copy into " + t.name + ": " + message);
        }
        done += counts[k];
        if (progress) {
            progress(t.name, static_cast<double>(done) / static_cast<double>(total));
        }
    }
}

namespace {

// The embedded installation whose catalog and rows go to the server: the
// caller's own (read only), or a temporary one made here and removed when
// done. `create` gets the sequences the server starts from.
class SourcePlant {
public:
    SourcePlant(const ServerPlantOptions& options, engine::CreateOptions& create) {
        if (options.source) {
            open(*options.source, create);
            return;
        }
        char pattern[] = "/tmp/nuvra-plant-XXXXXX";
        if (!mkdtemp(pattern)) {
            throw std::runtime_error("cannot make a temporary folder for the plant");
        }
        m_dir = pattern;
        m_path = (m_dir / "plant.db").string();
        // The embedded file's own logins never leave it; only its catalog and rows do.
        create.users.push_back({options.user, "temporary"});
        create.roles.push_back({"NUVRA_USER", "temporary"});
        addServerSchema(create);
        if (options.demo) {
            reserveDemoKeys(create, *options.demo);
        }
        engine::Installation::create(m_path, create);
        m_db = engine::openSqlite(m_path, SQLITE_OPEN_READWRITE);
        if (options.demo) {
            fillDemoData(m_db.get(), *options.demo);
        }
        engine::execNative(m_db.get(),
                           "ATTACH DATABASE " + sql::quoteLiteral(m_path + "-aux") + " AS aux");
    }
    ~SourcePlant() {
        m_db.reset();
        if (!m_dir.empty()) {
            std::error_code ignored;
            fs::remove_all(m_dir, ignored);
        }
    }
    sqlite3* db() const { return m_db.get(); }

private:
    // An installation of this program's schema version; its sequences go on
    // from the numbers it has given.
    void open(const std::string& path, engine::CreateOptions& create) {
        const int version = engine::Installation::checkFile(path);
        if (version != engine::Installation::kSupportedSchemaVersion) {
            throw std::invalid_argument(path + " is of schema version " + std::to_string(version) +
                                        ": bring it to this program's with nuvra-db upgrade first");
        }
        const auto paths = engine::InstallationPaths::of(path);
        const engine::SqliteDb sequences =
            engine::openSqlite(paths.sequences, SQLITE_OPEN_READONLY);
        for (const auto& row :
             engine::queryNative(sequences.get(),
                                 "SELECT NAME, LAST_VALUE, INCREMENT FROM SEQ ORDER BY NAME", {})) {
            create.sequences.push_back(
                {row[0].asText(), row[1].asInteger() + row[2].asInteger(), row[2].asInteger()});
        }
        m_db = engine::openSqlite(paths.main, SQLITE_OPEN_READONLY);
        engine::execNative(m_db.get(),
                           "ATTACH DATABASE " + sql::quoteLiteral(paths.aux) + " AS aux");
    }

    fs::path m_dir;
    std::string m_path;
    engine::SqliteDb m_db;
};

}  // namespace

namespace {

const char* const kPlantExists =
    "the database already holds a plant (its schemas exist): give --replace to build it anew, "
    "which drops the plant's schemas with everything in them";

// A database that holds a plant is refused before its support schema is
// brought up to date on its own: an older plant must not be left with a
// support schema that passes for this program's while its rights are the
// older version's.
void refuseABuiltPlant(const ServerPlantOptions& options) {
    if (options.replace) {
        return;
    }
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(options.connInfo.c_str()),
                                                      PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        throw engine::ConnectError(std::string("cannot connect to the database server: ") +
                                   PQerrorMessage(conn.get()));
    }
    if (Pg(conn.get())
            .any("SELECT 1 WHERE to_regclass('nuvra_engine.plant_version') IS NOT NULL")) {
        throw std::invalid_argument(kPlantExists);
    }
}

}  // namespace

void createServerPlant(const ServerPlantOptions& options) {
    auto progress = [&](const std::string& stage, double fraction) {
        if (options.progress) {
            options.progress(stage, fraction);
        }
    };
    if (options.password.empty()) {
        throw std::invalid_argument("the plant's user needs a password");
    }
    if (options.rolePassword.empty()) {
        throw std::invalid_argument("the role NUVRA_USER needs a password");
    }
    progress("support schema", 0);
    refuseABuiltPlant(options);
    engine::installServerSupport(options.connInfo);
    engine::ConnectOptions connect;
    connect.path = options.connInfo;
    // The plant this builds anew may be of any version, or of none recorded.
    connect.checkPlantVersion = false;
    engine::ServerConnection server(connect);
    Pg pg(server.handle());

    progress("schema", 0);
    engine::CreateOptions create;
    const SourcePlant plant(options, create);
    const std::vector<PlantTable> tables = plantTables(plant.db(), true);
    std::set<std::string> schemas;
    for (const PlantTable& t : tables) {
        schemas.insert(schemaOf(t.name));
    }
    std::string schemaList;
    for (const std::string& s : schemas) {
        schemaList += (schemaList.empty() ? "" : ", ") + pg.literal(s);
    }
    pg.exec("BEGIN", "cannot start the plant's transaction");
    try {
        if (pg.any("SELECT 1 FROM pg_namespace WHERE nspname IN (" + schemaList + ")")) {
            if (!options.replace) {
                throw std::invalid_argument(kPlantExists);
            }
            for (const std::string& s : schemas) {
                pg.exec("DROP SCHEMA IF EXISTS " + sql::quoteIdentifier(s) + " CASCADE",
                        "cannot drop the schema " + s);
            }
        }
        std::string ddl;
        std::string after;
        for (const std::string& s : schemas) {
            ddl += "CREATE SCHEMA " + sql::quoteIdentifier(s) + ";\n";
        }
        for (const PlantTable& t : tables) {
            tableDefinition(plant.db(), t, ddl, after);
        }
        pg.exec(ddl, "cannot create the plant's tables");

        if (options.demo || options.source) {
            copyPlantRows(plant.db(), server.handle(), tables,
                          [&](const std::string& table, double fraction) {
                              progress("rows (" + table + ")", fraction);
                          });
        }
        progress("keys and indexes", 0);
        pg.exec(after, "cannot create the plant's keys and indexes");

        std::string sequences;
        for (const engine::SequenceDefinition& s : create.sequences) {
            sequences += "CREATE SEQUENCE " + qualify(text::upperAscii(s.name)) + " START " +
                         std::to_string(s.start) + " INCREMENT " + std::to_string(s.increment) +
                         " NO CYCLE;\n";
        }
        pg.exec(sequences, "cannot create the plant's sequences");

        // The "contains" searches (LIKE '%...%') of the embedded text
        // indexes' columns: trigram indexes, which the server's planner
        // uses for such patterns on the tables and the views over them.
        progress("text search indexes", 0);
        pg.exec("CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA nuvra_engine",
                "cannot install the extension pg_trgm (PostgreSQL's contrib package)");
        std::string trigramSchema;
        {
            std::unique_ptr<PGresult, decltype(&PQclear)> r(
                PQexec(server.handle(),
                       "SELECT n.nspname FROM pg_extension e JOIN pg_namespace n "
                       "ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm'"),
                PQclear);
            if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) != 1) {
                throw engine::EngineError("cannot find the extension pg_trgm");
            }
            trigramSchema = PQgetvalue(r.get(), 0, 0);
        }
        const auto indexes = textIndexes();
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            for (const std::string& column : indexes[k].columns) {
                const std::string name = "TX_" + nameOf(text::upperAscii(indexes[k].table)) + "_" +
                                         text::upperAscii(column);
                pg.exec("CREATE INDEX " + sql::quoteIdentifier(name) + " ON " +
                            qualify(text::upperAscii(indexes[k].table)) + " USING gin (" +
                            sql::quoteIdentifier(text::upperAscii(column)) + " " +
                            sql::quoteIdentifier(trigramSchema) + ".gin_trgm_ops)",
                        "cannot create the text search index " + name);
            }
            progress("text search indexes",
                     static_cast<double>(k + 1) / static_cast<double>(indexes.size()));
        }

        progress("views", 0);
        const auto views = engine::queryNative(
            plant.db(),
            "SELECT name, sql FROM main.sqlite_schema WHERE type = 'view' ORDER BY rowid", {});
        for (const auto& view : views) {
            const std::string name = text::upperAscii(view[0].asText());
            std::string query;
            try {
                query = server.translate(viewQuery(view[1].asText()));
            } catch (const std::exception& e) {
                throw std::runtime_error("cannot translate the view " + name + ": " + e.what());
            }
            pg.exec("CREATE VIEW " + qualify(name) + " AS " + query,
                    "cannot create the view " + name);
        }

        progress("roles and rights", 0);
        const std::string database = sql::quoteIdentifier(PQdb(server.handle()));
        std::string roles =
            "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'NUVRA_USER') "
            "THEN CREATE ROLE \"NUVRA_USER\" NOLOGIN; END IF; END $$;\n";
        std::vector<engine::Account> logins = {{options.user, options.password}};
        logins.insert(logins.end(), options.otherUsers.begin(), options.otherUsers.end());
        for (const engine::Account& a : logins) {
            const std::string login = loginName(a.name);
            const std::string verifier = pg.passwordVerifier(login, a.password);
            roles += "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = " +
                     pg.literal(login) + ") THEN CREATE ROLE " + sql::quoteIdentifier(login) +
                     " LOGIN; END IF; END $$;\n";
            roles +=
                "ALTER ROLE " + sql::quoteIdentifier(login) + " LOGIN PASSWORD " + verifier + ";\n";
            // A login alone gives no right on the data: it is no member of the
            // module's role (one made by an older plant is taken back), and
            // enables it for its session through the password only.
            roles += "REVOKE \"NUVRA_USER\" FROM " + sql::quoteIdentifier(login) + ";\n";
            roles += "GRANT CONNECT ON DATABASE " + database + " TO " +
                     sql::quoteIdentifier(login) + ";\n";
        }
        for (const std::string& s : schemas) {
            const std::string q = sql::quoteIdentifier(s);
            roles += "GRANT USAGE ON SCHEMA " + q + " TO \"NUVRA_USER\";\n";
            roles += "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + q +
                     " TO \"NUVRA_USER\";\n";
            roles +=
                "GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA " + q + " TO \"NUVRA_USER\";\n";
        }
        roles += "DELETE FROM nuvra_engine.role_password WHERE name = 'NUVRA_USER';\n";
        pg.exec(roles, "cannot create the plant's roles");
        // The hash is made on the server with the password as a parameter, so
        // the password never stands in a statement's text the server might log.
        pg.execParams(
            "INSERT INTO nuvra_engine.role_password "
            "VALUES ('NUVRA_USER', nuvra_engine.role_password_digest($1))",
            {options.rolePassword}, "cannot store the password of the role NUVRA_USER");

        progress("server routines and triggers", 0);
        for (const SchemaFile& f : serverSchemaFiles()) {
            pg.exec(f.text, std::string("cannot create the server side (") + f.name + ")");
        }
        pg.exec(routineRights(schemas, logins, PQuser(server.handle()), database),
                "cannot grant the rights on the plant's routines");
        // The version the connection checks, so that a later program refuses a plant
        // built before its schema changed rather than working on it half-fitting.
        pg.exec(
            "CREATE TABLE IF NOT EXISTS nuvra_engine.plant_version (version integer NOT NULL);\n"
            "DELETE FROM nuvra_engine.plant_version;\n"
            "INSERT INTO nuvra_engine.plant_version VALUES (" +
                std::to_string(engine::Installation::kSupportedSchemaVersion) +
                ");\n"
                "GRANT SELECT ON nuvra_engine.plant_version TO PUBLIC;\n",
            "cannot record the plant's schema version");
        progress("commit", 1);
        pg.exec("COMMIT", "cannot commit the plant");
    } catch (...) {
        PQclear(PQexec(server.handle(), "ROLLBACK"));
        throw;
    }
    // The planner knows nothing of the rows COPY wrote until autovacuum
    // samples them, a minute or more later, and plans the register's
    // queries as for tables of a few pages till then. After the commit: the
    // statistics are no part of the plant, and failing to take them leaves
    // the plant built.
    if (options.demo || options.source) {
        for (std::size_t i = 0; i < tables.size(); ++i) {
            progress("statistics (" + tables[i].name + ")",
                     static_cast<double>(i) / static_cast<double>(tables.size()));
            pg.exec("ANALYZE " + tables[i].qualified(),
                    "the plant is built, but the statistics of " + tables[i].name +
                        " could not be taken (run ANALYZE in the database)");
        }
        progress("statistics", 1);
    }
}

}  // namespace nuvra::server
