// Drawing a prepared report with Qt: one page on any painter, every page on a paged device
// (the printer the preview prints to, a PDF file). Text items are drawn in a sans-serif face
// at their point size and clipped to their box; pictures keep their proportions.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <cstddef>

#include "report/prepared_report.h"

class QPagedPaintDevice;
class QPainter;

namespace nuvra::report::qt {

// A4 in the report's orientation, with its margins.
QPageLayout pageLayout(const PageFormat& page);

// Paints a page on a painter whose origin is the printable area's top left corner and whose
// unit is one pixel at `dotsPerInch`.
void paintPage(QPainter& painter, const PreparedPage& page, double dotsPerInch);

// Sets the report's page layout on `device` and paints every page on it (a report without
// pages leaves the device untouched); throws std::runtime_error when the device refuses to
// paint.
void paintReport(const PreparedReport& report, QPagedPaintDevice& device);

// The printable area of page `pageIndex` (0-based) on white, `dotsPerInch` pixels per inch.
QImage renderPageImage(const PreparedReport& report, std::size_t pageIndex, double dotsPerInch);

// Every page into one PDF; throws std::runtime_error when the report has no pages or the
// file cannot be written.
void writePdf(const PreparedReport& report, const QString& path);

}  // namespace nuvra::report::qt
