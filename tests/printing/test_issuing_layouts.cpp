// The forms that issue the invoice (Rambeco, RambecoNovo, Belquim), beyond their golden pages:
// the tables whole; the numbering (the company's next number on the invoice, its stock
// movements, the sequence row and the screen's record) and two issues in a row; an issued
// invoice printed again; a failure inside the numbering block and a lock not obtained in time,
// each leaving nothing numbered and the screen's change cancelled; the pages of 20, 21, 37 and
// 200 items; an observation that never stands over an item; a property without district, city
// or state; a number of more than six digits; Belquim's printer dialog at every print; and two
// processes issuing at once. The numbering and its lock run on both engines: on the server the
// workstations are separate sessions of one database, as at a plant.
//
// Demo invoices to a client of company 1, never issued: 2 (1 item), 7 (11), 12 (12), 17 (13),
// 22 (14), 27 (20), 32 (21), 37 (25), 42 (26), 47 (37), 52 (200). Company 1's last number is
// 1022. Every test that issues works on a plant of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include "continuous_fixture.h"
#include "data/query.h"
#include "engine/open_connection.h"
#include "print/text_grid.h"
#include "printing/field_text.h"
#include "printing/issuing_print.h"
#include "printing/layout_belquim.h"
#include "printing/layout_rambeco.h"
#include "printing_test_plant.h"
#include "printing_test_support.h"
#include "support/test_plant.h"
#include "text/number_mask.h"
#include "text/strings.h"
#include "text/text_routines.h"
#include "text/utf8.h"

namespace nuvra::printing::test {
namespace {

using IssuingFn = void (*)(const LentInvoiceScreen&, print::LentPrintComponent&, double,
                           const PrintMessages&);

// The material codes of the item lines of a job, page by page, in the order placed.
std::vector<std::vector<std::string>> itemCodes(const print::PrintJob& job, int codeColumn) {
    std::vector<std::vector<std::string>> pages;
    for (const print::Page& page : job.pages) {
        std::vector<std::pair<int, std::string>> lines;
        for (const print::PlacedText& text : page.texts) {
            if (text.column == codeColumn && text.line > 18 && text.line < 41) {
                lines.emplace_back(text.line, text.text);
            }
        }
        std::sort(lines.begin(), lines.end());
        std::vector<std::string> codes;
        for (auto& [line, code] : lines) {
            codes.push_back(std::move(code));
        }
        pages.push_back(std::move(codes));
    }
    return pages;
}

class IssuingPrint : public OnEachEngine {
protected:
    void SetUp() override {
        OnEachEngine::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        m_plant = std::make_unique<nuvra::test::TestPlant>(GetParam(), kDemoMaterials);
        m_shared = std::make_unique<SharedConnection>(*m_plant);
    }

