// Publication of materials (and of sales products) to the integration API's
// resource "Produtos": the document holds the record's code, name, kind,
// unit, warehouse, family and group. Created just before a publication and
// released right after it.
#pragma once

#include <string>

#include "data/query.h"
#include "host/installation_settings.h"

namespace nuvra::integration {

class TProdutos {
public:
    explicit TProdutos(host::InstallationSettings settings = host::loadInstallationSettings());

    // Publishes the material with that code; AOperacao is the register's
    // letter ("I" new, "U" changed), AJsonRetorno "N" for the peer's verdict.
    // Result "OK", or the error text.
    std::string Post_Produto(const std::string& AId_Produto, const std::string& AOperacao,
                             const std::string& AJsonRetorno);
    // Publishes the sales product with that sequential number, keyed by its
    // product code.
    std::string Post_Produto_Novo(const std::string& ASequencial_Produto,
                                  const std::string& AOperacao, const std::string& AJsonRetorno);

    // The records, on the shared connection: one material, one sales product.
    data::Query TProduto;
    data::Query TCadastroProduto;

private:
    host::InstallationSettings m_settings;
};

}  // namespace nuvra::integration
