// Tests of the day-serial calendar arithmetic: known serials on both sides of the 1899-12-30
// epoch, exhaustive round trips over the supported years, rounding to whole seconds and the
// civil date validity rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/date_time.h"

namespace nuvra::engine {
namespace {

bool sameCivil(const CivilDateTime& a, const CivilDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

std::string describe(const CivilDateTime& v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", v.year, v.month, v.day,
                  v.hour, v.minute, v.second);
    return buffer;
}

TEST(DateTimeTest, KnownSerials) {
    struct Case {
        CivilDateTime civil;
        double serial;
    };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},
        {{1900, 1, 1, 0, 0, 0}, 2.0},
        {{2000, 1, 1, 0, 0, 0}, 36526.0},
        {{2024, 2, 29, 12, 0, 0}, 45351.5},
        {{2024, 1, 5, 18, 0, 0}, 45296.75},
        // Before the epoch floor(serial) is still the day: 12:00 of day -1 is -0.5.
        {{1899, 12, 29, 12, 0, 0}, -0.5},
        {{1899, 12, 29, 18, 0, 0}, -0.25},
        {{1899, 12, 28, 6, 0, 0}, -1.75},
        {{1, 1, 1, 0, 0, 0}, kMinDateSerial},
        {{9999, 12, 31, 23, 59, 59}, kMaxDateSerial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.civil));
        EXPECT_DOUBLE_EQ(toSerial(c.civil), c.serial);
        EXPECT_TRUE(sameCivil(fromSerial(c.serial), c.civil)) << describe(fromSerial(c.serial));
        EXPECT_EQ(std::floor(c.serial),
                  static_cast<double>(daysFromCivil(c.civil.year, c.civil.month, c.civil.day)));
    }
}

TEST(DateTimeTest, RoundTripsEveryFewDaysAcrossAllYears) {
    // A step co-prime with 7, 30/31 and 365 visits every weekday, day of month and leap case.
    int checked = 0;
    for (std::int64_t day = daysFromCivil(1, 1, 1); day <= daysFromCivil(9999, 12, 31); day += 13) {
        const int secondsOfDay = static_cast<int>((day * 7919) % 86400 + 86400) % 86400;
        const double serial = static_cast<double>(day) + secondsOfDay / 86400.0;
        const CivilDateTime civil = fromSerial(serial);
        ASSERT_TRUE(isValidCivil(civil)) << serial;
        ASSERT_EQ(daysFromCivil(civil.year, civil.month, civil.day), day) << describe(civil);
        ASSERT_EQ(civil.hour * 3600 + civil.minute * 60 + civil.second, secondsOfDay)
            << describe(civil);
        ASSERT_DOUBLE_EQ(toSerial(civil), serial) << describe(civil);
        ++checked;
    }
    EXPECT_GT(checked, 280000);
}

TEST(DateTimeTest, ConsecutiveDaysFollowTheCalendar) {
    // Walking day by day through leap and century years must hit each month end exactly.
    CivilDateTime expected{1599, 12, 31, 0, 0, 0};
    for (std::int64_t day = daysFromCivil(1599, 12, 31); day <= daysFromCivil(2401, 3, 1); ++day) {
        const CivilDateTime actual = fromSerial(static_cast<double>(day));
        ASSERT_TRUE(sameCivil(actual, expected))
            << describe(actual) << " vs " << describe(expected);
        if (++expected.day > daysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

TEST(DateTimeTest, FromSerialRoundsToNearestSecond) {
    struct Case {
        double serial;
        CivilDateTime civil;
    };
    const Case cases[] = {
        {45296.0 + 0.4 / 86400.0, {2024, 1, 5, 0, 0, 0}},
        {45296.0 + 0.6 / 86400.0, {2024, 1, 5, 0, 0, 1}},
        {45296.0 - 0.4 / 86400.0, {2024, 1, 5, 0, 0, 0}},
        {45297.0 - 0.6 / 86400.0, {2024, 1, 5, 23, 59, 59}},
        {45297.0 - 0.2 / 86400.0, {2024, 1, 6, 0, 0, 0}},
        {-0.2 / 86400.0, {1899, 12, 30, 0, 0, 0}},
        {-0.6 / 86400.0, {1899, 12, 29, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sameCivil(fromSerial(c.serial), c.civil))
            << c.serial << " gave " << describe(fromSerial(c.serial));
    }
}

TEST(DateTimeTest, ValidityAndDayOfWeek) {
    const std::pair<CivilDateTime, bool> validity[] = {
        {{2024, 2, 29, 0, 0, 0}, true},   {{2023, 2, 29, 0, 0, 0}, false},
        {{1900, 2, 29, 0, 0, 0}, false},  {{2000, 2, 29, 0, 0, 0}, true},
        {{2024, 4, 31, 0, 0, 0}, false},  {{2024, 13, 1, 0, 0, 0}, false},
        {{2024, 0, 1, 0, 0, 0}, false},   {{0, 1, 1, 0, 0, 0}, false},
        {{10000, 1, 1, 0, 0, 0}, false},  {{2024, 1, 1, 24, 0, 0}, false},
        {{2024, 1, 1, 23, 60, 0}, false}, {{2024, 1, 1, 23, 59, 60}, false},
        {{2024, 1, 0, 0, 0, 0}, false},   {{9999, 12, 31, 23, 59, 59}, true},
    };
    for (const auto& [civil, valid] : validity) {
        EXPECT_EQ(isValidCivil(civil), valid) << describe(civil);
    }
    // 0 = Sunday.
    EXPECT_EQ(dayOfWeek({1899, 12, 30, 0, 0, 0}), 6);
    EXPECT_EQ(dayOfWeek({2024, 1, 5, 0, 0, 0}), 5);
    EXPECT_EQ(dayOfWeek({1, 1, 1, 0, 0, 0}), 1);
    EXPECT_EQ(dayOfWeek({1899, 12, 24, 0, 0, 0}), 0);
}

TEST(DateTimeTest, OutOfRangeSerialsAreClampedNotUndefined) {
    EXPECT_TRUE(sameCivil(fromSerial(-1e300), CivilDateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(sameCivil(fromSerial(1e300), CivilDateTime{9999, 12, 31, 23, 59, 59}));
    EXPECT_TRUE(sameCivil(fromSerial(std::nan("")), CivilDateTime{1899, 12, 30, 0, 0, 0}));
    EXPECT_FALSE(isSerialInRange(kMinDateSerial - 1.0));
    EXPECT_FALSE(isSerialInRange(kMaxDateSerial + 1.0 / 86400.0));
    EXPECT_TRUE(isSerialInRange(kMaxDateSerial));
}

TEST(DateTimeTest, NowIsLocalTimeInWholeSeconds) {
    const std::time_t before = std::time(nullptr);
    const double now = nowSerial();
    const std::time_t after = std::time(nullptr);
    const double seconds = now * 86400.0;
    EXPECT_NEAR(seconds, std::round(seconds), 1e-3);

    auto serialOf = [](std::time_t t) {
        std::tm local{};
        localtime_r(&t, &local);
        return toSerial({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec});
    };
    EXPECT_GE(now, serialOf(before) - 1e-9);
    EXPECT_LE(now, serialOf(after) + 1e-9);
}

}  // namespace
}  // namespace nuvra::engine
