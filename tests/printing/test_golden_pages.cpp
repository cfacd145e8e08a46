// Golden pages of the invoice layouts: each folder under golden/ is one case, with `input`
// (the layout and the invoice key of the demo plant) and `expected.txt` (the page as a text
// grid). The invoice is printed through the host's component as lent to the module, and the
// page is compared with the expected one cell by cell, so a value one column off is named by
// its line and column. A case whose page shows the server's current time names those cells
// in `input` (`variable=PAGE/LINE/FIRST-LAST`, ranges separated by commas): the printed text
// there must be a time between the server's clock before and after the print, and the
// expected page holds '#' in them. The forms that read the host's invoice screen are lent the
// invoice's record as the host lends it, with the screen's choices from `input`
// (`client=ID`, `carrier=ID`, `property=ID`). Each case prints on a plant of its own, so that what
// one case issues or marks cannot change the page of another. NUVRA_UPDATE_GOLDEN=1 writes the
// printed page as the expected one, for a new case; the result must then be checked against the
// form before it is kept. A case may span several pages. Every case prints on both engines from
// the same expected page: the server plant is the embedded one copied row for row, so whatever
// differs on the server is the module's or the engine's fault, never the page's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "print/text_grid.h"
#include "printing/layout_belquim.h"
#include "printing/layout_dastrel.h"
#include "printing/layout_forvane.h"
#include "printing/layout_gelmit.h"
#include "printing/layout_harvilo.h"
#include "printing/layout_jostreva.h"
#include "printing/layout_kelbrano.h"
#include "printing/layout_lumarck.h"
#include "printing/layout_lumarck_continuo.h"
#include "printing/layout_lumarck_nordeli.h"
#include "printing/layout_lumarck_ostreni.h"
#include "printing/layout_lumarck_pelvari.h"
#include "printing/layout_lumarck_quedril.h"
#include "printing/layout_rambeco.h"
#include "printing/layout_sivolta_tremuna.h"
#include "printing/layout_tarquel.h"
#include "printing/layout_vantrel.h"
#include "printing/layout_wolbera.h"
#include "printing_test_support.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"

