// The error window's factory and its installation as exception handler.
#include "error_wiring.h"

#include <QApplication>
#include <memory>

#include "errors/f_erro.h"

namespace nuvra::errors {

void registerF_Erro() {
    host::LibraryApplication::registerFactory(
        "F_Erro", []() -> std::unique_ptr<host::SharedObject> {
            if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
                return nullptr;
            }
            return std::make_unique<TF_Erro>();
        });
}

bool installTranslate(host::LibraryApplication& application) {
    auto* erro = dynamic_cast<TF_Erro*>(application.sharedObject("F_Erro"));
    if (!erro) {
        return false;
    }
    application.ExceptionHandler = [erro](const std::exception& error) {
        erro->Translate(nullptr, error);
    };
    return true;
}

}  // namespace nuvra::errors
