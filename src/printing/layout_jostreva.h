// The Jostreva layout (unit U_Impressao_Nota_Entrada_Jostreva): a near copy of the reference
// form on 86 lines by 160 columns at 20 cpi, eight lines per inch, up to 20 body lines.
// Invoices of company 3 go to that company's own form.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutJostreva();

// What the export ex_imprime_nota_entrada_jostreva runs.
void ImprimeNotaEntradaJostreva(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                                const PrintMessages& messages);

}  // namespace nuvra::printing
