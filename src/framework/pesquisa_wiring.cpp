// The search dialogs' factories and the search routine. The routine finds
// the dialog at each call, so that it follows LibExit and a new start-up.
#include "pesquisa_wiring.h"

#include <QApplication>
#include <memory>
#include <stdexcept>

#include "host/library_application.h"
#include "pesquisa_services.h"
#include "tf_pesquisa_global.h"
#include "tf_pesquisa_global2.h"
#include "tf_pesquisa_global5.h"
#include "tf_pesquisa_global5_report.h"

namespace nuvra::framework {

namespace {

template <class Dialogo>
void registra(const char* nome) {
    host::LibraryApplication::registerFactory(nome, []() -> std::unique_ptr<host::SharedObject> {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            return nullptr;
        }
        return std::make_unique<Dialogo>();
    });
}

TF_PesquisaGlobal5* dialogo5() {
    if (!host::LibraryApplication::exists()) {
        return nullptr;
    }
    return dynamic_cast<TF_PesquisaGlobal5*>(
        host::LibraryApplication::instance().sharedObject("F_PesquisaGlobal5"));
}

}  // namespace

void registerPesquisaGlobal() {
    registra<TF_PesquisaGlobal>("F_PesquisaGlobal");
    registra<TF_PesquisaGlobal2>("F_PesquisaGlobal2");
    registra<TF_PesquisaGlobal5>("F_PesquisaGlobal5");
    registra<TF_PesquisaGlobal5Report>("F_PesquisaGlobal5Report");
    PesquisaServices::instance().PesquisaGlobal5 = [](const PedidoPesquisa5& pedido) {
        TF_PesquisaGlobal5* dialogo = dialogo5();
        if (!dialogo) {
            throw std::runtime_error("A pesquisa não está disponível");
        }
        // An order column is named by the caller's statement; a numbered
        // one is not supported by the request and is left out.
        return dialogo->Open(
            pedido.SQL, pedido.ResultField, pedido.DefaultField, pedido.DefaultOperator,
            pedido.WordSearch ? pgStyle::pgWordSearch : pgStyle::pgSingle, std::string());
    };
}

}  // namespace nuvra::framework
