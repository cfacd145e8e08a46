// The Qt side of the module's language: Portuguese is the source text;
// Spanish and English come from the translation catalogs compiled into the
// libraries (":/i18n/<catalog>_es.qm", "_en.qm"). Switching installs the
// catalogs of the new language and has every open window retranslate at
// once, before the call returns.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

#include "text/language.h"

namespace nuvra::ui {

class LanguageSwitcher {
public:
    static LanguageSwitcher& instance();

    // A catalog name ("nuvra_ui"); the active language is loaded for it at once.
    void addCatalog(const QString& baseName);
    // A language of text/language.h; anything else is Portuguese.
    void setLanguage(int language);
    int language() const { return m_language; }

    // The suffix of a language's catalogs ("es", "en"), empty for Portuguese.
    static QString suffix(int language);

private:
    LanguageSwitcher() = default;
    void installCatalogs();
    void removeCatalogs();

    int m_language = text::kPortuguese;
    QStringList m_catalogs;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

}  // namespace nuvra::ui
