// The Forvane layout (unit U_Impressao_Nota_Entrada_Forvane): Harvilo's form on a wider grid,
// 96 lines by 175 columns at 20 cpi, eight lines per inch, addressed to the client of the
// host's invoice screen, with up to 20 items and the observation as typed below them; the
// invoice number at the top and at the foot of the form.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"
#include "printing/lent_invoice_screen.h"

namespace nuvra::printing {

const InvoiceLayout& layoutForvane();

// What the export ex_imprime_nota_entrada_forvane runs.
void ImprimeNotaEntradaForvane(const LentInvoiceScreen& screen, print::LentPrintComponent& RDprint,
                               double SequencialNotaEntrada, const PrintMessages& messages);

}  // namespace nuvra::printing
