// The continuous forms beyond their golden pages. Over invoices of 1 to 250 items, on every
// continuous layout, what the forms must always show: every item once, in order, on a line of
// the item area; each continued form ending with the running total and the next one opening
// with it; the totals, carrier and volumes on the last form only, and nothing but stars in
// their boxes on a continued form. Besides: the observation's look-ahead on both sides of
// its boundary and an observation longer than a form; the branches' companies handed to their
// forms; a company that cannot be read, warned about and printed all the same; the direct
// port output of Nordeli; Vantrel's two streams at the boundaries its rules name, and its job
// closed with what was placed when the print fails.
//
// The invoices are made in a plant of each test's own (continuous_fixture.h), so the page
// counts follow from the sizes asked for and nothing depends on another test's prints. The
// prints run on both engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "continuous_fixture.h"
#include "data/silent_abort.h"
#include "print/text_grid.h"
#include "printing/continuous_print.h"
#include "printing/layout_lumarck_continuo.h"
#include "printing/layout_lumarck_nordeli.h"
#include "printing/layout_lumarck_ostreni.h"
#include "printing/layout_lumarck_pelvari.h"
#include "printing/layout_lumarck_quedril.h"
#include "printing/layout_sivolta_tremuna.h"
#include "printing/layout_vantrel.h"
#include "printing_test_plant.h"
#include "printing_test_support.h"
#include "text/number_mask.h"
#include "text/text_routines.h"

