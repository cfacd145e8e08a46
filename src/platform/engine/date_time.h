// Date/time serial arithmetic shared by the engine. Dates live in SQLite as REAL "day serials":
// days since 1899-12-30 00:00 local time with the time of day as the fraction, so that date
// arithmetic in SQL (date + 1, date - date, TRUNC) is plain numeric arithmetic.
#pragma once

#include <cstdint>

namespace nuvra::engine {

struct CivilDateTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// Day serials of the first and the last representable instants (0001-01-01 00:00:00 and
// 9999-12-31 23:59:59).
inline constexpr double kMinDateSerial = -693593.0;
inline constexpr double kMaxDateSerial = 2958465.0 + 86399.0 / 86400.0;

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidCivil(const CivilDateTime& value);

// Whole days between 1899-12-30 and the given proleptic Gregorian date (negative before it).
std::int64_t daysFromCivil(int year, int month, int day);

// Serial of a civil date/time. The serial's floor is always the day, also before 1899-12-30:
// 1899-12-29 12:00 is -0.5. The value must satisfy isValidCivil.
double toSerial(const CivilDateTime& value);

// Inverse of toSerial, rounded to the nearest whole second. Serials outside
// [kMinDateSerial, kMaxDateSerial] are clamped into that range; NaN is treated as 0.
CivilDateTime fromSerial(double serial);

// 0 = Sunday ... 6 = Saturday.
int dayOfWeek(const CivilDateTime& value);

bool isSerialInRange(double serial);

// Current server local time, whole seconds.
double nowSerial();

}  // namespace nuvra::engine
