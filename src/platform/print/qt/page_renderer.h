// PDF and PNG renderings of a job's pages at the true geometry of the dot-matrix form: a page
// is as wide as its columns at the default pitch and as tall as its lines at the line
// spacing, every letter stands at its column and advances by the true width of its own
// pitch (expanded letters by twice that), in a monospaced font. They serve the preview
// window and the archiving of a printed job.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <cstddef>

#include "print/print_job.h"

class QPainter;

namespace nuvra::print::qt {

// The monospaced family the pages are drawn in (installed with fonts-dejavu-core).
inline constexpr const char* kPageFontFamily = "DejaVu Sans Mono";

// Size of a page in inches: grid columns at the default pitch by the page's lines.
QSizeF pageSizeInches(const PrintJob& job, const Page& page);

// Paints a page on a painter whose unit is one pixel at `dotsPerInch`, origin at the page's
// top left corner.
void paintPage(QPainter& painter, const PrintJob& job, const Page& page, double dotsPerInch);

// The page `pageIndex` (0-based) on white, `dotsPerInch` pixels per inch.
QImage renderPageImage(const PrintJob& job, std::size_t pageIndex, double dotsPerInch);

// Writes a page as PNG; throws std::runtime_error when the file cannot be written.
void renderPng(const PrintJob& job, std::size_t pageIndex, double dotsPerInch, const QString& path);

// Writes every page into one PDF, one PDF page per job page; throws std::runtime_error when
// the file cannot be written.
void renderPdf(const PrintJob& job, const QString& path);

}  // namespace nuvra::print::qt
