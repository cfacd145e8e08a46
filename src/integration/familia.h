// Publication of material families to the integration API's resource
// "Familia": the document holds the family's code and name. Created just
// before a publication and released right after it.
#pragma once

#include <string>

#include "data/query.h"
#include "host/installation_settings.h"

namespace nuvra::integration {

class TFamilia {
public:
    explicit TFamilia(host::InstallationSettings settings = host::loadInstallationSettings());

    // Publishes the family with that code; arguments and result as
    // TProdutos::Post_Produto.
    std::string Post_Familia(const std::string& Aid_Familia, const std::string& AOperacao,
                             const std::string& AJsonRetorno);

    // The family record, on the shared connection. (A data member may not
    // carry its class's name, hence the suffix.)
    data::Query TFamiliaQuery;

private:
    host::InstallationSettings m_settings;
};

}  // namespace nuvra::integration
