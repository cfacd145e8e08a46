// Oracle date format models (the masks of TO_CHAR and TO_DATE) and the date unit arithmetic of
// TRUNC/ROUND on dates, all working on day serials (see date_time.h).
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

namespace nuvra::engine::functions {

inline constexpr std::string_view kDefaultDateMask = "DD/MM/YYYY HH24:MI:SS";

// True when the mask is a valid date format model with at least one date element; this is how
// TO_CHAR tells a date mask from a number mask.
bool isDateMask(std::string_view mask);

// Raises ORA-01821 for a mask with unknown elements.
std::string formatDate(double serial, std::string_view mask);

// Parses text by the mask. Elements missing at the end of the text take Oracle's defaults
// (current year and month, day 1, midnight). Raises ORA-018xx errors for invalid input.
double parseDate(std::string_view text, std::string_view mask);

// TRUNC(date, unit) and ROUND(date, unit) for units such as 'DD', 'MM', 'YYYY', 'HH', 'MI'.
double truncateDate(double serial, std::string_view unit, bool roundInstead);

// A date argument as a day serial: numbers are serials, text that is not a number is parsed with
// the default mask; raises ORA-01841 for serials outside years 1..9999. nullopt for NULL.
std::optional<double> dateArg(sqlite3_value* value);

}  // namespace nuvra::engine::functions
