// Tests of the print component's job states and messages, the grid limits of placing, the
// combining of styles with the default pitch, the printer dialog and how Fechar ends a job
// (preview, print to a port file, empty last pages).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "print/print_component.h"
#include "print/text_grid.h"
#include "print_test_support.h"

namespace nuvra::print {
namespace {

using test::ComponentUnderTest;

const std::string kErro01 = "Erro #01 - (ABRIR) Relatório já foi aberto...";
const std::string kErro02 = "Erro #02 - (FECHAR) Relatório não foi aberto...";
const std::string kErro04 = "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...";
const std::string kErro05 = "Erro #05 - (SETUP) Relatório não foi aberto...";
const std::string kErro06 = "Erro #06 - (IMP/IMPF) Relatório não foi aberto...";
const std::string kErro08 = "Erro #08 - (ABORTAR) Relatório não foi aberto...";

struct StateCase {
    std::string name;
    std::function<void(PrintComponent&)> steps;
    std::vector<std::string> expectedMessages;
    JobState expectedState;
};

TEST(PrintComponentTest, JobStatesGiveTheirMessages) {
    const auto cancelDialog = [](PrintComponent& c) {
        c.setPrinterDialog([](const PrinterChoice&) { return std::optional<PrinterChoice>(); });
    };
    const std::vector<StateCase> cases{
        {"every operation on a closed component",
         [](PrintComponent& c) {
             c.Imp(1, 1, "a");
             c.ImpF(1, 1, "a", style::Bold);
             c.NovaPagina();
             c.Setup();
             c.Abortar();
             c.Fechar();
         },
         {kErro06, kErro06, kErro04, kErro05, kErro08, kErro02},
         JobState::Closed},
        {"second open", [](PrintComponent& c) { c.Abrir(), c.Abrir(); }, {kErro01}, JobState::Open},
        {"open, close, close",
         [](PrintComponent& c) { c.Abrir(), c.Fechar(), c.Fechar(); },
         {kErro02},
         JobState::Closed},
        {"abandoned job refuses placing and closes silently, twice",
         [](PrintComponent& c) {
             c.Abrir();
             c.Abortar();
             c.Imp(1, 1, "a");
             c.NovaPagina();
             c.Abortar();
             c.Fechar();
             c.Fechar();
         },
         {kErro06, kErro04, kErro08},
         JobState::Abandoned},
        {"cancelled printer dialog abandons the job",
         [&](PrintComponent& c) {
             cancelDialog(c);
             c.Abrir();
             c.Setup();
             c.Imp(1, 1, "a");
             c.Setup();
             c.Fechar();
         },
         {kErro06, kErro05},
         JobState::Abandoned},
        {"open clears the abandoned mark",
         [](PrintComponent& c) { c.Abrir(), c.Abortar(), c.Abrir(), c.Imp(1, 1, "a"); },
         {},
         JobState::Open},
    };
    for (const StateCase& c : cases) {
        ComponentUnderTest t;
        c.steps(t.component);
        EXPECT_EQ(t.messages, c.expectedMessages) << c.name;
        EXPECT_EQ(t.component.jobState(), c.expectedState) << c.name;
    }
}

TEST(PrintComponentTest, MessagesGoToHandlerThenErrorBoxElseAreThrown) {
    PrintComponent bare(std::make_shared<PrintDriver>());
    try {
        bare.Fechar();
        FAIL() << "Fechar on a closed component went unreported";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.code(), PrintErrorCode::CloseNotOpen);
        EXPECT_EQ(std::string(e.what()), kErro02);
    }

    PrintComponent boxed(std::make_shared<PrintDriver>());
    std::vector<std::string> shown;
    boxed.setErrorBox([&](const std::string& text) { shown.push_back(text); });
    EXPECT_NO_THROW(boxed.NovaPagina());
    EXPECT_EQ(shown, std::vector<std::string>{kErro04});

    // The handler takes precedence over the box.
    std::vector<PrintMessage> handled;
    boxed.setErrorHandler([&](const PrintMessage& m) { handled.push_back(m); });
    boxed.Abortar();
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].code, PrintErrorCode::AbortNotOpen);
    EXPECT_EQ(handled[0].text, kErro08);
    EXPECT_EQ(shown.size(), 1u);
}

TEST(PrintComponentTest, JobStateBelongsToTheDriverNotTheComponent) {
    const auto driver = std::make_shared<PrintDriver>();
    PrintComponent first(driver);
    PrintComponent second(driver);
    std::vector<std::string> messages;
    second.setErrorHandler([&](const PrintMessage& m) { messages.push_back(m.text); });
    first.Abrir();
    second.Abrir();
    EXPECT_EQ(messages, std::vector<std::string>{kErro01});
    second.Abortar();
    EXPECT_EQ(first.jobState(), JobState::Abandoned);
}

