// The module's language dispatcher: which of the three languages (1
// Portuguese, 2 Spanish, 3 English) is active, and who follows it. Every
// translated window listens and switches when the language changes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "text/language.h"

namespace nuvra::host {

class LanguageDispatcher {
public:
    int ActiveLanguage() const { return m_active; }
    // Languages other than those of text/language.h fall back to Portuguese.
    void SetActiveLanguage(int language);

    int addListener(std::function<void(int)> listener);
    void removeListener(int id);

private:
    int m_active = text::kPortuguese;
    std::map<int, std::function<void(int)>> m_listeners;
    int m_nextId = 1;
};

// "LANGUAGE" of the hand-over: an integer, 1 when empty or not a number.
int languageFromParameter(const std::string& text);

}  // namespace nuvra::host
