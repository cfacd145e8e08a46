// The page model of the character-grid print component: the page grid a job is laid out on
// (lines, columns, line spacing, default pitch), the style bits a placed text carries and the
// pages of placed texts. Every renderer (text grid, ESC/P, PDF/PNG) reads this model and
// nothing else, so that they all agree on where a text stands and how wide its letters are.
#pragma once

#include <string>
#include <vector>

namespace nuvra::print {

// Style bits of a placed text, as the layouts pass them to ImpF.
namespace style {
inline constexpr unsigned Bold = 1;
inline constexpr unsigned Italic = 2;
inline constexpr unsigned Underline = 4;
inline constexpr unsigned Expanded = 8;  // double width of the text's pitch
inline constexpr unsigned Normal = 16;   // 10 cpi
inline constexpr unsigned Pitch12 = 32;
inline constexpr unsigned Pitch17 = 64;  // condensed
inline constexpr unsigned Pitch20 = 128;
inline constexpr unsigned Pitch15 = 256;
inline constexpr unsigned PitchMask = Normal | Pitch12 | Pitch17 | Pitch20 | Pitch15;
inline constexpr unsigned AllBits = Bold | Italic | Underline | Expanded | PitchMask;
}  // namespace style

// The base pitches of a dot-matrix printer; 5 cpi is 10 cpi expanded.
enum class Pitch { Cpi10, Cpi12, Cpi15, Cpi17, Cpi20 };

// True characters per inch: condensed pica is 120/7 (17.14) cpi on the printers, not 17.
double charactersPerInch(Pitch pitch);

// How a placed text is printed once its style bits are combined with the page's default pitch.
struct TextStyle {
    Pitch pitch = Pitch::Cpi10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool expanded = false;

    // Width of one letter on paper.
    double characterWidthInches() const;
    bool operator==(const TextStyle&) const = default;
};

// Combines style bits with a default pitch code (FonteTamanhoPadrao). Bits that name no pitch
// take the default pitch; default code 0 (5 cpi) is 10 cpi expanded. When the bits name more
// than one pitch, the lowest bit wins (16 before 32 before 64 ...). Bits above 256 are ignored.
TextStyle resolveStyle(unsigned styleBits, int defaultPitchCode);

// Valid codes of the two grid settings.
bool isValidPitchCode(int code);        // FonteTamanhoPadrao: 0..5
bool isValidLineSpacingCode(int code);  // TamanhoQteLPP: 0 (6 lpi) or 1 (8 lpi)

// The grid a job is laid out on, fixed when the job is opened.
struct PageGrid {
    int lines = 66;            // TamanhoQteLinhas
    int columns = 80;          // TamanhoQteColunas
    int lineSpacingCode = 0;   // TamanhoQteLPP
    int defaultPitchCode = 1;  // FonteTamanhoPadrao

    double linesPerInch() const;
    // Width of one grid column: the default pitch, 5 cpi for code 0.
    double columnsPerInch() const;
    // Distance of a column's left edge from the left edge of the grid.
    double columnOffsetInches(int column) const;
};

// Lines accepted on any grid, whatever the page length: a layout may place below its form.
inline constexpr int MaxLine = 999;

struct PlacedText {
    int line = 1;
    int column = 1;
    std::string text;        // UTF-8, as placed
    unsigned styleBits = 0;  // as placed (0 for Imp, which uses the default style)
    TextStyle style;         // resolved against the job's default pitch
};

struct Page {
    std::vector<PlacedText> texts;  // in placing order; later texts lie over earlier ones

    bool empty() const { return texts.empty(); }
    int lastLine() const;  // 0 for an empty page
};

struct PrintJob {
    PageGrid grid;
    std::vector<Page> pages;

    // Lines a page occupies: the grid's page length, or further down when a text was placed
    // below it, so that no renderer loses a text.
    int lineCount(const Page& page) const;
};

// The pages from..to (1-based, inclusive; to = 0 means up to the last page) of a job.
PrintJob selectPages(const PrintJob& job, int fromPage, int toPage);

}  // namespace nuvra::print
