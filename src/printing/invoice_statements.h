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

// The header of the layouts addressed to a client (NUVRA_FIN.CLIENTE): the client is the one
// of the host's invoice screen (:CODIGO_CLIENTE). Dates come as date columns.
enum class ClientHeader {
    // the invoice's carrier, or the screen's (:TRANSPORTADORA) for an invoice without one;
    // tax columns BASE_ICMS, VALOR_ICMS, VALOR_IPI, ALIQUOTA_ICMS
    ClientAddress,
    // as ClientAddress, with the issuing layouts' names (INSCRICAO_ESTADUAL_CLIENTE,
    // IMPOSTO_ICMS, VALOR_TOTAL_IPI) and the carrier's INSCRICAO_ESTADUAL_TRANSP
    IssuingClientAddress,
    // the address of the screen's rural property, given as the parameters :ENDERECO_CLIENTE,
    // :BAIRRO_CLIENTE, :INSCRICAO_ESTADUAL_CLIENTE, :CNPJ_PROPRIEDADE, :CIDADE_CLIENTE,
    // :CEP_CLIENTE and :UF_CLIENTE; only the invoice's own carrier
    IssuingPropertyAddress,
};

// Binds :SEQUENCIAL_NOTA_ENTRADA and :CODIGO_CLIENTE (and :TRANSPORTADORA or the address).
std::vector<std::string> clientHeaderSql(ClientHeader kind);

// What a client's invoice lacks when its header finds no row (after the invoice's key).
inline constexpr const char* kClientHeaderMissing =
    " não foi encontrada, ou o cliente da tela de notas não está cadastrado, ou a nota não tem "
    "transportadora e a tela não indicou uma";

enum class ItemColumns {
    Reference,           // VALOR_UNITARIO from VALOR_UNITARIO_ITEM
    WithClassification,  // also C.CODIGO_CLASSIFICACAO
    InvoiceUnitValue,    // VALOR_UNITARIO from the item's VALOR_UNITARIO
    // CODIGO_NCM and CODIGO_CLASSIFICACAO of the material's first sales product
    // (kSalesProductClassificationColumns)
    ThroughSalesProduct,
};

// CODIGO_NCM and CODIGO_CLASSIFICACAO of the fiscal classification of the first sales product
// (lowest SEQUENCIAL_PRODUTO) of the material M, as select-list lines, each ending in a comma.
// They are scalar subqueries, not a join: a material sold in several units has several
// products, and a join on them would print its item once per product.
extern const std::vector<std::string> kSalesProductClassificationColumns;

// The item rows ordered by material name, two items of one name in the order they were
// entered (a form printed twice, or from another engine, lists them alike); binds
// :SEQUENCIAL_NOTA_ENTRADA.
std::vector<std::string> itemSql(ItemColumns columns);

// NUMERO_TITULO, DATA_VENCIMENTO (text) and VALOR of the invoice's payable titles of
// species 'TIT', by due date (then in the order they were written: an unordered read comes back
// in whatever order the server finds the rows); binds :SEQUENCIAL_NOTA_ENTRADA.
extern const std::vector<std::string> kTitlesSql;

// Sets USO_INTERNO = 'I' and commits by itself; binds :SEQUENCIAL_NOTA_ENTRADA.
extern const std::vector<std::string> kMarkPrintedBlock;

// The money mask of every layout.
inline constexpr const char* kMoneyMask = "###,###,##0.00";

}  // namespace nuvra::printing
