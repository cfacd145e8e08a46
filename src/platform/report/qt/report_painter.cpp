// Report units are pixels at 96 per inch: each box is scaled to the device's resolution,
// while fonts take their point size on the device itself.
#include "report/qt/report_painter.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace nuvra::report::qt {

namespace {

constexpr double kUnitsPerInch = 96.0;
constexpr double kMetresPerInch = 0.0254;

// The face the reports were drawn in; fontconfig stands the nearest sans-serif in for it.
constexpr const char* kReportFontFamily = "Arial";

Qt::Alignment horizontal(Alignment alignment) {
    switch (alignment) {
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

void paintPicture(QPainter& painter, const std::string& bytes, const QRectF& box) {
    QImage picture;
    // A picture that does not decode leaves its place empty, as a missing one does.
    if (!picture.loadFromData(
            QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size())))) {
        return;
    }
    const QSizeF fitted = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(box.topLeft(), fitted), picture);
}

}  // namespace

QPageLayout pageLayout(const PageFormat& page) {
    return QPageLayout(
        QPageSize(QPageSize::A4),
        page.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(page.marginMm, page.marginMm, page.marginMm, page.marginMm),
        QPageLayout::Millimeter);
}

void paintPage(QPainter& painter, const PreparedPage& page, double dotsPerInch) {
    const double scale = dotsPerInch / kUnitsPerInch;
    painter.save();
    for (const PlacedItem& item : page.items) {
        const QRectF box(item.left * scale, item.top * scale, item.width * scale,
                         item.height * scale);
        switch (item.kind) {
            case ItemKind::Label:
            case ItemKind::DataField:
            case ItemKind::SysData: {
                QFont font(QString::fromLatin1(kReportFontFamily));
                font.setStyleHint(QFont::SansSerif);
                font.setPointSizeF(item.fontPoints);
                font.setBold(item.bold);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(box,
                                 horizontal(item.alignment) | Qt::AlignVCenter | Qt::TextSingleLine,
                                 QString::fromStdString(item.text));
                break;
            }
            case ItemKind::Image:
                if (item.picture) {
                    paintPicture(painter, *item.picture, box);
                }
                break;
            case ItemKind::Line: {
                painter.setPen(QPen(Qt::black, scale));
                const double y = box.center().y();
                painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
                break;
            }
        }
    }
    painter.restore();
}

void paintReport(const PreparedReport& report, QPagedPaintDevice& device) {
    if (report.pages.empty()) {
        return;
    }
    device.setPageLayout(pageLayout(report.page));
    QPainter painter;
    if (!painter.begin(&device)) {
        throw std::runtime_error("Não foi possível iniciar a impressão do relatório");
    }
    const double dotsPerInch = device.logicalDpiX();
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            device.newPage();
        }
        paintPage(painter, report.pages[i], dotsPerInch);
    }
    painter.end();
}

QImage renderPageImage(const PreparedReport& report, std::size_t pageIndex, double dotsPerInch) {
    const double scale = dotsPerInch / kUnitsPerInch;
    QImage image(qRound(report.page.printableWidth() * scale),
                 qRound(report.page.printableHeight() * scale), QImage::Format_RGB32);
    // The image's own resolution sizes the fonts the same way a printer's does.
    image.setDotsPerMeterX(qRound(dotsPerInch / kMetresPerInch));
    image.setDotsPerMeterY(qRound(dotsPerInch / kMetresPerInch));
    image.fill(Qt::white);
    if (pageIndex < report.pages.size()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPage(painter, report.pages[pageIndex], dotsPerInch);
    }
    return image;
}

void writePdf(const PreparedReport& report, const QString& path) {
    if (report.pages.empty()) {
        throw std::runtime_error("O relatório não tem páginas");
    }
    {
        QPdfWriter writer(path);
        writer.setCreator(QStringLiteral("NUVRA"));
        writer.setTitle(QString::fromStdString(report.title));
        paintReport(report, writer);
    }
    if (QFile(path).size() == 0) {
        throw std::runtime_error("Não foi possível gravar o arquivo " + path.toStdString());
    }
}

}  // namespace nuvra::report::qt
