// The forms addressed to the client of the host's invoice screen (Harvilo, Forvane): their
// tables whole and every column they read given by their statements; the item limit tested
// before the observation, on both sides of it; the client and the carrier taken from the
// screen's record; an invoice the header cannot find (no carrier of its own and none on the
// screen) and a print without the screen, each refused with nothing printed or marked. The
// prints run on both engines.
//
// Demo invoices to a client (company 1, never printed, with a carrier and a one-line body
// observation): 2 (1 item), 7 (11), 12 (12), 27 (20), 32 (21). Invoice 3 is a firm's of
// company 2 without carrier, already printed.
#include <gtest/gtest.h>

#include <map>

#include "data/silent_abort.h"
#include "printing/layout_forvane.h"
#include "printing/layout_harvilo.h"
#include "printing_test_plant.h"
#include "printing_test_support.h"
#include "text/text_routines.h"

namespace nuvra::printing::test {
namespace {

using LayoutFn = const InvoiceLayout& (*)();
using ScreenPrintFn = void (*)(const LentInvoiceScreen&, print::LentPrintComponent&, double,
                               const PrintMessages&);

// Each entry pairs the getter of a form's field tables with the function that prints that form, so
// one loop can check both forms. The layout member is a function, so the tables are fetched when a
// test calls it. The name serves only to tell the forms apart in failure messages.
struct ClientLayout {
    const char* name;
    LayoutFn layout;
    ScreenPrintFn print;
};

// The order matters: tests below take kLayouts[0] as Harvilo and kLayouts[1] as Forvane, so a new
// form belongs at the end.
const ClientLayout kLayouts[] = {
    {"Harvilo", layoutHarvilo, ImprimeNotaEntradaHarvilo},
    {"Forvane", layoutForvane, ImprimeNotaEntradaForvane},
};

// A sales product `id` of `material` with a fiscal classification of its own, under the same
// key.
void addSalesProduct(engine::Connection& host, const engine::Value& material, int id,
                     const char* classification) {
    // The classification goes in first because the product row names it by id. One id is the key
    // of both rows and the NCM code as well, so each call on a connection needs an id of its own;
    // 9901, for example, also gives the product code P9901.
    host.execute(
        "INSERT INTO NUVRA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, "
        "CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (:id, :c, :id)",
        engine::Params{{"id", id}, {"c", classification}});
    host.execute(
        "INSERT INTO NUVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "CODIGO_MATERIAL, ID_CLASSIFICACAO_FISCAL) VALUES (:id, 'P' || :id, 'PRODUTO DE TESTE', "
        ":m, :id)",
        engine::Params{{"id", id}, {"m", material}});
}

class ClientLayoutTables : public OnEachEngine {};

// Runs each form's header and item statements directly for invoice 7, without printing, then looks
// up in the open queries the columns that the field tables name. A column renamed in a statement
// but not in its table fails here, with the form and the field in the message.
TEST_P(ClientLayoutTables, AreWholeAndReadOnlyColumnsTheirStatementsGive) {
    SharedConnection connection(demoPlant(GetParam()));
    for (const ClientLayout& entry : kLayouts) {
        const InvoiceLayout& layout = entry.layout();
        EXPECT_EQ(layoutProblems(layout), std::vector<std::string>{}) << entry.name;
        data::Query header;
        header.SetSQL(layout.headerSql);
        header.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(7);
        // The client is read from the invoice's own row, in the place of the screen's choice,
        // while the carrier parameter is left null. The header can then find its row only through
        // the carrier the invoice itself has.
        header.ParamByName("CODIGO_CLIENTE")
            .SetValue(connection.host()
                          .query("SELECT CODIGO_CLIENTE FROM NUVRA_MAT.NOTA_ENTRADA WHERE "
                                 "SEQUENCIAL_NOTA_ENTRADA = 7")
                          .at(0)
                          .at(0));
        header.ParamByName("TRANSPORTADORA").Clear();
        header.Open();
        // This has to stop the test, because DATA_ENTRADA is read from the header's current row at
        // the end of the loop.
        ASSERT_FALSE(header.IsEmpty()) << entry.name;
        data::Query items;
        items.SetSQL(layout.itemSql);
        items.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(7);
        items.Open();
        // A join that matched an item to several rows would give more than 11 here, and one that
        // dropped items without a match would give fewer.
        EXPECT_EQ(items.RecordCount(), 11) << entry.name << ": one row per item";
        // The footer is looked up in the header query, like the header itself; only the body's
        // fields come from the item query. A footer field therefore has to be supplied by the
        // header statement.
        for (const auto& [fields, row] :
             {std::pair{layout.header, &header}, std::pair{layout.footer, &header},
              std::pair{layout.body.fields, &items}}) {
            for (const FieldPosition& field : fields) {
                // A constant field does not read a column, so its source is not looked up.
                if (field.format != FieldFormat::Constant) {
                    EXPECT_NE(row->FindField(field.source), nullptr)
                        << entry.name << ": " << field.source;
                }
            }
        }
        // The observation is placed in the body, but its text is a column of the header statement,
        // not of the items.
        EXPECT_NE(header.FindField(layout.body.observation.field), nullptr) << entry.name;
        // Dates come as dates: the short date, with the time of entry the invoice carries.
        EXPECT_EQ(header.FieldByName("DATA_ENTRADA").AsString().size(), 19u) << entry.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ClientLayoutTables, NUVRA_ON_BOTH_ENGINES);

class ClientLayouts : public OnEachEngine {};

// These invoices carry an observation too, so the refusal must give exactly one message, the one
// about the number of items. A form that placed the observation first could stop for another
// reason or show another text.
TEST_P(ClientLayouts, RefuseMoreItemsThanTheFormHoldsBeforeTheObservationIsPlaced) {
    struct Case {
        const char* layout;
        double invoice;
        bool prints;
    };
    const Case cases[] = {
        {"Harvilo", 7, true},
        {"Harvilo", 12, false},  // 11 and 12 items
        {"Forvane", 27, true},
        {"Forvane", 32, false},  // 20 and 21 items
    };
    // One plant serves the four cases. That works because each case has a different invoice, so
    // the mark left by one print cannot be mistaken for the result of another.
    const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
    SharedConnection connection(plant);
    for (const Case& c : cases) {
        // Any name other than "Harvilo" selects Forvane, so a case for a third form would need
        // this choice extended.
        const ClientLayout& entry = std::string(c.layout) == "Harvilo" ? kLayouts[0] : kLayouts[1];
        HostPrinter printer;
        HostScreen screen(connection.host(), c.invoice);
        std::vector<std::string> shown;
        // Only the first callback is set; it collects the texts shown to the user, so that a
        // refusal can be compared with the whole list and an extra message fails the test.
        const PrintMessages messages{[&](const std::string& text) { shown.push_back(text); }, {}};
        if (c.prints) {
            EXPECT_NO_THROW(entry.print(screen.lent, printer.lent, c.invoice, messages))
                << c.layout << " " << c.invoice;
            // The assertion stops the test when there is no preview. The mark is read afterwards:
            // "I" means the invoice was marked as printed, "-" that it was not.
            ASSERT_EQ(printer.previews.size(), 1u) << c.layout;
            EXPECT_EQ(SharedConnection::usoInterno(c.invoice, plant), "I") << c.layout;
            continue;
        }
        // A refusal shows its message first and then throws SilentAbort. The checks that follow
        // make sure it leaves nothing behind: no preview, an abandoned job and an unmarked
        // invoice.
        EXPECT_THROW(entry.print(screen.lent, printer.lent, c.invoice, messages), SilentAbort)
            << c.layout << " " << c.invoice;
        EXPECT_EQ(shown, std::vector<std::string>{kMaisItensQueOPermitido}) << c.layout;
        EXPECT_TRUE(printer.previews.empty()) << c.layout;
        EXPECT_EQ(printer.component.jobState(), print::JobState::Abandoned) << c.layout;
        EXPECT_EQ(SharedConnection::usoInterno(c.invoice, plant), "-") << c.layout;
    }
}

TEST_P(ClientLayouts, PrintTheClassificationOfTheMaterialsSalesProduct) {
    const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
    SharedConnection connection(plant);
    engine::Connection& host = connection.host();
    // The first item of invoice 7 is sold as a product with a classification of its own, which
    // the material does not carry.
    const auto first = host.query(
        "SELECT M.CODIGO_MATERIAL, M.NOME FROM NUVRA_MAT.ITEM_ENTRADA I, NUVRA_MAT.MATERIAL M "
        "WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND I.SEQUENCIAL_NOTA_ENTRADA = 7 "
        "ORDER BY M.NOME, I.SEQUENCIAL_MATERIAL");
    const engine::Value material = first.at(0).at(0);
    addSalesProduct(host, material, 9901, "9999.90.01");
    HostPrinter printer;
    HostScreen screen(host, 7);
    ImprimeNotaEntradaHarvilo(screen.lent, printer.lent, 7, {});
    ASSERT_EQ(printer.previews.size(), 1u);
    std::vector<std::string> classifications;
    int codes = 0;
    for (const print::PlacedText& text : printer.previews[0].pages.at(0).texts) {
        if (text.column == 36 && text.line >= 25 && text.line < 36) {
            classifications.push_back(text.line == 25 ? text.text : "<" + text.text + ">");
        }
        codes += text.column == 2 && text.line >= 25 && text.line < 36 ? 1 : 0;
    }
    // The form prints the first four characters of the classification, so "9999.90.01" appears as
    // "9999".
    EXPECT_EQ(classifications, std::vector<std::string>{"9999"});
    EXPECT_EQ(codes, 11);  // one line per item, the product's join adds none
}

TEST_P(ClientLayouts, PrintAMaterialWithTwoSalesProductsOnceWithTheFirstProductsClassification) {
    const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
    SharedConnection connection(plant);
    engine::Connection& host = connection.host();
    // The first item of invoice 7 (of 11) is sold in two units, as two products with
    // classifications of their own.
    const auto items = host.query(
        "SELECT M.CODIGO_MATERIAL FROM NUVRA_MAT.ITEM_ENTRADA I, NUVRA_MAT.MATERIAL M "
        "WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND I.SEQUENCIAL_NOTA_ENTRADA = 7 "
        "ORDER BY M.NOME, I.SEQUENCIAL_MATERIAL");
    ASSERT_EQ(items.size(), 11u);
    const engine::Value material = items.at(0).at(0);
    // The product with the higher id is inserted first. Expecting "7777", from 9901, shows that
    // the choice between the two products does not follow the order of insertion.
    addSalesProduct(host, material, 9902, "8888.80.02");
    addSalesProduct(host, material, 9901, "7777.70.01");
    // Where a form prints its items: the line of the first one, and the columns of the material
    // code and of the classification. These positions repeat the layout tables by hand, so moving
    // a field there means changing them here.
    struct Form {
        const ClientLayout& layout;
        int firstLine;
        int codeColumn;
        int classificationColumn;
    };
    for (const Form& form : {Form{kLayouts[0], 25, 2, 36}, Form{kLayouts[1], 32, 1, 87}}) {
        HostPrinter printer;
        HostScreen screen(host, 7);
        form.layout.print(screen.lent, printer.lent, 7, {});
        ASSERT_EQ(printer.previews.size(), 1u) << form.layout.name;
        // Texts are gathered by line, and texts that share a cell are joined. A code placed twice
        // on one line would read "0012300123" instead of "00123" and fail the comparison.
        std::map<int, std::string> codes;
        std::map<int, std::string> classifications;
        for (const print::PlacedText& text : printer.previews[0].pages.at(0).texts) {
            // Only the 11 item lines count: 25 to 35 on Harvilo, 32 to 42 on Forvane. If the first
            // item were repeated, the second would move down a line and the codes would no longer
            // match in order.
            if (text.line < form.firstLine || text.line >= form.firstLine + 11) {
                continue;
            }
            if (text.column == form.codeColumn) {
                codes[text.line] += text.text;
            }
            if (text.column == form.classificationColumn) {
                classifications[text.line] += text.text;
            }
        }
        std::vector<std::string> expected;
        std::vector<std::string> printed;
        for (int i = 0; i < 11; ++i) {
            // The expected code is padded to width 5 with PreencheEsquerda, as the forms print it.
            // A line without a code gives an empty string from the map, which fails the
            // comparison.
            expected.push_back(text::PreencheEsquerda(items.at(i).at(0).asText(), 5));
            printed.push_back(codes[form.firstLine + i]);
        }
        EXPECT_EQ(printed, expected) << form.layout.name << ": every item once, in order";
        EXPECT_EQ(classifications[form.firstLine], "7777") << form.layout.name;
    }
}

TEST_P(ClientLayouts, TakeTheClientAndTheMissingCarrierFromTheScreen) {
    const nuvra::test::TestPlant plant(GetParam(), kDemoMaterials);
    SharedConnection connection(plant);
    // Invoice 3 has neither client nor carrier: the screen names both.
    {
        HostPrinter printer;
        // Client 503 and carrier 4 are the same keys the query below uses to fetch the expected
        // names; change them together.
        HostScreen screen(connection.host(), 3, ScreenChoices{503, 4, std::nullopt});
        ImprimeNotaEntradaForvane(screen.lent, printer.lent, 3, {});
        ASSERT_EQ(printer.previews.size(), 1u);
        const auto names = connection.host().query(
            "SELECT C.RAZAO_SOCIAL, T.RAZAO_SOCIAL FROM NUVRA_FIN.CLIENTE C, "
            "NUVRA_VEN.TRANSPORTADORA T WHERE C.CODIGO_CLIENTE = 503 AND "
            "T.SEQUENCIAL_TRANSPORTADORA = 4");
        bool client = false;
        bool carrier = false;
        for (const print::PlacedText& text : printer.previews[0].pages.at(0).texts) {
            client = client || (text.line == 15 && text.column == 2 &&
                                text.text == names.at(0).at(0).asText());
            carrier = carrier || (text.line == 67 && text.column == 2 &&
                                  text.text == names.at(0).at(1).asText());
        }
        EXPECT_TRUE(client);
        EXPECT_TRUE(carrier);
        // An invoice's own carrier is not replaced by the screen's.
        HostPrinter own;
        HostScreen other(connection.host(), 2, ScreenChoices{std::nullopt, 4, std::nullopt});
        ImprimeNotaEntradaForvane(other.lent, own.lent, 2, {});
        const auto invoiceCarrier = connection.host().query(
            "SELECT T.RAZAO_SOCIAL FROM NUVRA_VEN.TRANSPORTADORA T, NUVRA_MAT.NOTA_ENTRADA N "
            "WHERE N.SEQUENCIAL_NOTA_ENTRADA = 2 AND "
            "T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA");
        bool kept = false;
        for (const print::PlacedText& text : own.previews.at(0).pages.at(0).texts) {
            kept = kept || (text.line == 67 && text.text == invoiceCarrier.at(0).at(0).asText());
        }
        EXPECT_TRUE(kept);
    }
    // Without a carrier from either, the header finds nothing: nothing printed or marked.
    connection.host().execute(
        "UPDATE NUVRA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 3");
    HostPrinter printer;
    // The client is still given, so the carrier is the one thing missing when the header finds no
    // row.
    HostScreen screen(connection.host(), 3, ScreenChoices{503, std::nullopt, std::nullopt});
    // A try block is used instead of EXPECT_THROW because the message has to be read: it must name
    // the carrier. ADD_FAILURE records a failure without throwing, so the catch below does not
    // swallow it.
    try {
        ImprimeNotaEntradaHarvilo(screen.lent, printer.lent, 3, {});
        ADD_FAILURE() << "printed without a carrier";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("transportadora"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(printer.previews.empty());
    EXPECT_EQ(printer.component.jobState(), print::JobState::Abandoned);
    // Invoice 3 comes already printed and was printed again above, so its mark was set to NULL
    // before this attempt. Without that step an old mark would be taken for one left by the
    // refused print.
    EXPECT_EQ(SharedConnection::usoInterno(3, plant), "-");
}

TEST_P(ClientLayouts, RefuseToPrintWithoutTheHostsScreen) {
    SharedConnection connection(demoPlant(GetParam()));
    HostPrinter printer;
    try {
        // This calls the general print function directly, because the forms' own functions take a
        // screen by reference and cannot be called without one.
        ImprimeNotaEntrada(layoutHarvilo(), printer.lent, 7, {}, nullptr);
        ADD_FAILURE() << "printed without the screen";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("tela de notas de entrada"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(printer.previews.empty());
    EXPECT_THROW(LentInvoiceScreen(nullptr), std::runtime_error);
    // The size is filled in correctly and only the version differs, so the refusal can be put down
    // to the version check.
    nuvra_invoice_screen foreign{};
    foreign.abi_version = NUVRA_INVOICE_SCREEN_ABI_VERSION + 1;
    foreign.struct_size = sizeof foreign;
    EXPECT_THROW(LentInvoiceScreen{&foreign}, std::runtime_error);
}

// A TEST_P suite runs only when instantiated; this line repeats each test above with each engine
// as GetParam().
INSTANTIATE_TEST_SUITE_P(Engines, ClientLayouts, NUVRA_ON_BOTH_ENGINES);

}  // namespace
}  // namespace nuvra::printing::test
