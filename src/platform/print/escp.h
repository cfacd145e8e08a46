// ESC/P rendering of a job for 9- and 24-pin dot-matrix printers. The bytes reset the
// printer, choose a character table with the Portuguese letters, set the line spacing and
// the page length of the form, and then print each page line by line: every text is moved
// to its grid column with an absolute horizontal position (ESC $, 1/60 inch), so texts of
// different pitches on one line still fall into the boxes of the form, and is printed at its
// own pitch and style. A form feed ends every page, the last one too, so that the next form
// stands at its top when the job ends.
#pragma once

#include <string>

#include "print/code_page.h"
#include "print/print_job.h"

namespace nuvra::print {

// 9-pin printers have no 15 cpi; they print a 15-cpi text condensed (17.14 cpi), the nearest
// pitch that still fits the text into its box.
enum class PrinterModel { EscP9Pin, EscP24Pin };

struct EscPOptions {
    PrinterModel model = PrinterModel::EscP9Pin;
    CodePage codePage = CodePage::Pc850;
};

// The printer bytes of every page of `job`.
std::string renderEscP(const PrintJob& job, const EscPOptions& options);

}  // namespace nuvra::print
