// The material and sales product documents.
#include "produtos.h"

#include <stdexcept>

#include "conexao.h"
#include "dataset_json.h"
#include "publication.h"

namespace nuvra::integration {

namespace {

const char* const kNaoEncontrado = "Produto não foi encontrado, Verifique.";

}  // namespace

TProdutos::TProdutos(host::InstallationSettings settings)
    : TProduto("TProduto"), TCadastroProduto("TCadastroProduto"), m_settings(std::move(settings)) {
    TProduto.DatabaseName = kSharedDatabase;
    // The aliases are the member names of the document, in its order.
    TProduto.SetSQL({"SELECT codigo_material \"codigo_produto\", nome \"nome\",",
                     "       tipo_material \"tipo\",",
                     "       codigo_unidade_medida \"codigo_unidade_medida\",",
                     "       codigo_almoxarifado \"codigo_almoxarifado\",",
                     "       codigo_familia \"codigo_familia\", codigo_grupo \"codigo_grupo\"",
                     "FROM NUVRA_MAT.MATERIAL", "WHERE codigo_material = :codigo_material"});
    TCadastroProduto.DatabaseName = kSharedDatabase;
    TCadastroProduto.SetSQL(
        {"SELECT codigo_produto \"codigo_produto\", descricao \"nome\",", "       'P' \"tipo\",",
         "       codigo_unidade_medida \"codigo_unidade_medida\",",
         "       codigo_almoxarifado \"codigo_almoxarifado\",",
         "       codigo_familia \"codigo_familia\", codigo_grupo \"codigo_grupo\"",
         "FROM NUVRA_VEN.PRODUTO", "WHERE sequencial_produto = :sequencial_produto"});
}

std::string TProdutos::Post_Produto(const std::string& AId_Produto, const std::string& AOperacao,
                                    const std::string& AJsonRetorno) {
    return publishRecord(m_settings, "Produtos", AOperacao, AJsonRetorno, [&] {
        TProduto.Close();
        TProduto.ParamByName("codigo_material").SetAsFloat(keyNumber(AId_Produto));
        TProduto.Open();
        if (TProduto.IsEmpty()) {
            throw std::runtime_error(kNaoEncontrado);
        }
        return RecordToPublish{AId_Produto, currentRecordToJson(TProduto)};
    });
}

std::string TProdutos::Post_Produto_Novo(const std::string& ASequencial_Produto,
                                         const std::string& AOperacao,
                                         const std::string& AJsonRetorno) {
    return publishRecord(m_settings, "Produtos", AOperacao, AJsonRetorno, [&] {
        TCadastroProduto.Close();
        TCadastroProduto.ParamByName("sequencial_produto")
            .SetAsFloat(keyNumber(ASequencial_Produto));
        TCadastroProduto.Open();
        if (TCadastroProduto.IsEmpty()) {
            throw std::runtime_error(kNaoEncontrado);
        }
        // Keyed by the product code as read; a code with letters cannot be
        // the document's number and fails the publication before sending.
        return RecordToPublish{TCadastroProduto.FieldByName("codigo_produto").AsString(),
                               currentRecordToJson(TCadastroProduto)};
    });
}

}  // namespace nuvra::integration
