// A4 sizes and the unit conversion.
#include "page_format.h"

#include <cmath>

namespace nuvra::report {

namespace {

constexpr double kA4ShortMm = 210;
constexpr double kA4LongMm = 297;
constexpr double kUnitsPerInch = 96;
constexpr double kMmPerInch = 25.4;

}  // namespace

int unitsFromMm(double mm) {
    return static_cast<int>(std::floor(mm * kUnitsPerInch / kMmPerInch));
}

double PageFormat::widthMm() const {
    return orientation == Orientation::Portrait ? kA4ShortMm : kA4LongMm;
}

double PageFormat::heightMm() const {
    return orientation == Orientation::Portrait ? kA4LongMm : kA4ShortMm;
}

int PageFormat::printableWidth() const {
    return unitsFromMm(widthMm() - 2 * marginMm);
}

int PageFormat::printableHeight() const {
    return unitsFromMm(heightMm() - 2 * marginMm);
}

}  // namespace nuvra::report
