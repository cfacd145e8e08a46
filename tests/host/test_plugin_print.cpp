// The print export of the real plug-in, loaded through the host's own loader and driven as
// the host drives it: refused before DBSync and with no component, the reference layout's
// page through the host's component lent across the C table (the same page as its golden
// case), the invoice marked, company 3 on its own form, and the refusals reaching the host as
// errors with their message, or through the host's message sink; the forms that read the
// host's invoice screen refusing to print without it, and an issuing form numbering the
// invoice through the screen the host lends, the screen's record told of the number; the
// screen's table answering a caller in C with codes and messages, never with an exception; a
// continuous form's warning about a company it cannot read reaches the sink too, and the print goes
// on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "invoice_hand_over.h"
#include "invoice_record.h"
#include "nuvra/host_contract.h"
#include "plugin_library.h"
#include "print/print_component.h"
#include "print/print_component_export.h"
#include "print/text_grid.h"
#include "support/server_installation.h"

namespace nuvra::test {
namespace {

using hostapp::ExportResult;
using hostapp::PluginLibrary;

constexpr const char* kGelmit = "ex_ImprimeNotaEntradaGelmit";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string usoInterno(engine::Connection& c, double key) {
    const auto rows = c.query(
        "SELECT NVL(USO_INTERNO, '-') FROM NUVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
        ":k",
        engine::Params{{"k", key}});
    return rows.at(0).at(0).asText();
}

TEST(PluginPrint, TheReferenceLayoutThroughTheExport) {
    // The demo size of the golden pages.
    ServerInstallation installation(40);
    auto host = installation.connect();
    const NuvraDatabaseHandle handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, host.get()};
    PluginLibrary plugin(NUVRA_PLUGIN_PATH);

    print::PrintComponent component(std::make_shared<print::PrintDriver>());
    std::vector<print::PrintJob> previews;
    component.OpcoesPreview().Preview = true;
    component.setPreviewHandler([&](const print::PrintJob& job) { previews.push_back(job); });
    print::PrintComponentExport lent(component);
    int owner = 0;  // stands for the host's invoice screen

    ExportResult r = plugin.printInvoice(kGelmit, &owner, lent.table(), 1);
    ASSERT_EQ(r.status, NUVRA_STATUS_ERROR);
    EXPECT_EQ(r.error,
              "DBSync ainda não foi chamado: o módulo não tem conexão com o banco de dados");

    r = plugin.DBSync(&handle);
    ASSERT_EQ(r.status, NUVRA_STATUS_OK) << r.error;

    r = plugin.printInvoice(kGelmit, &owner, nullptr, 1);
    EXPECT_EQ(r.status, NUVRA_STATUS_ERROR);
    EXPECT_NE(r.error, "");
    EXPECT_TRUE(previews.empty());

    ASSERT_EQ(usoInterno(*host, 1), "-");
    r = plugin.printInvoice(kGelmit, &owner, lent.table(), 1);
    ASSERT_EQ(r.status, NUVRA_STATUS_OK) << r.error;
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(print::renderTextGrid(previews[0]),
              readFile(std::string(NUVRA_PRINTING_GOLDEN_DIR) + "/gelmit-1-item/expected.txt"));
    EXPECT_EQ(usoInterno(*host, 1), "I");
    EXPECT_EQ(component.Tag(), 1);

    // Company 3 is printed on its own form, then the export ends silently.
    r = plugin.printInvoice(kGelmit, &owner, lent.table(), 4);
    EXPECT_EQ(r.status, NUVRA_STATUS_ABORTED) << r.error;
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[1].grid.lines, 86);
    EXPECT_EQ(usoInterno(*host, 4), "I");

    r = plugin.printInvoice(kGelmit, &owner, lent.table(), 30);
    EXPECT_EQ(r.status, NUVRA_STATUS_ERROR);
    EXPECT_EQ(r.error, "A nota possui mais itens que o permitido!");
    EXPECT_EQ(component.jobState(), print::JobState::Abandoned);
    EXPECT_EQ(previews.size(), 2u);

    // A host without windows takes the module's message through its sink; the export then
    // ends silently, as after the module's own box.
    std::vector<std::string> told;
    plugin.setMessageSink(
        [](void* context, const char* text) {
            static_cast<std::vector<std::string>*>(context)->push_back(text);
        },
        &told);
    r = plugin.printInvoice(kGelmit, &owner, lent.table(), 30);
    plugin.setMessageSink(nullptr, nullptr);
    EXPECT_EQ(r.status, NUVRA_STATUS_ABORTED) << r.error;
    EXPECT_EQ(told, std::vector<std::string>{"A nota possui mais itens que o permitido!"});
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_EQ(usoInterno(*host, 30), "-");

