// The reference layout on the demo plant, beyond its golden pages: every field at the line,
// column and style of its box, checked against the invoice as the database holds it; the body
// limit on both sides of 20 lines; a company handed to another layout; an invoice without
// header; a server error and a job that does not reach the printer, each leaving the invoice
// unmarked and the component closed; the printer dialog once per component, and the mark that
// commits by itself, also after the dialog was cancelled and the host rolled back. The print
// cases run on the embedded plant and on the same plant on the server.
//
// Demo invoices (five kinds per size, in this order): 1 item: 1 producer with property and own
// transport, 2 client (no supplier), 3 firm of company 2 without carrier, 4 company 3,
// 5 services; 11 items: 6..10; 12: 11..15; 13: 16..20; 14: 21..25; 20: 26..30; 21: 31..35.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "data/field.h"
#include "data/query.h"
#include "data/silent_abort.h"
#include "printing/field_text.h"
#include "printing/layout_gelmit.h"
#include "printing_test_plant.h"
#include "printing_test_support.h"
#include "text/document_number.h"
#include "text/number_mask.h"
#include "text/text_routines.h"
#include "text/utf8.h"

namespace nuvra::printing::test {
namespace {

const print::PlacedText* placedAt(const print::Page& page, int line, int column) {
    for (const print::PlacedText& text : page.texts) {
        if (text.line == line && text.column == column) {
            return &text;
        }
    }
    return nullptr;
}

std::vector<const print::PlacedText*> placedOnLine(const print::Page& page, int line) {
    std::vector<const print::PlacedText*> out;
    for (const print::PlacedText& text : page.texts) {
        if (text.line == line) {
            out.push_back(&text);
        }
    }
    return out;
}

std::string placedText(const print::Page& page, int line, int column) {
    const print::PlacedText* text = placedAt(page, line, column);
    return text ? text->text
                : std::string("<nada em ") + std::to_string(line) + "/" + std::to_string(column) +
                      ">";
}

class InvoicePrint : public PrintOnEngine {
protected:
    engine::Value scalar(const std::string& sql, double key) {
        const auto rows = shared().host().query(sql, engine::Params{{"k", key}});
        return rows.at(0).at(0);
    }
    void print(double key, const PrintMessages& messages = {}) {
        ImprimeNotaEntradaGelmit(m_printer.lent, key, messages);
    }

    HostPrinter m_printer;
};

TEST_P(InvoicePrint, EveryFieldStandsInItsBox) {
    print(1);
    ASSERT_EQ(m_printer.previews.size(), 1u);
    const print::PrintJob& job = m_printer.previews[0];
    EXPECT_EQ(job.grid.lines, 100);
    EXPECT_EQ(job.grid.columns, 160);
    EXPECT_EQ(job.grid.lineSpacingCode, 1);
    EXPECT_EQ(job.grid.defaultPitchCode, 4);
    EXPECT_TRUE(m_printer.component.UsaGerenciadorImpr());
    ASSERT_EQ(job.pages.size(), 1u);
    const print::Page& page = job.pages[0];

    const char* invoice =
        "SELECT NOTA_ENTRADA FROM NUVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :k";
    const print::PlacedText* number = placedAt(page, 1, 127);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, text::formatNumber("000000", scalar(invoice, 1).asDouble()));
    EXPECT_EQ(number->styleBits, print::style::Expanded);

    // A producer: personal number, the property's address and registration.
    EXPECT_TRUE(
        std::regex_match(placedText(page, 15, 114), std::regex(R"(\d{3}\.\d{3}\.\d{3}-\d{2})")))
        << placedText(page, 15, 114);
    EXPECT_EQ(
        placedText(page, 17, 12),
        scalar("SELECT PR.DESCRICAO FROM NUVRA_PEC.PROPRIEDADE_RURAL PR, NUVRA_MAT.NOTA_ENTRADA N "
               "WHERE PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL AND "
               "N.SEQUENCIAL_NOTA_ENTRADA = :k",
               1)
            .asText());
    EXPECT_EQ(placedText(page, 20, 106),
              scalar("SELECT PR.INSCRICAO_PRODUTOR FROM NUVRA_PEC.PROPRIEDADE_RURAL PR, "
                     "NUVRA_MAT.NOTA_ENTRADA N WHERE PR.ID_PROPRIEDADE_RURAL = "
                     "N.ID_PROPRIEDADE_RURAL AND N.SEQUENCIAL_NOTA_ENTRADA = :k",
                     1)
                  .asText());
    EXPECT_EQ(placedText(page, 15, 149),
              scalar("SELECT TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') FROM NUVRA_MAT.NOTA_ENTRADA "
                     "WHERE SEQUENCIAL_NOTA_ENTRADA = :k",
                     1)
                  .asText());

