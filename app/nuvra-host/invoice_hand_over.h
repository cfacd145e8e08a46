// Host side of the plug-in boundary for the invoice screen: fills the C table of
// <nuvra/invoice_screen.h> from the screen's invoice record, the record's connection and the
// rural property chosen, so that the invoice screen and the command-line print lend the
// plug-in the same thing. Every function of the table catches what the record throws and
// turns it into a return code and a message that LastError gives back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/connection.h"
#include "invoice_record.h"
#include "nuvra/host_contract.h"

namespace nuvra::hostapp {

class InvoiceHandOver {
public:
    InvoiceHandOver(InvoiceRecord& record, engine::Connection& connection,
                    std::optional<std::int64_t> propriedadeRural);
    // The table's context points at this object, so it stays where it was made.
    InvoiceHandOver(const InvoiceHandOver&) = delete;
    InvoiceHandOver& operator=(const InvoiceHandOver&) = delete;

    // Valid as long as this object, its record and its connection live; what the print
    // exports take as their owner.
    nuvra_invoice_screen* table() { return &m_table; }

private:
    template <typename Operation>
    static int guarded(void* context, Operation&& operation);
    static InvoiceHandOver& self(void* context);

    InvoiceRecord& m_record;
    NuvraDatabaseHandle m_handle;
    std::optional<std::int64_t> m_property;
    std::string m_text;
    std::string m_lastError;
    nuvra_invoice_screen m_table;
};

}  // namespace nuvra::hostapp
