// The Harvilo layout (unit U_Impressao_Nota_Entrada_Harvilo): a single-page form addressed to
// the client of the host's invoice screen, 72 lines by 83 columns at 10 cpi, six lines per
// inch, with up to 11 items and the observation as typed below them; the invoice number at
// the top and at the foot of the form.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"
#include "printing/lent_invoice_screen.h"

namespace nuvra::printing {

const InvoiceLayout& layoutHarvilo();

// What the export ex_imprime_nota_entrada_harvilo runs.
void ImprimeNotaEntradaHarvilo(const LentInvoiceScreen& screen, print::LentPrintComponent& RDprint,
                               double SequencialNotaEntrada, const PrintMessages& messages);

}  // namespace nuvra::printing
