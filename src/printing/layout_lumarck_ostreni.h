// The Ostreni branch layout (unit U_Impressao_Nota_Entrada_Lumarck_Ostreni, company 5): the
// single-page form of 96 lines by 150 columns at 20 cpi, eight lines per inch, addressed to the
// invoice's client with the server's time of entry, up to four payable titles in two columns
// and up to 20 body lines.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutLumarckOstreni();

// What the export ex_imprime_nota_entrada_lumarck_ostreni runs.
void ImprimeNotaEntradaLumarckOstreni(print::LentPrintComponent& RDprint,
                                      double SequencialNotaEntrada, const PrintMessages& messages);

}  // namespace nuvra::printing
