// The company-3 layout (unit U_Impressao_Nota_Entrada_Tarquel): the single-page form of 86
// lines by 160 columns at 20 cpi, eight lines per inch, with the amount in words and up to two
// payable titles above the items, and up to 20 body lines. It has no export of its own: the
// reference and Jostreva exports hand company 3's invoices to it.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutTarquel();

void ImprimeNotaEntradaTarquel(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& messages);

}  // namespace nuvra::printing
