// The preview window of the print component: shows a job's pages as they will stand on the
// form, page by page with zoom, prints the job through the component's printer path (ESC/P
// to the spooler or the port) and saves it as PDF. The host shows it modally from the
// component's preview hook, so a layout's Fechar returns when the window closes.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "print/print_component.h"
#include "print/print_job.h"

class QAction;
class QLabel;
class QScrollArea;

namespace nuvra::print::qt {

class PrintPreviewWindow : public QDialog {
    Q_OBJECT

public:
    // Sends the job to the printer; a failure leaves as an exception.
    using PrintAction = std::function<void(const PrintJob&)>;

    PrintPreviewWindow(PrintJob job, PrintAction printAction, QWidget* parent = nullptr);

    int pageCount() const;
    int currentPage() const { return m_currentPage; }  // 1-based; 0 when there are no pages
    double zoom() const { return m_zoom; }
    // The page as shown, at the window's zoom.
    const QImage& pageImage() const { return m_pageImage; }
    const PrintJob& job() const { return m_job; }

public slots:
    void showPage(int page);  // clamped to the job's pages
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void setZoom(double zoom);  // 1.0 shows the page at 96 pixels per inch; 0.25..4
    void zoomIn();
    void zoomOut();
    // Hands the job to the printer; true when it went, else printFailed was emitted.
    bool printJob();
    // Writes the job as PDF; true when written, else saveFailed was emitted.
    bool saveAsPdf(const QString& path);

signals:
    void printed();
    void printFailed(const QString& message);
    void saveFailed(const QString& message);

private:
    void onPrintTriggered();
    void onSaveTriggered();
    void refresh();

    PrintJob m_job;
    PrintAction m_sendToPrinter;
    int m_currentPage = 0;
    double m_zoom = 1.0;
    QImage m_pageImage;
    QAction* m_firstAction = nullptr;
    QAction* m_previousAction = nullptr;
    QAction* m_nextAction = nullptr;
    QAction* m_lastAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_saveAction = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLabel* m_pageView = nullptr;
    QScrollArea* m_scrollArea = nullptr;
};

// Makes `component` show its previews in a modal PrintPreviewWindow over `parent`, whose
// print button prints through the component.
void installPreviewWindow(PrintComponent& component, QWidget* parent);

}  // namespace nuvra::print::qt
