// Vantrel's two item streams. Over invoices of 1 to 250 items in every mix of goods and
// services (goods only, services only, half and half, many services beside few goods, a few
// services beside many goods), what its forms must always show: every goods item once and in
// order in the goods area, every service once and in order in the services area, at most ten
// goods lines and 13 services a form, each stream's running total carried from form to form,
// the totals, carrier, services total and ISS on the last form only and nothing but stars in
// their boxes before it. Besides: the boundaries its rules name, and the job closed with what
// was placed when the print fails, the invoice left unmarked. On both engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "continuous_fixture.h"
#include "printing/layout_vantrel.h"
#include "printing_test_plant.h"
#include "printing_test_support.h"
#include "text/number_mask.h"
#include "text/text_routines.h"

namespace nuvra::printing::test {
namespace {

// Columns of the form: goods description, services description, carry lines.
constexpr int kGoodsDescription = 11;
constexpr int kGoodsTotal = 84;
constexpr int kServicesDescription = 5;
constexpr int kServicesTotal = 74;
constexpr int kCarryOut = 28;
// Observation lines start in this column too, so only its text tells an opening carry line from
// them.
constexpr int kCarryIn = 2;
// The last line a service item may stand on. The closing carry line may go one lower, to 55, below
// a full thirteen services.
constexpr int kServicesLast = kVantrelServicesFirstLine + kVantrelServicesPerForm - 1;  // 54

// One of the two item sequences, followed across the forms of a job. The pointers lead into the
// caller's vector, which must outlive the check; `next` is the index of the item expected next,
// and `running` the cents of those already seen.
struct Stream {
    std::vector<const FixtureItem*> items;
    std::size_t next = 0;
    long long running = 0;
};

// What every Vantrel job must show.
void expectSoundForms(const print::PrintJob& job, const std::vector<FixtureItem>& items,
                      const std::string& observation, const std::string& what) {
    Stream goods;
    Stream services;
    // The split keeps the invoice's order within each stream, so comparing each printed line with
    // the item at `next` checks order as well as content.
    for (const FixtureItem& item : items) {
        (item.service ? services : goods).items.push_back(&item);
    }
    // Gathered over the whole job, because an observation may run on to further forms; it is
    // compared with the typed text only after the last one.
    std::vector<std::string> observationLines;
    ASSERT_FALSE(job.pages.empty()) << what;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        const std::string form = what + ", form " + std::to_string(p + 1);
        const bool lastForm = p + 1 == job.pages.size();
        // Holds one text for each line and column. The order checks below need the walk over it to
        // go down the form.
        const Placed placed = placedOn(job.pages[p]);
        EXPECT_EQ(placed.count({4, 74}), 1u) << form << ": no header";
        int goodsLines = 0;
        int servicesHere = 0;
        // Empty means that no closing carry line was seen, which the checks after the walk tell
        // apart from an amount.
        std::optional<long long> goodsOut;
        std::optional<long long> servicesOut;
        for (const auto& [where, text] : placed) {
            const auto [line, column] = where;
            // This test has to come before the observation branch, which looks at the same column:
            // a carry line that got that far would be collected as observation text.
            if (column == kCarryIn && text.starts_with(kVantrelDeTransporte)) {
                EXPECT_TRUE(line == kVantrelGoodsFirstLine || line == kVantrelServicesFirstLine)
                    << form << ": opening carry line at " << line;
                // The opening carry line uses up one of the ten goods lines, which leaves nine for
                // items on a later form. The services' opening line is not counted in
                // `servicesHere`; the {13, 12, 2} case further down pins its place.
                goodsLines += line == kVantrelGoodsFirstLine ? 1 : 0;
            } else if (column == kCarryOut && text.starts_with(kVantrelATransportar)) {
                // A closing carry line is given to its stream by its line alone. It may not stand
                // on the first line of an area, since something has to be above it to carry.
                const bool goodsArea = line <= kVantrelGoodsLastLine;
                EXPECT_TRUE(goodsArea
                                ? line > kVantrelGoodsFirstLine
                                : line > kVantrelServicesFirstLine && line <= kServicesLast + 1)
                    << form << ": closing carry line at " << line;
                (goodsArea ? goodsOut : servicesOut) = cents(text, kVantrelATransportar);
            } else if (column == kGoodsDescription && line >= kVantrelGoodsFirstLine &&
                       line <= kVantrelGoodsLastLine) {
                ++goodsLines;
                // Leaves this function before `next` could index past the end of the items.
                ASSERT_LT(goods.next, goods.items.size()) << form << ": more goods than items";
                // The observation starts only after the last goods item, even when that item stood
                // on an earlier form, since the collected lines are kept from form to form.
                EXPECT_TRUE(observationLines.empty()) << form << ": goods below the observation";
                // The form shows the first 28 characters of a description, so a longer one is
                // expected cut.
                EXPECT_EQ(text, goods.items[goods.next]->description.substr(0, 28))
                    << form << " line " << line;
                // An item line without its amount makes `at` throw, which fails the test as well.
                EXPECT_EQ(cents(placed.at({line, kGoodsTotal})),
                          goods.items[goods.next]->totalCents)
                    << form << " line " << line;
                // The expected total grows from the fixture's cents, not from the printed amounts,
                // so a wrong printed amount cannot also shift the totals it is checked against.
                goods.running += goods.items[goods.next++]->totalCents;
            } else if (column == kServicesDescription && line >= kVantrelServicesFirstLine &&
                       line <= kServicesLast) {
                ++servicesHere;
                ASSERT_LT(services.next, services.items.size()) << form << ": more services";
                EXPECT_EQ(text, services.items[services.next]->description.substr(0, 28))
                    << form << " line " << line;
                EXPECT_EQ(cents(placed.at({line, kServicesTotal})),
                          services.items[services.next]->totalCents)
                    << form << " line " << line;
                services.running += services.items[services.next++]->totalCents;
            } else if (column == 2 && line >= kVantrelGoodsFirstLine &&
                       line <= kVantrelGoodsLastLine) {
                observationLines.push_back(text);
            } else if (column == kGoodsDescription || column == kServicesDescription) {
                // Whatever stands in these two columns and was taken by no branch above is a
                // failure, so a header or box field moved to column 5 or 11 outside the item areas
                // would fail here too.
                ADD_FAILURE() << form << ": '" << text << "' at " << line << "/" << column
                              << " outside the item areas";
            }
            // The comparison works both ways: before the last form each text in these boxes must
            // be stars, and on the last form none may be.
            if (line >= 58 && line <= 67) {
                EXPECT_EQ(stars(text), !lastForm)
                    << form << ": '" << text << "' at " << line << "/" << column;
            }
        }
        EXPECT_LE(goodsLines, kVantrelGoodsPerForm) << form;
        EXPECT_LE(servicesHere, kVantrelServicesPerForm) << form;
        if (lastForm) {
            EXPECT_FALSE(goodsOut || servicesOut) << form << ": the last form is carried on";
            // Both streams have now been walked to the end of the job, so their sum is the total
            // of the whole invoice.
            EXPECT_EQ(cents(placed.at({58, 82})), goods.running + services.running) << form;
            if (!services.items.empty()) {
                EXPECT_EQ(cents(placed.at({53, 84})), services.running) << form;
                EXPECT_TRUE(placed.count({48, 84})) << form << ": no ISS";
            } else {
                EXPECT_FALSE(placed.count({53, 84}) || placed.count({48, 86})) << form;
            }
        } else {
            // A stream with nothing placed yet has no carry line at all, not one of zero. With one
            // goods item and 20 services, form 1 closes with 13 services carried and no goods
            // total.
            EXPECT_EQ(goodsOut, goods.running > 0 ? std::optional(goods.running) : std::nullopt)
                << form;
            EXPECT_EQ(servicesOut,
                      services.running > 0 ? std::optional(services.running) : std::nullopt)
                << form;
            EXPECT_EQ(placed.count({53, 86}), services.items.empty() ? 0u : 1u) << form;
            // The star check in the walk looks only at texts that are there and would pass with
            // the boxes left blank; `at` demands that this one is filled.
            EXPECT_TRUE(stars(placed.at({58, 8}))) << form;
        }
        // This has to run before the next page is walked, while the running totals are still those
        // this form closed with.
        if (p + 1 < job.pages.size()) {
            // The next form opens with the totals this one closed with.
            const Placed after = placedOn(job.pages[p + 1]);
            const auto in = [&](int line) -> std::optional<long long> {
                const auto found = after.find({line, kCarryIn});
                return found == after.end() ? std::nullopt
                                            : cents(found->second, kVantrelDeTransporte);
            };
            EXPECT_EQ(in(kVantrelGoodsFirstLine),
                      goods.running > 0 ? std::optional(goods.running) : std::nullopt)
                << form;
            EXPECT_EQ(in(kVantrelServicesFirstLine),
                      services.running > 0 ? std::optional(services.running) : std::nullopt)
                << form;
        }
    }
    // The walk only compares what was printed, so items left out at the end of a stream show up
    // only here.
    EXPECT_EQ(goods.next, goods.items.size()) << what << ": goods missing";
    EXPECT_EQ(services.next, services.items.size()) << what << ": services missing";
    std::vector<std::string> typed;
    std::string line;
    for (char c : observation) {
        if (c == '\n') {
            typed.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // The last line has no newline after it. An empty observation gives no line, and a text ending
    // in a newline gives no extra empty one.
    if (!line.empty()) {
        typed.push_back(line);
    }
    EXPECT_EQ(observationLines, typed) << what;
}

// Services of an invoice of `n` items, in a mix that changes with `n`.
int servicesOf(int n) {
    // For example, 33 items leave 3 and give 13 + 5 = 18 services beside 15 goods; 249 leave 4 and
    // give 249 % 13 = 2 services beside 247 goods.
    switch (n % 5) {
        case 0:
            return 0;
        case 1:
            return n;
        case 2:
            return n / 2;
        case 3:
            // Gives 13 to 19 services, at or just over what one form holds. The minimum keeps
            // small invoices valid: 8 items give 8 services, not 14.
            return std::min(n, 13 + n % 7);
        default:
            return n % 13;
    }
}

// Newlines stand only between the lines, so 0 gives an empty text and 1 a text without any
// newline.
std::string typedObservation(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        text += "OBSERVACAO LINHA " + std::to_string(i) + (i < lines ? "\n" : "");
    }
    return text;
}

struct Printed {
    std::vector<print::PrintJob> previews;
    std::vector<std::string> messages;
};

// Each call uses a printer of its own, so the previews and messages returned belong to this
// invoice alone. They are copied out because the printer ends with the call.
Printed printVantrel(double key) {
    HostPrinter printer;
    ImprimeNotaEntradaVantrel(printer.lent, key, {});
    return {printer.previews, printer.messages};
}

TEST(VantrelLayoutTables, EveryFieldStandsInsideTheGrid) {
    const VantrelLayout& layout = layoutVantrel();
    for (const auto& fields : {layout.header, layout.goods, layout.services, layout.servicesBoxes,
                               layout.lastPage, layout.servicesStars, layout.stars}) {
        for (const FieldPosition& field : fields) {
            EXPECT_TRUE(field.column >= 1 && field.column <= layout.grid.columns &&
                        field.line >= 0 && field.line <= layout.grid.lines)
                << field.source << " at " << field.line << "/" << field.column;
        }
    }
}

class VantrelForms : public OnEachEngine {};

TEST_P(VantrelForms, InvoicesOfOneTo250ItemsInEveryMixPrintSoundForms) {
    ContinuousPlant fixture(GetParam());
    std::vector<ContinuousPlant::Size> sizes;
    for (int n = 1; n <= 250; ++n) {
        const int services = servicesOf(n);
        // Every sixth size carries an observation of up to 18 lines: 18 items give 18 lines, 26 %
        // 6 is not 0 and gives none, and 60 items give none either, since 60 % 20 is 0.
        sizes.push_back({n - services, services, n % 6 == 0 ? typedObservation(n % 20) : ""});
    }
    const std::vector<double> keys = fixture.addInvoices(sizes);
    SharedConnection connection(fixture.plant());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Printed printed = printVantrel(keys[i]);
        const std::string what = "Vantrel with " + std::to_string(sizes[i].goods) + " goods and " +
                                 std::to_string(sizes[i].services) + " services";
        ASSERT_EQ(printed.previews.size(), 1u) << what;
        EXPECT_TRUE(printed.messages.empty()) << what;
        expectSoundForms(printed.previews[0], fixture.items(keys[i]), sizes[i].observation, what);
        // A fatal check in `expectSoundForms` leaves only that function, so the test has to stop
        // here itself, at the first size that fails.
        if (HasFailure()) {
            return;
        }
    }
}

TEST_P(VantrelForms, TheStreamsBreakWhereTheFormsRulesSay) {
    struct Case {
        int goods;
        int services;
        int observationLines;
        // Both vectors below need one entry for each form, because they are indexed by page once
        // the page count has been found equal to this.
        std::size_t forms;
        std::vector<int> goodsPerForm;     // items, carry lines aside
        std::vector<int> servicesPerForm;  // the same
        const char* why;
    };
    // In the last case, two goods leave room for 14 observation lines on form 1, eight more than
    // the six below ten goods. Form 2 takes 15 below its carry line, which makes 29, and the 30th
    // needs form 3.
    const Case cases[] = {
        {10, 3, 0, 1, {10}, {3}, "ten goods and three services fill one form"},
        {11, 3, 0, 2, {10, 1}, {2, 1}, "the 11th goods item and the last service go on"},
        {0,
         27,
         0,
         3,
         {0, 0, 0},
         {13, 12, 2},
         "services only: 13 a form, the opening carry line counting as one"},
        {0, 13, 0, 1, {0}, {13}, "13 services alone fill one form"},
        {25, 0, 0, 3, {10, 9, 6}, {0, 0, 0}, "goods only: ten, then nine below the carry line"},
        {1, 20, 0, 2, {0, 1}, {13, 7}, "the only goods item waits for the services to fit"},
        {5, 14, 0, 2, {4, 1}, {13, 1}, "the last goods item waits while 14 services remain"},
        {9, 0, 6, 1, {9}, {0}, "six observation lines below nine goods reach line 40"},
        {10, 0, 6, 1, {10}, {0}, "and below ten, line 41, the last of the goods area"},
        {10, 0, 7, 2, {10, 0}, {0, 0}, "one more goes on, below the next form's carry line"},
        {2, 0, 30, 3, {2, 0, 0}, {0, 0, 0}, "a long observation over three forms"},
    };
    ContinuousPlant fixture(GetParam());
    std::vector<ContinuousPlant::Size> sizes;
    for (const Case& c : cases) {
        sizes.push_back({c.goods, c.services, typedObservation(c.observationLines)});
    }
    const std::vector<double> keys = fixture.addInvoices(sizes);
    SharedConnection connection(fixture.plant());
    // Cases, sizes and keys share one index, so they must stay in the same order.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Printed printed = printVantrel(keys[i]);
        ASSERT_EQ(printed.previews.size(), 1u) << c.why;
        const print::PrintJob& job = printed.previews[0];
        ASSERT_EQ(job.pages.size(), c.forms) << c.why;
        for (std::size_t p = 0; p < job.pages.size(); ++p) {
            int goods = 0;
            int services = 0;
            for (const print::PlacedText& text : job.pages[p].texts) {
                // Carry lines and observation lines start in other columns, so these counts are of
                // items alone. They run over the raw texts, where an item placed twice at one spot
                // counts twice.
                goods += text.column == kGoodsDescription ? 1 : 0;
                services += text.column == kServicesDescription ? 1 : 0;
            }
            EXPECT_EQ(goods, c.goodsPerForm[p]) << c.why << ", form " << p + 1;
            EXPECT_EQ(services, c.servicesPerForm[p]) << c.why << ", form " << p + 1;
        }
        expectSoundForms(job, fixture.items(keys[i]), sizes[i].observation, c.why);
    }
}

