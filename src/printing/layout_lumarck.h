// The Lumarck layout (unit U_Impressao_Nota_Entrada_Lumarck): the single-page form of 86 lines
// by 160 columns at 20 cpi, eight lines per inch, addressed to the invoice's client with the
// server's time of entry, the amount in words in up to three lines with up to three payable
// titles beside it, and up to 20 body lines. The branches' invoices go to their own forms:
// company 4 to Quedril's, company 5 to Ostreni's.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutLumarck();

// What the export ex_imprime_nota_entrada_lumarck runs.
void ImprimeNotaEntradaLumarck(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& messages);

}  // namespace nuvra::printing
