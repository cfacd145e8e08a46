// Running translated statements on the server engine: each step prepared
// under its own name with the parameter types the server infers, values
// bound as text, rows read back into the engine's values (numbers, dates,
// text; empty text is NULL), and blocks with the server's atomicity (a
// failing block leaves no trace of its own work; COMMIT inside it commits
// for good).
#include "server_statement.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "block_steps.h"
#include "date_time.h"
#include "server_connection.h"
#include "server_error.h"
#include "text/c_number.h"

namespace nuvra::engine {

using sql::StatementKind;
using sql::Translation;

namespace {

// Type OIDs of PostgreSQL's catalog (pg_type.dat); fixed for every server.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kText = 25;
constexpr Oid kOid = 26;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kBpchar = 1042;
constexpr Oid kVarchar = 1043;
constexpr Oid kDate = 1082;
constexpr Oid kTimestamp = 1114;
constexpr Oid kTimestampTz = 1184;
constexpr Oid kNumeric = 1700;

bool isDateType(Oid t) {
    return t == kDate || t == kTimestamp || t == kTimestampTz;
}

// kNumeric is not among these, since it can hold fractions; callers that accept it name it
// separately.
bool isIntegerType(Oid t) {
    return t == kInt2 || t == kInt4 || t == kInt8 || t == kOid;
}

bool isTextType(Oid t) {
    return t == kText || t == kVarchar || t == kBpchar;
}

// "2025-12-09 13:45:00[.ffffff][+03]" or "2025-12-09".
Value parseDate(const char* text) {
    // A bare date fills only the first three fields, and the time stays at midnight. Text that
    // gives fewer than three, such as "infinity", or no valid calendar date is handed back as
    // text.
    CivilDateTime c{1899, 12, 30, 0, 0, 0};
    double fraction = 0;
    if (std::sscanf(text, "%d-%d-%d %d:%d:%d", &c.year, &c.month, &c.day, &c.hour, &c.minute,
                    &c.second) < 3 ||
        !isValidCivil(c)) {
        return std::string(text);
    }
    if (const char* dot = std::strchr(text, '.')) {
        fraction = text::cStrtod(dot);
    }
    // The fraction rounds to a whole second, and a serial counts in days, so ".6" adds 1/86400.
    // Adding it to the serial instead of to c.second lets 23:59:59.6 carry over into the next day.
    return DateValue{toSerial(c) + std::round(fraction) / 86400.0};
}

Value parseNumber(const char* text) {
    const char* end = text + std::strlen(text);
    // Text without a point, an exponent or the N of NaN is read as an integer first, which keeps
    // all digits of large values that a double would round. One too long for 64 bits falls through
    // to the double below.
    if (!std::strpbrk(text, ".eEN")) {
        std::int64_t whole = 0;
        const auto [p, ec] = std::from_chars(text, end, whole);
        if (ec == std::errc() && p == end) {
            return whole;
        }
    }
    const double d = text::cStrtod(text);
    // A NUMBER holding a whole value comes back as a whole number, as stored.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
        // Below 9.0e15 a double still holds whole numbers exactly (the limit is 2^53, about
        // 9.007e15), so the cast loses nothing: "12.00" becomes 12, while "12.50" stays 12.5.
        return static_cast<std::int64_t>(d);
    }
    return d;
}

std::string isoDate(const DateValue& d) {
    const CivilDateTime c = fromSerial(d.serial);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buf;
}

// std::to_chars writes the shortest text that reads back as the same double, and ignores the
// locale, so the decimal separator is a point as the server expects.
std::string numberText(double d) {
    char buf[64];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, p) : std::to_string(d);
}

// A value as the text the server reads for a parameter of type `type`.
std::optional<std::string> parameterText(const Value& v, Oid type) {
    switch (v.type()) {
        case ValueType::Null:
            return std::nullopt;
        case ValueType::Integer:
            return std::to_string(v.asInteger());
        case ValueType::Real: {
            const double d = v.asDouble();
            // The shortest form of 100000.0 is "1e+05", which PostgreSQL refuses as integer input,
            // so a whole value is written as plain digits. A value such as 3.5 goes on unchanged
            // and is left for the server to judge.
            if (isIntegerType(type) && d == std::trunc(d)) {
                return std::to_string(static_cast<std::int64_t>(d));
            }
            return numberText(d);
        }
        case ValueType::Date:
            return isTextType(type) ? v.asText() : isoDate(v.asDate());
        case ValueType::Text: {
            std::string t = v.asText();
            // Empty text is bound as NULL, matching value(), which reads empty text back as NULL.
            if (t.empty()) {
                return std::nullopt;
            }
            return t;
        }
    }
    return std::nullopt;
}