namespace nuvra::printing::test {
namespace {

using PrintFn = void (*)(print::LentPrintComponent&, double, const PrintMessages&);

// The layout getter supplies the positions that the checks read, and the print function makes the
// job they are applied to. Both must belong to the same form, or the checks look in the wrong
// cells.
struct Member {
    const char* name;
    const ContinuousLayout& (*layout)();
    PrintFn print;
};

// The names do more than label failures: the "Lumarck" prefix decides which forms must hand branch
// invoices over, and "LumarckNordeli" is the one expected to bypass the spooler. Renaming an entry
// changes what is tested.
const Member kMembers[] = {
    {"LumarckContinuo", layoutLumarckContinuo, ImprimeNotaEntradaLumarckContinuo},
    {"LumarckPelvari", layoutLumarckPelvari, ImprimeNotaEntradaLumarckPelvari},
    {"LumarckNordeli", layoutLumarckNordeli, ImprimeNotaEntradaLumarckNordeli},
    {"SivoltaTremuna", layoutSivoltaTremuna, ImpressaoNotaEntradaSivoltaTremuna},
};

// Returns the column of the first field with that source. A missing source throws, so a layout
// without it fails the test instead of being checked at a made-up column.
int columnOf(std::span<const FieldPosition> fields, const std::string& source) {
    for (const FieldPosition& field : fields) {
        if (field.source == source) {
            return field.column;
        }
    }
    throw std::invalid_argument("no field " + source);
}

// True only when a field starts at exactly this cell; a cell inside the width of a longer field
// does not match.
bool placedBy(std::span<const FieldPosition> fields, int line, int column) {
    return std::any_of(fields.begin(), fields.end(), [&](const FieldPosition& field) {
        return field.line == line && field.column == column;
    });
}

// What every job of a continuous layout must show; failures name the invoice and the form.
void expectSoundForms(const ContinuousLayout& layout, const print::PrintJob& job,
                      const std::vector<FixtureItem>& items, const std::string& observation,
                      const std::string& what) {
    // With the 25 item lines of Lumarck Continuo, the last item line is the first plus 24, and a
    // closing carry line may stand at the latest on the first plus 25.
    const int first = layout.firstItemLine;
    const int last = first + layout.itemAreaLines - 1;  // the closing carry line is below it
    const int codeColumn = columnOf(layout.items, "CODIGO_MATERIAL");
    const int descriptionColumn = columnOf(layout.items, "DESCRICAO");
    const int totalColumn = columnOf(layout.items, "VALOR_TOTAL");
    // The totals block is taken as the span from the topmost to the lowest field printed on the
    // last form. The starting values 999 and 0 lie outside the lines of a form, so the first field
    // replaces both.
    int blockFirst = 999;
    int blockLast = 0;
    for (const FieldPosition& field : layout.lastPage) {
        blockFirst = std::min(blockFirst, field.line);
        blockLast = std::max(blockLast, field.line);
    }
    // The next expected item and the running total are kept across forms, so the whole job is read
    // as one list. The total adds the fixture's cents, not the printed amounts, and so is an
    // independent value to hold the carry lines against.
    std::size_t next = 0;
    long long running = 0;
    std::vector<std::string> observationLines;
    ASSERT_FALSE(job.pages.empty()) << what;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        const std::string form = what + ", form " + std::to_string(p + 1);
        const bool lastForm = p + 1 == job.pages.size();
        const Placed placed = placedOn(job.pages[p]);
        EXPECT_EQ(placed.count({layout.pageHeader[0].line, layout.pageHeader[0].column}), 1u)
            << form << ": no page header";
        int from = first;
        // From the second form on, the opening carry line takes the first item line and items
        // start one line lower. Its amount must equal the items of the earlier forms: after items
        // of 1000 and 2500 cents it reads 3500, as the closing line before it did.
        if (p > 0) {
            const auto in = placed.find({first, layout.carryColumn});
            ASSERT_NE(in, placed.end()) << form << ": no opening carry line";
            EXPECT_EQ(cents(in->second, kDeTransporte), running) << form << ": " << in->second;
            from = first + 1;
        }
        std::optional<int> closingLine;
        // The checks need the texts from top to bottom, because items are matched in the order
        // they are met and an item found after an observation line is an error.
        for (const auto& [where, text] : placed) {
            const auto [line, column] = where;
            // The closing carry line is recognised by how its text begins, not by its line, since
            // it moves up when a form ends early. It is then skipped, so that it is not also
            // checked as an item, an observation line or a text in the totals.
            if (text.starts_with(kATransportar)) {
                EXPECT_FALSE(closingLine) << form << ": two closing carry lines";
                closingLine = line;
                continue;
            }
            // The search runs down to the totals block and not just to the last item line. An item
            // that ran past its area is then found and reported here instead of being passed over.
            if (column == codeColumn && line >= first && line < blockFirst) {
                EXPECT_TRUE(line >= from && line <= last)
                    << form << ": item at line " << line << " outside the item area";
                // Guards the index: one printed item too many would otherwise read past the end of
                // the fixture's list.
                ASSERT_LT(next, items.size()) << form << ": more items than the invoice has";
                EXPECT_TRUE(observationLines.empty()) << form << ": an item below the observation";
                const auto description = placed.find({line, descriptionColumn});
                const auto total = placed.find({line, totalColumn});
                ASSERT_NE(description, placed.end()) << form << " line " << line;
                ASSERT_NE(total, placed.end()) << form << " line " << line;
                EXPECT_EQ(description->second, items[next].description)
                    << form << " line " << line << ": item " << next + 1 << " out of place";
                EXPECT_EQ(cents(total->second), items[next].totalCents) << form << " " << line;
                running += items[next].totalCents;
                ++next;
            } else if (column == layout.observationColumn && line >= from && line <= last &&
                       placed.count({line, codeColumn}) == 0) {
                // A text in the observation column belongs to the observation only when its line
                // has no material code; otherwise it is part of an item. The lines are collected
                // over the whole job, so an observation split between two forms comes out as one
                // list.
                observationLines.push_back(text);
            }
            // On a continued form the totals block may hold stars and page header fields that
            // happen to lie within it. Any other text there would be an amount or a carrier
            // printed too early.
            if (line >= blockFirst && line <= blockLast && !lastForm) {
                EXPECT_TRUE(stars(text) || placedBy(layout.pageHeader, line, column))
                    << form << ": '" << text << "' at " << line << "/" << column
                    << " in the totals of a continued form";
            }
            if (lastForm) {
                EXPECT_FALSE(stars(text))
                    << form << ": stars on the last form at " << line << "/" << column;
            }
        }
        if (lastForm) {
            EXPECT_FALSE(closingLine) << form << ": the last form is carried on";
            // By now the running total covers the items of the whole invoice, so the products
            // total of the last form must equal it, whatever number of forms came before.
            const FieldPosition* products = nullptr;
            for (const FieldPosition& field : layout.lastPage) {
                if (std::string(field.source) == "TOTAL_PRODUTOS") {
                    products = &field;
                }
            }
            ASSERT_NE(products, nullptr);
            const auto total = placed.find({products->line, products->column});
            ASSERT_NE(total, placed.end()) << form << ": no products total";
            EXPECT_EQ(cents(total->second), running) << form;
        } else {
            ASSERT_TRUE(closingLine) << form << ": a continued form without its carry line";
            // The closing line may stand higher than one below the area, because an item that
            // moves on with the observation leaves its line free. For that reason this is an upper
            // limit and not an exact line.
            EXPECT_LE(*closingLine, last + 1) << form;
            EXPECT_EQ(cents(placed.at({*closingLine, layout.carryColumn}), kATransportar), running)
                << form;
            EXPECT_TRUE(placedBy(layout.stars, layout.stars[0].line, layout.stars[0].column) &&
                        placed.count({layout.stars[0].line, layout.stars[0].column}))
                << form << ": not starred";
        }
    }
    // Extra and misplaced items were caught on the way; this catches the ones that were never
    // printed.
    EXPECT_EQ(next, items.size()) << what << ": items missing";
    EXPECT_EQ(observationLines, continuousObservationLines(observation)) << what;
}

// An observation of `length` characters in words, flattened to that length.
std::string observationOf(int length) {
    // Each word has 8 characters and a space before it, except the first, so 20 characters give
    // "PALAVRA0 PALAVRA1 PA". Length 0 gives an empty text. A multiple of 9 would end in a space;
    // the lengths used here avoid that.
    std::string text;
    for (int word = 0; static_cast<int>(text.size()) < length; ++word) {
        text += (text.empty() ? "" : " ") + std::string("PALAVRA") + std::to_string(word % 10);
    }
    return text.substr(0, static_cast<std::size_t>(length));
}

// Sizes 1 to 250, some with an observation: a few lines, as long as the forms' area, or as
// long as the column holds (4000 characters, 31 lines of 130).
std::vector<ContinuousPlant::Size> lumarckSizes() {
    std::vector<ContinuousPlant::Size> sizes;
    for (int n = 1; n <= 250; ++n) {
        // The first rule that matches wins: 36 items get 140 characters though 36 is also a
        // multiple of 9, and 225 items get 23 lines, not 4000 characters. The longest observation
        // is left for sizes such as 25, 50 and 250.
        const int length = n % 4 == 0 ? 140 : n % 9 == 0 ? 130 * 23 : n % 25 == 0 ? 4000 : 0;
        sizes.push_back({n, 0, observationOf(length)});
    }
    return sizes;
}

TEST(ContinuousLayoutTables, EveryLayoutIsWhole) {
    for (const Member& member : kMembers) {
        EXPECT_EQ(continuousLayoutProblems(member.layout()), std::vector<std::string>{})
            << member.name;
    }
    // The getter returns a reference, so this makes a copy; the shared layout used by the other
    // tests stays as it is.
    ContinuousLayout broken = layoutLumarckPelvari();
    broken.itemAreaLines = 25;  // its closing carry line would stand on the totals' line 53
    const auto problems = continuousLayoutProblems(broken);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("runs into"), std::string::npos) << problems[0];
}

