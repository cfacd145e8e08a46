// Loading and swapping the translators. Qt announces a new translator with
// posted LanguageChange events (to the application, which passes them to
// every top-level window); they are delivered before setLanguage returns so
// that every open window shows the new language at once.
#include "language_switcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

namespace nuvra::ui {

LanguageSwitcher& LanguageSwitcher::instance() {
    static LanguageSwitcher switcher;
    return switcher;
}

QString LanguageSwitcher::suffix(int language) {
    switch (language) {
        case text::kSpanish:
            return QStringLiteral("es");
        case text::kEnglish:
            return QStringLiteral("en");
        default:
            return {};
    }
}

void LanguageSwitcher::addCatalog(const QString& baseName) {
    if (m_catalogs.contains(baseName)) {
        return;
    }
    m_catalogs << baseName;
    if (m_language != text::kPortuguese) {
        removeCatalogs();
        installCatalogs();
    }
}

void LanguageSwitcher::setLanguage(int language) {
    language = text::knownLanguage(language);
    if (language == m_language) {
        return;
    }
    removeCatalogs();
    m_language = language;
    installCatalogs();
    if (QCoreApplication::instance()) {
        // First the application's event, which posts one to every window, then those.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

void LanguageSwitcher::installCatalogs() {
    const QString ending = suffix(m_language);
    if (ending.isEmpty()) {
        return;
    }
    for (const QString& catalog : m_catalogs) {
        auto translator = std::make_unique<QTranslator>();
        const QString path = QStringLiteral(":/i18n/%1_%2.qm").arg(catalog, ending);
        if (!translator->load(path)) {
            qWarning("nuvra: translation catalog %s is missing", qPrintable(path));
            continue;
        }
        if (QCoreApplication::instance()) {
            QCoreApplication::installTranslator(translator.get());
        }
        m_installed.push_back(std::move(translator));
    }
}

void LanguageSwitcher::removeCatalogs() {
    for (auto& translator : m_installed) {
        if (QCoreApplication::instance()) {
            QCoreApplication::removeTranslator(translator.get());
        }
    }
    m_installed.clear();
}

}  // namespace nuvra::ui