// The column's type as the server would declare it, for the data layer's
// field types; empty for computed columns.
std::string declaredType(const PGresult* r, int column) {
    if (PQftable(r, column) == InvalidOid) {
        return {};
    }
    const Oid t = PQftype(r, column);
    const int mod = PQfmod(r, column);
    if (isDateType(t)) {
        return "DATE";
    }
    if (t == kVarchar || t == kBpchar) {
        // PostgreSQL stores a length n as n + 4, so a modifier of 34 gives VARCHAR2(30); without a
        // declared length the modifier is -1.
        return mod > 4 ? "VARCHAR2(" + std::to_string(mod - 4) + ")" : "VARCHAR2";
    }
    if (t == kText) {
        return "VARCHAR2";
    }
    if (t == kNumeric) {
        if (mod < 4) {
            return "NUMBER";
        }
        // The modifier packs precision and scale above an offset of 4: 655366 - 4 is 655362, whose
        // upper half is 10 and lower half 2, giving NUMBER(10,2).
        const int precision = ((mod - 4) >> 16) & 0xffff;
        const int scale = (mod - 4) & 0xffff;
        return "NUMBER(" + std::to_string(precision) + "," + std::to_string(scale) + ")";
    }
    if (isIntegerType(t)) {
        return "INTEGER";
    }
    if (t == kFloat4 || t == kFloat8) {
        return "FLOAT";
    }
    return {};
}

}  // namespace

ServerStatement::ServerStatement(ServerConnection& connection,
                                 std::shared_ptr<const Translation> translation)
    : m_connection(connection), m_translation(std::move(translation)) {
    m_parameterNames = m_translation->allParameters();
    if (m_translation->kind == StatementKind::Block) {
        for (const Translation& t : m_translation->steps) {
            // Steps point into the shared translation, which m_translation keeps alive as long as
            // this object.
            m_steps.push_back({&t, {}, {}, false, false});
        }
    } else {
        m_steps.push_back({m_translation.get(), {}, {}, false, false});
    }
    try {
        for (Step& step : m_steps) {
            prepareStep(step);
        }
    } catch (...) {
        // A constructor that throws gets no destructor call, so names already prepared for earlier
        // steps must be given back here.
        deallocateOwn();
        throw;
    }
}

ServerStatement::~ServerStatement() {
    deallocateOwn();
}

void ServerStatement::deallocateOwn() {
    for (Step& step : m_steps) {
        // This runs from the destructor, so it uses PQexec and drops the result instead of calling
        // exec(), which throws. Names kept by the connection are left alone, because other
        // statements share them.
        if (step.ownsName && PQstatus(m_connection.handle()) == CONNECTION_OK) {
            PQclear(PQexec(m_connection.handle(), ("DEALLOCATE " + step.name).c_str()));
        }
        step.ownsName = false;
    }
}

bool ServerStatement::isQuery() const {
    return m_translation->kind == StatementKind::Query;
}

void ServerStatement::prepareStep(Step& step) {
    const Translation& t = *step.translation;
    // A step without SQL gets no server name; runStep() handles kinds such as Lock and Commit
    // before a name would be needed.
    if (t.sql.empty()) {
        return;
    }
    // A write the server could not type alone before waits for its values
    // without asking the server again.
    if (!isQuery() && m_connection.m_valueTypes.count(t.sql)) {
        step.typedByValues = true;
        return;
    }
    bool kept = false;
    // A query must describe its columns now; a write may wait for its values.
    const auto prepared = m_connection.prepareOnServer(t.sql, static_cast<int>(t.parameters.size()),
                                                       kept, nullptr, !isQuery());
    if (!prepared) {
        step.typedByValues = true;
        return;
    }
    step.name = prepared->name;
    step.parameterTypes = prepared->parameterTypes;
    step.ownsName = !kept;
    if (&step == &m_steps.front() && isQuery()) {
        describeColumns(prepared->description.get());
    }
}

