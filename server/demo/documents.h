// Brazilian registration numbers with valid check digits, so that the
// invoice prints' number layout and any validation the suite runs on a
// document number see realistic values.
#pragma once

#include <string>

#include "demo/random.h"

namespace nuvra::server::demo {

// 14 digits, no punctuation.
std::string makeCnpj(Random& random);
// 11 digits, no punctuation.
std::string makeCpf(Random& random);
// "99.999.999/9999-99" / "999.999.999-99".
std::string punctuateCnpj(const std::string& digits);
std::string punctuateCpf(const std::string& digits);
// Digits only, `count` of them, first one not zero.
std::string makeDigits(Random& random, int count);

}  // namespace nuvra::server::demo
