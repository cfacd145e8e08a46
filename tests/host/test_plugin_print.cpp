// The print export of the real plug-in, loaded through the host's own loader and driven as
// the host drives it: refused before DBSync and with no component, the reference layout's
// page through the host's component lent across the C table (the same page as its golden
// case), the invoice marked, company 3 on its own form, and the refusals reaching the host as
// errors with their message, or through the host's message sink; a continuous form's warning
// about a company it cannot read reaches the sink too, and the print goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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
    int owner = 0;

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
        plugin.printInvoice("ex_imprime_nota_entrada_lumarck_continuo", &owner, lent.table(), 42);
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