// The server could not type a parameter from the statement: the first
// values bound give the types, as the server takes a bound value's type.
void ServerStatement::prepareWithValues(Step& step, const Params& params) {
    const Translation& t = *step.translation;
    std::vector<Oid> types;
    for (const std::string& name : t.parameters) {
        const Value* v = params.find(name);
        Oid type = 0;
        if (v) {
            switch (v->type()) {
                case ValueType::Integer:
                case ValueType::Real:
                    type = kNumeric;
                    break;
                case ValueType::Date:
                    type = kTimestamp;
                    break;
                case ValueType::Text:
                    type = kText;
                    break;
                case ValueType::Null:
                    // NULL leaves type 0, the server's choice, as does a name missing from params;
                    // executeStep() reports the missing one later.
                    break;
            }
        }
        types.push_back(type);
    }
    // The key is the text followed by each type behind a NUL character, which cannot occur in the
    // SQL text, so text and types never run together. The zeros of NULL values are part of it.
    std::string key = t.sql;
    for (const Oid type : types) {
        key += '\0' + std::to_string(type);
    }
    if (const auto found = m_connection.m_preparedByValues.find(key);
        found != m_connection.m_preparedByValues.end()) {
        step.name = found->second->name;
        step.parameterTypes = found->second->parameterTypes;
        step.ownsName = false;
        return;
    }
    // A NULL tells no type: the server's own choice from the statement is
    // tried first, then the types an earlier run of the same text found,
    // then text, a number and a date in turn.
    auto& known = m_connection.m_valueTypes[t.sql];
    // For a number and a NULL the types are {1700, 0}. The candidates are then that pair, the pair
    // with its zero filled from known when the counts match, and {1700, 25}, {1700, 1700} and
    // {1700, 1114}. Types taken from real values are not replaced.
    std::vector<std::vector<Oid>> candidates{types};
    if (known.size() == types.size()) {
        auto filled = types;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            filled[i] = filled[i] ? filled[i] : known[i];
        }
        candidates.push_back(filled);
    }
    for (const Oid guess : {kText, kNumeric, kTimestamp}) {
        auto filled = types;
        for (Oid& type : filled) {
            type = type ? type : guess;
        }
        candidates.push_back(filled);
    }
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        try {
            bool kept = false;
            // The final false rules out the null answer: a text the server cannot type throws
            // here, which moves the loop to the next candidate.
            const auto prepared = m_connection.prepareOnServer(
                t.sql, static_cast<int>(candidates[k].size()), kept, &candidates[k], false);
            step.name = prepared->name;
            step.parameterTypes = prepared->parameterTypes;
            known = prepared->parameterTypes;
            // Both maps share one limit. While there is room the connection keeps the name for
            // later statements; after that this statement owns it and deallocates it when
            // destroyed.
            const bool room =
                m_connection.m_prepared.size() + m_connection.m_preparedByValues.size() <
                ServerConnection::kPreparedLimit;
            step.ownsName = !room;
            if (room) {
                m_connection.m_preparedByValues.emplace(std::move(key), prepared);
            }
            return;
        } catch (const ServerError&) {
            // Only a ServerError leads to another attempt, and the last candidate's error reaches
            // the caller; other exceptions leave at once.
            if (k + 1 == candidates.size()) {
                throw;
            }
        }
    }
}

void ServerStatement::describeColumns(const PGresult* r) {
    const int n = PQnfields(r);
    // The names the front end gave the columns; the server's own names may
    // be cut at its identifier length.
    const auto& hints = m_translation->columns;
    // The names are used all together or not at all, because a differing count would pair them
    // with the wrong columns.
    const bool named = hints.size() == static_cast<std::size_t>(n);
    for (int i = 0; i < n; ++i) {
        ColumnMeta meta;
        meta.name = named ? hints[static_cast<std::size_t>(i)].name : PQfname(r, i);
        meta.isDate = isDateType(PQftype(r, i));
        meta.declaredType = declaredType(r, i);
        // m_columnTypes runs parallel to m_columns; value() picks its parser from it by the same
        // index.
        m_columnTypes.push_back(PQftype(r, i));
        m_columns.push_back(std::move(meta));
    }
}

