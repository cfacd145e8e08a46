// The host's invoice record.
#include "invoice_record.h"

#include <cstdio>
#include <stdexcept>

#include "engine/params.h"
#include "text/c_number.h"

namespace nuvra::hostapp {

// Holds one invoice row in memory, with column names, stored values and current values in parallel
// vectors. The constructor reads the row with the only statement run here; later changes stay in
// memory. They follow a fixed path: edit(), setValue(), post(), then commitUpdates() or
// cancelUpdates().
InvoiceRecord::InvoiceRecord(engine::Connection& connection, double key) : m_key(key) {
    auto statement = connection.prepare(
        "SELECT * FROM NUVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :chave");
    statement->execute(engine::Params{{"chave", key}});
    if (!statement->next()) {
        throw std::runtime_error("A nota de entrada " + text::cNumberText(key) +
                                 " não está no banco de dados.");
    }
    for (std::size_t i = 0; i < statement->columns().size(); ++i) {
        m_names.push_back(engine::Params::normalize(statement->columns()[i].name));
        m_stored.push_back(statement->value(i));
    }
    m_current = m_stored;
}

// Names are normalised here as they were on loading, so both sides compare in one form. An unknown
// column throws std::out_of_range.
std::size_t InvoiceRecord::indexOf(const std::string& column) const {
    const std::string name = engine::Params::normalize(column);
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name) {
            return i;
        }
    }
    throw std::out_of_range("a nota de entrada não tem a coluna " + column);
}

const engine::Value& InvoiceRecord::value(const std::string& column) const {
    return m_current[indexOf(column)];
}

// Writes both copies without edit mode, so cancelUpdates() does not undo it. The copy into
// m_stored must come before the move.
void InvoiceRecord::setShownValue(const std::string& column, engine::Value value) {
    const std::size_t i = indexOf(column);
    m_stored[i] = value;
    m_current[i] = std::move(value);
}

void InvoiceRecord::edit() {
    m_editing = true;
}

void InvoiceRecord::setValue(const std::string& column, engine::Value value) {
    if (!m_editing) {
        throw std::logic_error("a nota de entrada não está em edição");
    }
    m_current[indexOf(column)] = std::move(value);
}

void InvoiceRecord::post() {
    if (!m_editing) {
        throw std::logic_error("a nota de entrada não está em edição");
    }
    m_editing = false;
    m_pending = true;
}

// Makes the current values the ones a later cancel returns to; refused until post() has ended the
// editing.
void InvoiceRecord::commitUpdates() {
    if (m_editing) {
        throw std::logic_error("a nota de entrada ainda está em edição");
    }
    m_stored = m_current;
    m_pending = false;
}

// Allowed in any state, and ends an edit that was never posted.
void InvoiceRecord::cancelUpdates() {
    m_current = m_stored;
    m_editing = false;
    m_pending = false;
}

}  // namespace nuvra::hostapp
