// Tests of the amount in words: the amounts the invoice layouts depend on, each row of the
// number words, the joining of thousands, millions and billions, "de" before the currency,
// rounding to cents and the amounts that give no text.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "text/extenso.h"
#include "text/text_routines.h"

namespace nuvra::text {
namespace {

struct Case {
    double value;
    std::string expected;
};

std::string words(double value) {
    TExtenso extenso;
    extenso.setValue(value);
    return extenso.Text();
}

void expectWords(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(words(c.value), c.expected) << "value " << c.value;
    }
}

TEST(ExtensoTest, AmountsThePrintsRelyOn) {
    expectWords({
        {1, "um real"},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {2.5, "dois reais e cinquenta centavos"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {115, "cento e quinze reais"},
        {1000, "um mil reais"},
        {1234.56, "um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {1000000, "um milhão de reais"},
        {1000100, "um milhão e cem reais"},
        {2500000, "dois milhões e quinhentos mil reais"},
    });
}

TEST(ExtensoTest, WordsOfOneToNineHundredNinetyNine) {
    expectWords({
        {2, "dois reais"},
        {3, "três reais"},
        {4, "quatro reais"},
        {5, "cinco reais"},
        {6, "seis reais"},
        {7, "sete reais"},
        {8, "oito reais"},
        {9, "nove reais"},
        {10, "dez reais"},
        {11, "onze reais"},
        {12, "doze reais"},
        {13, "treze reais"},
        {14, "quatorze reais"},
        {15, "quinze reais"},
        {16, "dezesseis reais"},
        {17, "dezessete reais"},
        {18, "dezoito reais"},
        {19, "dezenove reais"},
        {20, "vinte reais"},
        {21, "vinte e um reais"},
        {30, "trinta reais"},
        {40, "quarenta reais"},
        {50, "cinquenta reais"},
        {60, "sessenta reais"},
        {70, "setenta reais"},
        {80, "oitenta reais"},
        {90, "noventa reais"},
        {99, "noventa e nove reais"},
        {110, "cento e dez reais"},
        {120, "cento e vinte reais"},
        {200, "duzentos reais"},
        {300, "trezentos reais"},
        {400, "quatrocentos reais"},
        {500, "quinhentos reais"},
        {600, "seiscentos reais"},
        {700, "setecentos reais"},
        {800, "oitocentos reais"},
        {900, "novecentos reais"},
        {345, "trezentos e quarenta e cinco reais"},
        {999, "novecentos e noventa e nove reais"},
    });
}

TEST(ExtensoTest, JoinsThousandsMillionsAndBillions) {
    expectWords({
        {1001, "um mil e um reais"},
        {1100, "um mil e cem reais"},
        {1101, "um mil, cento e um reais"},
        {1199, "um mil, cento e noventa e nove reais"},
        {2000, "dois mil reais"},
        {21000, "vinte e um mil reais"},
        {100000, "cem mil reais"},
        {101000, "cento e um mil reais"},
        {999999, "novecentos e noventa e nove mil, novecentos e noventa e nove reais"},
        {1000001, "um milhão e um reais"},
        {1001000, "um milhão e um mil reais"},
        {1200300, "um milhão, duzentos mil e trezentos reais"},
        {1234567, "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais"},
        {2000000, "dois milhões de reais"},
        {3500000, "três milhões e quinhentos mil reais"},
        {1000000000, "um bilhão de reais"},
        {2000000000, "dois bilhões de reais"},
        {1001000000, "um bilhão e um milhão de reais"},
        {1000000001, "um bilhão e um reais"},
        {5000005000, "cinco bilhões e cinco mil reais"},
        {999999999999.99,
         "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e "
         "noventa e nove mil, novecentos e noventa e nove reais e noventa e nove centavos"},
    });
}

TEST(ExtensoTest, CentsAndTheCurrencyWords) {
    expectWords({
        {1.01, "um real e um centavo"},
        {1.10, "um real e dez centavos"},
        {0.99, "noventa e nove centavos"},
        {0.15, "quinze centavos"},
        {1000000.5, "um milhão de reais e cinquenta centavos"},
        {1000000000.01, "um bilhão de reais e um centavo"},
        {2.675, "dois reais e sessenta e oito centavos"},
    });
}

TEST(ExtensoTest, RoundsToCentsBeforeChoosingTheWords) {
    expectWords({
        {1.999, "dois reais"},
        {0.995, "um real"},
        {0.005, "um centavo"},
        {0.004, ""},
        {999999.995, "um milhão de reais"},
        {999999999999.995, ""},  // rounds to 1e12
    });
}

TEST(ExtensoTest, AmountsWithoutText) {
    expectWords({
        {0, ""},
        {-0.0, ""},
        {1e12, ""},
        {1e15, ""},
        {-5, ""},
        {-0.01, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
    });
}

TEST(ExtensoTest, KeepsItsValueAndCurrencyWords) {
    TExtenso extenso;
    EXPECT_EQ(extenso.Value(), 0);
    EXPECT_EQ(extenso.Text(), "");
    extenso.setValue(1234.56);
    EXPECT_EQ(extenso.Value(), 1234.56);
    extenso.setCurrencyWords({"dólar", "dólares", "cent", "cents"});
    EXPECT_EQ(extenso.Text(),
              "um mil, duzentos e trinta e quatro dólares e cinquenta e seis cents");
    extenso.setValue(1.01);
    EXPECT_EQ(extenso.Text(), "um dólar e um cent");
    extenso.setValue(3000000);
    EXPECT_EQ(extenso.Text(), "três milhões de dólares");
}

// The prints remove the accents before printing: every word must come out as plain ASCII.
TEST(ExtensoTest, EveryWordBecomesPlainAsciiWithoutAccents) {
    for (double value : {3.0, 1000000.0, 2000000.0, 1000000000.0, 3000000000.0, 123456789012.34}) {
        const std::string plain = RemoveAcentos(words(value));
        ASSERT_FALSE(plain.empty()) << value;
        for (const char c : plain) {
            EXPECT_LT(static_cast<unsigned char>(c), 0x80) << plain;
        }
    }
    EXPECT_EQ(RemoveAcentos(words(3000000)), "tres milhoes de reais");
}

}  // namespace
}  // namespace nuvra::text
