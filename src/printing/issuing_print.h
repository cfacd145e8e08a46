// The procedure of the invoice-issuing layouts: read the rural property chosen on the host's
// invoice screen (where the form prints it), read the header, open the job, give a never
// issued invoice its number in one locked transaction on the screen's connection, then lay
// the items over as many forms as they need, each page with the header block, a carry line
// at the top and the bottom where the items run over, its totals boxes starred, and the last
// page with the observation, the totals and the carrier.
//
// The number is taken under an exclusive lock of the company numbers, so two workstations
// never take the same one; when anything in the numbering fails, the transaction is rolled
// back, the screen's pending change cancelled and the job abandoned, and the error leaves with
// the server's message: no number is used and the invoice stays as it was. An issued invoice
// prints again with its own number and leaves the company's numbers alone.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_print.h"
#include "printing/issuing_layout.h"
#include "printing/lent_invoice_screen.h"

namespace nuvra::printing {

void ImprimeNotaEntradaEmitida(const IssuingLayout& layout, const LentInvoiceScreen& screen,
                               print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& messages);

}  // namespace nuvra::printing
