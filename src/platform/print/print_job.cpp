// Geometry of the page model: pitches, line spacing and how style bits meet the default pitch.
#include "print/print_job.h"

#include <algorithm>

namespace nuvra::print {

double charactersPerInch(Pitch pitch) {
    switch (pitch) {
        case Pitch::Cpi10:
            return 10.0;
        case Pitch::Cpi12:
            return 12.0;
        case Pitch::Cpi15:
            return 15.0;
        case Pitch::Cpi17:
            return 120.0 / 7.0;
        case Pitch::Cpi20:
            return 20.0;
    }
    return 10.0;
}

double TextStyle::characterWidthInches() const {
    return (expanded ? 2.0 : 1.0) / charactersPerInch(pitch);
}

bool isValidPitchCode(int code) {
    return code >= 0 && code <= 5;
}

bool isValidLineSpacingCode(int code) {
    return code == 0 || code == 1;
}

namespace {

struct DefaultPitch {
    Pitch pitch;
    bool expanded;
};

DefaultPitch defaultPitch(int code) {
    switch (code) {
        case 0:
            return {Pitch::Cpi10, true};
        case 2:
            return {Pitch::Cpi12, false};
        case 3:
            return {Pitch::Cpi17, false};
        case 4:
            return {Pitch::Cpi20, false};
        case 5:
            return {Pitch::Cpi15, false};
        default:
            return {Pitch::Cpi10, false};
    }
}

}  // namespace

TextStyle resolveStyle(unsigned styleBits, int defaultPitchCode) {
    TextStyle result;
    result.bold = (styleBits & style::Bold) != 0;
    result.italic = (styleBits & style::Italic) != 0;
    result.underline = (styleBits & style::Underline) != 0;
    result.expanded = (styleBits & style::Expanded) != 0;
    if ((styleBits & style::Normal) != 0) {
        result.pitch = Pitch::Cpi10;
    } else if ((styleBits & style::Pitch12) != 0) {
        result.pitch = Pitch::Cpi12;
    } else if ((styleBits & style::Pitch17) != 0) {
        result.pitch = Pitch::Cpi17;
    } else if ((styleBits & style::Pitch20) != 0) {
        result.pitch = Pitch::Cpi20;
    } else if ((styleBits & style::Pitch15) != 0) {
        result.pitch = Pitch::Cpi15;
    } else {
        const DefaultPitch fallback = defaultPitch(defaultPitchCode);
        result.pitch = fallback.pitch;
        result.expanded = result.expanded || fallback.expanded;
    }
    return result;
}

double PageGrid::linesPerInch() const {
    return lineSpacingCode == 1 ? 8.0 : 6.0;
}

double PageGrid::columnsPerInch() const {
    const DefaultPitch pitch = defaultPitch(defaultPitchCode);
    return charactersPerInch(pitch.pitch) / (pitch.expanded ? 2.0 : 1.0);
}

double PageGrid::columnOffsetInches(int column) const {
    return (column - 1) / columnsPerInch();
}

int Page::lastLine() const {
    int last = 0;
    for (const PlacedText& text : texts) {
        last = std::max(last, text.line);
    }
    return last;
}

int PrintJob::lineCount(const Page& page) const {
    return std::max(grid.lines, page.lastLine());
}

PrintJob selectPages(const PrintJob& job, int fromPage, int toPage) {
    PrintJob result;
    result.grid = job.grid;
    const int count = static_cast<int>(job.pages.size());
    const int first = std::max(fromPage, 1);
    const int last = toPage <= 0 ? count : std::min(toPage, count);
    for (int page = first; page <= last; ++page) {
        result.pages.push_back(job.pages[static_cast<std::size_t>(page - 1)]);
    }
    return result;
}

}  // namespace nuvra::print
