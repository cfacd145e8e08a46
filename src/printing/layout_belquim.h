// The Belquim layout (unit U_Impressao_Nota_Entrada_Belquim): a form that issues the invoice,
// addressed to the client of the host's invoice screen with its own address, 66 lines by 166
// columns at 12 cpi, six lines per inch, with the printer dialog at every print.
//
// Items stand from line 22 to line 41, above the totals block at line 42. An invoice whose
// items and observation (its lines as typed, from the second line after the last item) fit
// there prints on one page. A longer one breaks after 14 items on the first page and 13 on
// each page that opens with a carry line, every item once and in order, until the rest and
// the observation fit above the totals of the last page; an observation that does not fit
// below the last item opens a page of its own.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_print.h"
#include "printing/issuing_layout.h"
#include "printing/lent_invoice_screen.h"

namespace nuvra::printing {

const IssuingLayout& layoutBelquim();

// What the export ex_imprime_nota_entrada_belquim runs.
void ImprimeNotaEntradaBelquim(const LentInvoiceScreen& screen, print::LentPrintComponent& RDprint,
                               double SequencialNotaEntrada, const PrintMessages& messages);

}  // namespace nuvra::printing
