// Every paint request of the dialog, the preview's and the printing's alike, draws the same
// prepared pages: what the user saw is what goes to paper.
#include "report/qt/report_preview.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "report/qt/report_painter.h"

namespace nuvra::report::qt {

ReportPreview::ReportPreview(PreparedReport report, const QString& defaultCaption, QWidget* parent)
    : m_report(std::move(report)), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // The printer carries the layout from the start, so that the dialog's page setup and
    // orientation buttons show it.
    m_printer->setPageLayout(pageLayout(m_report.page));
    m_printer->setDocName(QString::fromStdString(m_report.title));
    m_dialog = new QPrintPreviewDialog(m_printer.get(), parent);
    m_dialog->setWindowTitle(m_report.title.empty() ? defaultCaption
                                                    : QString::fromStdString(m_report.title));
    m_dialog->setWindowState(m_dialog->windowState() | Qt::WindowMaximized);
    QObject::connect(m_dialog, &QPrintPreviewDialog::paintRequested, m_dialog,
                     [this](QPrinter* printer) { paintReport(m_report, *printer); });
    // Through the dialog's own button, so that the button shows the zoom in use.
    if (auto* fitPage = m_dialog->findChild<QAction*>(QStringLiteral("fitPageAction"))) {
        fitPage->trigger();
    } else if (QPrintPreviewWidget* view = pageView(*m_dialog)) {
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    }
}

ReportPreview::~ReportPreview() {
    delete m_dialog.data();
}

QPrintPreviewWidget* ReportPreview::pageView(QPrintPreviewDialog& dialog) {
    return dialog.findChild<QPrintPreviewWidget*>();
}

}  // namespace nuvra::report::qt