    engine::Value scalar(const std::string& sql, const engine::Params& params = {}) {
        const auto rows = m_shared->host().query(sql, params);
        return rows.empty() ? engine::Value() : rows.at(0).at(0);
    }
    std::int64_t lastNumber(int company = 1) {
        return scalar(
                   "SELECT SEQUENCIA_NOTA FROM NUVRA_MAT.NOTA_SAIDA_SEQUENCIA WHERE "
                   "CODIGO_EMPRESA = :e",
                   engine::Params{{"e", company}})
            .asInteger();
    }
    engine::Value invoiceColumn(double key, const std::string& column) {
        return scalar(
            "SELECT " + column + " FROM NUVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :k",
            engine::Params{{"k", key}});
    }
    // The document numbers of the invoice's stock movements, each once.
    std::set<std::string> movementDocuments(double key) {
        std::set<std::string> documents;
        for (const auto& row : m_shared->host().query(
                 "SELECT NVL(TO_CHAR(DOCUMENTO), '-') FROM NUVRA_MAT.CONTA_CORRENTE_ESTOQUE "
                 "WHERE SEQUENCIAL_MATERIAL IN (SELECT SEQUENCIAL_MATERIAL FROM "
                 "NUVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :k)",
                 engine::Params{{"k", key}})) {
            documents.insert(row.at(0).asText());
        }
        return documents;
    }

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    std::unique_ptr<SharedConnection> m_shared;
    HostPrinter m_printer;
};

class IssuingLayoutTables : public OnEachEngine {};

TEST_P(IssuingLayoutTables, AreWholeAndReadOnlyColumnsTheirStatementsGive) {
    SharedConnection connection(demoPlant(GetParam()));
    for (const IssuingLayout* layout : {&layoutRambeco(), &layoutRambecoNovo(), &layoutBelquim()}) {
        EXPECT_EQ(issuingLayoutProblems(*layout), std::vector<std::string>{}) << layout->name;
        data::Query header;
        header.SetSQL(layout->headerSql);
        for (std::size_t i = 0; i < header.Params().Count(); ++i) {
            header.Params()[i].Clear();
        }
        header.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(7);
        header.ParamByName("CODIGO_CLIENTE").SetAsInteger(503);
        header.Open();
        ASSERT_FALSE(header.IsEmpty()) << layout->name;
        data::Query items;
        items.SetSQL(layout->itemSql);
        items.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(7);
        items.ParamByName("UF").SetAsString("SC");
        items.Open();
        EXPECT_EQ(items.RecordCount(), 11) << layout->name << ": one row per item";
        for (const auto& [fields, row] :
             {std::pair{layout->header, &header}, std::pair{layout->lastPage, &header},
              std::pair{layout->everyPage, &header}, std::pair{layout->items, &items}}) {
            for (const FieldPosition& field : fields) {
                if (field.format != FieldFormat::Constant) {
                    EXPECT_NE(row->FindField(field.source), nullptr)
                        << layout->name << ": " << field.source;
                }
                if (field.when != nullptr) {
                    EXPECT_NE(row->FindField(field.when->column), nullptr)
                        << layout->name << ": " << field.when->column;
                }
            }
        }
    }
    // A full page that would run into the totals is named.
    IssuingLayout broken = layoutRambeco();
    broken.pages.firstPageItems = 23;
    ASSERT_EQ(issuingLayoutProblems(broken).size(), 1u);
    EXPECT_NE(issuingLayoutProblems(broken)[0].find("totals"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Engines, IssuingLayoutTables, NUVRA_ON_BOTH_ENGINES);

TEST_P(IssuingPrint, IssuesTheNextNumberEverywhereAndTwoInARowAreConsecutive) {
    const std::int64_t before = lastNumber();
    HostScreen first(m_shared->host(), 32, ScreenChoices{std::nullopt, std::nullopt, 3});
    ImprimeNotaEntradaRambeco(first.lent, m_printer.lent, 32, {});
    ASSERT_EQ(m_printer.previews.size(), 1u);
    EXPECT_EQ(lastNumber(), before + 1);
    EXPECT_EQ(invoiceColumn(32, "NOTA_ENTRADA").asInteger(), before + 1);
    EXPECT_EQ(invoiceColumn(32, "USO_INTERNO").asText(), "I");
    EXPECT_EQ(invoiceColumn(32, "ID_PROPRIEDADE_RURAL").asInteger(), 3);
    EXPECT_EQ(movementDocuments(32), std::set<std::string>{std::to_string(before + 1)});
    // The screen's record holds the number, applied.
    EXPECT_EQ(first.record.value("NOTA_ENTRADA").asInteger(), before + 1);
    EXPECT_FALSE(first.record.editing());
    EXPECT_FALSE(first.record.pending());
    // The page shows it at the top and the foot.
    const print::Page& page = m_printer.previews[0].pages.at(0);
    EXPECT_EQ(placedAt(page, 3, 130), std::to_string(before + 1));
    EXPECT_EQ(placedAt(page, 64, 124), std::to_string(before + 1));

    HostScreen second(m_shared->host(), 7);
    ImprimeNotaEntradaBelquim(second.lent, m_printer.lent, 7, {});
    EXPECT_EQ(invoiceColumn(7, "NOTA_ENTRADA").asInteger(), before + 2);
    EXPECT_EQ(lastNumber(), before + 2);
    EXPECT_EQ(movementDocuments(7), std::set<std::string>{std::to_string(before + 2)});
}

TEST_P(IssuingPrint, AnIssuedInvoicePrintsAgainWithItsNumberAndLeavesTheSequenceAlone) {
    HostScreen screen(m_shared->host(), 2, ScreenChoices{std::nullopt, std::nullopt, 1});
    ImprimeNotaEntradaRambecoNovo(screen.lent, m_printer.lent, 2, {});
    const std::int64_t number = invoiceColumn(2, "NOTA_ENTRADA").asInteger();
    const std::int64_t sequence = lastNumber();

    HostScreen again(m_shared->host(), 2, ScreenChoices{std::nullopt, std::nullopt, 1});
    ImprimeNotaEntradaRambecoNovo(again.lent, m_printer.lent, 2, {});
    ASSERT_EQ(m_printer.previews.size(), 2u);
    EXPECT_EQ(lastNumber(), sequence);
    EXPECT_EQ(invoiceColumn(2, "NOTA_ENTRADA").asInteger(), number);
    EXPECT_FALSE(again.record.pending());
    EXPECT_EQ(print::renderTextGrid(m_printer.previews[0]),
              print::renderTextGrid(m_printer.previews[1]));
}

TEST_P(IssuingPrint, AnInvoiceWithoutClientIsNeitherIssuedNorPrinted) {
    // Invoice 1 is a producer's: the screen's record has no client to address it to.
    const std::int64_t sequence = lastNumber();
    HostScreen screen(m_shared->host(), 1, ScreenChoices{std::nullopt, std::nullopt, 1});
    try {
        ImprimeNotaEntradaRambeco(screen.lent, m_printer.lent, 1, {});
        ADD_FAILURE() << "printed without a client";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cliente"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("transportadora"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lastNumber(), sequence);
    EXPECT_TRUE(invoiceColumn(1, "USO_INTERNO").isNull());
    EXPECT_TRUE(m_printer.previews.empty());
    EXPECT_EQ(m_printer.component.jobState(), print::JobState::Abandoned);
}

TEST_P(IssuingPrint, AFailureInsideTheNumberingBlockNumbersNothingAndCancelsTheScreensChange) {
    // The block fails on its last statement, after the sequence and the invoice were written.
    IssuingLayout failing = layoutBelquim();
    std::replace(failing.numberingBlock.begin(), failing.numberingBlock.end(),
                 std::string("     SET DOCUMENTO = :documento"),
                 std::string("     SET DOCUMENTO_INEXISTENTE = :documento"));
    ASSERT_NE(failing.numberingBlock, layoutBelquim().numberingBlock);
    const std::int64_t sequence = lastNumber();
    const engine::Value number = invoiceColumn(12, "NOTA_ENTRADA");
    const std::set<std::string> documents = movementDocuments(12);

    HostScreen screen(m_shared->host(), 12);
    EXPECT_ANY_THROW(ImprimeNotaEntradaEmitida(failing, screen.lent, m_printer.lent, 12, {}));
    EXPECT_EQ(lastNumber(), sequence);
    EXPECT_EQ(invoiceColumn(12, "NOTA_ENTRADA"), number);
    EXPECT_TRUE(invoiceColumn(12, "USO_INTERNO").isNull());
    EXPECT_EQ(movementDocuments(12), documents);
    EXPECT_FALSE(m_shared->host().inTransaction());
    EXPECT_EQ(screen.record.value("NOTA_ENTRADA"), number);
    EXPECT_FALSE(screen.record.editing());
    EXPECT_FALSE(screen.record.pending());
    EXPECT_TRUE(m_printer.previews.empty());
    EXPECT_EQ(m_printer.component.jobState(), print::JobState::Abandoned);

    // The next print numbers it as if nothing had happened.
    ImprimeNotaEntradaBelquim(screen.lent, m_printer.lent, 12, {});
    EXPECT_EQ(invoiceColumn(12, "NOTA_ENTRADA").asInteger(), sequence + 1);
}

TEST_P(IssuingPrint, ALockNotObtainedInTimeFailsWithTheServersMessage) {
    auto holder = m_plant->connect();
    holder->startTransaction();
    holder->execute("BEGIN LOCK TABLE NUVRA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE; END;");

    // The screen's data set runs on a connection of its own with a short time-out.
    engine::ConnectOptions options = m_plant->connectOptions();
    options.lockTimeoutMs = 300;
    const auto screenConnection = engine::openConnection(options);
    if (GetParam() == PlantEngine::Server) {
        screenConnection->execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") +
                                  nuvra::test::TestPlant::kRolePassword);
    }
    HostScreen screen(*screenConnection, 17);
    const std::int64_t sequence = lastNumber();
    const engine::Value number = invoiceColumn(17, "NOTA_ENTRADA");
    try {
        ImprimeNotaEntradaBelquim(screen.lent, m_printer.lent, 17, {});
        ADD_FAILURE() << "numbered under another workstation's lock";
    } catch (const std::exception& e) {
        // The same text on both engines: the module's error translation reads it.
        EXPECT_NE(std::string(e.what()).find("ORA-00054: resource busy and acquire with NOWAIT "
                                             "specified or timeout expired"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(m_printer.previews.empty());
    EXPECT_FALSE(screen.record.pending());
    EXPECT_FALSE(screenConnection->inTransaction());
    holder->rollback();
    EXPECT_EQ(lastNumber(), sequence);
    EXPECT_EQ(invoiceColumn(17, "NOTA_ENTRADA"), number);
    EXPECT_TRUE(invoiceColumn(17, "USO_INTERNO").isNull());
    // Once the other workstation lets go, the invoice is issued with the next number.
    ImprimeNotaEntradaBelquim(screen.lent, m_printer.lent, 17, {});
    EXPECT_EQ(invoiceColumn(17, "NOTA_ENTRADA").asInteger(), sequence + 1);
    EXPECT_EQ(invoiceColumn(17, "USO_INTERNO").asText(), "I");
}

TEST_P(IssuingPrint, RambecoPagesCarryTheRunningTotalAsTheFormsCountSays) {
    struct Case {
        double invoice;
        bool withoutObservation;
        std::vector<std::size_t> itemsPerPage;
    };
    // 20 items without observation: one page (the count is 1); with its observation, whose
    // lines (36 to 38) the 18th to 20th items would stand on: 19 and 1. 21: 19 and 2; 37: 19,
    // 18 and a page of totals; 200: more breaks than the count of 10 allows, still 19, then 18
    // a page, and 1 on the twelfth.
    const Case cases[] = {
        {27, true, {20}},
        {27, false, {19, 1}},
        {32, false, {19, 2}},
        {47, false, {19, 18, 0}},
        {52, false, {19, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 1}},
    };
    for (const Case& c : cases) {
        const engine::Value observation = invoiceColumn(c.invoice, "OBSERVACOES_CORPO");
        if (c.withoutObservation) {
            m_shared->host().execute(
                "UPDATE NUVRA_MAT.NOTA_ENTRADA SET OBSERVACOES_CORPO = NULL WHERE "
                "SEQUENCIAL_NOTA_ENTRADA = :k",
                engine::Params{{"k", c.invoice}});
        }
        HostPrinter printer;
        HostScreen screen(m_shared->host(), c.invoice,
                          ScreenChoices{std::nullopt, std::nullopt, 1});
        ImprimeNotaEntradaRambeco(screen.lent, printer.lent, c.invoice, {});
        m_shared->host().execute(
            "UPDATE NUVRA_MAT.NOTA_ENTRADA SET OBSERVACOES_CORPO = :o WHERE "
            "SEQUENCIAL_NOTA_ENTRADA = :k",
            engine::Params{{"o", observation}, {"k", c.invoice}});
        ASSERT_EQ(printer.previews.size(), 1u) << c.invoice;
        const print::PrintJob& job = printer.previews[0];
        const auto pages = itemCodes(job, 24);
        std::vector<std::size_t> counts;
        std::vector<std::string> printed;
        for (const auto& codes : pages) {
            counts.push_back(codes.size());
            printed.insert(printed.end(), codes.begin(), codes.end());
        }
        EXPECT_EQ(counts, c.itemsPerPage) << c.invoice;
        // Every item once, in the order of the item query.
        std::vector<std::string> expected;
        for (const auto& row : m_shared->host().query(
                 "SELECT M.CODIGO_MATERIAL FROM NUVRA_MAT.ITEM_ENTRADA I, NUVRA_MAT.MATERIAL M "
                 "WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND I.SEQUENCIAL_NOTA_ENTRADA = :k "
                 "ORDER BY M.NOME, I.SEQUENCIAL_MATERIAL",
                 engine::Params{{"k", c.invoice}})) {
            expected.push_back(text::AlinhaDireita(row.at(0).asText(), 7));
        }
        EXPECT_EQ(printed, expected) << c.invoice;

        double running = 0;
        std::size_t item = 0;
        const auto totals = m_shared->host().query(
            "SELECT I.VALOR_TOTAL FROM NUVRA_MAT.ITEM_ENTRADA I, NUVRA_MAT.MATERIAL M WHERE "
            "M.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND I.SEQUENCIAL_NOTA_ENTRADA = :k "
            "ORDER BY M.NOME, I.SEQUENCIAL_MATERIAL",
            engine::Params{{"k", c.invoice}});
        for (std::size_t p = 0; p < job.pages.size(); ++p) {
            const print::Page& page = job.pages[p];
            const bool last = p + 1 == job.pages.size();
            // A later page opens with what the pages before carried, unless it has no item.
            if (p > 0 && !pages[p].empty()) {
                EXPECT_EQ(placedAt(page, 19, 32),
                          "DE TRANSPORTE .....  " + text::formatNumber("###,###,##0.00", running))
                    << c.invoice << " page " << p + 1;
            } else if (p > 0) {
                EXPECT_EQ(placedAt(page, 19, 32), "") << c.invoice << " page " << p + 1;
            }
            for (std::size_t i = 0; i < pages[p].size(); ++i) {
                running += totals.at(item++).at(0).asDouble();
            }
            if (!last) {
                EXPECT_EQ(placedAt(page, 38, 32),
                          "A TRANSPORTAR....    " + text::formatNumber("##,###,##0.00", running))
                    << c.invoice << " page " << p + 1;
                EXPECT_EQ(placedAt(page, 50, 64), "DIVERSAS") << c.invoice;
                EXPECT_EQ(placedAt(page, 41, 105), "") << c.invoice;
            } else {
                EXPECT_EQ(placedAt(page, 50, 64), "") << c.invoice;
                EXPECT_NE(placedAt(page, 43, 105), "") << c.invoice;
            }
            EXPECT_EQ(placedAt(page, 53, 78), "CODIGO DO POSTO FISCAL: 521-6") << c.invoice;
            // Nothing but the totals, carrier and foot below the item lines.
            for (const print::PlacedText& text : page.texts) {
                if (text.line > 38 && text.line < 41) {
                    ADD_FAILURE() << c.invoice << " page " << p + 1 << ": '" << text.text
                                  << "' at line " << text.line;
                }
            }
        }
        if (c.withoutObservation) {
            EXPECT_EQ(placedAt(job.pages[0], 19, 24), expected.front());
            EXPECT_EQ(placedAt(job.pages[0], 38, 24), expected.back());
        }
    }
}

TEST_P(IssuingPrint, APropertyWithoutDistrictCityOrStateLeavesThoseBoxesEmpty) {
    m_shared->host().execute(
        "INSERT INTO NUVRA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ENDERECO, "
        "CEP, INSCRICAO_PRODUTOR) VALUES (99, 'SITIO SEM CIDADE', 'ESTRADA GERAL', '89800000', "
        "'PR12345678')");
    HostScreen screen(m_shared->host(), 2, ScreenChoices{std::nullopt, std::nullopt, 99});
    ImprimeNotaEntradaRambeco(screen.lent, m_printer.lent, 2, {});
    ASSERT_EQ(m_printer.previews.size(), 1u);
    const print::Page& page = m_printer.previews[0].pages.at(0);
    EXPECT_EQ(placedAt(page, 13, 24), "ESTRADA GERAL");
    EXPECT_EQ(placedAt(page, 13, 81), "");
    EXPECT_EQ(placedAt(page, 15, 24), "");
    EXPECT_EQ(placedAt(page, 15, 92), "");
    EXPECT_EQ(placedAt(page, 13, 109), "89800000");
    // Without a state registration the producer's prints, and the client's number stands in
    // for the property's missing CNPJ.
    EXPECT_EQ(placedAt(page, 15, 102), "PR12345678");
    EXPECT_EQ(placedAt(page, 11, 101),
              scalar("SELECT C.CGC FROM NUVRA_FIN.CLIENTE C, NUVRA_MAT.NOTA_ENTRADA N WHERE "
                     "C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND N.SEQUENCIAL_NOTA_ENTRADA = 2")
                  .asText());
    EXPECT_EQ(invoiceColumn(2, "ID_PROPRIEDADE_RURAL").asInteger(), 99);
}

TEST_P(IssuingPrint, ANumberOfMoreThanSixDigitsPrintsItsLastSix) {
    m_shared->host().execute(
        "UPDATE NUVRA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1234567 WHERE "
        "CODIGO_EMPRESA = 1");
    HostScreen screen(m_shared->host(), 22, ScreenChoices{std::nullopt, std::nullopt, 2});
    ImprimeNotaEntradaRambeco(screen.lent, m_printer.lent, 22, {});
    ASSERT_EQ(m_printer.previews.size(), 1u);
    EXPECT_EQ(invoiceColumn(22, "NOTA_ENTRADA").asInteger(), 1234568);
    const print::Page& page = m_printer.previews[0].pages.at(0);
    EXPECT_EQ(placedAt(page, 3, 130), "234568");
    EXPECT_EQ(placedAt(page, 64, 124), "234568");
}

TEST_P(IssuingPrint, BelquimShowsThePrinterDialogAtEveryPrintAndACancelledOneStillIssues) {
    int dialogs = 0;
    bool cancel = false;
    m_printer.component.setPrinterDialog(
        [&](const print::PrinterChoice& current) -> std::optional<print::PrinterChoice> {
            ++dialogs;
            if (cancel) {
                return std::nullopt;
            }
            return current;
        });
    HostScreen screen(m_shared->host(), 37);
    ImprimeNotaEntradaBelquim(screen.lent, m_printer.lent, 37, {});
    ImprimeNotaEntradaBelquim(screen.lent, m_printer.lent, 37, {});
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(m_printer.previews.size(), 2u);
    EXPECT_EQ(m_printer.component.Tag(), 0);

    cancel = true;
    const std::int64_t sequence = lastNumber();
    HostScreen other(m_shared->host(), 42);
    ImprimeNotaEntradaBelquim(other.lent, m_printer.lent, 42, {});
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(m_printer.previews.size(), 2u);
    EXPECT_EQ(invoiceColumn(42, "NOTA_ENTRADA").asInteger(), sequence + 1);
    EXPECT_EQ(invoiceColumn(42, "USO_INTERNO").asText(), "I");
    ASSERT_FALSE(m_printer.messages.empty());
    EXPECT_EQ(m_printer.messages.front(), "Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
}

TEST_P(IssuingPrint, BelquimKeepsEveryItemAboveTheTotals) {
    // 26 items and the one-line observation: 14 on the first page, 12 and the observation on
    // the second; 200 items: 14, then 13 a page, and the last page's rest with the observation.
    for (const double key : {42.0, 52.0}) {
        HostPrinter printer;
        HostScreen screen(m_shared->host(), key);
        ImprimeNotaEntradaBelquim(screen.lent, printer.lent, key, {});
        ASSERT_EQ(printer.previews.size(), 1u) << key;
        const print::PrintJob& job = printer.previews[0];
        std::size_t items = 0;
        for (std::size_t p = 0; p < job.pages.size(); ++p) {
            std::size_t onPage = 0;
            for (const print::PlacedText& text : job.pages[p].texts) {
                if (text.column == 7 && text.line >= 22) {
                    ++onPage;
                    EXPECT_LT(text.line, 42) << key << " page " << p + 1;
                }
            }
            if (p + 1 < job.pages.size()) {
                EXPECT_EQ(onPage, p == 0 ? 14u : 13u) << key << " page " << p + 1;
                EXPECT_EQ(placedAt(job.pages[p], 42, 8), "******") << key;
            }
            items += onPage;
        }
        EXPECT_EQ(static_cast<std::int64_t>(items),
                  scalar("SELECT COUNT(*) FROM NUVRA_MAT.ITEM_ENTRADA WHERE "
                         "SEQUENCIAL_NOTA_ENTRADA = :k",
                         engine::Params{{"k", key}})
                      .asInteger())
            << key;
        EXPECT_EQ(placedAt(job.pages.back(), 42, 8).find('*'), std::string::npos) << key;
    }
}

// Cells [first, last] of a placed text on its line.
std::pair<int, int> cellsOf(const print::PlacedText& text) {
    return {text.column, text.column + static_cast<int>(text::utf8Length(text.text)) - 1};
}

// Every item of the invoice once, in the order of the item query, each on a line that nothing
// but its own fields writes into, and the observation and totals on the last page only.
void expectItemsClearOfTheObservation(const IssuingLayout& layout, const print::PrintJob& job,
                                      double key, const std::string& context) {
    data::Query items;
    items.SetSQL(layout.itemSql);
    items.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(key);
    items.ParamByName("UF").Clear();
    items.Open();
    // The texts each item's fields place, the code first.
    std::vector<std::vector<std::pair<int, std::string>>> own;
    for (items.First(); !items.Eof(); items.Next()) {
        auto& texts = own.emplace_back();
        for (const FieldPosition& field : layout.items) {
            if (std::string t = fieldText(field, items); !t.empty()) {
                texts.emplace_back(field.column, std::move(t));
            }
        }
    }
    ASSERT_FALSE(own.empty()) << context;
    const int codeColumn = own.front().front().first;

    std::size_t next = 0;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        int lastItemLine = 0;
        std::map<int, std::vector<const print::PlacedText*>> lines;
        for (const print::PlacedText& text : job.pages[p].texts) {
            lines[text.line].push_back(&text);
        }
        for (const auto& [line, texts] : lines) {
            const auto code = std::find_if(texts.begin(), texts.end(), [&](const auto* t) {
                return t->column == codeColumn &&
                       std::any_of(own.begin(), own.end(), [&](const auto& item) {
                           return item.front().second == t->text;
                       });
            });
            if (code == texts.end()) {
                continue;
            }
            const std::string where =
                context + ", page " + std::to_string(p + 1) + ", line " + std::to_string(line);
            ASSERT_LT(next, own.size()) << where << ": an item printed twice";
            ASSERT_EQ((*code)->text, own[next].front().second) << where << ": out of order";
            // Each of the item's texts once; whatever else the line holds keeps off its cells.
            std::vector<const print::PlacedText*> others = texts;
            std::vector<std::pair<int, int>> itemCells;
            for (const auto& [column, text] : own[next]) {
                const auto at = std::find_if(others.begin(), others.end(), [&](const auto* t) {
                    return t->column == column && t->text == text;
                });
                ASSERT_NE(at, others.end()) << where << ": '" << text << "' missing";
                itemCells.push_back(cellsOf(**at));
                others.erase(at);
            }
            for (const print::PlacedText* other : others) {
                const auto [first, last] = cellsOf(*other);
                for (const auto& [from, to] : itemCells) {
                    EXPECT_TRUE(last < from || first > to)
                        << where << ": '" << other->text << "' at column " << other->column
                        << " over the item's cells " << from << "-" << to;
                }
            }
            lastItemLine = line;
            ++next;
        }
        const bool last = p + 1 == job.pages.size();
        // A page closed early is closed as a full one, and the page after it opens with the
        // carried total only when it has items.
        if (!last) {
            EXPECT_EQ(placedAt(job.pages[p], lastItemLine + 1, layout.pages.closingCarryColumn)
                          .rfind("A TRANSPORTAR", 0),
                      0u)
                << context << ", page " << p + 1;
        }
        if (lastItemLine == 0) {
            for (const print::PlacedText& text : job.pages[p].texts) {
                EXPECT_NE(text.text.rfind("DE TRANSPORTE", 0), 0u) << context << ", page " << p + 1;
            }
        }
        const FieldPosition& totals = layout.lastPage.front();
        const std::string box = placedAt(job.pages[p], totals.line, totals.column);
        EXPECT_EQ(box == layout.starred.front().source, !last)
            << context << ", page " << p + 1 << ": '" << box << "'";
    }
    EXPECT_EQ(next, own.size()) << context << ": items missing";
}

INSTANTIATE_TEST_SUITE_P(Engines, IssuingPrint, NUVRA_ON_BOTH_ENGINES);

class IssuingObservation : public OnEachEngine {};

TEST_P(IssuingObservation, NeverPrintsOverAnItem) {
    // Rambeco's observation stands at lines 36 to 38, where the items of a full page run;
    // Belquim's follows the items. Observations of one form line and of several, on invoices
    // around the pages' capacities (19 and 18 on Rambeco, 14 and 13 on Belquim).
    const std::string longText =
        "MERCADORIA DEVOLVIDA POR AVARIA NO TRANSPORTE, CONFORME LAUDO ANEXO AO CONHECIMENTO "
        "DE FRETE; O VALOR SERA ABATIDO DA PROXIMA FATURA DO CLIENTE, SEM JUROS NEM MULTA, "
        "COMBINADO COM O SETOR COMERCIAL.";
    const std::string typed =
        "DEVOLUCAO PARCIAL\r\nREFERENTE A NOTA 18.734\r\nLAUDO ANEXO\r\n\r\nLINHA 5\r\n"
        "LINHA 6\r\nLINHA 7\r\nLINHA 8";
    ContinuousPlant fixture(GetParam());
    std::vector<ContinuousPlant::Size> sizes;
    for (int items = 12; items <= 21; ++items) {
        sizes.push_back({items, 0, ""});
    }
    const std::vector<double> keys = fixture.addInvoices(sizes);
    SharedConnection connection(fixture.plant());
    struct Form {
        const IssuingLayout& layout;
        std::vector<std::string> observations;
        // Up to this many items the observation leaves the form's one page alone; from there
        // on the items' page is closed and the observation and totals take one more. 0: not
        // checked.
        std::size_t onePage;
    };
    const Form forms[] = {
        {layoutRambeco(),
         {"DEVOLUÇÃO PARCIAL REFERENTE À NOTA FISCAL DE VENDA Nº 18.734.", longText},
         17},
        {layoutRambecoNovo(), {longText}, 17},
        {layoutBelquim(), {"DEVOLUCAO PARCIAL", typed}, 0},
    };
    for (const Form& form : forms) {
        for (const std::string& observation : form.observations) {
            for (const double key : keys) {
                connection.host().execute(
                    "UPDATE NUVRA_MAT.NOTA_ENTRADA SET OBSERVACOES_CORPO = :o WHERE "
                    "SEQUENCIAL_NOTA_ENTRADA = :k",
                    engine::Params{{"o", observation}, {"k", key}});
                HostPrinter printer;
                HostScreen screen(connection.host(), key,
                                  ScreenChoices{std::nullopt, std::nullopt, 1});
                ImprimeNotaEntradaEmitida(form.layout, screen.lent, printer.lent, key, {});
                ASSERT_EQ(printer.previews.size(), 1u);
                const std::string context = std::string(form.layout.name) + ", " +
                                            std::to_string(fixture.items(key).size()) +
                                            " items, observation of " +
                                            std::to_string(observation.size()) + " bytes";
                expectItemsClearOfTheObservation(form.layout, printer.previews[0], key, context);
                // The observation's first line, on the last page only.
                const printing::IssuingObservation& placement = form.layout.observation;
                const std::string opening =
                    placement.kind == ObservationKind::Stored
                        ? std::string(text::utf8Substr(
                              observation, 0, static_cast<std::size_t>(placement.pieceLength)))
                        : text::splitLines(observation).front();
                const auto& pages = printer.previews[0].pages;
                for (std::size_t p = 0; p < pages.size(); ++p) {
                    const auto count = std::count_if(
                        pages[p].texts.begin(), pages[p].texts.end(), [&](const auto& text) {
                            return text.column == placement.column && text.text == opening;
                        });
                    EXPECT_EQ(count, p + 1 == pages.size() ? 1 : 0)
                        << context << ", page " << p + 1;
                }
                if (form.onePage > 0) {
                    EXPECT_EQ(printer.previews[0].pages.size(),
                              fixture.items(key).size() <= form.onePage ? 1u : 2u)
                        << context;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, IssuingObservation, NUVRA_ON_BOTH_ENGINES);

// Two workstations issuing invoices of the same company at once, in two processes on one
// installation, round after round: every invoice gets its own number, the numbers of a round
// follow one another from the company's last one, and the sequence row ends at the last
// number given.
class IssuingConcurrency : public OnEachEngine {};

TEST_P(IssuingConcurrency, TwoProcessesIssueConsecutiveNumbersNeverTheSame) {
    const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
    std::vector<double> keys;
    {
        auto reader = plant.connect();
        for (const auto& row : reader->query(
                 "SELECT SEQUENCIAL_NOTA_ENTRADA FROM NUVRA_MAT.NOTA_ENTRADA WHERE "
                 "CODIGO_EMPRESA = 1 AND USO_INTERNO IS NULL AND SEQUENCIAL_TRANSPORTADORA IS "
                 "NOT NULL AND SEQUENCIAL_NOTA_ENTRADA <> 52 ORDER BY SEQUENCIAL_NOTA_ENTRADA")) {
            keys.push_back(row.at(0).asDouble());
        }
    }
    ASSERT_GE(keys.size(), 30u);
    const auto lastNumber = [&plant] {
        return plant.connect()
            ->query(
                "SELECT SEQUENCIA_NOTA FROM NUVRA_MAT.NOTA_SAIDA_SEQUENCIA WHERE "
                "CODIGO_EMPRESA = 1")
            .at(0)
            .at(0)
            .asInteger();
    };

    for (int round = 1; round <= 4; ++round) {
        // The invoices go back to not issued, and are issued again from the last number.
        plant.connect()->execute(
            "UPDATE NUVRA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL WHERE "
            "CODIGO_EMPRESA = 1 AND SEQUENCIAL_NOTA_ENTRADA <> 52");
        const std::int64_t before = lastNumber();
        // Each process takes every other invoice, so both issue all the time.
        std::vector<pid_t> children;
        for (std::size_t worker = 0; worker < 2; ++worker) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                int failures = 0;
                try {
                    SharedConnection connection(plant);
                    for (std::size_t i = worker; i < keys.size(); i += 2) {
                        HostPrinter printer;
                        // Any client will do: the screen names it.
                        HostScreen screen(connection.host(), keys[i],
                                          ScreenChoices{503, std::nullopt, std::nullopt});
                        try {
                            ImprimeNotaEntradaBelquim(screen.lent, printer.lent, keys[i], {});
                        } catch (const std::exception&) {
                            ++failures;
                        }
                    }
                } catch (...) {
                    failures = 100;
                }
                _exit(failures == 0 ? 0 : 1);
            }
            children.push_back(pid);
        }
        for (const pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "round " << round << ": a worker failed to issue";
        }

        auto reader = plant.connect();
        std::vector<std::int64_t> numbers;
        for (const double key : keys) {
            const auto row = reader->query(
                "SELECT NOTA_ENTRADA, USO_INTERNO FROM NUVRA_MAT.NOTA_ENTRADA WHERE "
                "SEQUENCIAL_NOTA_ENTRADA = :k",
                engine::Params{{"k", key}});
            EXPECT_EQ(row.at(0).at(1).asText(), "I") << "round " << round << ", " << key;
            numbers.push_back(row.at(0).at(0).asInteger());
        }
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i], before + 1 + static_cast<std::int64_t>(i)) << "round " << round;
        }
        EXPECT_EQ(lastNumber(), before + static_cast<std::int64_t>(keys.size()))
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, IssuingConcurrency, NUVRA_ON_BOTH_ENGINES);

}  // namespace
}  // namespace nuvra::printing::test
