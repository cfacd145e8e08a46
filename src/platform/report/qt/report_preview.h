// The preview window of a report: Qt's print preview over the prepared pages, maximised and
// zoomed to show a whole page, from which the user prints on the printer he picks there.
// The caller shows the dialog (modally, through the module's modal runner).
#pragma once

#include <QPointer>
#include <QPrintPreviewDialog>
#include <QString>
#include <memory>

#include "report/prepared_report.h"

class QPrintPreviewWidget;
class QPrinter;
class QWidget;

namespace nuvra::report::qt {

class ReportPreview {
public:
    // The window's caption is the report's title, or `defaultCaption` when it has none.
    ReportPreview(PreparedReport report, const QString& defaultCaption, QWidget* parent);
    ~ReportPreview();
    ReportPreview(const ReportPreview&) = delete;
    ReportPreview& operator=(const ReportPreview&) = delete;

    QPrintPreviewDialog& dialog() { return *m_dialog; }
    const PreparedReport& report() const { return m_report; }

    // The page view inside a preview dialog.
    static QPrintPreviewWidget* pageView(QPrintPreviewDialog& dialog);

private:
    PreparedReport m_report;
    // The dialog previews on this printer and prints on it: it must outlive the dialog.
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QPrintPreviewDialog> m_dialog;
};

}  // namespace nuvra::report::qt
