// The steps of an invoice print that every procedure shares (the single-page forms, the
// continuous forms and the issuing forms): the statements read for the invoice key, the
// header parameters taken from the host's invoice screen, the company that hands the invoice
// to another layout, the grid written before the job opens, the job that is abandoned or
// closed when the print leaves early, placing a text or a table of fields (an empty text
// places nothing), and the block that marks the invoice as printed. Kept apart from the
// procedures so that every form takes the same steps in the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/query.h"
#include "print/lent_print_component.h"
#include "printing/field_text.h"
#include "printing/invoice_layout.h"
#include "printing/lent_invoice_screen.h"

namespace nuvra::printing {

// The parameter every invoice statement binds the invoice key to.
inline constexpr const char* kInvoiceKeyParam = "SEQUENCIAL_NOTA_ENTRADA";

// Opens `sql` with `param` bound to the invoice key, positioned on its first row.
std::unique_ptr<data::Query> openForInvoice(const std::vector<std::string>& sql, const char* param,
                                            double key);

// Binds each of `parameters` from the column of the screen's invoice record it names, as a
// number, or clears it when that column is null.
void bindHostParameters(data::Query& query, std::span<const HostParameter> parameters,
                        const LentInvoiceScreen& screen);

// The layout `dispatch` hands the invoices of `company` to; nullptr when it keeps them. Throws
// the entry's message for a company whose layout the module does not carry.
const InvoiceLayout* dispatchedLayout(std::span<const CompanyDispatch> dispatch,
                                      std::int64_t company);

// Writes the grid settings the layout asks for; the ones it leaves unset stay the host's.
void applyGrid(const GridSettings& grid, print::LentPrintComponent& component);

// IMP for the default style (0), IMPF otherwise; an empty text places nothing.
void placeText(print::LentPrintComponent& component, int line, int column, const std::string& text,
               unsigned style);

// Places every field of `fields` with the rows it reads, each on its own line, or all on
// `line` when that is given (an item's fields).
void placeFields(print::LentPrintComponent& component, std::span<const FieldPosition> fields,
                 const FieldRows& rows, int line = 0);

// Runs the self-committing block that marks the invoice as printed.
void markInvoicePrinted(const std::vector<std::string>& block, double key);

// The key as the messages show it.
std::string invoiceKeyText(double key);

// The job opened by ABRIR. When the print leaves before the job is closed, whatever made it
// leave, the job is abandoned (`Ending::Abandon`) or closed with what was placed so far
// (`Ending::Close`), so that the component is never left with an open job that the next
// print's ABRIR would refuse.
class InvoiceJob {
public:
    enum class Ending { Abandon, Close };

    InvoiceJob(print::LentPrintComponent& component, Ending onFailure);
    ~InvoiceJob();
    InvoiceJob(const InvoiceJob&) = delete;
    InvoiceJob& operator=(const InvoiceJob&) = delete;

    void abandon();
    // FECHAR: ends the job; it is over also when its output fails.
    void close();

private:
    print::LentPrintComponent& m_component;
    Ending m_onFailure;
    bool m_open = true;
};

// The end of a print as the reference procedure has it: NOVA PÁGINA, the printer dialog at the
// first print through the component (its Tag, so later prints keep the first choices),
// FECHAR, and then the marking block, which runs also after a cancelled printer dialog: the
// invoice counts as printed.
void finishAndMarkPrinted(InvoiceJob& job, print::LentPrintComponent& component,
                          const std::vector<std::string>& markPrintedBlock, double key);

}  // namespace nuvra::printing
