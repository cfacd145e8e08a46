// The single-page layouts besides the reference: every layout's tables whole and every column
// they read given by their statements; company 3 handed to its own form from the exports that
// hand it over; the body limits at their boundary, each in its own way of counting; the next
// free number of a never-printed invoice; the printer dialog at every print; a cancelled
// dialog that still marks the invoice. The print cases run on both engines.
//
// Demo invoices (five kinds per size, in this order): 1 producer with property, own transport,
// three titles and a long observation; 2 client; 3 firm of company 2 without carrier, already
// printed; 4 company 3 with two titles and a one-line observation; 5 services. Sizes: 1 item
// (1..5), 11 (6..10), 12 (11..15), 13 (16..20), 14 (21..25), 20 (26..30), 21 (31..35).
// Then invoices to a client with a three-line observation, for company 1 (not numbered, four
// titles), company 4 (six titles) and company 5 (five titles): 2 items (56..58), 17 (59..61)
// and 18 (62..64).
#include <gtest/gtest.h>

#include "data/silent_abort.h"
#include "print/text_grid.h"
#include "printing/layout_dastrel.h"
#include "printing/layout_gelmit.h"
#include "printing/layout_jostreva.h"
#include "printing/layout_kelbrano.h"
#include "printing/layout_lumarck.h"
#include "printing/layout_lumarck_ostreni.h"
#include "printing/layout_lumarck_quedril.h"
#include "printing/layout_tarquel.h"
#include "printing/layout_wolbera.h"
#include "printing_test_plant.h"
#include "printing_test_support.h"
#include "text/number_mask.h"

