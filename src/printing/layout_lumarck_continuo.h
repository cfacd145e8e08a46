// The Lumarck Continuo layout (unit U_Impressao_Nota_Entrada_Lumarck_Continuo), the reference
// continuous form: 88 lines by 160 columns at 20 cpi, eight lines per inch, addressed to the
// invoice's client with the server's time of entry, 25 lines of items a form from line 28. The
// branches' invoices go to their own single-page forms: company 4 to Quedril's, company 5 to
// Ostreni's.
#pragma once

#include "print/lent_print_component.h"
#include "printing/continuous_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const ContinuousLayout& layoutLumarckContinuo();

// What the export ex_imprime_nota_entrada_lumarck_continuo runs.
void ImprimeNotaEntradaLumarckContinuo(print::LentPrintComponent& RDprint,
                                       double SequencialNotaEntrada, const PrintMessages& messages);

}  // namespace nuvra::printing
