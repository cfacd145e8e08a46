// The listings' factories.
#include "listagem_wiring.h"

#include <memory>

#include "list_services.h"
#include "tf_listagem.h"
#include "tf_listagem5.h"

namespace nuvra::framework {

void registerListagens() {
    ListServices& services = ListServices::instance();
    services.createListing = [](QWidget* owner) -> std::unique_ptr<Listagem> {
        return std::make_unique<TF_Listagem>(owner);
    };
    services.createListing5 = [](QWidget* owner) -> std::unique_ptr<Listagem> {
        return std::make_unique<TF_Listagem5>(owner);
    };
}

}  // namespace nuvra::framework