    // The component was left ready: the next print opens a new job.
    r = plugin.printInvoice(kGelmit, &owner, lent.table(), 6);
    EXPECT_EQ(r.status, NUVRA_STATUS_OK) << r.error;
    EXPECT_EQ(previews.size(), 3u);

    r = plugin.LibExit();
    EXPECT_EQ(r.status, NUVRA_STATUS_OK) << r.error;
}

TEST(PluginPrint, TheScreenFormsReadTheInvoiceScreenTheHostLends) {
    ServerInstallation installation(40);
    auto host = installation.connect();
    const NuvraDatabaseHandle handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, host.get()};
    PluginLibrary plugin(NUVRA_PLUGIN_PATH);
    ASSERT_EQ(plugin.DBSync(&handle).status, NUVRA_STATUS_OK);
    print::PrintComponent component(std::make_shared<print::PrintDriver>());
    std::vector<print::PrintJob> previews;
    component.OpcoesPreview().Preview = true;
    component.setPreviewHandler([&](const print::PrintJob& job) { previews.push_back(job); });
    print::PrintComponentExport lent(component);

    // Without the screen there is no client to address, nor a record to number.
    for (const char* name : {"ex_imprime_nota_entrada_harvilo", "ex_imprime_nota_entrada_forvane",
                             "ex_imprime_nota_entrada_rambeco", "ex_ImprimeNotaEntradaRambecoNovo",
                             "ex_imprime_nota_entrada_belquim"}) {
        const ExportResult r = plugin.printInvoice(name, nullptr, lent.table(), 7);
        EXPECT_EQ(r.status, NUVRA_STATUS_ERROR) << name;
        EXPECT_NE(r.error.find("tela de notas de entrada"), std::string::npos) << r.error;
    }
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(usoInterno(*host, 7), "-");

    hostapp::InvoiceRecord record(*host, 7);
    hostapp::InvoiceHandOver screen(record, *host, std::nullopt);
    const ExportResult r =
        plugin.printInvoice("ex_imprime_nota_entrada_belquim", screen.table(), lent.table(), 7);
    ASSERT_EQ(r.status, NUVRA_STATUS_OK) << r.error;
    EXPECT_EQ(previews.size(), 1u);
    EXPECT_EQ(usoInterno(*host, 7), "I");
    EXPECT_EQ(record.value("NOTA_ENTRADA").asInteger(), 1023);
    EXPECT_FALSE(record.pending());
    EXPECT_EQ(plugin.LibExit().status, NUVRA_STATUS_OK);
}

