// The KelbranoCP layout (unit U_Impressao_Nota_Entrada_KelbranoCP): the single-page form of 66
// lines at 20 cpi, six lines per inch, written straight to the port. An invoice never printed
// shows the company's next free invoice number (not stored) in its number boxes; a reprint
// shows its own. Up to 13 items.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutKelbrano();

// What the export ex_imprime_nota_entrada_kelbranoCP runs.
void ImprimeNotaEntradaKelbranoCP(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                                  const PrintMessages& messages);

}  // namespace nuvra::printing
