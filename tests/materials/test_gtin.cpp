// GS1 bar codes: check digits and lengths of every GTIN standard, with leading zeros,
// letters and codes of another standard's length.
#include <gtest/gtest.h>

#include "materials/gtin.h"

namespace nuvra::materials {
namespace {

struct GtinCase {
    const char* code;
    int standard;
    GtinFault fault;
    int expectedDigit;           // for WrongCheckDigit
    std::optional<int> fitting;  // for WrongLength
};

TEST(Gtin, CodesOfEveryStandard) {
    const GtinCase cases[] = {
        {"96385074", 8, GtinFault::None, -1, {}},
        {"96385075", 8, GtinFault::WrongCheckDigit, 4, {}},
        {"00000000", 8, GtinFault::None, -1, {}},
        {"036000291452", 12, GtinFault::None, -1, {}},  // leading zero kept
        {"036000291450", 12, GtinFault::WrongCheckDigit, 2, {}},
        {"4006381333931", 13, GtinFault::None, -1, {}},
        {"7891000315507", 13, GtinFault::None, -1, {}},
        {"7891000315500", 13, GtinFault::WrongCheckDigit, 7, {}},
        {"0000000000000", 13, GtinFault::None, -1, {}},
        {"00012345600012", 14, GtinFault::None, -1, {}},
        {"10614141000415", 14, GtinFault::None, -1, {}},
        {"10614141000416", 14, GtinFault::WrongCheckDigit, 5, {}},
        // Another standard's length names that standard; a length of none names none.
        {"4006381333931", 14, GtinFault::WrongLength, -1, 13},
        {"96385074", 13, GtinFault::WrongLength, -1, 8},
        {"036000291452", 13, GtinFault::WrongLength, -1, 12},
        {"1234567", 8, GtinFault::WrongLength, -1, {}},
        {"123456789012345", 14, GtinFault::WrongLength, -1, {}},
        // Letters, spaces and signs are not digits, whatever the length.
        {"40063813339A1", 13, GtinFault::NotDigits, -1, {}},
        {"4006381 33931", 13, GtinFault::NotDigits, -1, {}},
        {"-9638507", 8, GtinFault::NotDigits, -1, {}},
        {"ABCDEFGH", 8, GtinFault::NotDigits, -1, {}},
    };
    for (const GtinCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " as GTIN-" + std::to_string(c.standard));
        const GtinVerdict v = checkGtin(c.code, c.standard);
        EXPECT_EQ(v.fault, c.fault);
        if (c.fault == GtinFault::WrongCheckDigit) {
            EXPECT_EQ(v.expectedCheckDigit, c.expectedDigit);
        }
        if (c.fault == GtinFault::WrongLength) {
            EXPECT_EQ(v.fittingStandard, c.fitting);
        }
    }
}

TEST(Gtin, OnlyTheGtinStandardsHaveALength) {
    EXPECT_EQ(gtinLength("8"), 8);
    EXPECT_EQ(gtinLength("12"), 12);
    EXPECT_EQ(gtinLength("13"), 13);
    EXPECT_EQ(gtinLength("14"), 14);
    for (const char* other : {"UI", "", "10", "13 ", "GTIN-13"}) {
        EXPECT_FALSE(gtinLength(other).has_value()) << other;
    }
}

}  // namespace
}  // namespace nuvra::materials
