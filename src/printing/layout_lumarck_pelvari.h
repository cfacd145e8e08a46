// The Lumarck Pelvari layout (unit U_Impressao_Nota_Entrada_Lumarck_Pelvari): a continuous form
// of 88 lines by 165 columns at 20 cpi, eight lines per inch, addressed to the invoice's client
// with the server's time of entry, 24 lines of items a form from line 28. Companies 4 and 5 go
// to the branches' single-page forms (Quedril, Ostreni).
#pragma once

#include "print/lent_print_component.h"
#include "printing/continuous_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const ContinuousLayout& layoutLumarckPelvari();

// What the export ex_imprime_nota_entrada_lumarck_pelvari runs.
void ImprimeNotaEntradaLumarckPelvari(print::LentPrintComponent& RDprint,
                                      double SequencialNotaEntrada, const PrintMessages& messages);

}  // namespace nuvra::printing
