// The Dastrel layout (unit U_Impressao_Nota_Entrada_Dastrel): the single-page form of 72 lines
// by 170 columns at 20 cpi, six lines per inch, through the spooler or the port as the host
// has it. The form is marked "XX" when the company's sales parameters ask for it, the printer
// dialog comes at every print, the payable titles run in one text and the observation prints
// as stored, on fixed lines; up to 13 items.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutDastrel();

// What the export ex_imprime_nota_entrada_dastrel runs.
void ImprimeNotaEntradaDastrel(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& messages);

}  // namespace nuvra::printing