class ContinuousForms : public OnEachEngine {};

TEST_P(ContinuousForms, InvoicesOfOneTo250ItemsPrintSoundFormsOnEveryLayout) {
    ContinuousPlant fixture(GetParam());
    const auto sizes = lumarckSizes();
    // The keys come back in the order of the sizes, and the loop depends on it: keys[i] is the
    // invoice described by sizes[i].
    const std::vector<double> keys = fixture.addInvoices(sizes);
    SharedConnection connection(fixture.plant());
    for (const Member& member : kMembers) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            HostPrinter printer;
            member.print(printer.lent, keys[i], {});
            const std::string what = std::string(member.name) + " with " +
                                     std::to_string(sizes[i].goods) + " items and " +
                                     std::to_string(sizes[i].observation.size()) +
                                     " characters of observation";
            ASSERT_EQ(printer.previews.size(), 1u) << what;
            // The front() in the message is evaluated only when the check fails, and then the list
            // is not empty.
            EXPECT_TRUE(printer.messages.empty()) << what << ": " << printer.messages.front();
            expectSoundForms(member.layout(), printer.previews[0], fixture.items(keys[i]),
                             sizes[i].observation, what);
            // An ASSERT inside expectSoundForms returns from that function only, so the loop has
            // to stop itself. Otherwise one broken layout could repeat its failure over hundreds
            // of the 1000 prints.
            if (HasFailure()) {
                return;
            }
        }
    }
}

