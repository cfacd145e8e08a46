// Adding a catalog the switcher already has changes nothing, so every window
// may register it when it is made.
#include "errors_catalog.h"

#include <QString>

#include "ui/language_switcher.h"

namespace nuvra::errors {

void registerErrorsCatalog() {
    ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_errors"));
}

}  // namespace nuvra::errors
