// Draws each letter on its own at its exact position: a font's advance never matches a
// printer pitch exactly, so the glyphs are stretched to the pitch's width and placed one by
// one, and rounding never accumulates along a line.
#include "print/qt/page_renderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "print/code_page.h"

namespace nuvra::print::qt {

namespace {

// The glyphs of a text: each letter with the combining marks that follow it.
std::vector<QString> letters(const std::string& utf8) {
    std::vector<QString> result;
    const QList<uint> codePoints = QString::fromStdString(utf8).toUcs4();
    for (const uint codePoint : codePoints) {
        const auto c = static_cast<char32_t>(codePoint);
        if (isCombiningMark(c) && !result.empty()) {
            result.back() += QString::fromUcs4(&c, 1);
            continue;
        }
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        result.push_back(control ? QStringLiteral(" ") : QString::fromUcs4(&c, 1));
    }
    return result;
}

QFont pageFont(const TextStyle& style, double lineHeight, double letterWidth) {
    QFont font(QString::fromLatin1(kPageFontFamily));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    // Measured at a large size, where the metrics are exact, then scaled: the letters take
    // 85% of the line so that descenders of one line do not touch the next.
    font.setPixelSize(100);
    const QFontMetricsF reference(font);
    const double pixelSize = std::max(1.0, 0.85 * lineHeight * 100.0 / reference.height());
    const double advance = reference.horizontalAdvance(QLatin1Char('M')) * pixelSize / 100.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    const int stretch = static_cast<int>(std::lround(100.0 * letterWidth / advance));
    font.setStretch(std::clamp(stretch, 1, 4000));
    return font;
}

}  // namespace

QSizeF pageSizeInches(const PrintJob& job, const Page& page) {
    return {job.grid.columns / job.grid.columnsPerInch(),
            job.lineCount(page) / job.grid.linesPerInch()};
}

void paintPage(QPainter& painter, const PrintJob& job, const Page& page, double dotsPerInch) {
    const double lineHeight = dotsPerInch / job.grid.linesPerInch();
    painter.setPen(Qt::black);
    for (const PlacedText& placed : page.texts) {
        const double letterWidth = placed.style.characterWidthInches() * dotsPerInch;
        const QFont font = pageFont(placed.style, lineHeight, letterWidth);
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        const double top = (placed.line - 1) * lineHeight;
        const double baseline = top + (lineHeight - metrics.height()) / 2.0 + metrics.ascent();
        double x = job.grid.columnOffsetInches(placed.column) * dotsPerInch;
        for (const QString& letter : letters(placed.text)) {
            painter.drawText(QPointF(x, baseline), letter);
            x += letterWidth;
        }
    }
}

QImage renderPageImage(const PrintJob& job, std::size_t pageIndex, double dotsPerInch) {
    if (pageIndex >= job.pages.size()) {
        throw std::out_of_range("the job has no page " + std::to_string(pageIndex + 1));
    }
    const Page& page = job.pages[pageIndex];
    const QSizeF inches = pageSizeInches(job, page);
    QImage image(static_cast<int>(std::lround(inches.width() * dotsPerInch)),
                 static_cast<int>(std::lround(inches.height() * dotsPerInch)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, job, page, dotsPerInch);
    return image;
}

void renderPng(const PrintJob& job, std::size_t pageIndex, double dotsPerInch,
               const QString& path) {
    if (!renderPageImage(job, pageIndex, dotsPerInch).save(path, "PNG")) {
        throw std::runtime_error("cannot write the page image " + path.toStdString());
    }
}

void renderPdf(const PrintJob& job, const QString& path) {
    if (job.pages.empty()) {
        throw std::runtime_error("a job without pages makes no PDF");
    }
    // 720 dpi: a whole multiple of every pitch's dot grid, so letters sit where the printer
    // puts them.
    constexpr int kResolution = 720;
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("nuvra print component"));
    const auto layoutFor = [&job](const Page& page) {
        return QPageLayout(QPageSize(pageSizeInches(job, page), QPageSize::Inch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    };
    writer.setPageLayout(layoutFor(job.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw std::runtime_error("cannot write the PDF file " + path.toStdString());
    }
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layoutFor(job.pages[i]));
            writer.newPage();
        }
        paintPage(painter, job, job.pages[i], kResolution);
    }
    if (!painter.end()) {
        throw std::runtime_error("cannot finish the PDF file " + path.toStdString());
    }
}

}  // namespace nuvra::print::qt