TEST_P(VantrelForms, AFailureClosesTheJobWithWhatWasPlacedAndLeavesTheInvoiceUnmarked) {
    ContinuousPlant fixture(GetParam());
    // Twelve goods need two forms, ten items and then two below the carry line, so the failure
    // comes with more than one form already placed.
    const double key = fixture.addInvoice(12, 2);
    // The ISS is read after the items: the forms placed so far are shown, then the error.
    fixture.dropTable("NUVRA_MAT.TRIBUTACAO_ENTRADA");
    SharedConnection connection(fixture.plant());
    HostPrinter printer;
    EXPECT_THROW(ImprimeNotaEntradaVantrel(printer.lent, key, {}), std::exception);
    ASSERT_EQ(printer.previews.size(), 1u);
    EXPECT_EQ(printer.previews[0].pages.size(), 2u);
    EXPECT_EQ(printer.component.jobState(), print::JobState::Closed);
    // The mark stays at "-" although the forms were shown: a print that ends in an error does not
    // count as printed.
    EXPECT_EQ(SharedConnection::usoInterno(key, fixture.plant()), "-");

    // An invoice it cannot find: nothing placed, nothing shown, the component closed.
    HostPrinter unknown;
    // The key belongs to no invoice of the fixture. Unlike the case above, not even an empty
    // preview may appear.
    EXPECT_THROW(ImprimeNotaEntradaVantrel(unknown.lent, 123456, {}), std::runtime_error);
    EXPECT_TRUE(unknown.previews.empty());
    EXPECT_EQ(unknown.component.jobState(), print::JobState::Closed);
}

INSTANTIATE_TEST_SUITE_P(Engines, VantrelForms, NUVRA_ON_BOTH_ENGINES);

}  // namespace
}  // namespace nuvra::printing::test
