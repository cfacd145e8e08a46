// The Vantrel layout (unit U_Impressao_Nota_Entrada_Vantrel): a continuous form of 88 lines by
// 166 columns at 12 cpi, eight lines per inch, shown in the preview, addressed to the invoice's
// supplier. Goods and services have areas of their own on the form, each with its running
// total and carry lines: up to ten goods lines a form from line 26 and up to 13 services lines
// from line 42, the opening carry line of a continued form counting as one of them. The last goods
// item waits for the form on which the remaining services fit beside it, and the last service is
// kept for the form of the last goods item, so the last form always holds both streams' ends. The
// services total and the ISS credited stand beside the services area when the invoice has services.
//
// The job is closed (printed or previewed) on every path, also when a failure interrupts the
// print, so the user sees what was placed up to then; the invoice is marked only when the
// print ran to its end.
#pragma once

#include "print/lent_print_component.h"
#include "printing/invoice_layout.h"
#include "printing/invoice_print.h"

namespace nuvra::printing {

// What the export ex_imprime_nota_entrada_vantrel runs.
void ImprimeNotaEntradaVantrel(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& messages);

// The form's statements and positions, for the checks of the layout tables.
struct VantrelLayout {
    GridSettings grid;
    std::vector<std::string> headerSql;
    std::vector<std::string> goodsSql;
    std::vector<std::string> servicesSql;
    std::span<const FieldPosition> header;  // every form
    std::span<const FieldPosition> goods;
    std::span<const FieldPosition> services;
    std::span<const FieldPosition> servicesBoxes;  // TOTAL_SERVICO, VALOR_ISS
    std::span<const FieldPosition> lastPage;
    std::span<const FieldPosition> servicesStars;  // continued forms of an invoice with services
    std::span<const FieldPosition> stars;          // every continued form
    std::vector<std::string> markPrintedBlock;
};
const VantrelLayout& layoutVantrel();

// Lines of the goods area: the first, how many goods lines a form takes, and the last line
// (the observation's room ends there; the services area begins below it).
inline constexpr int kVantrelGoodsFirstLine = 26;
inline constexpr int kVantrelGoodsPerForm = 10;
inline constexpr int kVantrelGoodsLastLine = 41;
inline constexpr int kVantrelServicesFirstLine = 42;
inline constexpr int kVantrelServicesPerForm = 13;

inline constexpr const char* kVantrelATransportar = "A TRANSPORTAR....    ";
inline constexpr const char* kVantrelDeTransporte = "DE TRANSPORTE ..... ";

}  // namespace nuvra::printing