TEST(PrintComponentTest, PlacingOutsideTheGridIsDroppedWithErro09) {
    ComponentUnderTest t;
    t.component.setTamanhoQteColunas(160);
    t.component.setTamanhoQteLinhas(66);
    t.component.Abrir();
    struct Position {
        int line;
        int column;
        bool accepted;
    };
    const std::vector<Position> positions{
        {1, 1, true},  {999, 160, true}, {67, 1, true},   {1000, 1, false},
        {0, 5, false}, {1, 0, false},    {1, 161, false}, {-3, -4, false},
    };
    std::vector<std::string> expected;
    for (const Position& p : positions) {
        t.component.Imp(p.line, p.column, "x");
        if (!p.accepted) {
            expected.push_back("Erro #09 - (POSIÇÃO INVÁLIDA) Linha " + std::to_string(p.line) +
                               ", Coluna " + std::to_string(p.column));
        }
    }
    EXPECT_EQ(t.messages, expected);
    const std::vector<PlacedText>& placed = t.component.currentJob().pages.at(0).texts;
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[1].line, 999);
    EXPECT_EQ(placed[1].column, 160);
    // The job goes on after a refused position.
    EXPECT_EQ(t.component.jobState(), JobState::Open);
}

TEST(PrintComponentTest, OutOfGridTextDoesNotStopAPrintWithoutHandler) {
    PrintComponent bare(std::make_shared<PrintDriver>());
    bare.setTamanhoQteColunas(80);
    bare.Abrir();
    EXPECT_NO_THROW(bare.Imp(10, 133, "beyond the form"));
    bare.Imp(10, 1, "inside");
    ASSERT_EQ(bare.currentJob().pages[0].texts.size(), 1u);
    EXPECT_EQ(bare.currentJob().pages[0].texts[0].text, "inside");
}

struct StyleCase {
    int defaultPitchCode;
    unsigned bits;
    TextStyle expected;
};

TEST(PrintComponentTest, StylesCombineWithTheDefaultPitch) {
    const std::vector<StyleCase> cases{
        {4, 0, {Pitch::Cpi20, false, false, false, false}},
        {4, style::Expanded, {Pitch::Cpi20, false, false, false, true}},
        {4, style::Pitch12, {Pitch::Cpi12, false, false, false, false}},
        {4, style::Bold | style::Underline, {Pitch::Cpi20, true, false, true, false}},
        {1, style::Pitch17 | style::Italic, {Pitch::Cpi17, false, true, false, false}},
        {0, 0, {Pitch::Cpi10, false, false, false, true}},
        {0, style::Bold, {Pitch::Cpi10, true, false, false, true}},
        {0, style::Pitch20, {Pitch::Cpi20, false, false, false, false}},
        {2, style::Pitch15, {Pitch::Cpi15, false, false, false, false}},
        {3, style::Normal | style::Expanded, {Pitch::Cpi10, false, false, false, true}},
        {5, style::Pitch12 | style::Pitch20, {Pitch::Cpi12, false, false, false, false}},
    };
    for (const StyleCase& c : cases) {
        ComponentUnderTest t;
        t.component.setFonteTamanhoPadrao(c.defaultPitchCode);
        t.component.Abrir();
        t.component.ImpF(1, 1, "x", c.bits);
        const PlacedText& placed = t.component.currentJob().pages[0].texts.at(0);
        EXPECT_EQ(placed.style, c.expected) << "code " << c.defaultPitchCode << " bits " << c.bits;
        EXPECT_EQ(placed.styleBits, c.bits);
    }
    // Letter widths: 5 cpi is 10 cpi doubled; condensed pica is 120/7 cpi.
    EXPECT_DOUBLE_EQ(resolveStyle(0, 0).characterWidthInches(), 0.2);
    EXPECT_DOUBLE_EQ(resolveStyle(style::Pitch17, 1).characterWidthInches(), 7.0 / 120.0);
    EXPECT_DOUBLE_EQ(resolveStyle(style::Expanded, 4).characterWidthInches(), 0.1);
}

