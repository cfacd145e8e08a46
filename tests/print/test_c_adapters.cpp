// Tests of the print component across the plug-in's C boundary: the host's table reaches its
// component for every operation and setting, errors come back as codes with their message
// through the raw table and as exceptions through the module's class, and a table the
// module cannot use is refused when lent.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "nuvra/print_component.h"
#include "print/lent_print_component.h"
#include "print/print_component.h"
#include "print/print_component_export.h"

namespace nuvra::print {
namespace {

TEST(PrintComponentBoundaryTest, OperationsAndSettingsReachTheHostComponent) {
    PrintComponent host(std::make_shared<PrintDriver>());
    std::vector<PrintJob> previewed;
    host.setPreviewHandler([&](const PrintJob& job) { previewed.push_back(job); });
    PrintComponentExport exported(host);
    LentPrintComponent lent(exported.table());

    lent.setFonteTamanhoPadrao(4);
    lent.setTamanhoQteColunas(160);
    lent.setTamanhoQteLinhas(100);
    lent.setTamanhoQteLPP(1);
    lent.setUsaGerenciadorImpr(false);
    lent.setPreview(true);
    lent.setTag(1);
    EXPECT_EQ(host.FonteTamanhoPadrao(), 4);
    EXPECT_EQ(host.TamanhoQteColunas(), 160);
    EXPECT_EQ(host.TamanhoQteLinhas(), 100);
    EXPECT_EQ(host.TamanhoQteLPP(), 1);
    EXPECT_FALSE(host.UsaGerenciadorImpr());
    EXPECT_TRUE(host.OpcoesPreview().Preview);
    EXPECT_EQ(host.Tag(), 1);
    host.setTag(7);
    host.setTamanhoQteColunas(150);
    EXPECT_EQ(lent.Tag(), 7);
    EXPECT_EQ(lent.TamanhoQteColunas(), 150);
    EXPECT_TRUE(lent.Preview());
    EXPECT_FALSE(lent.UsaGerenciadorImpr());
    EXPECT_EQ(lent.TamanhoQteLinhas(), 100);
    EXPECT_EQ(lent.TamanhoQteLPP(), 1);
    EXPECT_EQ(lent.FonteTamanhoPadrao(), 4);

    lent.Abrir();
    lent.ImpF(1, 127, "000042", style::Expanded);
    lent.Imp(15, 12, "Frigorífico São José");
    lent.NovaPagina();
    lent.Imp(2, 1, "segunda");
    lent.Setup();
    lent.Fechar();
    ASSERT_EQ(previewed.size(), 1u);
    ASSERT_EQ(previewed[0].pages.size(), 2u);
    const PlacedText& number = previewed[0].pages[0].texts.at(0);
    EXPECT_EQ(number.text, "000042");
    EXPECT_EQ(number.styleBits, style::Expanded);
    EXPECT_EQ(previewed[0].pages[0].texts.at(1).text, "Frigorífico São José");
    EXPECT_EQ(previewed[0].grid.columns, 150);

    lent.Abrir();
    lent.Abortar();
    EXPECT_EQ(host.jobState(), JobState::Abandoned);
}

TEST(PrintComponentBoundaryTest, ErrorsCrossAsCodesAndComeBackAsExceptions) {
    PrintComponent host(std::make_shared<PrintDriver>());
    PrintComponentExport exported(host);
    const nuvra_print_component* table = exported.table();

    EXPECT_EQ(table->Imp(table->context, 1, 1, "x"), NUVRA_PRINT_ERR_PLACE_NOT_OPEN);
    EXPECT_STREQ(table->LastError(table->context),
                 "Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
    EXPECT_EQ(table->SetTamanhoQteLPP(table->context, 3), NUVRA_PRINT_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(table->Imp(table->context, 1, 1, nullptr), NUVRA_PRINT_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(table->Abrir(table->context), NUVRA_PRINT_OK);
    EXPECT_STREQ(table->LastError(table->context), "");
    EXPECT_EQ(table->Abrir(table->context), NUVRA_PRINT_ERR_ALREADY_OPEN);
    EXPECT_EQ(table->Abortar(table->context), NUVRA_PRINT_OK);

    LentPrintComponent lent(table);
    try {
        lent.NovaPagina();
        FAIL() << "NOVA PÁGINA on an abandoned job went unreported";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.code(), PrintErrorCode::NewPageNotOpen);
        EXPECT_STREQ(e.what(), "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...");
    }
    EXPECT_THROW(lent.setFonteTamanhoPadrao(9), std::invalid_argument);
    EXPECT_EQ(host.FonteTamanhoPadrao(), 1);

    // A host with an error handler takes the messages itself; the call then succeeds.
    std::vector<std::string> handled;
    host.setErrorHandler([&](const PrintMessage& m) { handled.push_back(m.text); });
    EXPECT_NO_THROW(lent.Fechar());
    EXPECT_NO_THROW(lent.Fechar());  // abandoned: silent
    lent.Abrir();
    lent.Fechar();
    lent.Fechar();
    EXPECT_EQ(handled, std::vector<std::string>{"Erro #02 - (FECHAR) Relatório não foi aberto..."});
}

TEST(PrintComponentBoundaryTest, UnusableTablesAreRefused) {
    PrintComponent host(std::make_shared<PrintDriver>());
    PrintComponentExport exported(host);
    EXPECT_THROW(LentPrintComponent(nullptr), std::invalid_argument);

    nuvra_print_component newer = *exported.table();
    newer.abi_version = NUVRA_PRINT_ABI_VERSION + 1;
    EXPECT_THROW(LentPrintComponent{&newer}, std::invalid_argument);

    nuvra_print_component shorter = *exported.table();
    shorter.struct_size = sizeof(nuvra_print_component) - sizeof(void*);
    EXPECT_THROW(LentPrintComponent{&shorter}, std::invalid_argument);

    nuvra_print_component incomplete = *exported.table();
    incomplete.Setup = nullptr;
    EXPECT_THROW(LentPrintComponent{&incomplete}, std::invalid_argument);
}

}  // namespace
}  // namespace nuvra::print
