// The Rambeco layouts (units U_Impressao_Nota_Entrada_Rambeco and
// U_ImpressaoNotaEntradaRambecoNovo): forms that issue the invoice, addressed to the client of
// the host's invoice screen at the address of the rural property chosen there, 68 lines at
// 17 cpi and eight lines per inch, 19 items on the first page and 18 on each page that opens
// with a carry line. RambecoNovo adds the item's IPI rate and value.
//
// The form's boxes run to column 137 (the item's ICMS rate and RambecoNovo's IPI value), so the
// grid is 137 columns wide: at 17 cpi that is the wide carriage's line.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_print.h"
#include "printing/issuing_layout.h"
#include "printing/lent_invoice_screen.h"

namespace nuvra::printing {

const IssuingLayout& layoutRambeco();
const IssuingLayout& layoutRambecoNovo();

// What the exports ex_imprime_nota_entrada_rambeco and ex_ImprimeNotaEntradaRambecoNovo run.
void ImprimeNotaEntradaRambeco(const LentInvoiceScreen& screen, print::LentPrintComponent& RDprint,
                               double SequencialNotaEntrada, const PrintMessages& messages);
void ImprimeNotaEntradaRambecoNovo(const LentInvoiceScreen& screen,
                                   print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                                   const PrintMessages& messages);

}  // namespace nuvra::printing
