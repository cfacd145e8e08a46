// Minimal UTF-8 walking for the text routines: the print layouts measure, pad and cut texts in
// characters, because a field of 10 boxes on the form holds 10 characters whatever their bytes.
// Malformed bytes count as one character each and are copied through unchanged, so that no
// routine ever loses or invents text it was given.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nuvra::text {

// One decoded character: its code point (U+FFFD for a malformed byte) and the bytes it took.
struct Utf8Char {
    char32_t codePoint;
    std::string_view bytes;
};

// Decodes the character that starts at `offset` (which must be below text.size()).
Utf8Char decodeUtf8At(std::string_view text, std::size_t offset);

// Number of characters in `text`.
std::size_t utf8Length(std::string_view text);

// The characters [first, first + count) of `text`, clamped to its end; first is 0-based.
std::string_view utf8Substr(std::string_view text, std::size_t first, std::size_t count);

// `text` cut into `count` pieces of `length` characters each, in order; the pieces past the
// text's end are empty, and what lies beyond the last piece is left out.
std::vector<std::string> utf8Pieces(std::string_view text, std::size_t length, std::size_t count);

// Appends the UTF-8 form of `codePoint`; surrogates and values past U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace nuvra::text
