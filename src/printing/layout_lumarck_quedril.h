// The Quedril branch layout (unit U_Impressao_Nota_Entrada_Lumarck_Quedril, company 4): the
// single-page form of 96 lines by 150 columns at 20 cpi, eight lines per inch, addressed to the
// invoice's client with the server's time of entry, up to five payable titles in two columns,
// up to 20 body lines, and the items listed once more below the footer's number.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutLumarckQuedril();

// What the export ex_imprime_nota_entrada_lumarck_quedril runs.
void ImprimeNotaEntradaLumarckQuedril(print::LentPrintComponent& RDprint,
                                      double SequencialNotaEntrada, const PrintMessages& messages);

}  // namespace nuvra::printing
