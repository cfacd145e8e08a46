// The preview window's widgets and actions. Exceptions from printing and saving are caught
// here and turned into signals and a message box: none may travel through Qt's event loop.
#include "print/qt/print_preview_window.h"

#include <QAction>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "print/qt/page_renderer.h"

namespace nuvra::print::qt {

namespace {

constexpr double kScreenDotsPerInch = 96.0;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
constexpr double kZoomStep = 1.25;

}  // namespace

PrintPreviewWindow::PrintPreviewWindow(PrintJob job, PrintAction printAction, QWidget* parent)
    : QDialog(parent), m_job(std::move(job)), m_sendToPrinter(std::move(printAction)) {
    setWindowTitle(tr("Visualização de impressão"));
    auto* layout = new QVBoxLayout(this);
    auto* toolBar = new QToolBar(this);
    m_firstAction = toolBar->addAction(tr("Primeira"), this, &PrintPreviewWindow::firstPage);
    m_previousAction = toolBar->addAction(tr("Anterior"), this, &PrintPreviewWindow::previousPage);
    m_pageLabel = new QLabel(toolBar);
    toolBar->addWidget(m_pageLabel);
    m_nextAction = toolBar->addAction(tr("Próxima"), this, &PrintPreviewWindow::nextPage);
    m_lastAction = toolBar->addAction(tr("Última"), this, &PrintPreviewWindow::lastPage);
    toolBar->addSeparator();
    m_zoomOutAction = toolBar->addAction(tr("Diminuir"), this, &PrintPreviewWindow::zoomOut);
    m_zoomInAction = toolBar->addAction(tr("Aumentar"), this, &PrintPreviewWindow::zoomIn);
    toolBar->addSeparator();
    m_printAction = toolBar->addAction(tr("Imprimir"), this, [this] { onPrintTriggered(); });
    m_saveAction = toolBar->addAction(tr("Salvar PDF"), this, [this] { onSaveTriggered(); });

    m_previousAction->setShortcut(QKeySequence(Qt::Key_PageUp));
    m_nextAction->setShortcut(QKeySequence(Qt::Key_PageDown));
    m_zoomInAction->setShortcut(QKeySequence::ZoomIn);
    m_zoomOutAction->setShortcut(QKeySequence::ZoomOut);
    m_printAction->setShortcut(QKeySequence::Print);

    m_pageView = new QLabel;
    m_pageView->setAlignment(Qt::AlignCenter);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidget(m_pageView);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollArea->setBackgroundRole(QPalette::Dark);

    layout->addWidget(toolBar);
    layout->addWidget(m_scrollArea, 1);
    resize(900, 700);

    m_currentPage = m_job.pages.empty() ? 0 : 1;
    refresh();
}

int PrintPreviewWindow::pageCount() const {
    return static_cast<int>(m_job.pages.size());
}

void PrintPreviewWindow::showPage(int page) {
    if (pageCount() == 0) {
        return;
    }
    m_currentPage = std::clamp(page, 1, pageCount());
    refresh();
}

void PrintPreviewWindow::firstPage() {
    showPage(1);
}
void PrintPreviewWindow::previousPage() {
    showPage(m_currentPage - 1);
}
void PrintPreviewWindow::nextPage() {
    showPage(m_currentPage + 1);
}
void PrintPreviewWindow::lastPage() {
    showPage(pageCount());
}

void PrintPreviewWindow::setZoom(double zoom) {
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    refresh();
}

void PrintPreviewWindow::zoomIn() {
    setZoom(m_zoom * kZoomStep);
}
void PrintPreviewWindow::zoomOut() {
    setZoom(m_zoom / kZoomStep);
}

void PrintPreviewWindow::refresh() {
    const int count = pageCount();
    m_pageLabel->setText(count == 0 ? tr("Nenhuma página")
                                    : tr("Página %1 de %2").arg(m_currentPage).arg(count));
    m_firstAction->setEnabled(m_currentPage > 1);
    m_previousAction->setEnabled(m_currentPage > 1);
    m_nextAction->setEnabled(m_currentPage < count);
    m_lastAction->setEnabled(m_currentPage < count);
    m_zoomInAction->setEnabled(m_zoom < kMaxZoom);
    m_zoomOutAction->setEnabled(m_zoom > kMinZoom);
    m_printAction->setEnabled(count > 0 && m_sendToPrinter != nullptr);
    m_saveAction->setEnabled(count > 0);
    if (count == 0) {
        m_pageImage = QImage();
        m_pageView->clear();
        return;
    }
    m_pageImage = renderPageImage(m_job, static_cast<std::size_t>(m_currentPage - 1),
                                  kScreenDotsPerInch * m_zoom);
    m_pageView->setPixmap(QPixmap::fromImage(m_pageImage));
    m_pageView->resize(m_pageImage.size());
}

bool PrintPreviewWindow::printJob() {
    if (!m_sendToPrinter) {
        emit printFailed(tr("Nenhuma impressora foi configurada."));
        return false;
    }
    try {
        m_sendToPrinter(m_job);
    } catch (const std::exception& e) {
        emit printFailed(QString::fromStdString(e.what()));
        return false;
    }
    emit printed();
    return true;
}

bool PrintPreviewWindow::saveAsPdf(const QString& path) {
    try {
        renderPdf(m_job, path);
    } catch (const std::exception& e) {
        emit saveFailed(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void PrintPreviewWindow::onPrintTriggered() {
    // Non-modal box: the window stays usable and no nested loop runs inside the slot.
    const auto connection =
        connect(this, &PrintPreviewWindow::printFailed, this, [this](const QString& message) {
            auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), message,
                                        QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    printJob();
    disconnect(connection);
}

void PrintPreviewWindow::onSaveTriggered() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Salvar como PDF"), QString(),
                                                      tr("Documentos PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    if (!saveAsPdf(path)) {
        auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                                    tr("Não foi possível salvar o PDF."), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

void installPreviewWindow(PrintComponent& component, QWidget* parent) {
    component.setPreviewHandler([&component, parent](const PrintJob& job) {
        PrintPreviewWindow window(
            job, [&component](const PrintJob& printed) { component.printJob(printed); }, parent);
        window.exec();
    });
}

}  // namespace nuvra::print::qt
