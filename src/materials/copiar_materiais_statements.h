// The statements of the copy of a material (or service, or sales product):
// the origin's description, the origin search, the new code proposal within
// a code range, the checks before a copy, and one insert per copied table,
// each selecting the origin's rows with the new keys bound or drawn from the
// table's sequence row by row.
#pragma once

#include <string>
#include <vector>

namespace nuvra::materials {

// Q_DescricaoMaterial: "Código", DESCRICAO and "Unidade" of :CODIGO_MATERIAL
// among materials or services of :TIPO_MATERIAL ("M", "S") and sales products
// (:TIPO_MATERIAL "P").
std::vector<std::string> descricaoMaterialStatement();

// The origin search of the kind's letter ('M', 'S' or 'P').
std::string pesquisaOrigemStatement(char letra);

// The next code within the configured material ('M') or service ('S')
// range: CODIGO_MATERIAL, null when the range holds no material yet.
std::vector<std::string> proximoCodigoFaixaStatement(char letra);
// The four range bounds of the configuration.
std::vector<std::string> faixasStatement();

// EXISTE (0 or 1): :CODIGO is a material's code, or a sales product's code
// (which the copy of a product takes as well).
std::vector<std::string> codigoUsadoStatement();
// QUANTIDADE: materials with the code :CODIGO plus materials whose product
// has the code :CODIGO (whatever their kind).
std::vector<std::string> origemValidaStatement();
// CODIGO_MATERIAL and SEQUENCIAL_PRODUTO of the sales product :CODIGO_PRODUTO.
std::vector<std::string> produtoPorCodigoStatement();
// SEQUENCIAL_PRODUTO of the first sales product of :CODIGO_MATERIAL.
std::vector<std::string> produtoDoMaterialStatement();
// ID_LAYOUT_EXP and ATIVO of the label layout of the product :CODIGO_PRODUTO's material.
std::vector<std::string> layoutProdutoStatement();

// One insert of the copy: the rows of the origin selected into the table.
struct CopiaTabela {
    std::string tabela;
    std::vector<std::string> sql;
};
// The material and the rows that belong to it, in the order they are
// written: parameters :NOVO_CODIGO and :CODIGO_ORIGEM.
const std::vector<CopiaTabela>& copiaMaterial();
// The sales product and its child tables, in the order they are written:
// parameters :NOVO_SEQUENCIAL_PRODUTO, :NOVO_CODIGO (product only) and
// :SEQUENCIAL_PRODUTO_ORIGEM.
const std::vector<CopiaTabela>& copiaProduto();

}  // namespace nuvra::materials
