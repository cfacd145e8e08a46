// UTF-8 decoding and encoding for the character-counting text routines. Overlong forms,
// surrogates and truncated sequences are treated as single malformed bytes.
#include "text/utf8.h"

namespace nuvra::text {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

}  // namespace

Utf8Char decodeUtf8At(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const Utf8Char malformed{U'\uFFFD', text.substr(offset, 1)};
    if (lead < 0x80U) {
        return {static_cast<char32_t>(lead), text.substr(offset, 1)};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        codePoint = lead & 0x1FU;
        minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        codePoint = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        codePoint = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return malformed;
    }
    if (text.size() - offset < length) {
        return malformed;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) {
            return malformed;
        }
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return malformed;
    }
    return {codePoint, text.substr(offset, length)};
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        offset += decodeUtf8At(text, offset).bytes.size();
    }
    return count;
}

std::string_view utf8Substr(std::string_view text, std::size_t first, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t skipped = 0; skipped < first && offset < text.size(); ++skipped) {
        offset += decodeUtf8At(text, offset).bytes.size();
    }
    const std::size_t begin = offset;
    for (std::size_t taken = 0; taken < count && offset < text.size(); ++taken) {
        offset += decodeUtf8At(text, offset).bytes.size();
    }
    return text.substr(begin, offset - begin);
}

std::vector<std::string> utf8Pieces(std::string_view text, std::size_t length, std::size_t count) {
    std::vector<std::string> pieces;
    pieces.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view piece = utf8Substr(text, 0, length);
        pieces.emplace_back(piece);
        text.remove_prefix(piece.size());
    }
    return pieces;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = U'\uFFFD';
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0U | (codePoint >> 6U)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0U | (codePoint >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0U | (codePoint >> 18U)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    }
}

}  // namespace nuvra::text
