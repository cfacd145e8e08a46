// The Wolbera layout (unit U_ImpressaoNotaEntradaWolbera): the single-page form of 66 lines by
// 160 columns at 20 cpi, six lines per inch, with the payable titles side by side above the
// items and up to 13 body lines.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutWolbera();

// What the export ex_ImpressaoNotaEntradaWolbera runs.
void ImpressaoNotaEntradaWolbera(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                                 const PrintMessages& messages);

}  // namespace nuvra::printing
