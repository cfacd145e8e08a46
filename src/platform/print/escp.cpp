// The ESC/P byte stream: a fixed preamble, then per page the line feeds, style changes,
// positions and texts, then a form feed. Style commands go out only when a text's style
// differs from the printer's current one, which the renderer tracks.
#include "print/escp.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace nuvra::print {

namespace {

constexpr char ESC = '\x1b';
constexpr char LF = '\x0a';
constexpr char FF = '\x0c';
constexpr char SI = '\x0f';   // condensed on
constexpr char DC2 = '\x12';  // condensed off

// The printer's state as far as the stream has set it; the pitch after ESC @ is whatever the
// printer's panel says, so it starts unknown and the first text always sets it.
struct PrinterState {
    std::optional<Pitch> pitch;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool expanded = false;
};

void appendPitch(std::string& out, Pitch pitch, PrinterModel model) {
    // Always the base pitch and the condensed mode together: printers differ in whether
    // selecting a base pitch cancels condensed mode, so both are stated every time.
    switch (pitch) {
        case Pitch::Cpi10:
            out += {ESC, 'P', DC2};
            break;
        case Pitch::Cpi12:
            out += {ESC, 'M', DC2};
            break;
        case Pitch::Cpi15:
            if (model == PrinterModel::EscP24Pin) {
                out += {ESC, 'g', DC2};
            } else {
                out += {ESC, 'P', SI};
            }
            break;
        case Pitch::Cpi17:
            out += {ESC, 'P', SI};
            break;
        case Pitch::Cpi20:
            out += {ESC, 'M', SI};
            break;
    }
}

void appendStyle(std::string& out, PrinterState& state, const TextStyle& style,
                 PrinterModel model) {
    if (!state.pitch || *state.pitch != style.pitch) {
        appendPitch(out, style.pitch, model);
        state.pitch = style.pitch;
    }
    if (state.bold != style.bold) {
        out += {ESC, style.bold ? 'E' : 'F'};
        state.bold = style.bold;
    }
    if (state.italic != style.italic) {
        out += {ESC, style.italic ? '4' : '5'};
        state.italic = style.italic;
    }
    if (state.underline != style.underline) {
        out += {ESC, '-', style.underline ? '\x01' : '\x00'};
        state.underline = style.underline;
    }
    if (state.expanded != style.expanded) {
        out += {ESC, 'W', style.expanded ? '\x01' : '\x00'};
        state.expanded = style.expanded;
    }
}

void appendPosition(std::string& out, const PageGrid& grid, int column) {
    const long units = std::lround(grid.columnOffsetInches(column) * 60.0);
    out += {ESC, '$', static_cast<char>(units & 0xFF), static_cast<char>((units >> 8) & 0xFF)};
}

void appendPageLength(std::string& out, const PageGrid& grid) {
    if (grid.lines <= 127) {
        out += {ESC, 'C', static_cast<char>(grid.lines)};
        return;
    }
    // ESC C takes at most 127 lines; longer forms are given in whole inches (at most 22).
    const int inches = std::min(22, static_cast<int>(std::ceil(grid.lines / grid.linesPerInch())));
    out += {ESC, 'C', '\x00', static_cast<char>(inches)};
}

}  // namespace

std::string renderEscP(const PrintJob& job, const EscPOptions& options) {
    std::string out;
    out += {ESC, '@'};
    // Table 1 becomes the chosen code page, then is selected; the international set stays
    // USA so that no ASCII sign is replaced by a national letter.
    const char table = options.codePage == CodePage::Pc860 ? '\x07' : '\x03';
    out += {ESC, '(', 't', '\x03', '\x00', '\x01', table, '\x00'};
    out += {ESC, 't', '\x01'};
    out += {ESC, 'R', '\x00'};
    // The spacing must come first: ESC C counts the page length in lines of the current one.
    out += {ESC, job.grid.lineSpacingCode == 1 ? '0' : '2'};
    appendPageLength(out, job.grid);

    PrinterState state;
    for (const Page& page : job.pages) {
        std::vector<const PlacedText*> texts;
        texts.reserve(page.texts.size());
        for (const PlacedText& text : page.texts) {
            texts.push_back(&text);
        }
        // Top to bottom, and left to right within a line, so the head moves like a typist.
        std::stable_sort(texts.begin(), texts.end(), [](const PlacedText* a, const PlacedText* b) {
            return a->line != b->line ? a->line < b->line : a->column < b->column;
        });
        int currentLine = 1;
        for (const PlacedText* text : texts) {
            // LF also returns the head to the left margin in ESC/P; no CR is sent, so a
            // printer set to add a line feed on CR cannot double the spacing.
            out.append(static_cast<std::size_t>(text->line - currentLine), LF);
            currentLine = text->line;
            appendStyle(out, state, text->style, options.model);
            appendPosition(out, job.grid, text->column);
            out += encodeForPrinter(text->text, options.codePage);
            if (state.underline) {
                // Ends the underline with the text, so that the move to the next text on
                // the line is not underlined on printers that underline skipped room.
                out += {ESC, '-', '\x00'};
                state.underline = false;
            }
        }
        out += FF;
    }
    return out;
}

}  // namespace nuvra::print
