// The amount in words of a money value, in Brazilian Portuguese, as invoices print it under
// the total ("um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"). The
// currency words default to real/reais and centavo/centavos and can be changed.
#pragma once

#include <string>
#include <utility>

namespace nuvra::text {

struct CurrencyWords {
    std::string singular = "real";
    std::string plural = "reais";
    std::string centSingular = "centavo";
    std::string centPlural = "centavos";
};

// Writes amounts from one cent up to 999 999 999 999,99, rounded to cents halves away from
// zero. The text is empty for an amount that rounds to 0, from 1e12 up, for negative amounts
// (a sign has no place in the words, and the words of the absolute value would state another
// amount on a fiscal form) and for NaN and infinities.
class TExtenso {
public:
    void setValue(double value) { m_value = value; }
    double Value() const { return m_value; }

    void setCurrencyWords(CurrencyWords words) { m_words = std::move(words); }
    const CurrencyWords& currencyWords() const { return m_words; }

    std::string Text() const;

private:
    double m_value = 0;
    CurrencyWords m_words;
};

}  // namespace nuvra::text
