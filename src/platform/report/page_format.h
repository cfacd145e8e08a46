// The page a banded report is laid out on: A4 in either orientation with the same margin on
// every side, measured in report units. A unit is one screen pixel at 96 per inch, the unit
// grid columns are measured in, so that a column keeps on paper the width it has on screen.
#pragma once

namespace nuvra::report {

enum class Orientation { Portrait, Landscape };

// Whole units in `mm` millimetres, rounded down: a band never reaches past the paper's margin.
int unitsFromMm(double mm);

struct PageFormat {
    Orientation orientation = Orientation::Portrait;
    double marginMm = 10;

    // The paper as it lies, in millimetres.
    double widthMm() const;
    double heightMm() const;
    // Inside the margins, in units: the bands' width, and the height bands are stacked in.
    int printableWidth() const;
    int printableHeight() const;
};

}  // namespace nuvra::report
