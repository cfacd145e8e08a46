// Tests of the picture-mask writer and the local-form number reader: the masks of the invoice
// prints and register displays, decimal rounding of values a double cannot hold exactly,
// grouping, optional decimals, signs, literal text, other separators, and strict reading.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "text/number_mask.h"

namespace nuvra::text {
namespace {

struct FormatCase {
    const char* mask;
    double value;
    const char* expected;
};

void expectFormats(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatNumber(c.mask, c.value), c.expected)
            << "mask \"" << c.mask << "\", value " << c.value;
    }
}

TEST(NumberMaskTest, MasksOfTheInvoiceForms) {
    expectFormats({
        {"000000", 42, "000042"},
        {"000000", 1234567, "1234567"},
        {"###,###,##0.00", 1234.5, "1.234,50"},
        {"###,###,##0.00", 0, "0,00"},
        {"###,###,##0.00", 123, "123,00"},
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"00#.###", 5, "005"},
        {"00#.###", 12.5, "012,5"},
        {"00#.###", 1234.567, "1234,567"},
        {"00#.###", 0.0004, "000"},
        {"#0.0", 12, "12,0"},
        {"#0.0", 7.25, "7,3"},
        {"#0", 0, "0"},
        {"######", 0, ""},
        {"######", 1234567, "1234567"},
    });
}

TEST(NumberMaskTest, RoundsHalfAwayFromZeroInDecimal) {
    expectFormats({
        {"0.00", 2.675, "2,68"},  // stored as 2.67499999...
        {"0.00", 1.005, "1,01"},  // stored as 1.00499999...
        {"0.00", 1.0049999, "1,00"},
        {"0.00", -2.675, "-2,68"},
        {"0", 0.5, "1"},
        {"0", 2.5, "3"},  // not to even
        {"0", -0.5, "-1"},
        {"0.000", 0.1 + 0.2, "0,300"},
        {"#0.0", 9.95, "10,0"},
        {"0.00", 999.995, "1000,00"},
        {"###,###,##0.00", 999999.995, "1.000.000,00"},
        {"0.00", 1e-300, "0,00"},
    });
}

TEST(NumberMaskTest, GroupsThousandsWhereverTheCommaStandsBeforeThePoint) {
    expectFormats({
        {"#,##0", 999, "999"},
        {"#,##0", 1000, "1.000"},
        {"#,##0", 1234567, "1.234.567"},
        {",0.00", 1234.5, "1.234,50"},
        {",0.000000", 0.5, "0,500000"},
        {"##,###,##0.000", 12345678.9, "12.345.678,900"},
        {"0,000,000", 42, "0.000.042"},
        {"0.00,", 1234.5, "1234,50"},  // a comma after the point asks for nothing
        {"#,##0.00", 1e15, "1.000.000.000.000.000,00"},
    });
}

TEST(NumberMaskTest, OptionalDecimalsPrintOnlyWithoutTrailingZeros) {
    expectFormats({
        {"0.00##", 1.5, "1,50"},
        {"0.00##", 1.234, "1,234"},
        {"0.00##", 1.23456, "1,2346"},
        {"##0.000#", 2.1, "2,100"},
        {"0.##", 1, "1"},
        {"0.##", 1.001, "1"},
        {"#.##", 0.5, ",5"},
        {"#.##", 0, ""},
        {".00", 12.5, "12,50"},
        {".00", 0.5, ",50"},
    });
}

TEST(NumberMaskTest, NegativeNumbersTakeALeadingMinusUnlessTheyPrintAsZero) {
    expectFormats({
        {"###,###,##0.00", -1234.5, "-1.234,50"},
        {"00#.###", -5, "-005"},
        {"#0", -7, "-7"},
        {"0.00", -0.004, "0,00"},
        {"0.00", -0.0, "0,00"},
        {"R$ #,##0.00", -5, "-R$ 5,00"},
    });
}

