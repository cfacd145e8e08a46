// The text that "Copiar informações técnicas" of the error window puts on
// the clipboard: the message the user saw and the raw message behind it,
// between marker lines, with CR LF line breaks as the support desk's tools
// expect. Passwords never leave the module this way: they are masked first.
#pragma once

#include <string>
#include <vector>

namespace nuvra::errors {

// The lines of a text as a memo holds them: split at CR LF, LF or CR; a
// final line break does not open another line.
std::vector<std::string> memoLines(const std::string& text);

// The captions of the two marker lines, in the user's language
// ("Mensagem Exibida", "Mensagem Técnica" in Portuguese).
struct TechnicalHeadings {
    std::string shownMessage;
    std::string technicalMessage;
};

// "****** <shown heading> ******", the shown message line by line, a blank
// line, "****** <technical heading> ******" and the technical message; every
// line ends in CR LF, also the ones inside the technical message.
std::string technicalInformation(const std::string& shownMessage,
                                 const std::string& technicalMessage,
                                 const TechnicalHeadings& headings);

// Replaces passwords with "********" where they stand as values: after
// "IDENTIFIED BY" and after a key PASSWORD followed by "=" (any letter case,
// blanks around "=" allowed), in connect strings "user/password@server" and
// in URLs "scheme://user:password@host". The same word anywhere else (a
// schema or file name that happens to contain it) is left as it is.
std::string maskSecrets(const std::string& text);

inline constexpr const char* kMaskedSecret = "********";

}  // namespace nuvra::errors
