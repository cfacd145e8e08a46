// Builds the text grid of a page cell by cell; a cell holds one character's UTF-8 bytes.
#include "print/text_grid.h"

#include <cstddef>
#include <vector>

#include "print/code_page.h"
#include "text/utf8.h"

namespace nuvra::print {

namespace {

using Line = std::vector<std::string>;

void putCell(Line& line, std::size_t cell, std::string content) {
    if (line.size() <= cell) {
        line.resize(cell + 1);
    }
    line[cell] = std::move(content);
}

void placeText(Line& line, const PlacedText& placed) {
    std::size_t cell = static_cast<std::size_t>(placed.column - 1);
    const std::string_view text = placed.text;
    bool placedOne = false;
    for (std::size_t offset = 0; offset < text.size();) {
        const text::Utf8Char ch = text::decodeUtf8At(text, offset);
        offset += ch.bytes.size();
        const char32_t c = ch.codePoint;
        if (isCombiningMark(c) && placedOne) {
            // Attach to the letter before it, which sits one or two cells back.
            const std::size_t letterCell = cell - (placed.style.expanded ? 2 : 1);
            line[letterCell] += std::string(ch.bytes);
            continue;
        }
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        putCell(line, cell, control ? std::string(" ") : std::string(ch.bytes));
        ++cell;
        if (placed.style.expanded) {
            putCell(line, cell, " ");
            ++cell;
        }
        placedOne = true;
    }
}

}  // namespace

std::string renderTextGridPage(const PrintJob& job, const Page& page) {
    std::vector<Line> lines(static_cast<std::size_t>(job.lineCount(page)));
    for (const PlacedText& placed : page.texts) {
        placeText(lines[static_cast<std::size_t>(placed.line - 1)], placed);
    }
    std::string out;
    for (const Line& line : lines) {
        std::string text;
        for (const std::string& cell : line) {
            text += cell.empty() ? std::string(" ") : cell;
        }
        const std::size_t end = text.find_last_not_of(' ');
        text.erase(end == std::string::npos ? 0 : end + 1);
        out += text;
        out += '\n';
    }
    return out;
}

std::string renderTextGrid(const PrintJob& job) {
    std::string out;
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        if (i > 0) {
            out += '\f';
        }
        out += renderTextGridPage(job, job.pages[i]);
    }
    return out;
}

}  // namespace nuvra::print