TEST(InvoiceHandOver, AnswersWithCodesAndMessages) {
    ServerInstallation installation(40);
    auto host = installation.connect();
    hostapp::InvoiceRecord record(*host, 2);
    hostapp::InvoiceHandOver handOver(record, *host, 4);
    const nuvra_invoice_screen* t = handOver.table();
    ASSERT_EQ(t->abi_version, NUVRA_INVOICE_SCREEN_ABI_VERSION);
    ASSERT_EQ(t->struct_size, sizeof(nuvra_invoice_screen));

    double value = -1;
    int isNull = -1;
    EXPECT_EQ(t->GetNumber(t->context, "codigo_cliente", &value, &isNull), NUVRA_SCREEN_OK);
    EXPECT_EQ(isNull, 0);
    EXPECT_EQ(value, record.value("CODIGO_CLIENTE").asDouble());
    EXPECT_EQ(t->GetNumber(t->context, "NOTA_ENTRADA", &value, &isNull), NUVRA_SCREEN_OK);
    EXPECT_EQ(isNull, 1);
    EXPECT_EQ(t->GetNumber(t->context, "NAO_EXISTE", &value, &isNull), NUVRA_SCREEN_ERR_NO_COLUMN);
    EXPECT_NE(std::string(t->LastError(t->context)).find("NAO_EXISTE"), std::string::npos);
    EXPECT_EQ(t->GetNumber(t->context, "ESPECIE", &value, &isNull),
              NUVRA_SCREEN_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(t->GetNumber(t->context, nullptr, &value, &isNull),
              NUVRA_SCREEN_ERR_INVALID_ARGUMENT);
    const char* text = nullptr;
    EXPECT_EQ(t->GetText(t->context, "especie", &text), NUVRA_SCREEN_OK);
    EXPECT_STREQ(text, "NF");
    EXPECT_STREQ(t->LastError(t->context), "");

    // Editing: a number set only while editing, posted pending, then applied or dropped.
    EXPECT_EQ(t->SetNumber(t->context, "nota_entrada", 7), NUVRA_SCREEN_ERR_STATE);
    EXPECT_EQ(t->Post(t->context), NUVRA_SCREEN_ERR_STATE);
    EXPECT_EQ(t->Edit(t->context), NUVRA_SCREEN_OK);
    EXPECT_EQ(t->IsEditing(t->context), 1);
    EXPECT_EQ(t->SetNumber(t->context, "nota_entrada", 7), NUVRA_SCREEN_OK);
    EXPECT_EQ(t->Post(t->context), NUVRA_SCREEN_OK);
    EXPECT_EQ(t->IsEditing(t->context), 0);
    EXPECT_TRUE(record.pending());
    EXPECT_EQ(t->CancelUpdates(t->context), NUVRA_SCREEN_OK);
    EXPECT_TRUE(record.value("NOTA_ENTRADA").isNull());
    EXPECT_EQ(t->Edit(t->context), NUVRA_SCREEN_OK);
    EXPECT_EQ(t->SetNumber(t->context, "nota_entrada", 8), NUVRA_SCREEN_OK);
    EXPECT_EQ(t->Post(t->context), NUVRA_SCREEN_OK);
    EXPECT_EQ(t->CommitUpdates(t->context), NUVRA_SCREEN_OK);
    EXPECT_EQ(record.value("NOTA_ENTRADA"), engine::Value(std::int64_t{8}));
    EXPECT_FALSE(record.pending());

    std::int64_t property = 0;
    EXPECT_EQ(t->PropriedadeRural(t->context, &property), 1);
    EXPECT_EQ(property, 4);
    const NuvraDatabaseHandle* handle = t->Database(t->context);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->magic, NUVRA_DB_HANDLE_MAGIC);
    EXPECT_EQ(handle->connection, static_cast<engine::Connection*>(host.get()));

    hostapp::InvoiceHandOver none(record, *host, std::nullopt);
    EXPECT_EQ(none.table()->PropriedadeRural(none.table()->context, &property), 0);
    EXPECT_THROW(hostapp::InvoiceRecord(*host, 999999), std::runtime_error);
}

TEST(PluginPrint, AContinuousFormsWarningReachesTheHostsSinkAndThePrintGoesOn) {
    ServerInstallation installation(40);
    auto host = installation.connect();
    const NuvraDatabaseHandle handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, host.get()};
    PluginLibrary plugin(NUVRA_PLUGIN_PATH);
    ASSERT_EQ(plugin.DBSync(&handle).status, NUVRA_STATUS_OK);
    print::PrintComponent component(std::make_shared<print::PrintDriver>());
    std::vector<print::PrintJob> previews;
    component.OpcoesPreview().Preview = true;
    component.setPreviewHandler([&](const print::PrintJob& job) { previews.push_back(job); });
    print::PrintComponentExport lent(component);
    // Without the invoice's company column neither the company nor the header can be read:
    // the user is warned about the first, and the second fails the print with its own words.
    host->runNative(
        "ALTER TABLE \"NUVRA_MAT.NOTA_ENTRADA\" RENAME COLUMN CODIGO_EMPRESA TO EMPRESA_ANTIGA",
        {});
    std::vector<std::string> told;
    plugin.setMessageSink(
        [](void* context, const char* text) {
            static_cast<std::vector<std::string>*>(context)->push_back(text);
        },
        &told);
    const ExportResult r =
        plugin.printInvoice("ex_imprime_nota_entrada_lumarck_continuo", nullptr, lent.table(), 42);
    plugin.setMessageSink(nullptr, nullptr);
    EXPECT_EQ(told, std::vector<std::string>{"Nota Fiscal não encontrada para impressão."});
    EXPECT_EQ(r.status, NUVRA_STATUS_ERROR);
    EXPECT_NE(r.error.find("CODIGO_EMPRESA"), std::string::npos) << r.error;
    EXPECT_TRUE(previews.empty());
    EXPECT_NE(component.jobState(), print::JobState::Open);
    EXPECT_EQ(plugin.LibExit().status, NUVRA_STATUS_OK);
}

}  // namespace
}  // namespace nuvra::test