    // The one item on line 26, one blank line, then the observation in pieces of 133.
    EXPECT_EQ(placedText(page, 26, 11),
              scalar("SELECT CODIGO_MATERIAL FROM NUVRA_MAT.ITEM_ENTRADA WHERE "
                     "SEQUENCIAL_NOTA_ENTRADA = :k",
                     1)
                  .asText());
    EXPECT_LE(text::utf8Length(placedText(page, 26, 21)), 40u);
    const double quantity =
        scalar(
            "SELECT QUANTIDADE_UND FROM NUVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :k",
            1)
            .asDouble();
    EXPECT_EQ(placedText(page, 26, 109), text::formatNumber("00#.###", quantity));
    // Producers sell with ICMS deferred: the rate box stays empty.
    EXPECT_EQ(placedAt(page, 26, 157), nullptr);
    EXPECT_TRUE(placedOnLine(page, 27).empty());
    const std::string observation = text::JuntaLinhas(
        scalar("SELECT OBSERVACOES FROM NUVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :k",
               1)
            .asText());
    ASSERT_GT(text::utf8Length(observation), 266u) << "the demo's long observation changed";
    EXPECT_EQ(text::utf8Length(placedText(page, 28, 22)), 133u);
    EXPECT_EQ(text::utf8Length(placedText(page, 29, 22)), 133u);
    EXPECT_EQ(placedText(page, 28, 22) + placedText(page, 29, 22) + placedText(page, 30, 22),
              std::string(text::utf8Substr(observation, 0, 399)));
    EXPECT_TRUE(placedOnLine(page, 31).empty());

    const double products =
        scalar(
            "SELECT TOTAL_PRODUTOS FROM NUVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :k",
            1)
            .asDouble();
    EXPECT_EQ(placedText(page, 58, 141),
              text::AlinhaDireita(text::formatNumber("###,###,##0.00", products), 10));
    EXPECT_EQ(placedText(page, 58, 83), "0,00");
    EXPECT_EQ(placedText(page, 61, 52), "0,00");
    // No freight on a producer's invoice: the total prints as 0,00 all the same.
    EXPECT_EQ(placedText(page, 61, 23), "0,00");

    const std::string carrier =
        scalar(
            "SELECT T.RAZAO_SOCIAL FROM NUVRA_VEN.TRANSPORTADORA T, NUVRA_MAT.NOTA_ENTRADA N WHERE "
            "T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA AND "
            "N.SEQUENCIAL_NOTA_ENTRADA = :k",
            1)
            .asText();
    EXPECT_EQ(placedText(page, 65, 12), carrier);
    EXPECT_EQ(placedText(page, 65, 102), carrier == "PROPRIO" ? "1" : "2");
    const print::PlacedText* plate = placedAt(page, 65, 107);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->styleBits, print::style::Pitch12);
    // The volumes as the database gives their sum, without a mask.
    EXPECT_EQ(placedText(page, 70, 15),
              data::valueText(scalar("SELECT SUM(QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA "
                                     "WHERE SEQUENCIAL_NOTA_ENTRADA = :k",
                                     1)));
}

TEST_P(InvoicePrint, AFirmWithoutCarrierPrintsTheSameCarrier) {
    print(3);
    ASSERT_EQ(m_printer.previews.size(), 1u);
    const print::Page& page = m_printer.previews[0].pages.at(0);
    EXPECT_EQ(placedText(page, 65, 12), "O Mesmo");
    EXPECT_EQ(placedText(page, 65, 102), "2");
    EXPECT_EQ(placedText(page, 65, 133), "..-");
    EXPECT_EQ(placedText(page, 65, 107), "RCL4E21");  // the invoice's own plate
    EXPECT_TRUE(std::regex_match(placedText(page, 15, 114),
                                 std::regex(R"(\d{2}\.\d{3}\.\d{3}/\d{4}-\d{2})")))
        << placedText(page, 15, 114);
}

