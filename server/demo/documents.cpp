// Check digits of CNPJ and CPF (modulo 11 with the official weights).
#include "demo/documents.h"

namespace nuvra::server::demo {

namespace {

char checkDigit(const std::string& digits, int firstWeight, int wrapAt) {
    int sum = 0;
    int weight = firstWeight;
    for (char c : digits) {
        sum += (c - '0') * weight;
        weight = weight == 2 ? wrapAt : weight - 1;
    }
    const int rest = sum % 11;
    return static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
}

}  // namespace

std::string makeDigits(Random& random, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        s += static_cast<char>('0' + random.between(i == 0 ? 1 : 0, 9));
    }
    return s;
}

std::string makeCnpj(Random& random) {
    // Eight digits of the firm, "0001" for the head office.
    std::string base = makeDigits(random, 8) + "0001";
    base += checkDigit(base, 5, 9);
    base += checkDigit(base, 6, 9);
    return base;
}

std::string makeCpf(Random& random) {
    std::string base = makeDigits(random, 9);
    base += checkDigit(base, 10, 10);
    base += checkDigit(base, 11, 11);
    return base;
}

std::string punctuateCnpj(const std::string& d) {
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) +
           "-" + d.substr(12, 2);
}

std::string punctuateCpf(const std::string& d) {
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

}  // namespace nuvra::server::demo
