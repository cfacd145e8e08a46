// Reading the INI translation file: "[Language]" sections of "key=value".
#include "grid_localizer.h"

#include <filesystem>
#include <fstream>

#include "text/strings.h"

namespace nuvra::host {

namespace {}  // namespace

bool GridLocalizer::LoadFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return false;
    }
    m_sections.clear();
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = text::trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') {
            continue;
        }
        if (t.front() == '[' && t.back() == ']') {
            m_sections.push_back({t.substr(1, t.size() - 2), {}});
            continue;
        }
        const auto eq = t.find('=');
        if (eq != std::string::npos && !m_sections.empty()) {
            m_sections.back().second[text::trim(t.substr(0, eq))] = text::trim(t.substr(eq + 1));
        }
    }
    return true;
}

void GridLocalizer::SetLanguage(int index) {
    const int last = static_cast<int>(m_sections.size()) - 1;
    m_language = index < 0 ? 0 : (index > last ? (last < 0 ? 0 : last) : index);
}

const std::string& GridLocalizer::LanguageName() const {
    static const std::string none;
    return m_sections.empty() ? none : m_sections[static_cast<std::size_t>(m_language)].first;
}

std::optional<std::string> GridLocalizer::Translate(const std::string& key) const {
    if (!m_active || m_sections.empty()) {
        return std::nullopt;
    }
    const auto& texts = m_sections[static_cast<std::size_t>(m_language)].second;
    auto it = texts.find(key);
    if (it == texts.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace nuvra::host