namespace nuvra::printing::test {
namespace {

using LayoutFn = const InvoiceLayout& (*)();
using PrintFn = void (*)(print::LentPrintComponent&, double, const PrintMessages&);

struct Layout {
    const char* name;
    LayoutFn layout;
    PrintFn print;
    double sample = 1;  // an invoice its header query finds
};

const Layout kLayouts[] = {
    {"Gelmit", layoutGelmit, ImprimeNotaEntradaGelmit},
    {"Jostreva", layoutJostreva, ImprimeNotaEntradaJostreva},
    {"Tarquel", layoutTarquel, ImprimeNotaEntradaTarquel},
    {"Wolbera", layoutWolbera, ImpressaoNotaEntradaWolbera},
    {"Dastrel", layoutDastrel, ImprimeNotaEntradaDastrel},
    {"KelbranoCP", layoutKelbrano, ImprimeNotaEntradaKelbranoCP},
    {"Lumarck", layoutLumarck, ImprimeNotaEntradaLumarck, 56},
    {"LumarckQuedril", layoutLumarckQuedril, ImprimeNotaEntradaLumarckQuedril, 57},
    {"LumarckOstreni", layoutLumarckOstreni, ImprimeNotaEntradaLumarckOstreni, 58},
};

// An unknown name throws instead of falling back on some layout. In the body limit test that fails
// the case either way, since std::invalid_argument is neither "no throw" nor the expected
// SilentAbort.
const Layout& layoutNamed(const std::string& name) {
    for (const Layout& layout : kLayouts) {
        if (name == layout.name) {
            return layout;
        }
    }
    throw std::invalid_argument(name);
}

TEST(LayoutTables, EveryLayoutIsWhole) {
    for (const Layout& layout : kLayouts) {
        // Compared with an empty list instead of asked for emptiness, so that a failure prints the
        // problems themselves.
        EXPECT_EQ(layoutProblems(layout.layout()), std::vector<std::string>{}) << layout.name;
    }
}

// Each case spoils one thing in a copy of the reference layout and expects layoutProblems to
// report that thing and nothing else.
TEST(LayoutTables, AForgottenPieceIsNamed) {
    // Static, because the lambdas below capture nothing, as they must to convert to plain function
    // pointers, and so can only assign arrays of static storage. Column 161 is one past the 160
    // columns of the reference grid.
    static constexpr FieldPosition outside[] = {textAt(1, 161, "NOTA_ENTRADA")};
    static constexpr FieldPosition unmasked[] = {numberAt(1, 1, "NOTA_ENTRADA", "")};
    static constexpr FieldPosition otherRow[] = {textAt(1, 1, "X").from("NENHUMA")};
    struct Case {
        const char* name;
        void (*breakIt)(InvoiceLayout&);
        // Only a part of the message is compared, so the words around it may change without
        // breaking the case.
        const char* expectedPart;
    };
    const Case cases[] = {
        {"field outside the grid", [](InvoiceLayout& l) { l.header = outside; },
         "outside the grid"},
        {"number without mask", [](InvoiceLayout& l) { l.footer = unmasked; }, "without a mask"},
        {"row of no query", [](InvoiceLayout& l) { l.header = otherRow; }, "no query gives"},
        {"slots without slots",
         [](InvoiceLayout& l) { l.titles.arrangement = TitleArrangement::Slots; },
         "titles without places"},
        {"stacked without amount in words",
         [](InvoiceLayout& l) {
             // Static, so that the place still exists when layoutProblems reads the layout, after
             // this lambda has returned.
             static constexpr TitleSlot slot[] = {{0, 1, 2, 3}};
             l.titles.arrangement = TitleArrangement::Stacked;
             l.titles.places = slot;
             l.titles.max = 3;
         },
         "amount in words"},
        {"flowing without wrap",
         [](InvoiceLayout& l) {
             // Line and column are given as well, so that the wrap column is the one thing left
             // missing; a second complaint would fail the case.
             l.titles.arrangement = TitleArrangement::Flowing;
             l.titles.line = 18;
             l.titles.column = 1;
         },
         "wrap column"},
        {"observation without pieces", [](InvoiceLayout& l) { l.body.observation.pieces = 0; },
         "observation pieces"},
        {"limit of nothing", [](InvoiceLayout& l) { l.body.limit = 0; }, "body limit"},
        {"amount in words without pieces",
         [](InvoiceLayout& l) {
             // The place is set and the pieces are left as the reference has them, which makes the
             // missing pieces the single problem.
             l.amountInWords.line = 22;
             l.amountInWords.column = 58;
         },
         "amount in words without pieces"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case: the breaks do not add up, and the table behind layoutGelmit,
        // which other tests print from, stays whole.
        InvoiceLayout broken = layoutGelmit();
        c.breakIt(broken);
        const auto problems = layoutProblems(broken);
        // Exactly one: none means the break went unnoticed, two mean that one mistake is reported
        // twice or the case breaks more than it names. It also guards the access to problems[0]
        // below.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_NE(problems[0].find(c.expectedPart), std::string::npos)
            << c.name << ": " << problems[0];
    }
}

// Every column a layout's fields read is one its statements give, checked on a real invoice
// so that a renamed column fails here rather than in a plant's print.
class LayoutStatements : public OnEachEngine {};

TEST_P(LayoutStatements, EveryFieldReadsAColumnItsStatementsGive) {
    SharedConnection connection(demoPlant(GetParam()));
    for (const Layout& entry : kLayouts) {
        const InvoiceLayout& layout = entry.layout();
        data::Query header;
        header.DatabaseName = "Data_Base";
        header.SetSQL(layout.headerSql);
        header.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(entry.sample);
        header.Open();
        ASSERT_FALSE(header.IsEmpty()) << entry.name;
        std::map<std::string, std::unique_ptr<data::Query>> rows;
        for (const ParameterQuery& parameter : layout.parameters) {
            auto query = std::make_unique<data::Query>();
            query->DatabaseName = "Data_Base";
            query->SetSQL(parameter.sql);
            query->ParamByName(parameter.param)
                .SetValue(header.FieldByName(parameter.headerColumn).Value());
            query->Open();
            rows.emplace(parameter.name, std::move(query));
        }
        data::Query items;
        items.DatabaseName = "Data_Base";
        items.SetSQL(layout.itemSql);
        items.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(entry.sample);
        items.Open();
        auto check = [&](std::span<const FieldPosition> fields, data::Query& current) {
            for (const FieldPosition& field : fields) {
                if (field.format == FieldFormat::Constant ||
                    field.format == FieldFormat::Computed) {
                    continue;
                }
                data::Query& row = field.row ? *rows.at(field.row) : current;
                EXPECT_NE(row.FindField(field.source), nullptr)
                    << entry.name << ": " << field.source;
            }
        };
        check(layout.header, header);
        check(layout.beforeLimit, header);
        check(layout.footer, header);
        check(layout.body.fields, items);
        check(layout.summary.fields, items);
        if (layout.body.observation.kind != ObservationKind::None) {
            EXPECT_NE(header.FindField(layout.body.observation.field), nullptr) << entry.name;
        }
        for (const FieldPosition& field : layout.beforeLimit) {
            if (field.format == FieldFormat::Computed) {
                EXPECT_NO_THROW(field.compute(header)) << entry.name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LayoutStatements, NUVRA_ON_BOTH_ENGINES);

class LayoutPrint : public PrintOnEngine {
protected:
    HostPrinter m_printer;
};

TEST_P(LayoutPrint, CompanyThreeIsPrintedOnItsOwnFormOnceAndTheExportEndsSilently) {
    // Invoices 4 and 9 belong to company 3, with the same items on each form.
    const struct {
        PrintFn print;
        double invoice;
    } cases[] = {{ImprimeNotaEntradaGelmit, 4}, {ImprimeNotaEntradaJostreva, 9}};
    for (const auto& c : cases) {
        HostPrinter direct;
        ImprimeNotaEntradaTarquel(direct.lent, c.invoice, {});
        ASSERT_EQ(direct.previews.size(), 1u);

        HostPrinter handing;
        EXPECT_THROW(c.print(handing.lent, c.invoice, {}), SilentAbort);
        ASSERT_EQ(handing.previews.size(), 1u) << c.invoice;
        EXPECT_EQ(handing.previews[0].grid.lines, 86);
        EXPECT_EQ(print::renderTextGrid(handing.previews[0]),
                  print::renderTextGrid(direct.previews[0]));
        EXPECT_TRUE(handing.messages.empty());
        EXPECT_EQ(uso(c.invoice), "I");
    }
}

// The branches' invoices go on the branch's own form, printed once, and the export ends
// silently; the main company's invoices stay on the Lumarck form. The time of entry is the
// server's clock at each print, so it is left out of the comparison.
TEST_P(LayoutPrint, LumarckHandsTheBranchesInvoicesToTheirOwnForms) {
    const struct {
        double invoice;
        PrintFn branch;  // nullptr: printed on the Lumarck form itself
        int lines;
        const char* time;  // the cells of HORA_ENTRADA
    } cases[] = {
        {57, ImprimeNotaEntradaLumarckQuedril, 96, "1/15/123-130"},
        {60, ImprimeNotaEntradaLumarckQuedril, 96, "1/15/123-130"},
        {58, ImprimeNotaEntradaLumarckOstreni, 96, "1/15/123-130"},
        {56, nullptr, 86, "1/21/140-147"},
        {2, nullptr, 86, "1/21/140-147"},
    };
    for (const auto& c : cases) {
        const VariableCells time = parseVariableCells(c.time);
        HostPrinter handing;
        if (c.branch) {
            EXPECT_THROW(ImprimeNotaEntradaLumarck(handing.lent, c.invoice, {}), SilentAbort)
                << c.invoice;
        } else {
            EXPECT_NO_THROW(ImprimeNotaEntradaLumarck(handing.lent, c.invoice, {})) << c.invoice;
        }
        ASSERT_EQ(handing.previews.size(), 1u) << c.invoice;
        EXPECT_EQ(handing.previews[0].grid.lines, c.lines) << c.invoice;
        EXPECT_TRUE(handing.messages.empty()) << c.invoice;
        EXPECT_EQ(uso(c.invoice), "I") << c.invoice;

        HostPrinter direct;
        (c.branch ? c.branch : ImprimeNotaEntradaLumarck)(direct.lent, c.invoice, {});
        ASSERT_EQ(direct.previews.size(), 1u) << c.invoice;
        EXPECT_EQ(withCellsFilled(print::renderTextGrid(handing.previews[0]), time, '#'),
                  withCellsFilled(print::renderTextGrid(direct.previews[0]), time, '#'))
            << c.invoice;
    }
}

TEST_P(LayoutPrint, BodyLimitsHoldAtTheirBoundary) {
    struct Case {
        const char* layout;
        double invoice;
        bool prints;
        const char* why;
    };
    const Case cases[] = {
        {"Jostreva", 28, true, "20 items, no observation: 20 body lines"},
        {"Jostreva", 30, false, "20 items and a one-piece observation: 21"},
        {"Tarquel", 29, false, "20 items of company 3 and its observation (pieces of 80)"},
        {"Wolbera", 18, true, "13 items, no observation: 13 body lines"},
        {"Wolbera", 19, false, "13 items and an observation of three pieces: 16"},
        {"Wolbera", 8, true, "11 items, no observation"},
        {"Dastrel", 16, true, "13 items: the observation does not count"},
        {"Dastrel", 23, false, "14 items"},
        {"KelbranoCP", 20, true, "13 items, observation apart"},
        {"KelbranoCP", 21, false, "14 items"},
        {"Lumarck", 59, true, "17 items and an observation of three pieces of 80: 20"},
        {"Lumarck", 62, false, "18 items and that observation: 21"},
        {"LumarckQuedril", 60, true, "17 items and an observation of three pieces of 122: 20"},
        {"LumarckQuedril", 63, false, "18 items and that observation: 21"},
        {"LumarckOstreni", 61, true, "17 items and an observation of three pieces of 122: 20"},
        {"LumarckOstreni", 64, false, "18 items and that observation: 21"},
    };
    for (const Case& c : cases) {
        HostPrinter printer;
        std::vector<std::string> shown;
        const std::string before = uso(c.invoice);
        PrintMessages messages;
        messages.information = [&](const std::string& text) { shown.push_back(text); };
        if (c.prints) {
            EXPECT_NO_THROW(layoutNamed(c.layout).print(printer.lent, c.invoice, messages))
                << c.layout << " " << c.why;
            EXPECT_EQ(printer.previews.size(), 1u) << c.layout << " " << c.why;
            EXPECT_TRUE(shown.empty()) << c.layout << " " << c.why;
            EXPECT_EQ(uso(c.invoice), "I") << c.layout;
        } else {
            EXPECT_THROW(layoutNamed(c.layout).print(printer.lent, c.invoice, messages),
                         SilentAbort)
                << c.layout << " " << c.why;
            EXPECT_EQ(shown, std::vector<std::string>{kMaisItensQueOPermitido})
                << c.layout << " " << c.why;
            EXPECT_TRUE(printer.previews.empty()) << c.layout << " " << c.why;
            EXPECT_EQ(printer.component.jobState(), print::JobState::Abandoned);
            EXPECT_EQ(uso(c.invoice), before) << c.layout;
        }
    }
}

// Finds a text by the exact cell where it starts; one that merely runs across the cell is not
// found. Nothing there gives an empty string, which reads the same as an empty text placed there.
std::string placedAt(const print::Page& page, int line, int column) {
    std::string found;
    for (const print::PlacedText& text : page.texts) {
        if (text.line == line && text.column == column) {
            found = text.text;  // the later text lies over the earlier one
        }
    }
    return found;
}

TEST_P(LayoutPrint, FlowingTitlesWrapBeforeTheyPassTheWrapColumn) {
    // Invoice 1 has three titles of 30 characters ("1001/1  29/06/2025   16.178,14"): on the
    // Wolbera form they stand at columns 1, 40 and 79 of line 18. With the wrap column at 108
    // the third (79 + 30 > 108) starts line 19 at column 1; at 109 it still fits.
    for (const int wrap : {108, 109}) {
        InvoiceLayout layout = layoutWolbera();
        layout.titles.wrapColumn = wrap;
        HostPrinter printer;
        ImprimeNotaEntrada(layout, printer.lent, 1, {});
        ASSERT_EQ(printer.previews.size(), 1u);
        const print::Page& page = printer.previews[0].pages.at(0);
        EXPECT_EQ(placedAt(page, 18, 1).substr(0, 6), "1001/1") << wrap;
        EXPECT_EQ(placedAt(page, 18, 40).substr(0, 6), "1001/2") << wrap;
        if (wrap == 108) {
            EXPECT_EQ(placedAt(page, 19, 1).substr(0, 6), "1001/3");
            EXPECT_EQ(placedAt(page, 18, 79), "");
        } else {
            EXPECT_EQ(placedAt(page, 18, 79).substr(0, 6), "1001/3");
        }
    }
}

TEST_P(LayoutPrint, KelbranoShowsTheNextFreeNumberUntilTheInvoiceIsPrinted) {
    const double key = 10;  // 11 items of company 1, never printed
    ASSERT_EQ(uso(key), "-");
    const std::string nextNumber = text::formatNumber(
        "000000", shared()
                      .host()
                      .query("SELECT NVL(MAX(NOTA_ENTRADA), 0) + 1 FROM NUVRA_MAT.NOTA_ENTRADA "
                             "WHERE CODIGO_EMPRESA = 1 AND ESPECIE = 'NF'")
                      .at(0)
                      .at(0)
                      .asDouble());
    const char* storedSql =
        "SELECT NOTA_ENTRADA FROM NUVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :k";
    const double stored =
        shared().host().query(storedSql, engine::Params{{"k", key}}).at(0).at(0).asDouble();
    ASSERT_NE(text::formatNumber("000000", stored), nextNumber);
    // The first print shows the next free number, the reprint the invoice's own.
    for (const std::string& expected : {nextNumber, text::formatNumber("000000", stored)}) {
        HostPrinter printer;
        ImprimeNotaEntradaKelbranoCP(printer.lent, key, {});
        ASSERT_EQ(printer.previews.size(), 1u);
        const print::Page& page = printer.previews[0].pages.at(0);
        EXPECT_EQ(placedAt(page, 4, 144), expected);
        EXPECT_EQ(placedAt(page, 62, 144), expected);
        EXPECT_FALSE(printer.component.UsaGerenciadorImpr()) << "straight to the port";
        // The next number is shown, never stored.
        EXPECT_EQ(
            shared().host().query(storedSql, engine::Params{{"k", key}}).at(0).at(0).asDouble(),
            stored);
    }
}

TEST_P(LayoutPrint, DastrelShowsThePrinterDialogAtEveryPrint) {
    int dialogs = 0;
    m_printer.component.setPrinterDialog(
        [&](const print::PrinterChoice& current) -> std::optional<print::PrinterChoice> {
            ++dialogs;
            return current;
        });
    ImprimeNotaEntradaDastrel(m_printer.lent, 6, {});
    EXPECT_EQ(dialogs, 2);  // after ABRIR, and before FECHAR at the component's first print
    ImprimeNotaEntradaDastrel(m_printer.lent, 6, {});
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(m_printer.previews.size(), 2u);
    EXPECT_TRUE(m_printer.messages.empty());
}

TEST_P(LayoutPrint, DastrelWithTheFirstDialogCancelledPrintsNothingAndMarksTheInvoice) {
    m_printer.component.setPrinterDialog(
        [](const print::PrinterChoice&) -> std::optional<print::PrinterChoice> {
            return std::nullopt;
        });
    ASSERT_EQ(uso(14), "-");
    ImprimeNotaEntradaDastrel(m_printer.lent, 14, {});
    EXPECT_TRUE(m_printer.previews.empty());
    // Every field the layout went on placing was refused by the component with its message.
    ASSERT_FALSE(m_printer.messages.empty());
    EXPECT_EQ(m_printer.messages.front(), "Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
    EXPECT_EQ(uso(14), "I");
}

INSTANTIATE_TEST_SUITE_P(Engines, LayoutPrint, NUVRA_ON_BOTH_ENGINES);

}  // namespace
}  // namespace nuvra::printing::test
