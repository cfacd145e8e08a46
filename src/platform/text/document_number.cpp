// Fills the CNPJ or CPF punctuation pattern with the characters of a stored number.
#include "text/document_number.h"

#include <cstddef>

#include "text/utf8.h"

namespace nuvra::text {

namespace {

struct Piece {
    std::size_t first;  // 0-based character index
    std::size_t count;
    const char* separatorAfter;
};

constexpr Piece kCompanyPattern[] = {
    {0, 2, "."}, {2, 3, "."}, {5, 3, "/"}, {8, 4, "-"}, {12, 2, ""}};
constexpr Piece kPersonPattern[] = {{0, 3, "."}, {3, 3, "."}, {6, 3, "-"}, {9, 2, ""}};

template <std::size_t N>
std::string fill(std::string_view numero, const Piece (&pattern)[N]) {
    std::string out;
    for (const Piece& piece : pattern) {
        out += utf8Substr(numero, piece.first, piece.count);
        out += piece.separatorAfter;
    }
    return out;
}

}  // namespace

std::string FormataDocumento(std::string_view numero) {
    return utf8Length(numero) > 11 ? fill(numero, kCompanyPattern) : fill(numero, kPersonPattern);
}

}  // namespace nuvra::text
