// Calls through the host's invoice-screen table.
#include "printing/lent_invoice_screen.h"

#include <stdexcept>

#include "nuvra/host_contract.h"

namespace nuvra::printing {

// The checks go from the pointer to the version and size, then to the entries, and each one relies
// on the one before: no field is read from a null table, and no function pointer from a table of
// another layout.
LentInvoiceScreen::LentInvoiceScreen(const nuvra_invoice_screen* table) : m_table(table) {
    if (table == nullptr) {
        throw std::runtime_error(
            "Esta impressão precisa da tela de notas de entrada do host (a nota, sua conexão "
            "e a propriedade escolhida), e o host não a passou.");
    }
    // The version must match exactly, while a struct larger than this module's is accepted. A
    // smaller one is refused because the entries at its end would be read past the host's memory.
    if (table->abi_version != NUVRA_INVOICE_SCREEN_ABI_VERSION ||
        table->struct_size < sizeof(nuvra_invoice_screen)) {
        throw std::runtime_error(
            "A tela de notas de entrada do host é de outra versão do contrato (versão " +
            std::to_string(table->abi_version) + ", esperada " +
            std::to_string(NUVRA_INVOICE_SCREEN_ABI_VERSION) + ").");
    }
    // The other methods call their entries without testing them, so one null pointer has to stop
    // the construction here.
    if (!table->GetNumber || !table->GetText || !table->IsEditing || !table->Edit ||
        !table->SetNumber || !table->Post || !table->CommitUpdates || !table->CancelUpdates ||
        !table->Database || !table->PropriedadeRural || !table->LastError) {
        throw std::runtime_error("A tela de notas de entrada do host está incompleta.");
    }
}

// LastError is asked only after a failing code. When it gives null or an empty text, the code
// itself is reported, so code 7 reads "erro 7". The operation is a column name for reads and
// writes of values, otherwise the name of the table function.
void LentInvoiceScreen::check(int code, const char* operation) const {
    if (code == NUVRA_SCREEN_OK) {
        return;
    }
    const char* message = m_table->LastError(m_table->context);
    throw std::runtime_error(std::string("Tela de notas de entrada (") + operation + "): " +
                             (message && *message ? message : "erro " + std::to_string(code)));
}

// Null comes back through its own flag, because 0 is a valid column value.
std::optional<double> LentInvoiceScreen::number(const std::string& column) const {
    double value = 0;
    int isNull = 0;
    check(m_table->GetNumber(m_table->context, column.c_str(), &value, &isNull), column.c_str());
    if (isNull != 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> LentInvoiceScreen::text(const std::string& column) const {
    const char* value = nullptr;
    check(m_table->GetText(m_table->context, column.c_str(), &value), column.c_str());
    // Only a null pointer means a null column; an empty text is returned as a present, empty
    // string.
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

bool LentInvoiceScreen::editing() const {
    return m_table->IsEditing(m_table->context) != 0;
}

void LentInvoiceScreen::Edit() const {
    check(m_table->Edit(m_table->context), "Edit");
}

void LentInvoiceScreen::setNumber(const std::string& column, double value) const {
    check(m_table->SetNumber(m_table->context, column.c_str(), value), column.c_str());
}

void LentInvoiceScreen::Post() const {
    check(m_table->Post(m_table->context), "Post");
}

void LentInvoiceScreen::CommitUpdates() const {
    check(m_table->CommitUpdates(m_table->context), "CommitUpdates");
}

void LentInvoiceScreen::CancelUpdates() const {
    check(m_table->CancelUpdates(m_table->context), "CancelUpdates");
}

engine::Connection& LentInvoiceScreen::connection() const {
    // The magic is compared before the connection and engine fields are trusted to mean anything.
    const NuvraDatabaseHandle* handle = m_table->Database(m_table->context);
    if (handle == nullptr || handle->magic != NUVRA_DB_HANDLE_MAGIC ||
        handle->connection == nullptr) {
        throw std::runtime_error(
            "A tela de notas de entrada do host não passou uma conexão de banco válida.");
    }
    // The cast below checks nothing at run time, so this tag is what ties the pointer to
    // engine::Connection.
    if (handle->engine != NUVRA_ENGINE_EMBEDDED) {
        throw std::runtime_error(
            "A conexão da tela de notas de entrada é de um motor de banco "
            "desconhecido (" +
            std::to_string(handle->engine) + ").");
    }
    return *static_cast<engine::Connection*>(handle->connection);
}

// A result of 0 means that no property is chosen. It is not an error code, so it does not go
// through check().
std::optional<std::int64_t> LentInvoiceScreen::propriedadeRural() const {
    std::int64_t id = 0;
    if (m_table->PropriedadeRural(m_table->context, &id) == 0) {
        return std::nullopt;
    }
    return id;
}

}  // namespace nuvra::printing
