// Tests of the Qt renderings and the preview window, with real files and real widgets
// offscreen: the PDF has one page per job page at the form's size, the PNG's pixels follow
// pitch and line spacing, letters stand in their columns, and the preview window pages,
// zooms, prints through the component's printer path and saves PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <cmath>

#include "print/print_component.h"
#include "print/qt/page_renderer.h"
#include "print/qt/print_preview_window.h"
#include "print_test_support.h"

namespace nuvra::print::qt {
namespace {

using test::ScratchFolder;

PrintJob jobOf(int lines, int columns, int lineSpacingCode, int pitchCode, int pageCount) {
    PrintJob job;
    job.grid = PageGrid{lines, columns, lineSpacingCode, pitchCode};
    for (int i = 0; i < pageCount; ++i) {
        job.pages.push_back(Page{
            {PlacedText{1, 1, "Página " + std::to_string(i + 1), 0, resolveStyle(0, pitchCode)}}});
    }
    return job;
}

TEST(PdfRenderingTest, OnePdfPagePerJobPageAtTheFormSize) {
    ScratchFolder scratch;
    // 160 columns at 20 cpi by 100 lines at 8 lines per inch: 8 by 12.5 inches.
    const PrintJob job = jobOf(100, 160, 1, 4, 3);
    const QString path = QString::fromStdString(scratch.file("nota.pdf").string());
    renderPdf(job, path);
    const std::string pdf = test::readFile(scratch.file("nota.pdf"));
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    const QString text = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 3);
    EXPECT_EQ(text.count(QRegularExpression(
                  QStringLiteral("/MediaBox\\s*\\[0 0 576(\\.0+)? 900(\\.0+)?\\]"))),
              3);
}

TEST(PdfRenderingTest, UnwritablePathIsAnError) {
    EXPECT_THROW(renderPdf(jobOf(10, 10, 0, 1, 1), QStringLiteral("/nonexistent/folder/x.pdf")),
                 std::runtime_error);
}

struct PngSizeCase {
    int lines;
    int columns;
    int lineSpacingCode;
    int pitchCode;
    double dpi;
    int width;
    int height;
};

TEST(PngRenderingTest, PixelSizeFollowsPitchAndLineSpacing) {
    const std::vector<PngSizeCase> cases{
        {100, 160, 1, 4, 100, 800, 1250},  // 20 cpi, 8 lpi
        {66, 80, 0, 1, 120, 960, 1320},    // 10 cpi, 6 lpi
        {68, 80, 1, 3, 120, 560, 1020},    // 17.14 cpi: 80 columns are 4.667 inches
        {72, 83, 0, 0, 60, 996, 720},      // 5 cpi
        {88, 166, 1, 2, 72, 996, 792},     // 12 cpi
        {66, 150, 0, 5, 90, 900, 990},     // 15 cpi
    };
    ScratchFolder scratch;
    for (const PngSizeCase& c : cases) {
        const PrintJob job = jobOf(c.lines, c.columns, c.lineSpacingCode, c.pitchCode, 1);
        const QString path = QString::fromStdString(scratch.file("page.png").string());
        renderPng(job, 0, c.dpi, path);
        QImage image;
        ASSERT_TRUE(image.load(path, "PNG"));
        EXPECT_EQ(image.width(), c.width) << "pitch code " << c.pitchCode;
        EXPECT_EQ(image.height(), c.height) << "pitch code " << c.pitchCode;
    }
}

// Columns of the image [x0, x1) that hold any dark pixel between rows y0 and y1.
bool inkBetween(const QImage& image, int x0, int x1, int y0, int y1) {
    for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

TEST(PngRenderingTest, LettersStandInTheirColumnsAtTheirPitch) {
    // 40 columns at 10 cpi, 6 lpi, rendered at 120 dpi: a column is 12 px, a line 20 px.
    PrintJob job;
    job.grid = PageGrid{10, 40, 0, 1};
    job.pages.push_back(Page{{
        PlacedText{2, 11, "H", 0, resolveStyle(0, 1)},
        PlacedText{5, 1, "HHHH", style::Expanded, resolveStyle(style::Expanded, 1)},
        PlacedText{8, 1, "HHHHHHHHHHHH", style::Pitch20, resolveStyle(style::Pitch20, 1)},
    }});
    const QImage image = renderPageImage(job, 0, 120);
    ASSERT_EQ(image.size(), QSize(480, 200));
    // "H" at column 11, line 2: ink only in its cell.
    EXPECT_TRUE(inkBetween(image, 120, 132, 20, 40));
    EXPECT_FALSE(inkBetween(image, 0, 120, 20, 40));
    EXPECT_FALSE(inkBetween(image, 132, 480, 20, 40));
    // Four expanded letters take 8 columns (96 px), the last one reaching into columns 7-8.
    EXPECT_TRUE(inkBetween(image, 72, 96, 80, 100));
    EXPECT_FALSE(inkBetween(image, 97, 480, 80, 100));
    // Twelve letters at 20 cpi take 6 columns (72 px).
    EXPECT_TRUE(inkBetween(image, 60, 72, 140, 160));
    EXPECT_FALSE(inkBetween(image, 73, 480, 140, 160));
    // Nothing on lines without text.
    EXPECT_FALSE(inkBetween(image, 0, 480, 40, 80));
}

PrintJob previewJob() {
    PrintJob job = jobOf(66, 80, 0, 1, 3);
    return job;
}

QAction* toolAction(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

TEST(PrintPreviewWindowTest, PagesZoomAndNavigation) {
    PrintPreviewWindow window(previewJob(), [](const PrintJob&) {});
    window.show();
    EXPECT_EQ(window.pageCount(), 3);
    EXPECT_EQ(window.currentPage(), 1);
    const QSize firstSize = window.pageImage().size();
    EXPECT_EQ(firstSize, QSize(768, 1056));  // 8 by 11 inches at 96 pixels per inch

    QAction* next = toolAction(window, QStringLiteral("Próxima"));
    QAction* previous = toolAction(window, QStringLiteral("Anterior"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_FALSE(previous->isEnabled());
    next->trigger();
    EXPECT_EQ(window.currentPage(), 2);
    window.lastPage();
    EXPECT_EQ(window.currentPage(), 3);
    EXPECT_FALSE(next->isEnabled());
    next->trigger();
    EXPECT_EQ(window.currentPage(), 3);
    window.showPage(-5);
    EXPECT_EQ(window.currentPage(), 1);

    window.setZoom(2.0);
    EXPECT_EQ(window.pageImage().size(), firstSize * 2);
    window.setZoom(100.0);
    EXPECT_DOUBLE_EQ(window.zoom(), 4.0);
    // Different pages show different images.
    const QImage first = window.pageImage();
    window.nextPage();
    EXPECT_NE(window.pageImage(), first);
}

TEST(PrintPreviewWindowTest, PrintButtonHandsTheJobOverAndReportsFailures) {
    std::vector<PrintJob> printed;
    bool fail = false;
    PrintPreviewWindow window(previewJob(), [&](const PrintJob& job) {
        if (fail) {
            throw PrintError(PrintErrorCode::OutputFailed, "lp: printer is offline");
        }
        printed.push_back(job);
    });
    window.show();
    QSignalSpy failures(&window, &PrintPreviewWindow::printFailed);
    QAction* print = toolAction(window, QStringLiteral("Imprimir"));
    ASSERT_NE(print, nullptr);
    print->trigger();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].pages.size(), 3u);
    fail = true;
    print->trigger();
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), QStringLiteral("lp: printer is offline"));
}

TEST(PrintPreviewWindowTest, SavesThePagesAsPdf) {
    ScratchFolder scratch;
    PrintPreviewWindow window(previewJob(), nullptr);
    const QString path = QString::fromStdString(scratch.file("previa.pdf").string());
    ASSERT_TRUE(window.saveAsPdf(path));
    const std::string pdf = test::readFile(scratch.file("previa.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    QSignalSpy failures(&window, &PrintPreviewWindow::saveFailed);
    EXPECT_FALSE(window.saveAsPdf(QStringLiteral("/nonexistent/folder/x.pdf")));
    EXPECT_EQ(failures.count(), 1);
}

TEST(PrintPreviewWindowTest, ComponentPreviewRunsModallyAndPrintsToThePort) {
    ScratchFolder scratch;
    PrintComponent component(std::make_shared<PrintDriver>());
    component.setUsaGerenciadorImpr(false);
    PrinterSetup setup;
    setup.printFile = scratch.file("lpt1.prn").string();
    component.setPrinterSetup(setup);
    component.OpcoesPreview().Preview = true;
    installPreviewWindow(component, nullptr);

    bool sawWindow = false;
    // Runs inside the preview's modal loop: presses print, then closes the window.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            return;
        }
        sawWindow = true;
        EXPECT_EQ(window->pageCount(), 1);
        toolAction(*window, QStringLiteral("Imprimir"))->trigger();
        window->accept();
    });
    component.Abrir();
    component.Imp(1, 1, "previsto e impresso");
    component.Fechar();
    ASSERT_TRUE(sawWindow);
    EXPECT_EQ(test::readFile(setup.printFile),
              renderEscP(*component.lastJob(), EscPOptions{setup.model, setup.codePage}));
}

}  // namespace
}  // namespace nuvra::print::qt
