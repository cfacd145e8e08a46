// Tests of the shared string helpers: which characters count as blanks, the
// lines of a typed text, pieces cut in characters, case mapping of accented
// letters by Unicode's rules with malformed bytes kept, the ASCII-only mapping
// that keeps every other byte where it was, and the language numbers' fallback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/language.h"
#include "text/strings.h"
#include "text/utf8.h"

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

TEST(StringsTest, SplitLinesEndsALineAtCrLfOrCrLfAndDropsOnlyAnEmptyLastLine) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {}},
        {"uma", {"uma"}},
        {"uma\r\nduas\ntrês\rquatro", {"uma", "duas", "três", "quatro"}},
        {"uma\r\n", {"uma"}},
        {"uma\r\n\r\n", {"uma", ""}},
        {"\n\nduas  ", {"", "", "duas  "}},
        {"uma\n\rduas", {"uma", "", "duas"}},  // LF CR is two line ends
    };
    for (const auto& [input, lines] : cases) {
        EXPECT_EQ(splitLines(input), lines) << '"' << input << '"';
    }
}

TEST(StringsTest, Utf8PiecesCutInCharactersAndLeaveTheRestOut) {
    EXPECT_EQ(utf8Pieces("ação é boa", 4, 3), (std::vector<std::string>{"ação", " é b", "oa"}));
    EXPECT_EQ(utf8Pieces("abc", 2, 3), (std::vector<std::string>{"ab", "c", ""}));
    EXPECT_EQ(utf8Pieces("abcdefg", 2, 2), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(utf8Pieces("", 5, 2), (std::vector<std::string>{"", ""}));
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
