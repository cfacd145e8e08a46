// Statement binding and the key and progress bookkeeping of the demo fill.
#include "demo/context.h"

#include <stdexcept>

namespace nuvra::server::demo {

std::string insertSql(std::string_view table, std::initializer_list<const char*> columns) {
    std::string sql = "INSERT INTO \"" + std::string(table) + "\" (";
    std::string marks;
    for (const char* c : columns) {
        if (!marks.empty()) {
            sql += ", ";
            marks += ", ";
        }
        sql += c;
        marks += "?";
    }
    return sql + ") VALUES (" + marks + ")";
}

Statement::Statement(sqlite3* db, const std::string& sql) : m_db(db), m_sql(sql) {
    if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) !=
        SQLITE_OK) {
        fail();
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::checkCount(int count) const {
    if (count != sqlite3_bind_parameter_count(m_stmt)) {
        throw std::logic_error("demo statement given " + std::to_string(count) + " values for " +
                               std::to_string(sqlite3_bind_parameter_count(m_stmt)) +
                               " parameters: " + m_sql);
    }
}

void Statement::bindNull(int index) {
    sqlite3_bind_null(m_stmt, index);
}

void Statement::bindInteger(int index, std::int64_t value) {
    sqlite3_bind_int64(m_stmt, index, value);
}

void Statement::bindReal(int index, double value) {
    sqlite3_bind_double(m_stmt, index, value);
}

void Statement::bindText(int index, std::string_view value) {
    // Empty text is NULL on the server; the demo never stores ''.
    if (value.empty()) {
        sqlite3_bind_null(m_stmt, index);
        return;
    }
    // The caller's values outlive the step that follows at once.
    sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

void Statement::finish() {
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        fail();
    }
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        fail();
    }
    return false;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

std::string Statement::text(int column) const {
    const auto* p = sqlite3_column_text(m_stmt, column);
    return p ? std::string(reinterpret_cast<const char*>(p)) : std::string();
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

void Statement::fail() const {
    throw std::runtime_error(std::string("demo data: ") + sqlite3_errmsg(m_db) + " in " + m_sql);
}

namespace {

struct KeyLimit {
    std::string_view sequence;
    std::int64_t perMaterial;  // rows per material at most
    std::int64_t fixed;        // rows of the fixed registers
};

// Each limit is the most rows the writers produce per material (they check it
// as they count), so the sequence may start right above it.
constexpr KeyLimit kKeyLimits[] = {
    {"NUVRA_MAT.SQ_CODIGO_MATERIAL", 1, 0},
    {"NUVRA_MAT.SQ_FAMILIA", 0, 99},
    {"NUVRA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL", 2, 0},
    {"NUVRA_MAT.SQ_MATERIAL_FORNECEDOR", 2, 0},
    {"NUVRA_MAT.SQ_OBSERVACAO_MATERIAL", 2, 0},
    {"NUVRA_MAT.SQ_UNIDADE_EQUIVALENTE", 1, 0},
    {"NUVRA_VEN.SQ_PRODUTO", 2, 0},
    {"NUVRA_VEN.SQ_PRODUTO_PCP", 6, 0},
    {"NUVRA_VEN.SQ_COMPOSICAO", 2, 0},
    {"NUVRA_VEN.SQ_COMPOSICAO_RASTREABILIDADE", 2, 0},
    {"NUVRA_VEN.SQ_COMPOSICAO_CERTIFICADO", 6, 0},
    {"NUVRA_VEN.SQ_GRUPO_PRODUTO", 2, 0},
    {"NUVRA_VEN.SQ_TABELA_NUTRICIONAL", 12, 0},
    {"NUVRA_VEN.SQ_PRODUTO_SIMILAR_PALLET", 2, 0},
    {"NUVRA_VEN.SQ_COTA_VENDA_PRODUTO", 2, 0},
};

}  // namespace

std::int64_t demoKeyLimit(std::string_view sequence, std::int64_t materials) {
    for (const KeyLimit& k : kKeyLimits) {
        if (k.sequence == sequence) {
            return k.perMaterial * materials + k.fixed;
        }
    }
    return 0;
}

KeyCounter::KeyCounter(const char* sequence, std::int64_t materials)
    : m_sequence(sequence), m_limit(demoKeyLimit(sequence, materials)) {
    if (m_limit == 0) {
        throw std::logic_error(std::string("no demo key limit for ") + sequence);
    }
}

std::int64_t KeyCounter::next() {
    if (m_last >= m_limit) {
        throw std::logic_error(std::string("demo rows numbered by ") + m_sequence +
                               " passed their limit of " + std::to_string(m_limit));
    }
    return ++m_last;
}

void Progress::report(const std::string& stage, double fraction) {
    if (!m_options.progress) {
        return;
    }
    if (stage != m_stage || fraction >= 1.0 || fraction - m_last >= 0.005) {
        m_stage = stage;
        m_last = fraction;
        m_options.progress(stage, fraction);
    }
}

}  // namespace nuvra::server::demo