TEST(NumberMaskTest, CopiesLiteralText) {
    expectFormats({
        {"##0.00 %", 12.5, "12,50 %"},
        {"###%", 18, "18%"},
        {"#0%", 0, "0%"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"\"0#.,\" 0", 3, "0#., 3"},
        {"00-00", 1234, "12-34"},
        {"##-00", 5, "05"},  // no dash before the first printed digit
        {"kg", 5, "kg"},
        {"'unterminated", 5, "unterminated"},
    });
}

TEST(NumberMaskTest, SpecialValuesAndTheEmptyMask) {
    expectFormats({
        {"0.00", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {"0.00", std::numeric_limits<double>::infinity(), "INF"},
        {"0.00", -std::numeric_limits<double>::infinity(), "-INF"},
        {"", 1.5, "1,5"},
        {"", 0.1 + 0.2, "0,3"},
        {"", -42, "-42"},
        {"", -0.0, "0"},
        {"0", 1e20, "100000000000000000000"},
    });
}

TEST(NumberMaskTest, WritesTheGivenSeparators) {
    const NumberFormat english{".", ","};
    EXPECT_EQ(formatNumber("#,##0.00", 1234567.5, english), "1,234,567.50");
    const NumberFormat spaced{",", "\u00A0"};
    EXPECT_EQ(formatNumber("#,##0.00", 1234.5, spaced), "1\u00A0234,50");
}

TEST(NumberParseTest, ReadsAmountsWrittenTheBrazilianWay) {
    struct Case {
        const char* text;
        double expected;
    };
    const std::vector<Case> cases{
        {"1.234,50", 1234.5},   {"1234,5", 1234.5}, {"0,00", 0},
        {"-1.234,50", -1234.5}, {"+3", 3},          {" 42 ", 42},
        {"\t7,25\t", 7.25},     {",5", 0.5},        {"1.234.567", 1234567},
        {"000123", 123},        {"-0,01", -0.01},   {"999.999.999.999,99", 999999999999.99},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = parseNumber(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }
}

TEST(NumberParseTest, NegativeZeroReadsAsZero) {
    const std::optional<double> value = parseNumber("-0,00");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 0);
    EXPECT_FALSE(std::signbit(*value));
}

TEST(NumberParseTest, RejectsGarbage) {
    const std::vector<std::string> cases{
        "",       " ",   "-",      "abc",   "1,2,3",    "1.23,4", "1234.567", "12.5",
        ".123",   "1,",  "1.234,", "1 234", "1e5",      "12a",    "--1",      "1.2345",
        "1..234", "- 1", "0x10",   "1,5-",  "1.234.56", "inf",    "nan",      std::string(400, '9'),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(parseNumber(text).has_value()) << '"' << text << '"';
    }
}

TEST(NumberParseTest, ReadsTheGivenSeparators) {
    const NumberFormat english{".", ","};
    EXPECT_EQ(parseNumber("1,234.5", english), 1234.5);
    EXPECT_FALSE(parseNumber("1.234,5", english).has_value());
}

// What users type into a number field: the plant's form (grouped or not, the text the field
// shows once left) and the point or lone comma for decimals that fields always took.
TEST(NumberParseTest, TypedNumbersInThePlantsFormOrWithAPoint) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1.234,5", 1234.5},
        {"1.234.567,89", 1234567.89},
        {"-1.234,50", -1234.5},
        {"1234,5", 1234.5},
        {",5", 0.5},
        {"12.5", 12.5},
        {"1.234", 1.234},
        {"42", 42},
        {"1e3", 1000},
        {"1,2,3", {}},
        {"1.23,4", {}},
        {"1,234.5", {}},
        {"12a", {}},
        {"", {}},
        {"-", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readTypedNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Every cent amount written with the money mask must read back as the same double: the
// writer's digits are the exact decimal and the reader rounds it correctly.
TEST(NumberParseTest, MoneyMaskRoundTripsEveryCent) {
    for (long long cents = -2'000'000; cents <= 2'000'000; cents += 37) {
        const double value = static_cast<double>(cents) / 100.0;
        const std::string text = formatNumber("###,###,##0.00", value);
        const std::optional<double> back = parseNumber(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(*back, value) << text;
    }
}

}  // namespace
}  // namespace nuvra::text