// Lumarck Continuo: 25 lines of items a form. The last item goes with the observation.
TEST_P(ContinuousForms, TheLastItemMovesOnOnlyWhenTheObservationFitsBesideItThere) {
    struct Case {
        int items;
        int observation;  // characters
        std::size_t forms;
        int lastItemForm;  // 1-based
        const char* why;
    };
    // One form suffices while items and observation lines add up to at most 25: 23 + 2 fit, 24 + 2
    // do not. On the next form the opening carry line takes a line too, so a moved item leaves
    // room for 23 observation lines (1 + 1 + 23 = 25) but not for 24, and in that case the item
    // stays where it is.
    const Case cases[] = {
        {25, 0, 1, 1, "25 items fill the area"},
        {26, 0, 2, 2, "one more than the area"},
        {23, 260, 1, 1, "23 items and two observation lines fill the area"},
        {24, 140, 2, 2, "24 items and two lines pass it: the 24th moves on"},
        {25, 140, 2, 2, "the edge case of the form: the 25th moves on"},
        {24, 130, 1, 1, "24 items and one line of exactly 130 characters"},
        {24, 131, 2, 2, "one character more is a second line"},
        {2, 130 * 23, 1, 1, "an observation of 23 lines fits below two items"},
        {3, 130 * 23, 2, 2, "below three it does not; it fits beside the item on the next form"},
        {3, 130 * 24, 2, 1,
         "24 lines fit beside no item on any form: the item stays, the observation goes on"},
        {1, 4000, 2, 1, "the longest observation, 31 lines, over two forms"},
        {0, 300, 1, 1, "no items: the observation is still printed"},
    };
    ContinuousPlant fixture(GetParam());
    std::vector<ContinuousPlant::Size> sizes;
    for (const Case& c : cases) {
        sizes.push_back({c.items, 0, observationOf(c.observation)});
    }
    const std::vector<double> keys = fixture.addInvoices(sizes);
    SharedConnection connection(fixture.plant());
    const ContinuousLayout& layout = layoutLumarckContinuo();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        HostPrinter printer;
        ImprimeNotaEntradaLumarckContinuo(printer.lent, keys[i], {});
        ASSERT_EQ(printer.previews.size(), 1u) << c.why;
        const print::PrintJob& job = printer.previews[0];
        EXPECT_EQ(job.pages.size(), c.forms) << c.why;
        expectSoundForms(layout, job, fixture.items(keys[i]), sizes[i].observation, c.why);
        // The invoice without items has no last item, and back() on its empty list would be
        // undefined; its expected form in the table is not used.
        if (c.items > 0) {
            const std::string lastItem = fixture.items(keys[i]).back().description;
            // The number stays 0 when the description is not found on any form, which matches none
            // of the cases, since they expect 1 or 2.
            int form = 0;
            for (std::size_t p = 0; p < job.pages.size(); ++p) {
                for (const print::PlacedText& text : job.pages[p].texts) {
                    if (text.text == lastItem) {
                        form = static_cast<int>(p) + 1;
                    }
                }
            }
            EXPECT_EQ(form, c.lastItemForm) << c.why;
        }
    }
}

TEST_P(ContinuousForms, TheLumarckFormsHandTheBranchesToTheirOwnFormsAndSivoltaPrintsThem) {
    // Demo invoices 57 and 58 belong to companies 4 and 5.
    for (const Member& member : kMembers) {
        const bool lumarck = std::string(member.name).starts_with("Lumarck");
        const std::pair<double, PrintFn> branches[] = {{57, ImprimeNotaEntradaLumarckQuedril},
                                                       {58, ImprimeNotaEntradaLumarckOstreni}};
        for (const auto& [invoice, branch] : branches) {
            // A new plant for each print keeps the invoice unmarked beforehand by the other
            // members of the loop, so the mark checked below comes from this print.
            const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
            SharedConnection connection(plant);
            HostPrinter printer;
            if (lumarck) {
                // The hand-over ends in SilentAbort although the invoice was printed: the branch's
                // form does the work, and the exception stops the Lumarck form from printing it
                // again. Hence one preview and the mark "I" are expected in both branches of this
                // test.
                EXPECT_THROW(member.print(printer.lent, invoice, {}), SilentAbort) << member.name;
            } else {
                EXPECT_NO_THROW(member.print(printer.lent, invoice, {})) << member.name;
            }
            ASSERT_EQ(printer.previews.size(), 1u) << member.name << " " << invoice;
            // The height tells which form was printed: 96 lines for the branches' own forms, 88
            // for Sivolta Tremuna.
            EXPECT_EQ(printer.previews[0].grid.lines, lumarck ? 96 : 88) << member.name;
            // Checked before the direct print below, which uses the same plant and the same
            // invoice and could set the mark itself.
            EXPECT_EQ(SharedConnection::usoInterno(invoice, plant), "I") << member.name;
            if (lumarck) {
                // The branch's own form, exactly: the time of entry aside.
                HostPrinter direct;
                branch(direct.lent, invoice, {});
                // The cells listed here are filled with '#' in both grids, so they cannot differ;
                // the rest of the two forms must agree character for character.
                const VariableCells time = parseVariableCells("1/15/123-130");
                EXPECT_EQ(withCellsFilled(print::renderTextGrid(printer.previews[0]), time, '#'),
                          withCellsFilled(print::renderTextGrid(direct.previews[0]), time, '#'));
            }
        }
    }
}

