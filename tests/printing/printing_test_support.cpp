// Helpers of the invoice-print tests.
#include "printing_test_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "text/utf8.h"

namespace nuvra::printing::test {

nuvra::test::ServerInstallation& demoPlant() {
    static nuvra::test::ServerInstallation plant(kDemoMaterials);
    return plant;
}

SharedConnection::SharedConnection(const nuvra::test::ServerInstallation& plant)
    : SharedConnection(std::unique_ptr<engine::Connection>(plant.connect())) {}

SharedConnection::SharedConnection(std::unique_ptr<engine::Connection> connection)
    : m_connection(std::move(connection)),
      m_database(std::make_unique<data::Database>("Data_Base")) {
    m_database->SetHandle(m_connection.get());
}

SharedConnection::~SharedConnection() {
    m_database.reset();
}

std::string SharedConnection::usoInternoOn(engine::Connection& reader, double key) {
    const auto rows = reader.query(
        "SELECT NVL(USO_INTERNO, '-') FROM NUVRA_MAT.NOTA_ENTRADA WHERE "
        "SEQUENCIAL_NOTA_ENTRADA = :k",
        engine::Params{{"k", key}});
    return rows.empty() ? std::string("<sem nota>") : rows[0][0].asText();
}

std::string SharedConnection::usoInterno(double key, const nuvra::test::ServerInstallation& plant) {
    return usoInternoOn(*plant.connect(), key);
}

HostScreen::HostScreen(engine::Connection& host, double key, const ScreenChoices& choices)
    : record(host, key), handOver(record, host, choices.property), lent(handOver.table()) {
    if (choices.client) {
        record.setShownValue("CODIGO_CLIENTE", *choices.client);
    }
    if (choices.carrier) {
        record.setShownValue("SEQUENCIAL_TRANSPORTADORA", *choices.carrier);
    }
}

HostPrinter::HostPrinter()
    : component(std::make_shared<print::PrintDriver>()),
      exported(component),
      lent(exported.table()) {
    component.OpcoesPreview().Preview = true;
    component.setPreviewHandler([this](const print::PrintJob& job) { previews.push_back(job); });
    component.setErrorHandler(
        [this](const print::PrintMessage& message) { messages.push_back(message.text); });
}

namespace {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::vector<std::string> cells(std::string_view line) {
    std::vector<std::string> out;
    for (std::size_t offset = 0; offset < line.size();) {
        const text::Utf8Char c = text::decodeUtf8At(line, offset);
        out.emplace_back(c.bytes);
        offset += c.bytes.size();
    }
    return out;
}

}  // namespace

std::vector<std::string> gridDifferences(std::string_view expected, std::string_view printed,
                                         std::size_t limit) {
    std::vector<std::string> differences;
    const auto expectedPages = split(expected, '\f');
    const auto printedPages = split(printed, '\f');
    if (expectedPages.size() != printedPages.size()) {
        differences.push_back("expected " + std::to_string(expectedPages.size()) +
                              " pages, printed " + std::to_string(printedPages.size()));
    }
    for (std::size_t p = 0; p < std::min(expectedPages.size(), printedPages.size()); ++p) {
        const auto expectedLines = split(expectedPages[p], '\n');
        const auto printedLines = split(printedPages[p], '\n');
        const std::size_t lines = std::max(expectedLines.size(), printedLines.size());
        for (std::size_t l = 0; l < lines; ++l) {
            const auto e = cells(l < expectedLines.size() ? expectedLines[l] : "");
            const auto g = cells(l < printedLines.size() ? printedLines[l] : "");
            for (std::size_t c = 0; c < std::max(e.size(), g.size()); ++c) {
                const std::string ec = c < e.size() ? e[c] : " ";
                const std::string gc = c < g.size() ? g[c] : " ";
                if (ec == gc) {
                    continue;
                }
                if (differences.size() == limit) {
                    differences.push_back("...");
                    return differences;
                }
                differences.push_back("page " + std::to_string(p + 1) + ", line " +
                                      std::to_string(l + 1) + ", column " + std::to_string(c + 1) +
                                      ": expected '" + ec + "', printed '" + gc + "'");
            }
        }
    }
    return differences;
}

VariableCells parseVariableCells(const std::string& text) {
    VariableCells range;
    char slash1 = 0;
    char slash2 = 0;
    char dash = 0;
    std::istringstream in(text);
    if (!(in >> range.page >> slash1 >> range.line >> slash2 >> range.first >> dash >>
          range.last) ||
        slash1 != '/' || slash2 != '/' || dash != '-' || range.page < 1 || range.line < 1 ||
        range.first < 1 || range.last < range.first || !(in >> std::ws).eof()) {
        throw std::invalid_argument("not a cell range PAGE/LINE/FIRST-LAST: " + text);
    }
    return range;
}

namespace {

// The page, line and cells a range lies on, with the grid split around them.
struct SplitGrid {
    std::vector<std::string> pages;
    std::vector<std::string> lines;      // of the range's page
    std::vector<std::string> lineCells;  // of the range's line
};

SplitGrid splitAt(std::string_view grid, const VariableCells& range) {
    SplitGrid split_;
    split_.pages = split(grid, '\f');
    if (static_cast<std::size_t>(range.page) > split_.pages.size()) {
        split_.pages.resize(static_cast<std::size_t>(range.page));
    }
    split_.lines = split(split_.pages[static_cast<std::size_t>(range.page - 1)], '\n');
    if (static_cast<std::size_t>(range.line) > split_.lines.size()) {
        split_.lines.resize(static_cast<std::size_t>(range.line));
    }
    split_.lineCells = cells(split_.lines[static_cast<std::size_t>(range.line - 1)]);
    if (static_cast<std::size_t>(range.last) > split_.lineCells.size()) {
        split_.lineCells.resize(static_cast<std::size_t>(range.last), " ");
    }
    return split_;
}

std::string join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

}  // namespace

std::string cellsAt(std::string_view grid, const VariableCells& range) {
    const SplitGrid split_ = splitAt(grid, range);
    std::string out;
    for (int c = range.first; c <= range.last; ++c) {
        out += split_.lineCells[static_cast<std::size_t>(c - 1)];
    }
    return out;
}

std::string withCellsFilled(std::string_view grid, const VariableCells& range, char fill) {
    SplitGrid split_ = splitAt(grid, range);
    for (int c = range.first; c <= range.last; ++c) {
        split_.lineCells[static_cast<std::size_t>(c - 1)] = std::string(1, fill);
    }
    std::string line;
    for (const std::string& cell : split_.lineCells) {
        line += cell;
    }
    split_.lines[static_cast<std::size_t>(range.line - 1)] = line;
    split_.pages[static_cast<std::size_t>(range.page - 1)] = join(split_.lines, '\n');
    return join(split_.pages, '\f');
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

Placed placedOn(const print::Page& page) {
    Placed placed;
    for (const print::PlacedText& text : page.texts) {
        placed[{text.line, text.column}] = text.text;
    }
    return placed;
}

std::string placedAt(const print::Page& page, int line, int column) {
    std::string found;
    for (const print::PlacedText& text : page.texts) {
        if (text.line == line && text.column == column) {
            found = text.text;
        }
    }
    return found;
}

std::optional<long long> cents(const std::string& text, const std::string& prefix) {
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    std::string digits;
    for (char c : text.substr(prefix.size())) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c != '.' && c != ',' && c != ' ') {
            return std::nullopt;
        }
    }
    return digits.empty() ? std::nullopt : std::optional<long long>(std::stoll(digits));
}

bool stars(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '*'; });
}

}  // namespace nuvra::printing::test
