// The statements the incoming-invoice layouts share: the company of the invoice, the header
// of a supplier's invoice and its variants, the items and their variants, the payable titles
// and the block that marks the invoice as printed. Written once, so that layouts that read
// the same rows read them with the same words.
#pragma once

#include <string>
#include <vector>

namespace nuvra::printing {

// The one statement every layout reads the invoice's company with (key bound as :nota_entrada).
extern const std::vector<std::string> kCompanySql;

// Whose entity the header's "supplier" columns describe.
enum class HeaderEntity {
    Supplier,  // the invoice's supplier (NUVRA_MAT.FORNECEDOR)
    // the invoice's client (NUVRA_FIN.CLIENTE), with HORA_ENTRADA, the server's current time
    ClientWithEntryTime,
};

// The header row of the supplier-addressed layouts; binds :SEQUENCIAL_NOTA_ENTRADA.
std::vector<std::string> headerSql(HeaderEntity entity);

enum class ItemColumns {
    Reference,           // VALOR_UNITARIO from VALOR_UNITARIO_ITEM
    WithClassification,  // also C.CODIGO_CLASSIFICACAO
    InvoiceUnitValue,    // VALOR_UNITARIO from the item's VALOR_UNITARIO
};

// The item rows ordered by material name; binds :SEQUENCIAL_NOTA_ENTRADA.
std::vector<std::string> itemSql(ItemColumns columns);

// NUMERO_TITULO, DATA_VENCIMENTO (text) and VALOR of the invoice's payable titles of
// species 'TIT', in the order the server returns them; binds :SEQUENCIAL_NOTA_ENTRADA.
extern const std::vector<std::string> kTitlesSql;

// Sets USO_INTERNO = 'I' and commits by itself; binds :SEQUENCIAL_NOTA_ENTRADA.
extern const std::vector<std::string> kMarkPrintedBlock;

// The money mask of every layout.
inline constexpr const char* kMoneyMask = "###,###,##0.00";

}  // namespace nuvra::printing
