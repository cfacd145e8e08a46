// The SivoltaTremuna layout (unit U_ImpressaoNotaEntradaSivoltaTremuna): a continuous form of 88
// lines by 165 columns at 20 cpi, eight lines per inch, addressed to the invoice's client with
// the server's time of entry, 32 lines of items a form from line 24. It prints every company's
// invoices on its own form.
#pragma once

#include "print/lent_print_component.h"
#include "printing/continuous_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

const ContinuousLayout& layoutSivoltaTremuna();

// What the export ex_ImpressaoNotaEntradaSivoltaTremuna runs.
void ImpressaoNotaEntradaSivoltaTremuna(print::LentPrintComponent& RDprint,
                                        double SequencialNotaEntrada,
                                        const PrintMessages& messages);

}  // namespace nuvra::printing