TEST_P(InvoicePrint, TwentyBodyLinesPrintTwentyOneAreRefused) {
    // 20 items, no observation: exactly what the form holds.
    print(28);
    ASSERT_EQ(m_printer.previews.size(), 1u);
    const print::Page& page = m_printer.previews[0].pages.at(0);
    EXPECT_NE(placedAt(page, 45, 11), nullptr);
    EXPECT_EQ(placedAt(page, 46, 11), nullptr);

    // 20 items and a one-piece observation: one line too many. The message is shown, the job
    // dropped, the invoice left as it was.
    const std::string before = uso(30);
    std::vector<std::string> shown;
    PrintMessages messages;
    messages.information = [&](const std::string& text) { shown.push_back(text); };
    EXPECT_THROW(print(30, messages), SilentAbort);
    EXPECT_EQ(shown, std::vector<std::string>{"A nota possui mais itens que o permitido!"});
    EXPECT_EQ(m_printer.component.jobState(), print::JobState::Abandoned);
    EXPECT_EQ(m_printer.previews.size(), 1u);
    EXPECT_EQ(uso(30), before);
    EXPECT_TRUE(m_printer.messages.empty());

    // Without a way to show it, the refusal leaves as an error with the same words; 21 items
    // alone are refused as well.
    for (const double key : {30.0, 33.0, 26.0}) {
        try {
            print(key);
            ADD_FAILURE() << "invoice " << key << " printed past the body limit";
        } catch (const SilentAbort&) {
            ADD_FAILURE() << "invoice " << key << ": refused without telling anybody";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "A nota possui mais itens que o permitido!");
        }
        EXPECT_EQ(m_printer.component.jobState(), print::JobState::Abandoned);
    }
    EXPECT_EQ(uso(26), "-");
}

TEST_P(InvoicePrint, ACompanyHandedToAnotherLayoutPrintsThereOnceAndEndsSilently) {
    InvoiceLayout handing = layoutGelmit();
    handing.grid.columns = 80;
    static constexpr CompanyDispatch toReference[] = {
        {1, [] { return &layoutGelmit(); }, ""},
    };
    handing.dispatch = toReference;
    EXPECT_THROW(ImprimeNotaEntrada(handing, m_printer.lent, 5, {}), SilentAbort);
    ASSERT_EQ(m_printer.previews.size(), 1u);
    EXPECT_EQ(m_printer.previews[0].grid.columns, 160);
    EXPECT_EQ(uso(5), "I");
}

