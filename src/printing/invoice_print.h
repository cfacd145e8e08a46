// The procedure every incoming-invoice layout follows: hand the invoice to another layout when
// its company asks for one, read the header, set the grid and open the job, place the header,
// the items, the observation and the totals where the layout's tables say, refuse a body
// larger than the form, end the page, show the printer dialog at the first print through the
// component, close the job, and mark the invoice as printed in a block that commits by itself.
//
// Every path that opens a job closes or abandons it before leaving, so the next print starts
// on a closed component. A failure leaves as an exception with its Portuguese message; a
// refusal the user was already told about leaves as the silent abort.
#pragma once

#include <functional>
#include <string>

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_statements.h"
#include "printing/lent_invoice_screen.h"

namespace nuvra::printing {

// Said when a single-page form cannot hold the invoice's items and observation.
inline constexpr const char* kMaisItensQueOPermitido = "A nota possui mais itens que o permitido!";

struct PrintMessages {
    // Shows an information box with an OK button. Unset where the module has no way to show
    // one: a refusal then leaves as an error carrying the message, so that the host shows it
    // instead of the user being left with a print that silently did not happen.
    std::function<void(const std::string&)> information;
    // Shows a warning box (titled ".:: Advertência ::.") with an OK button, after which the
    // print goes on. Unset where the module has no way to show one: the print goes on all the
    // same, and whatever the warning was about fails later with its own message.
    std::function<void(const std::string&)> warning;
};

// Prints the invoice `SequencialNotaEntrada` on `layout`'s form through the host's component.
// Returns when the job was printed, previewed or dropped in the printer dialog (the invoice is
// marked in all three cases). `screen` is the host's invoice screen, which the layouts with
// host parameters read (they refuse to print without it).
void ImprimeNotaEntrada(const InvoiceLayout& layout, print::LentPrintComponent& RDprint,
                        double SequencialNotaEntrada, const PrintMessages& messages,
                        const LentInvoiceScreen* screen = nullptr);

}  // namespace nuvra::printing
