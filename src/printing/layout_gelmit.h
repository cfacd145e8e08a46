// The reference layout of the incoming-invoice print (unit U_ImpressaoNotaEntradaGelmit): the
// plant's single-page form of 100 lines by 160 columns at 20 cpi, eight lines per inch, with
// up to 20 body lines of items and observation. Invoices of company 3 go to that company's
// own form.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const InvoiceLayout& layoutGelmit();

// What the export ex_ImprimeNotaEntradaGelmit runs.
void ImprimeNotaEntradaGelmit(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                              const PrintMessages& messages);

}  // namespace nuvra::printing