TEST_P(InvoicePrint, AnInvoiceWithoutHeaderPrintsNothingAndSaysSo) {
    // Invoice 2 goes to a client, so it has no supplier; 99999 does not exist.
    for (const double key : {2.0, 99999.0}) {
        try {
            print(key);
            FAIL() << "invoice " << key << " printed without header";
        } catch (const SilentAbort&) {
            FAIL() << "invoice " << key << " ended silently";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("não foi encontrada ou está incompleta"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(m_printer.component.jobState(), print::JobState::Abandoned);
    }
    EXPECT_TRUE(m_printer.previews.empty());
    EXPECT_EQ(uso(2), "-");
}

TEST_P(InvoicePrint, AServerErrorDropsTheJobAndLeavesTheInvoiceUnmarked) {
    InvoiceLayout broken = layoutGelmit();
    broken.itemSql.at(1) = "       I.COLUNA_QUE_NAO_EXISTE,";
    try {
        ImprimeNotaEntrada(broken, m_printer.lent, 21, {});
        FAIL() << "printed without its items";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("COLUNA_QUE_NAO_EXISTE"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(m_printer.component.jobState(), print::JobState::Abandoned);
    EXPECT_TRUE(m_printer.previews.empty());
    EXPECT_EQ(uso(21), "-");
}

TEST_P(InvoicePrint, AJobThatDoesNotReachThePrinterLeavesTheInvoiceUnmarked) {
    // Preview asked for, but no preview window and nobody to tell: the component fails.
    print::PrintComponent bare(std::make_shared<print::PrintDriver>());
    bare.OpcoesPreview().Preview = true;
    print::PrintComponentExport exported(bare);
    print::LentPrintComponent lent(exported.table());
    try {
        ImprimeNotaEntradaGelmit(lent, 16, {});
        FAIL() << "a failed output was taken for a print";
    } catch (const print::PrintError& e) {
        EXPECT_EQ(e.code(), print::PrintErrorCode::OutputFailed);
    }
    EXPECT_EQ(bare.jobState(), print::JobState::Closed);
    EXPECT_EQ(uso(16), "-");
    // Nothing was left open: the next print through the component goes through.
    bare.setPreviewHandler([](const print::PrintJob&) {});
    ImprimeNotaEntradaGelmit(lent, 16, {});
    EXPECT_EQ(uso(16), "I");
}

// A stand-in for the CUPS lp command (CUPS is not installed here), first and alone on PATH
// for the life of the object: it refuses every job as lp refuses an unknown printer, or is
// missing altogether.
class FailingSpooler {
public:
    explicit FailingSpooler(bool installed) {
        m_folder = std::filesystem::temp_directory_path() /
                   ("nuvra-lp-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count));
        std::filesystem::create_directories(m_folder);
        if (installed) {
            const std::filesystem::path script = m_folder / "lp";
            std::ofstream(script) << "#!/bin/sh\n# Stand-in for CUPS lp: an unknown printer.\n"
                                     "cat >/dev/null\n"
                                     "echo 'lp: The printer or class does not exist.' >&2\n"
                                     "exit 1\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        const char* old = std::getenv("PATH");
        m_oldPath = old ? old : "";
        ::setenv("PATH", m_folder.c_str(), 1);
    }
    ~FailingSpooler() {
        ::setenv("PATH", m_oldPath.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    FailingSpooler(const FailingSpooler&) = delete;
    FailingSpooler& operator=(const FailingSpooler&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }

private:
    static inline int s_count = 0;
    std::filesystem::path m_folder;
    std::string m_oldPath;
};

TEST_P(InvoicePrint, APrintThatDoesNotReachTheSpoolerOrPortLeavesTheInvoiceUnmarked) {
    struct Case {
        const char* name;
        bool lpInstalled;
        bool spooler;
        std::string expectedPart;
    };
    const Case cases[] = {
        {"the spooler does not know the printer", true, true,
         "lp: The printer or class does not exist."},
        {"no spooler program", false, true, "\"lp\" was not found on PATH"},
        {"the port's device is missing", false, false, "does not exist"},
    };
    for (const Case& c : cases) {
        FailingSpooler spooler(c.lpInstalled);
        // As the host prints for real: no preview, an error handler that would show messages.
        m_printer.component.OpcoesPreview().Preview = false;
        print::PrinterSetup setup;
        setup.printerName = "Matricial";
        setup.port = (spooler.folder() / "lp0").string();
        m_printer.component.setPrinterSetup(setup);
        InvoiceLayout layout = layoutGelmit();
        layout.grid.spooler = c.spooler;
        ASSERT_EQ(uso(25), "-") << c.name;
        try {
            ImprimeNotaEntrada(layout, m_printer.lent, 25, {});
            ADD_FAILURE() << c.name << ": a job that went nowhere counted as printed";
        } catch (const print::PrintError& e) {
            EXPECT_EQ(e.code(), print::PrintErrorCode::OutputFailed) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.expectedPart), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_TRUE(m_printer.messages.empty()) << c.name << ": " << m_printer.messages.front();
        EXPECT_EQ(uso(25), "-") << c.name;
        EXPECT_FALSE(std::filesystem::exists(setup.port)) << c.name << ": the port was created";
        EXPECT_EQ(m_printer.component.jobState(), print::JobState::Closed) << c.name;
    }
}

TEST_P(InvoicePrint, ACancelledPrinterDialogStillMarksTheInvoiceAndTheMarkOutlivesARollback) {
    int dialogs = 0;
    m_printer.component.setPrinterDialog(
        [&](const print::PrinterChoice&) -> std::optional<print::PrinterChoice> {
            ++dialogs;
            return std::nullopt;
        });
    ASSERT_EQ(m_printer.component.Tag(), 0);
    ASSERT_EQ(uso(11), "-");

    shared().database().StartTransaction();
    print(11);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(m_printer.previews.empty());
    EXPECT_TRUE(m_printer.messages.empty()) << m_printer.messages.front();
    EXPECT_EQ(m_printer.component.Tag(), 1);
    // Committed: another connection sees it before the host ends its transaction.
    EXPECT_EQ(uso(11), "I");
    if (shared().database().InTransaction()) {
        shared().database().Rollback();
    }
    EXPECT_EQ(uso(11), "I");

    // The dialog belongs to the first print through a component only.
    print(15);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(m_printer.previews.size(), 1u);
    EXPECT_EQ(uso(15), "I");
}

TEST_P(InvoicePrint, FieldsTurnIntoTheTextOfTheirBoxes) {
    data::Query row;
    row.DatabaseName = "Data_Base";
    row.SetSQLText(
        "SELECT NULL NADA, 0 ZERO, -3 NEGATIVO, 1234.5 VALOR, 7.25 ALIQUOTA, "
        "'Frigorífico São José Ltda' NOME, '12345678000190' CNPJ, '1234567' CURTO FROM DUAL");
    row.Open();
    const char* money = "###,###,##0.00";
    EXPECT_EQ(fieldText(numberAt(1, 1, "VALOR", money), row), "1.234,50");
    EXPECT_EQ(fieldText(numberAt(1, 1, "NADA", money), row), "0,00");
    EXPECT_EQ(fieldText(numberAt(1, 1, "ALIQUOTA", "#0.0"), row), "7,3");
    EXPECT_EQ(fieldText(numberAt(1, 1, "ZERO", "00#.###").whenPositive(), row), "");
    EXPECT_EQ(fieldText(numberAt(1, 1, "NEGATIVO", "00#.###").whenPositive(), row), "");
    EXPECT_EQ(fieldText(numberAt(1, 1, "NADA", "00#.###").whenPositive(), row), "");
    EXPECT_EQ(fieldText(rightAlignedAt(1, 1, "VALOR", money, 10), row), "  1.234,50");
    EXPECT_EQ(fieldText(textAt(1, 1, "NOME", 14), row), "Frigorífico Sã");
    EXPECT_EQ(fieldText(textAt(1, 1, "NADA"), row), "");
    EXPECT_EQ(fieldText(textAt(1, 1, "VALOR"), row), "1234,5");
    EXPECT_EQ(fieldText(documentAt(1, 1, "CNPJ"), row), "12.345.678/0001-90");
    EXPECT_EQ(fieldText(documentAt(1, 1, "CURTO"), row), "123.456.7-");
    EXPECT_EQ(fieldText(documentAt(1, 1, "NADA"), row), "..-");
    EXPECT_EQ(fieldText(constantAt(1, 1, "0,00"), row), "0,00");
    FieldPosition padded = textAt(1, 1, "CURTO");
    padded.alignment = Alignment::PreencheEsquerda;
    padded.width = 10;
    EXPECT_EQ(fieldText(padded, row), "   1234567");
    EXPECT_THROW(fieldText(textAt(1, 1, "NAO_EXISTE"), row), std::exception);
}

INSTANTIATE_TEST_SUITE_P(Engines, InvoicePrint, NUVRA_ON_BOTH_ENGINES);

TEST(ObservationPieces, FlowAsOneTextAndStopAfterTheLastPiece) {
    EXPECT_TRUE(observationPieces("", 133, 3).empty());
    EXPECT_TRUE(observationPieces(" \n \n", 133, 3).empty());
    EXPECT_EQ(observationPieces("primeira linha\r\nsegunda", 133, 3),
              std::vector<std::string>{"primeira linha segunda"});
    const std::string longText(500, 'x');
    const auto pieces = observationPieces(longText, 133, 3);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2].size(), 133u);
    const std::string accented = std::string(132, 'a') + "ção";
    const auto split = observationPieces(accented, 133, 3);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0], std::string(132, 'a') + "ç");
    EXPECT_EQ(split[1], "ão");
}

}  // namespace
}  // namespace nuvra::printing::test
