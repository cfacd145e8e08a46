// What printing a long invoice costs on the continuous forms: a 200-item invoice of the demo
// plant (nine to eleven forms) laid out through the host's component and rendered as the text
// grid, and the same job written as PDF, for every continuous layout, against the reference
// single-page form with its fullest page (20 items) run in the same process. The ratio
// continuous / reference is what the paging and the extra forms add.
//
//   build/default/bench/nuvra_bench_continuous_print --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "print/qt/page_renderer.h"
#include "print/text_grid.h"
#include "printing/layout_gelmit.h"
#include "printing/layout_lumarck_continuo.h"
#include "printing/layout_lumarck_nordeli.h"
#include "printing/layout_lumarck_pelvari.h"
#include "printing/layout_sivolta_tremuna.h"
#include "printing/layout_vantrel.h"
#include "printing/printing_test_support.h"

namespace {

using nuvra::printing::test::HostPrinter;
using nuvra::printing::test::SharedConnection;
using PrintFn = void (*)(nuvra::print::LentPrintComponent&, double,
                         const nuvra::printing::PrintMessages&);

struct Layout {
    const char* name;
    PrintFn print;
    double invoice;
};

// Demo invoices: 28 has 20 items (the reference form's most), 52 is a client's of 200 items,
// 55 a supplier's of 169 goods and 31 services.
const Layout kLayouts[] = {
    {"Gelmit (reference, 20 items)", nuvra::printing::ImprimeNotaEntradaGelmit, 28},
    {"LumarckContinuo", nuvra::printing::ImprimeNotaEntradaLumarckContinuo, 52},
    {"LumarckPelvari", nuvra::printing::ImprimeNotaEntradaLumarckPelvari, 52},
    {"LumarckNordeli", nuvra::printing::ImprimeNotaEntradaLumarckNordeli, 52},
    {"SivoltaTremuna", nuvra::printing::ImpressaoNotaEntradaSivoltaTremuna, 52},
    {"Vantrel", nuvra::printing::ImprimeNotaEntradaVantrel, 55},
};

SharedConnection& connection() {
    static SharedConnection shared;
    return shared;
}

nuvra::print::PrintJob printJob(const Layout& layout) {
    HostPrinter printer;
    layout.print(printer.lent, layout.invoice, {});
    if (printer.previews.size() != 1) {
        throw std::runtime_error(std::string(layout.name) + " printed no job");
    }
    return printer.previews[0];
}

void BM_LayoutAndText(benchmark::State& state) {
    connection();
    const Layout& layout = kLayouts[state.range(0)];
    state.SetLabel(layout.name);
    std::size_t pages = 0;
    for (auto _ : state) {
        const nuvra::print::PrintJob job = printJob(layout);
        std::string grid = nuvra::print::renderTextGrid(job);
        benchmark::DoNotOptimize(grid);
        pages = job.pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_LayoutAndText)
    ->DenseRange(0, std::size(kLayouts) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Pdf(benchmark::State& state) {
    connection();
    const Layout& layout = kLayouts[state.range(0)];
    state.SetLabel(layout.name);
    const nuvra::print::PrintJob job = printJob(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nota.pdf"));
    for (auto _ : state) {
        nuvra::print::qt::renderPdf(job, path);
    }
    state.counters["pages"] = static_cast<double>(job.pages.size());
}
BENCHMARK(BM_Pdf)
    ->DenseRange(0, std::size(kLayouts) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The PDF pages need the font machinery of a GUI application, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