namespace nuvra::printing::test {
namespace {

using LayoutEntry = std::function<void(print::LentPrintComponent&, double, const PrintMessages&,
                                       const LentInvoiceScreen*)>;

template <typename Print>
LayoutEntry plain(Print print) {
    return [print](print::LentPrintComponent& component, double key, const PrintMessages& messages,
                   const LentInvoiceScreen*) { print(component, key, messages); };
}

template <typename Print>
LayoutEntry onScreen(Print print) {
    return [print](print::LentPrintComponent& component, double key, const PrintMessages& messages,
                   const LentInvoiceScreen* screen) { print(*screen, component, key, messages); };
}

const std::map<std::string, LayoutEntry>& layouts() {
    static const std::map<std::string, LayoutEntry> entries = {
        {"Gelmit", plain(ImprimeNotaEntradaGelmit)},
        {"Jostreva", plain(ImprimeNotaEntradaJostreva)},
        {"Tarquel", plain(ImprimeNotaEntradaTarquel)},
        {"Wolbera", plain(ImpressaoNotaEntradaWolbera)},
        {"Dastrel", plain(ImprimeNotaEntradaDastrel)},
        {"KelbranoCP", plain(ImprimeNotaEntradaKelbranoCP)},
        {"Lumarck", plain(ImprimeNotaEntradaLumarck)},
        {"LumarckQuedril", plain(ImprimeNotaEntradaLumarckQuedril)},
        {"LumarckOstreni", plain(ImprimeNotaEntradaLumarckOstreni)},
        {"Harvilo", onScreen(ImprimeNotaEntradaHarvilo)},
        {"Forvane", onScreen(ImprimeNotaEntradaForvane)},
        {"Rambeco", onScreen(ImprimeNotaEntradaRambeco)},
        {"RambecoNovo", onScreen(ImprimeNotaEntradaRambecoNovo)},
        {"Belquim", onScreen(ImprimeNotaEntradaBelquim)},
        {"LumarckContinuo", plain(ImprimeNotaEntradaLumarckContinuo)},
        {"LumarckPelvari", plain(ImprimeNotaEntradaLumarckPelvari)},
        {"LumarckNordeli", plain(ImprimeNotaEntradaLumarckNordeli)},
        {"SivoltaTremuna", plain(ImpressaoNotaEntradaSivoltaTremuna)},
        {"Vantrel", plain(ImprimeNotaEntradaVantrel)},
    };
    return entries;
}

std::optional<std::int64_t> optionalKey(const std::map<std::string, std::string>& input,
                                        const char* name) {
    const auto found = input.find(name);
    if (found == input.end() || found->second.empty()) {
        return std::nullopt;
    }
    return std::stoll(found->second);
}

struct GoldenCase {
    std::string name;
    std::filesystem::path folder;
};

void PrintTo(const GoldenCase& golden, std::ostream* os) {
    *os << golden.name;
}

std::vector<GoldenCase> goldenCases() {
    std::vector<GoldenCase> cases;
    for (const auto& entry : std::filesystem::directory_iterator(NUVRA_PRINTING_GOLDEN_DIR)) {
        if (entry.is_directory()) {
            cases.push_back({entry.path().filename().string(), entry.path()});
        }
    }
    std::sort(cases.begin(), cases.end(),
              [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
    return cases;
}

std::map<std::string, std::string> readInput(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (!line.empty() && line[0] != '#' && eq != std::string::npos) {
            values[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return values;
}

std::vector<VariableCells> variableCells(const std::string& list) {
    std::vector<VariableCells> ranges;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        ranges.push_back(parseVariableCells(item));
    }
    return ranges;
}

std::string serverTime(SharedConnection& connection) {
    return connection.host()
        .query("SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS') FROM DUAL")
        .at(0)
        .at(0)
        .asText();
}

bool isClockTime(const std::string& text) {
    return text.size() == 8 && text[2] == ':' && text[5] == ':' &&
           std::all_of(
               text.begin(), text.end(),
               [](char c) { return c == ':' || std::isdigit(static_cast<unsigned char>(c)); }) &&
           text.substr(0, 2) < "24" && text.substr(3, 2) < "60" && text.substr(6, 2) < "60";
}

// Whether `time` lies between `before` and `after` on the clock, also across midnight.
bool isBetween(const std::string& time, const std::string& before, const std::string& after) {
    return before <= after ? before <= time && time <= after : before <= time || time <= after;
}

using nuvra::test::PlantEngine;

class GoldenPage : public ::testing::TestWithParam<std::tuple<PlantEngine, GoldenCase>> {};

TEST_P(GoldenPage, PrintsCellForCellAsTheForm) {
    const auto& [engine, golden] = GetParam();
    if (engine == PlantEngine::Server) {
        NUVRA_REQUIRE_SERVER(cluster);
    }
    auto input = readInput(golden.folder / "input");
    ASSERT_TRUE(layouts().contains(input["layout"])) << "unknown layout " << input["layout"];
    ASSERT_FALSE(input["invoice"].empty()) << "no invoice key in " << golden.folder;

    const std::vector<VariableCells> variable = variableCells(input["variable"]);

    const nuvra::test::TestPlant plant(engine, kDemoMaterials);
    SharedConnection connection(plant);
    HostPrinter printer;
    const double key = std::stod(input["invoice"]);
    HostScreen screen(connection.host(), key,
                      ScreenChoices{optionalKey(input, "client"), optionalKey(input, "carrier"),
                                    optionalKey(input, "property")});
    const std::string before = serverTime(connection);
    layouts().at(input["layout"])(printer.lent, key, PrintMessages{}, &screen.lent);
    const std::string after = serverTime(connection);
    ASSERT_EQ(printer.previews.size(), 1u);
    EXPECT_TRUE(printer.messages.empty()) << printer.messages.front();
    std::string page = print::renderTextGrid(printer.previews[0]);
    for (const VariableCells& range : variable) {
        const std::string time = cellsAt(page, range);
        EXPECT_TRUE(isClockTime(time) && isBetween(time, before, after))
            << golden.name << ": '" << time << "' at line " << range.line
            << " is not the server's time between " << before << " and " << after;
        page = withCellsFilled(page, range, '#');
    }

    const std::filesystem::path expectedFile = golden.folder / "expected.txt";
    if (const char* update = std::getenv("NUVRA_UPDATE_GOLDEN");
        update && *update == '1' && engine == PlantEngine::Embedded) {
        std::ofstream(expectedFile, std::ios::binary) << page;
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    const std::vector<std::string> differences = gridDifferences(readFile(expectedFile), page);
    for (const std::string& difference : differences) {
        ADD_FAILURE() << golden.name << ": " << difference;
    }
    EXPECT_EQ(SharedConnection::usoInterno(key, plant), "I");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GoldenPage,
    ::testing::Combine(::testing::Values(PlantEngine::Embedded, PlantEngine::Server),
                       ::testing::ValuesIn(goldenCases())),
    [](const ::testing::TestParamInfo<std::tuple<PlantEngine, GoldenCase>>& param) {
        std::string name = std::get<1>(param.param).name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return nuvra::test::plantEngineName(std::get<0>(param.param)) + "_" + name;
    });

TEST(GoldenPageComparison, NamesTheCellThatDiffers) {
    EXPECT_TRUE(gridDifferences("ab\ncd\n", "ab\ncd\n").empty());
    EXPECT_EQ(gridDifferences("ab\ncd\n", "ab\nce\n"),
              std::vector<std::string>{"page 1, line 2, column 2: expected 'd', printed 'e'"});
    // A text one column to the right differs in both cells it moved between.
    EXPECT_EQ(gridDifferences("  São\n", "   São\n").size(), 4u);
    EXPECT_EQ(gridDifferences("ã\n", "a\n"),
              std::vector<std::string>{"page 1, line 1, column 1: expected 'ã', printed 'a'"});
    EXPECT_EQ(gridDifferences("a\n", "a\n\fb\n").front(), "expected 1 pages, printed 2");
    EXPECT_EQ(gridDifferences("a\n", "a\n\n   x\n"),
              std::vector<std::string>{"page 1, line 3, column 4: expected ' ', printed 'x'"});
}

TEST(GoldenPageComparison, VariableCellsAreReadAndFilledWhereTheyStand) {
    const std::string grid = "ab\n  São 12:00:01\n";
    const VariableCells time = parseVariableCells("1/2/7-14");
    EXPECT_EQ(cellsAt(grid, time), "12:00:01");
    EXPECT_EQ(withCellsFilled(grid, time, '#'), "ab\n  São ########\n");
    // Cells past the printed text are blanks, filled as any other.
    EXPECT_EQ(cellsAt("a\n", parseVariableCells("1/2/2-3")), "  ");
    EXPECT_EQ(withCellsFilled("a\n", parseVariableCells("1/2/2-3"), '#'), "a\n ##");
    EXPECT_EQ(withCellsFilled("a\n\fb\n", parseVariableCells("2/1/2-2"), '#'), "a\n\fb#\n");
    for (const char* wrong : {"15/123-130", "1/15/130-123", "1/0/1-2", "1/15/123-130x", ""}) {
        EXPECT_THROW(parseVariableCells(wrong), std::invalid_argument) << wrong;
    }
    EXPECT_TRUE(isClockTime("23:59:59"));
    for (const char* wrong : {"24:00:00", "12:60:00", "12:00", "12:00:0a", "########"}) {
        EXPECT_FALSE(isClockTime(wrong)) << wrong;
    }
    EXPECT_TRUE(isBetween("12:00:01", "12:00:00", "12:00:02"));
    EXPECT_FALSE(isBetween("12:00:03", "12:00:00", "12:00:02"));
    EXPECT_TRUE(isBetween("00:00:00", "23:59:59", "00:00:01"));
    EXPECT_FALSE(isBetween("12:00:00", "23:59:59", "00:00:01"));
}

}  // namespace
}  // namespace nuvra::printing::test
