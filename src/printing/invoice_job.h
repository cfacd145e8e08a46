// The steps of an invoice print that the paged layouts share: the statements read for the
// invoice key, the grid written before the job opens, the job that is abandoned when the
// print leaves early, placing a text (an empty one places nothing), and the block that marks
// the invoice as printed. Kept apart from the layouts so that every paged form takes the same
// steps in the same way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/query.h"
#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"

namespace nuvra::printing {

// The parameter every invoice statement binds the invoice key to.
inline constexpr const char* kInvoiceKeyParam = "SEQUENCIAL_NOTA_ENTRADA";

// Opens `sql` with `param` bound to the invoice key, positioned on its first row.
std::unique_ptr<data::Query> openForInvoice(const std::vector<std::string>& sql, const char* param,
                                            double key);

// Writes the grid settings the layout asks for; the ones it leaves unset stay the host's.
void applyGrid(const GridSettings& grid, print::LentPrintComponent& component);

// IMP for the default style (0), IMPF otherwise; an empty text places nothing.
void placeText(print::LentPrintComponent& component, int line, int column, const std::string& text,
               unsigned style);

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

}  // namespace nuvra::printing
