// The text grid of a job: each page as lines of UTF-8 characters, one grid cell per
// character, with a form feed between pages. It is the quick look at a job and what the tests
// compare pages with; the true widths of the pitches are left to the PDF/PNG rendering.
//
// How texts occupy the grid:
// - a text starts at its column and takes one cell per character whatever its pitch, so its
//   letters stay readable even where the paper would squeeze or widen them;
// - an expanded text takes two cells per character, the letter and a blank, because on the
//   form it covers the room of two letters of its pitch and a later text in that room would
//   be struck over it;
// - where texts overlap, the later one wins the cell (both are struck on paper);
// - control characters show as blanks; a combining mark stays with its letter's cell;
// - a page has the grid's line count, or more when a text stands below it; trailing blanks of
//   a line are not written; texts that run past the last column are kept whole.
#pragma once

#include <string>

#include "print/print_job.h"

namespace nuvra::print {

// One page: every line followed by "\n".
std::string renderTextGridPage(const PrintJob& job, const Page& page);

// Every page of the job, a form feed ("\f") between two pages.
std::string renderTextGrid(const PrintJob& job);

}  // namespace nuvra::print
