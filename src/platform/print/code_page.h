// Conversion of the UTF-8 texts of a job into the 8-bit character table of a dot-matrix
// printer. Both tables offered carry every Portuguese letter (á à â ã é ê í ó ô õ ú ü ç and
// their capitals): PC850, the multilingual table most printers have, and PC860, the
// Portuguese one. Control characters never reach the printer as such: a text taken from the
// database could otherwise carry an ESC that changes the printer's state.
#pragma once

#include <string>
#include <string_view>

namespace nuvra::print {

enum class CodePage { Pc850, Pc860 };

// Marks that combine with the letter before them (U+0300..U+036F and the other blocks of
// combining diacritics); they take no column of their own.
bool isCombiningMark(char32_t codePoint);

// The byte of `codePoint` in `codePage`, or 0 when the table has no such character.
unsigned char codePageByte(CodePage codePage, char32_t codePoint);

// Converts a UTF-8 text for the printer: printable ASCII as is, C0/C1 controls and DEL as a
// blank, combining marks dropped (they would otherwise shift the columns), every other
// character through the table, "?" for a character the table lacks (malformed bytes
// included). One byte per character, so the printed text keeps its column count.
std::string encodeForPrinter(std::string_view utf8, CodePage codePage);

}  // namespace nuvra::print
