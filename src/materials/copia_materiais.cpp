// The copy's unit of work: the inserts of copiar_materiais_statements run in
// their order on the shared connection, each with the new keys bound.
#include "copia_materiais.h"

#include <stdexcept>

#include "copiar_materiais_statements.h"
#include "data/database.h"
#include "db/shared_routines.h"

namespace nuvra::materials {

namespace {

void vincula(data::Query& q, const char* nome, std::int64_t valor) {
    // Only the parameters the statement names: the lists share one set of names.
    if (q.Params().FindParam(nome)) {
        q.ParamByName(nome).SetAsInteger(valor);
    }
}

}  // namespace

CopiaFeita gravaCopia(const PedidoCopia& pedido) {
    CopiaFeita feita;
    feita.novoCodigo = pedido.novoCodigo;
    bool primeira = true;
    for (const CopiaTabela& tabela : copiaMaterial()) {
        auto q = db::newQuery(tabela.sql);
        vincula(*q, "NOVO_CODIGO", pedido.novoCodigo);
        vincula(*q, "CODIGO_ORIGEM", pedido.materialOrigem);
        const std::int64_t linhas = q->ExecSQL();
        if (primeira && linhas != 1) {
            throw std::runtime_error("Material de origem não encontrado.");
        }
        primeira = false;
    }
    if (!pedido.produtoOrigem) {
        return feita;
    }
    feita.novoProduto = static_cast<std::int64_t>(db::ProximoSequencial("NUVRA_VEN.SQ_PRODUTO"));
    for (const CopiaTabela& tabela : copiaProduto()) {
        auto q = db::newQuery(tabela.sql);
        vincula(*q, "NOVO_SEQUENCIAL_PRODUTO", *feita.novoProduto);
        vincula(*q, "NOVO_CODIGO", pedido.novoCodigo);
        vincula(*q, "SEQUENCIAL_PRODUTO_ORIGEM", *pedido.produtoOrigem);
        q->ExecSQL();
    }
    return feita;
}

CopiaFeita copiaMaterial(const PedidoCopia& pedido,
                         const std::function<void(const CopiaFeita&)>& publica) {
    data::Database* banco = data::Database::Find("Data_Base");
    if (!banco) {
        throw std::runtime_error("Data Base Não Conectado");
    }
    CopiaFeita feita;
    banco->RunInTransaction([&] {
        feita = gravaCopia(pedido);
        if (publica) {
            publica(feita);
        }
    });
    return feita;
}

}  // namespace nuvra::materials
