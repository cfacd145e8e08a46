// Tests of the shared string helpers: which characters count as blanks, case
// mapping of accented letters by Unicode's rules with malformed bytes kept,
// the ASCII-only mapping that keeps every other byte where it was, and the
// language numbers' fallback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/language.h"
#include "text/strings.h"

namespace nuvra::text {
namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(StringsTest, TrimRemovesBlanksAtBothEndsOnly) {
    const std::vector<TextCase> cases{
        {"", ""},           {"   ", ""},        {" \t\r\n\f\vx", "x"}, {"x \t\r\n", "x"},
        {"  a b  ", "a b"}, {"\tção\n", "ção"}, {"a\n\nb", "a\n\nb"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(trim(c.input), c.expected) << '"' << c.input << '"';
    }
}

TEST(StringsTest, IsBlankHoldsForEmptyAndBlankTextOnly) {
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t\r\n"));
    EXPECT_FALSE(isBlank(" x "));
    EXPECT_FALSE(isBlank("\xC2\xA0"));  // a no-break space is text, as on the server
}

TEST(StringsTest, UpperAndLowerMapAccentedLettersAndKeepMalformedBytes) {
    const std::vector<TextCase> upperCases{
        {"ação", "AÇÃO"},
        {"Óleo diesel s-10", "ÓLEO DIESEL S-10"},
        {"ñandú", "ÑANDÚ"},
        {"a\xFF"
         "b",
         "A\xFF"
         "B"},
        {"", ""},
    };
    for (const TextCase& c : upperCases) {
        EXPECT_EQ(upper(c.input), c.expected) << c.input;
    }
    EXPECT_EQ(lower("AÇÃO Ü"), "ação ü");
    EXPECT_EQ(upperChar(U'é'), U'É');
    EXPECT_EQ(lowerChar(U'Ê'), U'ê');
}

TEST(StringsTest, AsciiCaseChangesOnlyAsciiLettersAndKeepsByteOffsets) {
    const std::string text = "senha=ação;user=Zé";
    const std::string upperText = upperAscii(text);
    EXPECT_EQ(upperText, "SENHA=AçãO;USER=Zé");
    EXPECT_EQ(upperText.size(), text.size());
    EXPECT_EQ(lowerAscii("ROWID Ç"), "rowid Ç");
}

TEST(StringsTest, UnknownLanguageNumbersArePortuguese) {
    EXPECT_EQ(knownLanguage(kSpanish), kSpanish);
    EXPECT_EQ(knownLanguage(kEnglish), kEnglish);
    for (int n : {0, -1, 1, 4, 99}) {
        EXPECT_EQ(knownLanguage(n), kPortuguese) << n;
    }
}

}  // namespace
}  // namespace nuvra::text
