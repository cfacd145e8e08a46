// Tests of the Qt-free renderers: the text grid against golden pages, the ESC/P bytes of
// small pages byte by byte, and the conversion of UTF-8 into the printers' code pages (also
// checked against the C library's own conversion tables).
#include <gtest/gtest.h>
#include <iconv.h>

#include <functional>
#include <string>
#include <vector>

#include "print/code_page.h"
#include "print/escp.h"
#include "print/text_grid.h"
#include "print_test_support.h"

namespace nuvra::print {
namespace {

using test::ComponentUnderTest;
using test::hexBytes;

std::string golden(const std::string& name) {
    return test::readFile(std::string(NUVRA_PRINT_GOLDEN_DIR) + "/" + name);
}

TEST(TextGridTest, PagesMatchTheGoldenGrid) {
    ComponentUnderTest t;
    PrintComponent& c = t.component;
    c.setTamanhoQteLinhas(6);
    c.setTamanhoQteColunas(30);
    c.setFonteTamanhoPadrao(1);
    c.setPreviewHandler([](const PrintJob&) {});
    c.OpcoesPreview().Preview = true;
    c.Abrir();
    c.Imp(1, 1, "NOTA FISCAL");
    c.ImpF(1, 20, "042", style::Expanded);  // two cells a letter
    c.Imp(3, 5, "Açúcar");
    c.Imp(3, 8, "XY");      // later text wins the cells it shares
    c.Imp(6, 28, "ABCDE");  // runs past column 30 and is kept whole
    c.Imp(8, 1, "below");   // below the page length: the page grows
    c.NovaPagina();
    c.NovaPagina();  // an empty page in the middle stays
    c.Imp(2, 3, "fim");
    c.NovaPagina();  // an empty last page goes
    c.Fechar();
    ASSERT_TRUE(t.messages.empty());
    EXPECT_EQ(renderTextGrid(*c.lastJob()), golden("three_pages.txt"));
}

TEST(TextGridTest, ControlCharactersShowAsBlanksAndMarksStayWithTheirLetter) {
    PrintJob job;
    job.grid.lines = 1;
    job.pages.push_back(Page{{PlacedText{1, 1, "a\x1b@b\tc", 0, TextStyle{}},
                              PlacedText{1, 10, "na\xcc\x83o|", 0, TextStyle{}}}});
    EXPECT_EQ(renderTextGrid(job), "a @b c   na\xcc\x83o|\n");
}

// A grid of 12 lines, 40 columns, 8 lines per inch and 10 cpi unless a case says otherwise.
struct EscPCase {
    std::string name;
    std::function<void(PrintComponent&)> place;
    EscPOptions options;
    std::string expected;
    int pitchCode = 1;
    int lineSpacingCode = 1;
    int lines = 12;
};

std::string preamble(char spacing, std::string pageLength, char table = '\x03') {
    return std::string("\x1b@", 2) + std::string("\x1b(t\x03\x00\x01", 6) + table +
           std::string("\x00", 1) + std::string("\x1bt\x01\x1bR\x00", 6) + "\x1b" + spacing +
           pageLength;
}

const std::string kLpi8Lines12 = preamble('0',
                                          "\x1b"
                                          "C\x0c");

TEST(EscPTest, SmallPagesGiveTheExpectedBytes) {
    using namespace std::string_literals;
    const EscPOptions nine{PrinterModel::EscP9Pin, CodePage::Pc850};
    const EscPOptions twentyFour{PrinterModel::EscP24Pin, CodePage::Pc850};
    const std::vector<EscPCase> cases{
        {"one text at the top left", [](PrintComponent& c) { c.Imp(1, 1, "AB"); }, nine,
         kLpi8Lines12 + "\x1bP\x12\x1b$\x00\x00"
                        "AB\x0c"s},
        {"line feeds down, position at 20 cpi, code page letter",
         [](PrintComponent& c) { c.Imp(3, 11, "Ç"); }, nine,
         kLpi8Lines12 + "\n\n\x1bM\x0f\x1b$\x1e\x00\x80\x0c"s, 4},
        {"bold and underline end where they should",
         [](PrintComponent& c) {
             c.ImpF(1, 1, "X", style::Bold | style::Underline);
             c.Imp(1, 5, "Y");
         },
         nine,
         kLpi8Lines12 + "\x1bP\x12\x1b"
                        "E\x1b-\x01\x1b$\x00\x00X\x1b-\x00\x1b"
                        "F\x1b$\x18\x00Y\x0c"s},
        {"expanded italic pitch 12",
         [](PrintComponent& c) {
             c.ImpF(2, 2, "N", style::Expanded | style::Pitch12 | style::Italic);
         },
         nine,
         kLpi8Lines12 + "\n\x1bM\x12\x1b"
                        "4\x1bW\x01\x1b$\x06\x00N\x0c"s},
        {"texts of a line go left to right whatever the placing order",
         [](PrintComponent& c) {
             c.Imp(1, 20, "Z");
             c.Imp(1, 1, "A");
         },
         nine,
         kLpi8Lines12 + "\x1bP\x12\x1b$\x00\x00"
                        "A\x1b$\x72\x00Z\x0c"s},
        {"two pages, a form feed after each",
         [](PrintComponent& c) {
             c.Imp(1, 1, "A");
             c.NovaPagina();
             c.Imp(2, 1, "B");
         },
         nine,
         kLpi8Lines12 + "\x1bP\x12\x1b$\x00\x00"
                        "A\x0c\n\x1b$\x00\x00"
                        "B\x0c"s},
        {"15 cpi is condensed pica on 9 pins",
         [](PrintComponent& c) { c.ImpF(1, 1, "x", style::Pitch15); }, nine,
         kLpi8Lines12 + "\x1bP\x0f\x1b$\x00\x00x\x0c"s},
        {"15 cpi on 24 pins", [](PrintComponent& c) { c.ImpF(1, 1, "x", style::Pitch15); },
         twentyFour, kLpi8Lines12 + "\x1bg\x12\x1b$\x00\x00x\x0c"s},
        {"5 cpi grid: 10 cpi expanded, 12/60 inch a column",
         [](PrintComponent& c) { c.Imp(1, 3, "A"); }, nine,
         kLpi8Lines12 + "\x1bP\x12\x1bW\x01\x1b$\x18\x00"
                        "A\x0c"s,
         0},
        {"17 cpi grid rounds to the nearest 1/60 inch", [](PrintComponent& c) { c.Imp(1, 2, "a"); },
         nine,
         kLpi8Lines12 + "\x1bP\x0f\x1b$\x04\x00"
                        "a\x0c"s,
         3},
        {"6 lines per inch, 100-line form", [](PrintComponent& c) { c.Imp(1, 1, "a"); }, nine,
         preamble('2',
                  "\x1b"
                  "Cd") +
             "\x1bP\x12\x1b$\x00\x00"
             "a\x0c"s,
         1, 0, 100},
        {"a form over 127 lines is given in inches", [](PrintComponent& c) { c.Imp(1, 1, "a"); },
         nine,
         preamble('0',
                  "\x1b"
                  "C\x00\x11"s) +
             "\x1bP\x12\x1b$\x00\x00"
             "a\x0c"s,
         1, 1, 130},
        {"PC860 table", [](PrintComponent& c) { c.Imp(1, 1, "ã"); },
         EscPOptions{PrinterModel::EscP9Pin, CodePage::Pc860},
         preamble('0',
                  "\x1b"
                  "C\x0c",
                  '\x07') +
             "\x1bP\x12\x1b$\x00\x00\x84\x0c"s},
        {"an ESC in the data never reaches the printer",
         [](PrintComponent& c) { c.Imp(1, 1, "a\x1b@"); }, nine,
         kLpi8Lines12 + "\x1bP\x12\x1b$\x00\x00"
                        "a @\x0c"s},
    };
    for (const EscPCase& c : cases) {
        ComponentUnderTest t;
        PrintComponent& component = t.component;
        component.setTamanhoQteLinhas(c.lines);
        component.setTamanhoQteColunas(40);
        component.setTamanhoQteLPP(c.lineSpacingCode);
        component.setFonteTamanhoPadrao(c.pitchCode);
        component.setPreviewHandler([](const PrintJob&) {});
        component.OpcoesPreview().Preview = true;
        component.Abrir();
        c.place(component);
        component.Fechar();
        ASSERT_TRUE(t.messages.empty()) << c.name;
        ASSERT_TRUE(component.lastJob().has_value()) << c.name;
        const std::string bytes = renderEscP(*component.lastJob(), c.options);
        EXPECT_EQ(hexBytes(bytes), hexBytes(c.expected)) << c.name;
    }
}

TEST(CodePageTest, PortugueseLettersInBothTables) {
    const std::string letters = "ÁÉÍÓÚÇÃÕãõç";
    EXPECT_EQ(hexBytes(encodeForPrinter(letters, CodePage::Pc850)),
              "b5 90 d6 e0 e9 80 c7 e5 c6 e4 87 ");
    EXPECT_EQ(hexBytes(encodeForPrinter(letters, CodePage::Pc860)),
              "86 90 8b 9f 96 80 8e 99 84 94 87 ");
    EXPECT_EQ(encodeForPrinter("R$ 1.234,50 nº 7 ª", CodePage::Pc850), "R$ 1.234,50 n\xa7 7 \xa6");
    // One byte per character keeps the columns: unknown characters, malformed bytes and
    // controls each take one place; combining marks take none.
    EXPECT_EQ(encodeForPrinter("€\xff\x07"
                               "a\xcc\x83",
                               CodePage::Pc850),
              "?? a");
}

// The C library's IBM850/IBM860 converters are an independent source of the same tables.
std::string iconvByte(const char* codePage, char32_t codePoint) {
    iconv_t cd = ::iconv_open(codePage, "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return "unavailable";
    }
    char in[4] = {static_cast<char>(codePoint & 0xFF), static_cast<char>((codePoint >> 8) & 0xFF),
                  static_cast<char>((codePoint >> 16) & 0xFF), 0};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 4;
    std::size_t outLeft = sizeof out;
    const std::size_t result = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    if (result == static_cast<std::size_t>(-1) || outPtr - out != 1) {
        return "?";
    }
    return std::string(1, out[0]);
}

TEST(CodePageTest, AgreesWithTheSystemConvertersOverLatin1) {
    const std::vector<std::pair<CodePage, const char*>> tables{{CodePage::Pc850, "IBM850"},
                                                               {CodePage::Pc860, "IBM860"}};
    for (const auto& [codePage, name] : tables) {
        ASSERT_NE(iconvByte(name, U'A'), "unavailable") << name;
        for (char32_t c = 0xA0; c <= 0xFF; ++c) {
            std::string utf8;
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
            EXPECT_EQ(hexBytes(encodeForPrinter(utf8, codePage)), hexBytes(iconvByte(name, c)))
                << name << " U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

}  // namespace
}  // namespace nuvra::print
