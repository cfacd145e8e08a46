// Module side of the plug-in boundary for the host's invoice screen: the screen's invoice
// record, its connection and its chosen rural property as the layouts use them, calling
// through the C table of <nuvra/invoice_screen.h> the host lent and turning every error code
// back into an exception with the host's message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/connection.h"
#include "nuvra/invoice_screen.h"

namespace nuvra::printing {

class LentInvoiceScreen {
public:
    // Checks the table (version, size, every function present); throws std::runtime_error
    // for a missing or foreign one. The host owns the table for the length of the call.
    explicit LentInvoiceScreen(const nuvra_invoice_screen* table);

    // Columns of the screen's current invoice record; nullopt for a null value.
    std::optional<double> number(const std::string& column) const;
    std::optional<std::string> text(const std::string& column) const;

    // The record's edits go to the host's screen; this object only calls through its table.
    bool editing() const;
    void Edit() const;
    void setNumber(const std::string& column, double value) const;
    void Post() const;
    void CommitUpdates() const;
    void CancelUpdates() const;

    // The record's connection; throws for a handle of an engine this module does not know.
    engine::Connection& connection() const;
    std::optional<std::int64_t> propriedadeRural() const;

private:
    void check(int code, const char* operation) const;

    const nuvra_invoice_screen* m_table;
};

}  // namespace nuvra::printing
