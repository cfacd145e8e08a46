// Switching the active language and telling the listeners.
#include "language_dispatcher.h"

#include <cstdlib>
#include <string>

namespace nuvra::host {

void LanguageDispatcher::SetActiveLanguage(int language) {
    language = text::knownLanguage(language);
    if (language == m_active) {
        return;
    }
    m_active = language;
    for (auto& [id, listener] : std::map<int, std::function<void(int)>>(m_listeners)) {
        listener(language);
    }
}

int LanguageDispatcher::addListener(std::function<void(int)> listener) {
    m_listeners[m_nextId] = std::move(listener);
    return m_nextId++;
}

void LanguageDispatcher::removeListener(int id) {
    m_listeners.erase(id);
}

int languageFromParameter(const std::string& text) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') {
        return text::kPortuguese;
    }
    return static_cast<int>(v);
}

}  // namespace nuvra::host