TEST_P(ContinuousForms, ACompanyThatCannotBeReadIsWarnedAboutAndTheInvoicePrintsOnTheForm) {
    const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
    SharedConnection connection(plant);
    ContinuousLayout broken = layoutLumarckContinuo();
    // The statement names a table that does not exist, so reading the company fails while the
    // layout's other statements still work. The test changes its own copy of the layout.
    broken.companySql = {"SELECT codigo_empresa FROM nuvra_mat.tabela_que_nao_existe",
                         " WHERE sequencial_nota_entrada = :nota_entrada"};
    std::vector<std::string> warnings;
    PrintMessages messages;
    messages.warning = [&](const std::string& text) { warnings.push_back(text); };
    HostPrinter printer;
    // Invoice 57 is company 4's: unread, it is not handed to the Quedril form.
    ImprimeNotaEntradaContinua(broken, printer.lent, 57, messages);
    // The whole list is compared, so the warning must come exactly once. The 88 lines checked
    // below show that the print stayed on this form and did not go to the branch's 96-line one.
    EXPECT_EQ(warnings, std::vector<std::string>{kNotaNaoEncontrada});
    ASSERT_EQ(printer.previews.size(), 1u);
    EXPECT_EQ(printer.previews[0].grid.lines, 88);
    EXPECT_EQ(SharedConnection::usoInterno(57, plant), "I");
}

TEST_P(ContinuousForms, NordeliWritesStraightToThePortTheOthersThroughTheSpooler) {
    for (const Member& member : kMembers) {
        const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
        SharedConnection connection(plant);
        HostPrinter printer;
        // The spooler is switched on first, so that the result tells the forms apart: Nordeli must
        // have switched it off, and the others must have left it on.
        printer.component.setUsaGerenciadorImpr(true);
        member.print(printer.lent, 42, {});
        const bool nordeli = std::string(member.name) == "LumarckNordeli";
        EXPECT_EQ(printer.component.UsaGerenciadorImpr(), !nordeli) << member.name;
    }
    // Printed, not previewed: the job's bytes reach the port device.
    const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
    SharedConnection connection(plant);
    HostPrinter printer;
    // With the preview off the job is sent to the printer's port. /dev/null accepts the bytes and
    // discards them, so the write succeeds without a printer.
    printer.component.OpcoesPreview().Preview = false;
    // The setup is read, given the new port and set again as a whole, which keeps its other
    // values.
    print::PrinterSetup setup = printer.component.printerSetup();
    setup.port = "/dev/null";
    printer.component.setPrinterSetup(setup);
    ImprimeNotaEntradaLumarckNordeli(printer.lent, 42, {});
    EXPECT_TRUE(printer.messages.empty());
    // Must stop the test if there is no job, because the next line reads through it.
    ASSERT_TRUE(printer.component.lastJob());
    EXPECT_EQ(printer.component.lastJob()->pages.size(), 2u);
    EXPECT_EQ(SharedConnection::usoInterno(42, plant), "I");
}

// Runs the suite once per engine. The layout table test above is a plain TEST and runs once, since
// it reads no database.
INSTANTIATE_TEST_SUITE_P(Engines, ContinuousForms, NUVRA_ON_BOTH_ENGINES);

}  // namespace
}  // namespace nuvra::printing::test