TEST(PrintComponentTest, SettingsAreCheckedAndTheGridIsFixedAtOpen) {
    PrintComponent c(std::make_shared<PrintDriver>());
    EXPECT_THROW(c.setFonteTamanhoPadrao(6), std::invalid_argument);
    EXPECT_THROW(c.setFonteTamanhoPadrao(-1), std::invalid_argument);
    EXPECT_THROW(c.setTamanhoQteLPP(2), std::invalid_argument);
    EXPECT_THROW(c.setTamanhoQteColunas(0), std::invalid_argument);
    EXPECT_THROW(c.setTamanhoQteLinhas(1000), std::invalid_argument);
    c.setTamanhoQteColunas(80);
    c.setTamanhoQteLinhas(68);
    c.setTamanhoQteLPP(1);
    c.setFonteTamanhoPadrao(3);
    c.Abrir();
    c.setTamanhoQteColunas(40);
    c.setFonteTamanhoPadrao(1);
    const PageGrid& grid = c.currentJob().grid;
    EXPECT_EQ(grid.columns, 80);
    EXPECT_EQ(grid.lines, 68);
    EXPECT_EQ(grid.lineSpacingCode, 1);
    EXPECT_EQ(grid.defaultPitchCode, 3);
    c.Imp(1, 70, "still inside the grid of the open job");
    EXPECT_EQ(c.currentJob().pages[0].texts.size(), 1u);
    EXPECT_EQ(c.TamanhoQteColunas(), 40);
}

TEST(PrintComponentTest, FecharPreviewsWithoutEmptyLastPagesAndKeepsEmptyMiddlePages) {
    ComponentUnderTest t;
    std::vector<PrintJob> previewed;
    t.component.setPreviewHandler([&](const PrintJob& job) { previewed.push_back(job); });
    t.component.OpcoesPreview().Preview = true;
    t.component.Abrir();
    t.component.Imp(1, 1, "one");
    t.component.NovaPagina();
    t.component.NovaPagina();
    t.component.Imp(2, 1, "three");
    t.component.NovaPagina();
    t.component.NovaPagina();
    t.component.Fechar();
    ASSERT_EQ(previewed.size(), 1u);
    ASSERT_EQ(previewed[0].pages.size(), 3u);
    EXPECT_TRUE(previewed[0].pages[1].empty());
    EXPECT_EQ(previewed[0].pages[2].texts.at(0).text, "three");
    EXPECT_EQ(t.component.jobState(), JobState::Closed);
    EXPECT_TRUE(t.messages.empty());

    // A job with no text shows nothing at all.
    t.component.Abrir();
    t.component.NovaPagina();
    t.component.Fechar();
    EXPECT_EQ(previewed.size(), 1u);
}

TEST(PrintComponentTest, PreviewWithoutAPreviewWindowFailsFechar) {
    ComponentUnderTest t;
    t.component.OpcoesPreview().Preview = true;
    t.component.Abrir();
    t.component.Imp(1, 1, "x");
    try {
        t.component.Fechar();
        ADD_FAILURE() << "a job nobody saw counted as previewed";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.code(), PrintErrorCode::OutputFailed);
        EXPECT_NE(std::string(e.what()).find("preview"), std::string::npos);
    }
    EXPECT_TRUE(t.messages.empty());
    EXPECT_EQ(t.component.jobState(), JobState::Closed);
}

TEST(PrintComponentTest, PrinterDialogChoicesDecideHowFecharPrints) {
    test::ScratchFolder scratch;
    ComponentUnderTest t;
    t.component.setUsaGerenciadorImpr(false);
    PrinterSetup setup;
    setup.printFile = scratch.file("never-written.prn").string();
    t.component.setPrinterSetup(setup);
    std::vector<PrinterChoice> shown;
    const std::string port = scratch.file("lpt1.prn").string();
    t.component.setPrinterDialog([&](const PrinterChoice& current) {
        shown.push_back(current);
        PrinterChoice choice = current;
        choice.setup.printFile = port;
        choice.setup.copies = 2;
        choice.setup.firstPage = 2;
        return std::optional<PrinterChoice>(choice);
    });
    t.component.Abrir();
    t.component.Imp(1, 1, "first page");
    t.component.NovaPagina();
    t.component.Imp(1, 1, "second page");
    t.component.Setup();
    t.component.Fechar();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].setup.printFile, setup.printFile);
    EXPECT_FALSE(shown[0].preview);
    EXPECT_FALSE(std::filesystem::exists(setup.printFile));
    const std::string printed = test::readFile(port);
    const std::string once = renderEscP(selectPages(*t.component.lastJob(), 2, 0), {});
    EXPECT_EQ(printed, once + once);
    EXPECT_EQ(printed.find("first page"), std::string::npos);
    EXPECT_TRUE(t.messages.empty());
}

}  // namespace
}  // namespace nuvra::print