std::unique_ptr<PGresult, decltype(&PQclear)> ServerStatement::executeStep(const Step& step,
                                                                           const Params& params) {
    const auto& names = step.translation->parameters;
    std::vector<std::optional<std::string>> texts;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Value* v = params.find(names[i]);
        if (!v) {
            throw EngineError("ORA-01008: not all variables bound (" + names[i] + ")");
        }
        texts.push_back(
            parameterText(*v, i < step.parameterTypes.size() ? step.parameterTypes[i] : 0));
    }
    // The pointers are taken only once texts is complete, since a growing vector moves its strings
    // and would leave earlier pointers dangling. A null pointer is bound as SQL NULL.
    std::vector<const char*> values;
    for (const auto& t : texts) {
        values.push_back(t ? t->c_str() : nullptr);
    }
    return m_connection.runPrepared(step.name, values);
}

void ServerStatement::runStep(Step& step, const Params& params) {
    const Translation& t = *step.translation;
    switch (t.kind) {
        case StatementKind::Lock:
            m_connection.lockTable(t.table, t.lockMode, t.nowait);
            return;
        case StatementKind::Commit:
            m_connection.commit();
            return;
        case StatementKind::Rollback:
            m_connection.rollback();
            return;
        case StatementKind::SetRole:
            m_connection.setRole(t.role, t.password);
            return;
        case StatementKind::Null:
            return;
        default:
            break;
    }
    // This happens once per step: the types found for the first execution stay for the object's
    // life, and later values are written as text for those types.
    if (step.typedByValues && step.name.empty()) {
        prepareWithValues(step, params);
    }
    auto result = executeStep(step, params);
    if (t.kind == StatementKind::Query) {
        m_result = std::move(result);
        m_row = -1;
        return;
    }
    // PQcmdTuples also counts rows returned by a SELECT, so a call is set to 0 explicitly. In a
    // block each step that gets here overwrites the count, and the last one's remains.
    m_rowsAffected = t.kind == StatementKind::Call ? 0 : std::atoll(PQcmdTuples(result.get()));
}

void ServerStatement::execute(const Params& params) {
    // Clearing first means that a failed execution leaves no rows or count of the previous one to
    // be read.
    m_rowsAffected = 0;
    m_result.reset();
    m_row = -1;
    if (m_translation->kind == StatementKind::Block) {
        runBlock(params);
        return;
    }
    runStep(m_steps.front(), params);
}

bool ServerStatement::next() {
    if (!m_result) {
        return false;
    }
    if (m_row + 1 >= PQntuples(m_result.get())) {
        // Parking the row at the count makes value() refuse to read and further calls return
        // false. With two rows m_row goes -1, 0, 1, 2 and stays at 2.
        m_row = PQntuples(m_result.get());
        return false;
    }
    ++m_row;
    return true;
}

Value ServerStatement::value(std::size_t column) const {
    // Columns are described only for a query, so on other statements any index ends here.
    if (column >= m_columns.size()) {
        throw EngineError("column index " + std::to_string(column) + " out of range");
    }
    if (!m_result || m_row < 0 || m_row >= PQntuples(m_result.get())) {
        throw EngineError("no current row");
    }
    const int c = static_cast<int>(column);
    if (PQgetisnull(m_result.get(), m_row, c)) {
        return {};
    }
    const char* text = PQgetvalue(m_result.get(), m_row, c);
    const Oid type = m_columnTypes[column];
    if (isDateType(type)) {
        return parseDate(text);
    }
    if (isIntegerType(type) || type == kNumeric || type == kFloat4 || type == kFloat8) {
        return parseNumber(text);
    }
    if (type == kBool) {
        return std::int64_t{text[0] == 't' ? 1 : 0};
    }
    if (!*text) {
        return {};
    }
    return std::string(text);
}

void ServerStatement::runBlock(const Params& params) {
    // The operations are matched by position, so their order must follow BlockUnitOperations. The
    // transaction state is asked through a function, not copied, because a COMMIT or ROLLBACK step
    // can change it midway. Undoing to the savepoint goes through rollingBack(), since a plain
    // rollback would also undo package settings and the enabled role.
    const BlockUnitOperations unit{
        [this] { return m_connection.inTransaction(); },
        [this] { m_connection.startTransaction(); },
        [this] { m_connection.commit(); },
        [this] { m_connection.rollback(); },
        [this] { m_connection.exec("SAVEPOINT nuvra_block"); },
        [this] { m_connection.rollingBack("ROLLBACK TO SAVEPOINT nuvra_block"); },
        [this] { m_connection.exec("RELEASE SAVEPOINT nuvra_block"); },
    };
    runBlockSteps(m_steps, unit, [&](Step& step) { runStep(step, params); });
}

}  // namespace nuvra::engine
