// NUVRA_VEN.PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS(material): sets up the sales
// products of a material once the materials register has written them.
//
// The register writes the columns it knows; the sales, shipping and
// production modules own the rest. This procedure gives those their starting
// values, only where they are still empty, so running it again after a
// product was edited elsewhere changes nothing:
//
// - prices: the sales price starts at the material's cash price and the cost
//   behind it at the material's market cost;
// - shipping: the shipping form starts as the product's default one, and
//   every switch of the slaughter, cutting and weighing areas as off;
// - shelf life counts from the production date ('P');
// - the label text is the product's description;
// - the production register gets the product's description in language 1
//   (Portuguese) when the product has no production description yet.
//
// The name of the procedure is the one clients call. An unknown material
// raises ORA-20001; a material without products has nothing to set up.
#include <string>

#include "routine_support.h"

namespace nuvra::server {

namespace {

constexpr std::int64_t kDefaultLanguage = 1;

constexpr const char* kFillProductColumns =
    "UPDATE \"NUVRA_VEN.PRODUTO\" SET"
    "  PRECO_VENDA = COALESCE(PRECO_VENDA, ?2, 0),"
    "  CUSTO_PRECO_VENDA = COALESCE(CUSTO_PRECO_VENDA, ?3, 0),"
    "  ALTERADO = COALESCE(ALTERADO, 0),"
    "  ALTERADO2 = COALESCE(ALTERADO2, 0),"
    "  FORMA_EXPEDICAO = COALESCE(FORMA_EXPEDICAO, FORMA_EXPEDICAO_PADRAO, 'L'),"
    "  PERMITE_QUARTEIO = COALESCE(PERMITE_QUARTEIO, 0),"
    "  PERMITE_CORTE_MENOR = COALESCE(PERMITE_CORTE_MENOR, 0),"
    "  PERMITE_TENDAL = COALESCE(PERMITE_TENDAL, 0),"
    "  QUARTO_TRASEIRO = COALESCE(QUARTO_TRASEIRO, 0),"
    "  UTILIZA_ATUALIZACAO_ETQ_RECP = COALESCE(UTILIZA_ATUALIZACAO_ETQ_RECP, 0),"
    "  TARA_BALANCIM = COALESCE(TARA_BALANCIM, 0),"
    "  UTILIZA_PRE_PESAGEM = COALESCE(UTILIZA_PRE_PESAGEM, 0),"
    "  MULTIPLAS_ETQ_EXPEDICAO_IMP = COALESCE(MULTIPLAS_ETQ_EXPEDICAO_IMP, 0),"
    "  INF_PESO_BRUTO_FECHA_ROMANEIO = COALESCE(INF_PESO_BRUTO_FECHA_ROMANEIO, 0),"
    "  CALCULA_VALIDADE_SOBRE = COALESCE(CALCULA_VALIDADE_SOBRE, 'P'),"
    "  DESCRICAO_ETIQUETA = COALESCE(DESCRICAO_ETIQUETA, DESCRICAO)"
    " WHERE CODIGO_MATERIAL = ?1";

constexpr const char* kAddProductionDescriptions =
    "INSERT INTO \"NUVRA_VEN.PRODUTO_PCP\""
    " (ID_PRODUTO_PCP, SEQUENCIAL_PRODUTO, ID_IDIOMA, DESCRICAO, DESCRICAO_MINISTERIO)"
    " SELECT ORA_NEXTVAL('NUVRA_VEN.SQ_PRODUTO_PCP'), P.SEQUENCIAL_PRODUTO, ?2,"
    "        P.DESCRICAO, P.DESCRICAO_MINISTERIO"
    "   FROM \"NUVRA_VEN.PRODUTO\" P"
    "  WHERE P.CODIGO_MATERIAL = ?1"
    "    AND NOT EXISTS (SELECT 1 FROM \"NUVRA_VEN.PRODUTO_PCP\" PCP"
    "                     WHERE PCP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)"
    "  ORDER BY P.SEQUENCIAL_PRODUTO";

}  // namespace

engine::Value setarParametrosIniciais(engine::Session& session, const Args& args) {
    const std::optional<std::int64_t> material = integerArg(args, 0);
    if (!material) {
        raiseError(20001, "Informe o código do material.");
    }
    const Rows rows = session.runNative(
        "SELECT PRECO_VISTA, CUSTO_MERCADO FROM \"NUVRA_MAT.MATERIAL\" WHERE CODIGO_MATERIAL = ?1",
        {*material});
    if (rows.empty()) {
        raiseError(20001, "Material " + std::to_string(*material) + " não cadastrado.");
    }
    session.runNative(kFillProductColumns, {*material, rows[0][0], rows[0][1]});
    session.runNative(kAddProductionDescriptions, {*material, kDefaultLanguage});
    return {};
}

}  // namespace nuvra::server
