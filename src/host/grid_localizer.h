// The grid's own texts in the plant's language, from the translation file
// "traducaodevexpress.ini" beside the host's executable. The file holds one
// section per language; the module selects the second one (number 1,
// counted from 0, clamped to the languages present).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nuvra::host {

class GridLocalizer {
public:
    // Loads the file when it exists; a missing file is not an error.
    bool LoadFromFile(const std::string& path);
    void SetLanguage(int index);
    void SetActive(bool active) { m_active = active; }
    bool Active() const { return m_active; }
    std::size_t LanguageCount() const { return m_sections.size(); }
    const std::string& LanguageName() const;

    // The translation of a grid text's key, when active and known.
    std::optional<std::string> Translate(const std::string& key) const;

private:
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> m_sections;
    int m_language = 0;
    bool m_active = false;
};

// The folder of the running program's executable.
std::string executableFolder();

}  // namespace nuvra::host
