// Conversions between civil date/times and day serials, using integer day counts so that
// dates on either side of the 1899-12-30 epoch come out exact.
#include "date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace nuvra::engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// daysFromCivil counts from 1970-01-01 internally; this moves the origin to 1899-12-30.
constexpr std::int64_t kEpochOffsetDays = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's era-based algorithm, exact
// for every year without branching on the era sign beyond the floor division).
std::int64_t daysSinceUnixEpoch(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromUnixDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValidCivil(const CivilDateTime& value) {
    return value.year >= 1 && value.year <= 9999 && value.month >= 1 && value.month <= 12 &&
           value.day >= 1 && value.day <= daysInMonth(value.year, value.month) && value.hour >= 0 &&
           value.hour <= 23 && value.minute >= 0 && value.minute <= 59 && value.second >= 0 &&
           value.second <= 59;
}

std::int64_t daysFromCivil(int year, int month, int day) {
    return daysSinceUnixEpoch(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
           kEpochOffsetDays;
}

double toSerial(const CivilDateTime& value) {
    const std::int64_t days = daysFromCivil(value.year, value.month, value.day);
    const std::int64_t seconds = value.hour * 3600 + value.minute * 60 + value.second;
    // Adding a non-negative fraction to the day number keeps floor(serial) == day for
    // dates before the epoch as well.
    return static_cast<double>(days) +
           static_cast<double>(seconds) / static_cast<double>(kSecondsPerDay);
}

CivilDateTime fromSerial(double serial) {
    if (std::isnan(serial)) {
        serial = 0.0;
    }
    serial = std::clamp(serial, kMinDateSerial, kMaxDateSerial);
    const std::int64_t total = std::llround(serial * static_cast<double>(kSecondsPerDay));
    const std::int64_t days = floorDiv(total, kSecondsPerDay);
    const std::int64_t secondsOfDay = total - days * kSecondsPerDay;
    CivilDateTime result{};
    civilFromUnixDays(days - kEpochOffsetDays, result.year, result.month, result.day);
    result.hour = static_cast<int>(secondsOfDay / 3600);
    result.minute = static_cast<int>(secondsOfDay / 60 % 60);
    result.second = static_cast<int>(secondsOfDay % 60);
    return result;
}

int dayOfWeek(const CivilDateTime& value) {
    // 1899-12-30 (day 0) was a Saturday.
    const std::int64_t days = daysFromCivil(value.year, value.month, value.day);
    return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

bool isSerialInRange(double serial) {
    return serial >= kMinDateSerial && serial < kMaxDateSerial + 0.5 / 86400.0;
}

double nowSerial() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return toSerial(CivilDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                  local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)});
}

}  // namespace nuvra::engine
