// The string helpers every layer shares: trimming, blank checks, letter case
// and the lines of a typed text, written once here so that every caller agrees
// on what a blank is, which letters change case and where a line ends. Texts
// are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuvra::text {

// `text` without the blanks (space, tab, CR, LF, FF, VT) at either end.
std::string trim(std::string_view text);

// True when `text` is empty or holds blanks only.
bool isBlank(std::string_view text);

// The lines of a text as typed, without their ends: CR, LF or CR LF end a line, and an empty
// last line (after a final line end) is none. Nothing else is touched.
std::vector<std::string> splitLines(std::string_view text);

// Upper and lower case by Unicode's rules for every letter, accented ones
// included, as the server's UPPER and LOWER do ("ação" → "AÇÃO"). Malformed
// bytes are kept as they are.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
char32_t upperChar(char32_t c);
char32_t lowerChar(char32_t c);
bool isAlnumChar(char32_t c);
// False when the system lacks the Unicode case tables (no C.UTF-8 locale);
// the case functions then leave every character as it is.
bool unicodeCaseAvailable();

// Upper case of the ASCII letters only, every other byte kept: for names the
// embedded engine compares with its own ASCII UPPER (users, roles, parameter
// and type names) and for texts searched by byte position.
std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);

}  // namespace nuvra::text
