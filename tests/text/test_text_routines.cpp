// Tests of the print text routines and the taxpayer number layout: widths counted in
// characters of UTF-8 text, the untrimmed length rule of right alignment, line joining over
// every line-break form, the accent replacement table and the CNPJ/CPF patterns.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "text/document_number.h"
#include "text/text_routines.h"

namespace nuvra::text {
namespace {

struct WidthCase {
    std::string text;
    int width;
    std::string expected;
};

TEST(TextRoutinesTest, PreencheEsquerdaPadsInCharactersAndNeverTrims) {
    const std::vector<WidthCase> cases{
        {"abc", 5, "  abc"}, {" ab", 5, "   ab"}, {"abcde", 5, "abcde"}, {"abcdef", 5, "abcdef"},
        {"", 3, "   "},      {"ção", 5, "  ção"}, {"x", 0, "x"},         {"x", -3, "x"},
        {"x", INT_MIN, "x"}, {"42 ", 4, " 42 "},
    };
    for (const WidthCase& c : cases) {
        EXPECT_EQ(PreencheEsquerda(c.text, c.width), c.expected)
            << '"' << c.text << "\" " << c.width;
    }
}

TEST(TextRoutinesTest, AlinhaDireitaCountsTheUntrimmedLength) {
    const std::vector<WidthCase> cases{
        {"12,50", 10, "     12,50"},
        {"123456789012", 10, "123456789012"},
        {" 12,50 ", 10, "   12,50"},  // 10 - 7 blanks, then the trimmed text
        {"1.234,50", 10, "  1.234,50"},
        {"R$ ção", 8, "  R$ ção"},
        {"", 4, "    "},
        {"  ", 4, "  "},
        {"\t7\t", 4, " 7"},
        {"abc", INT_MIN, "abc"},
        {" abc ", 0, "abc"},
    };
    for (const WidthCase& c : cases) {
        EXPECT_EQ(AlinhaDireita(c.text, c.width), c.expected) << '"' << c.text << "\" " << c.width;
    }
}

TEST(TextRoutinesTest, ReplicaRepeatsOneCharacter) {
    EXPECT_EQ(Replica('-', 3), "---");
    EXPECT_EQ(Replica(' ', 1), " ");
    EXPECT_EQ(Replica('*', 0), "");
    EXPECT_EQ(Replica('*', -1), "");
    EXPECT_EQ(Replica(U'é', 2), "éé");
    EXPECT_EQ(Replica(U'\U0001F600', 2), "\U0001F600\U0001F600");
}

TEST(TextRoutinesTest, JuntaLinhasFlattensEveryLineBreakForm) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a\n b ", "a b"},
        {"a\r\nb", "a b"},
        {"a\rb", "a b"},
        {"a\n\nb", "a  b"},  // an empty line adds one more blank
        {"a\r\n\r\nb", "a  b"},
        {"  a  \n\n\n", "a"},
        {"\n\na", "a"},
        {"", ""},
        {"\tA\t\nB", "A B"},
        {"uma linha só", "uma linha só"},
        {"Entrega   parcial\r\n  conforme pedido 123  \r\n\r\nfim",
         "Entrega   parcial conforme pedido 123  fim"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JuntaLinhas(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Every row of the replacement table, written out by character, and characters it keeps.
TEST(TextRoutinesTest, RemoveAcentosFollowsTheReplacementTable) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"\"'£¤©¬±¶¼½¾¿Þ÷þ”†‡", std::string(18, ' ')},
        {"¡", "I"},
        {"¢ç", "cc"},
        {"¥ýÿ", "yyy"},
        {"¦ªàáâãäåæ", "aaaaaaaaa"},
        {"§°ºòóôõöø", "ooooooooo"},
        {"²³", "23"},
        {"µùúû", "uuuu"},
        {"ÀÁÂÃÄÅÆ", "AAAAAAA"},
        {"Ç", "C"},
        {"ÈÉÊË", "EEEE"},
        {"ÌÍÎÏ", "IIII"},
        {"Ð", "D"},
        {"Ñ", "N"},
        {"ÒÓÔÕÖØ", "OOOOOO"},
        {"ÙÚÛ", "UUU"},
        {"ÝŸ", "YY"},
        {"ß", "b"},
        {"èéêë", "eeee"},
        {"ìíîï", "iiii"},
        {"ñ", "n"},
        {"Œ", "R"},
        {"œŠ", "SS"},
        {"Ž", "Z"},
        {"ž", "z"},
        {"ƒ", "f"},
        {"×Üðü¨“«»®€ãé", "×Üðü¨“«»®€ae"},  // not in the table: kept
        {"Ação", "Acao"},
        {"UM MILHÃO DE REAIS", "UM MILHAO DE REAIS"},
        {"d'água \"doce\"", "d agua  doce "},
        {"", ""},
        {"plain ASCII 123", "plain ASCII 123"},
        {"\xFF\xC3 x\xE9", "\xFF\xC3 x\xE9"},  // malformed bytes pass through unchanged
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoveAcentos(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(DocumentNumberTest, CompanyAndPersonalPatterns) {
    struct Case {
        std::string number;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"12345678000195", "12.345.678/0001-95"},
        {"123456789012", "12.345.678/9012-"},  // 12 characters already take the company pattern
        {"1234567890123456", "12.345.678/9012-34"},
        {"12345678901", "123.456.789-01"},
        {"12345678", "123.456.78-"},
        {"123", "123..-"},
        {"", "..-"},
        {"1234567890É", "123.456.789-0É"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormataDocumento(c.number), c.expected) << '"' << c.number << '"';
    }
}

}  // namespace
}  // namespace nuvra::text
