// Oracle number format models for TO_CHAR(number, mask): digit places 0/9, group and decimal
// separators, sign elements and the FM fill mode. Separators are always NLS American ('.' and
// ','); localised display is the caller's business.
#pragma once

#include <string>
#include <string_view>

#include "decimal.h"

namespace nuvra::engine::functions {

// Raises ORA-01481 for masks with unsupported or misplaced elements.
std::string formatNumber(const Decimal& value, std::string_view mask);

}  // namespace nuvra::engine::functions
