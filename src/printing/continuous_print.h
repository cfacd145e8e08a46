// The paged procedure of the continuous-form layouts: the items run over as many forms as they
// need, each form carrying the page header, a continued form ending with the running total
// ("A TRANSPORTAR") and its totals and carrier boxes starred, the next one opening with the
// same total ("DE TRANSPORTE"). The observation goes below the last item, which moves to the
// next form with it when the observation would not fit below it on this one; an observation
// longer than a form holds goes on over the following forms. The totals, carrier and volumes
// are placed on the last form only.
//
// Before anything is read the invoice's company is read; when that fails the user is warned
// and the print goes on, and a company the layout hands to another one is printed there.
#pragma once

#include "print/lent_print_component.h"
#include "printing/continuous_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

// Prints the invoice `SequencialNotaEntrada` on `layout`'s continuous form.
void ImprimeNotaEntradaContinua(const ContinuousLayout& layout, print::LentPrintComponent& RDprint,
                                double SequencialNotaEntrada, const PrintMessages& messages);

// The observation as the continuous forms print it: flattened with JuntaLinhas, then lines of
// kObservationLineLength characters, each taken from the rest trimmed.
std::vector<std::string> continuousObservationLines(std::string_view observation);

}  // namespace nuvra::printing
