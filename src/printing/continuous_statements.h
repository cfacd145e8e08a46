// The statements of the continuous-form layouts: the header and item rows of the shared
// statements with the continuous forms' own program tag, the items with the invoice's item
// count on every row (the paged procedure knows the last item by it), the marking block with
// the program tag, and Vantrel's goods and services apart with their totals.
#pragma once

#include <string>
#include <vector>

#include "printing/invoice_statements.h"

namespace nuvra::printing {

// Program tags of the continuous layouts' statements.
inline constexpr const char* kContinuousTag = "/*PRG #7955*/";
inline constexpr const char* kVantrelTag = "/*PRG #8153*/";

// The header row of `entity` (invoice_statements.h) under `tag`.
std::vector<std::string> continuousHeaderSql(HeaderEntity entity, const char* tag);

// The reference item rows with QTD_ITENS, the number of the invoice's items, on every row.
std::vector<std::string> continuousItemSql();

// The block that marks the invoice as printed, under `tag`.
std::vector<std::string> continuousMarkPrintedBlock(const char* tag);

// Vantrel's goods (materials and products: the item's details or the material's name) and
// services (the material's name), each ordered by material name (then by item), with TIPO_MATERIAL
// and the fiscal classification of the material's first sales product
// (kSalesProductClassificationColumns).
enum class VantrelStream { Goods, Services };
std::vector<std::string> vantrelItemSql(VantrelStream stream);

// TOTAL_SERVICO: the sum of the invoice's service items.
extern const std::vector<std::string> kVantrelServicesTotalSql;
// VALOR_ISS: the ISS credited on the invoice (tax type 11).
extern const std::vector<std::string> kVantrelIssSql;

}  // namespace nuvra::printing
