// Golden pages of the invoice layouts: each folder under golden/ is one case, with `input`
// (the layout and the invoice key of the demo plant) and `expected.txt` (the page as a text
// grid). The invoice is printed through the host's component as lent to the module, and the
// page is compared with the expected one cell by cell, so a value one column off is named by
// its line and column. NUVRA_UPDATE_GOLDEN=1 writes the printed page as the expected one, for
// a new case; the result must then be checked against the form before it is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "print/text_grid.h"
#include "printing/layout_dastrel.h"
#include "printing/layout_gelmit.h"
#include "printing/layout_jostreva.h"
#include "printing/layout_kelbrano.h"
#include "printing/layout_tarquel.h"
#include "printing/layout_wolbera.h"
#include "printing_test_support.h"

namespace nuvra::printing::test {
namespace {

using LayoutEntry = std::function<void(print::LentPrintComponent&, double, const PrintMessages&)>;

const std::map<std::string, LayoutEntry>& layouts() {
    static const std::map<std::string, LayoutEntry> entries = {
        {"Gelmit", ImprimeNotaEntradaGelmit},   {"Jostreva", ImprimeNotaEntradaJostreva},
        {"Tarquel", ImprimeNotaEntradaTarquel}, {"Wolbera", ImpressaoNotaEntradaWolbera},
        {"Dastrel", ImprimeNotaEntradaDastrel}, {"KelbranoCP", ImprimeNotaEntradaKelbranoCP},
    };
    return entries;
}

struct GoldenCase {
    std::string name;
    std::filesystem::path folder;
};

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

class GoldenPage : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPage, PrintsCellForCellAsTheForm) {
    const GoldenCase& golden = GetParam();
    auto input = readInput(golden.folder / "input");
    ASSERT_TRUE(layouts().contains(input["layout"])) << "unknown layout " << input["layout"];
    ASSERT_FALSE(input["invoice"].empty()) << "no invoice key in " << golden.folder;

    SharedConnection connection;
    HostPrinter printer;
    layouts().at(input["layout"])(printer.lent, std::stod(input["invoice"]), PrintMessages{});
    ASSERT_EQ(printer.previews.size(), 1u);
    EXPECT_TRUE(printer.messages.empty()) << printer.messages.front();
    const std::string page = print::renderTextGrid(printer.previews[0]);

    const std::filesystem::path expectedFile = golden.folder / "expected.txt";
    if (const char* update = std::getenv("NUVRA_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(expectedFile, std::ios::binary) << page;
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    const std::vector<std::string> differences = gridDifferences(readFile(expectedFile), page);
    for (const std::string& difference : differences) {
        ADD_FAILURE() << golden.name << ": " << difference;
    }
    EXPECT_EQ(SharedConnection::usoInterno(std::stod(input["invoice"])), "I");
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoldenPage, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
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

}  // namespace
}  // namespace nuvra::printing::test
