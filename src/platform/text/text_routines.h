// The text routines of the character-grid prints: padding and right alignment to a box width,
// flattening a multi-line observation into one line, and replacing accented and special
// characters that the dot-matrix printers' character sets do not hold. Texts are UTF-8 and
// every width and count is in characters, since a box on the form holds characters.
#pragma once

#include <string>
#include <string_view>

namespace nuvra::text {

// `Texto` with blanks in front up to `Largura` characters; the text itself is kept as it is,
// and a text of `Largura` characters or more comes back unchanged.
std::string PreencheEsquerda(std::string_view Texto, int Largura);

// As many blanks as `Largura` exceeds the length of the untrimmed `Texto`, followed by `Texto`
// trimmed of blanks on both ends. The length is taken before trimming, so a text with blanks
// around it ends up shorter than `Largura`; the text is never cut.
std::string AlinhaDireita(std::string_view Texto, int Largura);

// `c` repeated `n` times; empty when `n` is 0 or less.
std::string Replica(char32_t c, int n);

// Every line of `texto` (lines end at CR, LF or CR LF) trimmed and followed by one blank, the
// whole result trimmed: an empty line between two lines leaves two blanks between them.
std::string JuntaLinhas(std::string_view texto);

// `texto` with each accented or special character replaced by a plain letter, a digit or a
// blank, character by character; characters without a replacement are kept.
std::string RemoveAcentos(std::string_view texto);

}  // namespace nuvra::text
