// Tokenizer, formatter and parser for Oracle date format models, plus TRUNC/ROUND by date
// unit. Element names are case-insensitive; the case of a name element (MONTH, Month, month)
// selects the case of the produced name, as in Oracle.
#include "date_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "../date_time.h"
#include "decimal.h"
#include "function_support.h"

namespace nuvra::engine::functions {

namespace {

enum class Element {
    Literal,
    FillMode,
    FormatExact,
    Year4,
    Year2,
    RoundYear4,
    RoundYear2,
    Month,
    MonthName,
    MonthAbbrev,
    Day,
    DayOfYear,
    DayName,
    DayAbbrev,
    DayOfWeek,
    Hour24,
    Hour12,
    Minute,
    Second,
    Meridian,
    MeridianDots,
    Julian,
    Quarter,
};

enum class LetterCase { Upper, Capital, Lower };

struct Token {
    Element element;
    std::string literal;  // Literal only
    bool quoted = false;  // Literal from double quotes: must match exactly when parsing
    LetterCase letterCase = LetterCase::Upper;
};

struct ElementName {
    std::string_view name;
    Element element;
};

// Longest names first so that e.g. MONTH wins over MON and MM, DDD over DD.
constexpr std::array kElementNames{
    ElementName{"MONTH", Element::MonthName},
    ElementName{"YYYY", Element::Year4},
    ElementName{"RRRR", Element::RoundYear4},
    ElementName{"HH24", Element::Hour24},
    ElementName{"HH12", Element::Hour12},
    ElementName{"A.M.", Element::MeridianDots},
    ElementName{"P.M.", Element::MeridianDots},
    ElementName{"MON", Element::MonthAbbrev},
    ElementName{"DDD", Element::DayOfYear},
    ElementName{"DAY", Element::DayName},
    ElementName{"YY", Element::Year2},
    ElementName{"RR", Element::RoundYear2},
    ElementName{"MM", Element::Month},
    ElementName{"MI", Element::Minute},
    ElementName{"DD", Element::Day},
    ElementName{"DY", Element::DayAbbrev},
    ElementName{"HH", Element::Hour12},
    ElementName{"SS", Element::Second},
    ElementName{"AM", Element::Meridian},
    ElementName{"PM", Element::Meridian},
    ElementName{"FM", Element::FillMode},
    ElementName{"FX", Element::FormatExact},
    ElementName{"D", Element::DayOfWeek},
    ElementName{"J", Element::Julian},
    ElementName{"Q", Element::Quarter},
};

constexpr std::array<std::string_view, 12> kMonthNames{
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr std::array<std::string_view, 7> kDayNames{"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                                    "THURSDAY", "FRIDAY", "SATURDAY"};
constexpr std::size_t kLongestName = 9;  // SEPTEMBER, WEDNESDAY: width of padded names

// The Julian day number of 1899-12-30.
constexpr std::int64_t kJulianOfEpoch = 2415019;

[[noreturn]] void throwFormatNotRecognized() {
    throw OracleError("ORA-01821: date format not recognized");
}
[[noreturn]] void throwYearOutOfRange() {
    throw OracleError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
}

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
bool isAsciiAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (upper(text[i]) != upper(prefix[i])) {
            return false;
        }
    }
    return true;
}

LetterCase letterCaseOf(std::string_view spelled) {
    if (std::islower(static_cast<unsigned char>(spelled[0]))) {
        return LetterCase::Lower;
    }
    if (spelled.size() > 1 && std::islower(static_cast<unsigned char>(spelled[1]))) {
        return LetterCase::Capital;
    }
    return LetterCase::Upper;
}

std::vector<Token> tokenize(std::string_view mask) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < mask.size()) {
        if (mask[i] == '"') {
            const std::size_t close = mask.find('"', i + 1);
            if (close == std::string_view::npos) {
                throwFormatNotRecognized();
            }
            tokens.push_back(
                {Element::Literal, std::string(mask.substr(i + 1, close - i - 1)), true});
            i = close + 1;
            continue;
        }
        bool matched = false;
        for (const auto& candidate : kElementNames) {
            if (startsWithNoCase(mask.substr(i), candidate.name)) {
                tokens.push_back({candidate.element,
                                  {},
                                  false,
                                  letterCaseOf(mask.substr(i, candidate.name.size()))});
                i += candidate.name.size();
                matched = true;
                break;
            }
        }
        if (matched) {
            continue;
        }
        if (isAsciiAlnum(mask[i])) {
            throwFormatNotRecognized();
        }
        tokens.push_back({Element::Literal, std::string(1, mask[i])});
        ++i;
    }
    return tokens;
}

std::string applyCase(std::string_view name, LetterCase letterCase) {
    std::string out(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool keepUpper =
            letterCase == LetterCase::Upper || (letterCase == LetterCase::Capital && i == 0);
        if (!keepUpper) {
            out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
        }
    }
    return out;
}

void appendNumber(std::string& out, std::int64_t value, int width, bool fill) {
    std::string digits = std::to_string(value);
    if (!fill && static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

void appendName(std::string& out, std::string_view name, LetterCase letterCase, bool fill) {
    out += applyCase(name, letterCase);
    if (!fill && name.size() < kLongestName) {
        out.append(kLongestName - name.size(), ' ');
    }
}

int dayOfYear(const CivilDateTime& date) {
    return static_cast<int>(daysFromCivil(date.year, date.month, date.day) -
                            daysFromCivil(date.year, 1, 1) + 1);
}

class DateParser {
public:
    DateParser(std::string_view text, std::vector<Token> tokens)
        : m_text(text), m_tokens(std::move(tokens)) {}

    double parse();

private:
    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ') {
            ++m_pos;
        }
    }
    bool atEnd() const { return m_pos >= m_text.size(); }
    int readNumber(int maxDigits);
    int readName(const std::string_view* names, std::size_t count, const char* error);
    void matchLiteral(const Token& token);
    CivilDateTime finish();

    std::string_view m_text;
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;

    std::optional<int> m_year;
    std::optional<int> m_month;
    std::optional<int> m_day;
    std::optional<int> m_dayOfYear;
    std::optional<std::int64_t> m_julian;
    int m_hour = 0;
    bool m_twelveHour = false;
    std::optional<bool> m_pm;
    int m_minute = 0;
    int m_second = 0;
};

int DateParser::readNumber(int maxDigits) {
    skipBlanks();
    int value = 0;
    int count = 0;
    while (count < maxDigits && m_pos < m_text.size() && isDigit(m_text[m_pos])) {
        value = value * 10 + (m_text[m_pos] - '0');
        ++m_pos;
        ++count;
    }
    if (count == 0) {
        throw OracleError(
            "ORA-01858: a non-numeric character was found where a numeric was expected");
    }
    return value;
}

int DateParser::readName(const std::string_view* names, std::size_t count, const char* error) {
    skipBlanks();
    const std::string_view rest = m_text.substr(m_pos);
    // Full names first, then their three-letter abbreviations; Oracle accepts either.
    for (std::size_t i = 0; i < count; ++i) {
        if (startsWithNoCase(rest, names[i])) {
            m_pos += names[i].size();
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (startsWithNoCase(rest, names[i].substr(0, 3))) {
            m_pos += 3;
            return static_cast<int>(i);
        }
    }
    throw OracleError(error);
}

void DateParser::matchLiteral(const Token& token) {
    const bool separatorsOnly = std::none_of(token.literal.begin(), token.literal.end(),
                                             [](char c) { return isAsciiAlnum(c); });
    if (separatorsOnly) {
        // Separators match loosely: any run of punctuation/blanks, including none.
        while (m_pos < m_text.size() && !isAsciiAlnum(m_text[m_pos]) &&
               static_cast<unsigned char>(m_text[m_pos]) < 0x80) {
            ++m_pos;
        }
        return;
    }
    skipBlanks();
    if (!startsWithNoCase(m_text.substr(m_pos), token.literal)) {
        throw OracleError("ORA-01861: literal does not match format string");
    }
    m_pos += token.literal.size();
}

double DateParser::parse() {
    for (const Token& token : m_tokens) {
        if (token.element == Element::FillMode || token.element == Element::FormatExact) {
            continue;
        }
        skipBlanks();
        if (atEnd()) {
            break;  // the remaining elements take their defaults
        }
        switch (token.element) {
            case Element::Literal:
                matchLiteral(token);
                break;
            case Element::Year4:
                m_year = readNumber(4);
                break;
            case Element::RoundYear4: {
                const std::size_t start = m_pos;
                const int value = readNumber(4);
                const bool twoDigits = m_pos - start <= 2;
                m_year = twoDigits ? (value < 50 ? 2000 + value : 1900 + value) : value;
                break;
            }
            case Element::Year2:
            case Element::RoundYear2: {
                const int value = readNumber(2);
                m_year = value < 50 ? 2000 + value : 1900 + value;
                break;
            }
            case Element::Month:
                m_month = readNumber(2);
                if (*m_month < 1 || *m_month > 12) {
                    throw OracleError("ORA-01843: not a valid month");
                }
                break;
            case Element::MonthName:
            case Element::MonthAbbrev:
                m_month = readName(kMonthNames.data(), kMonthNames.size(),
                                   "ORA-01843: not a valid month") +
                          1;
                break;
            case Element::Day:
                m_day = readNumber(2);
                break;
            case Element::DayOfYear:
                m_dayOfYear = readNumber(3);
                break;
            case Element::DayName:
            case Element::DayAbbrev:
                readName(kDayNames.data(), kDayNames.size(),
                         "ORA-01846: not a valid day of the week");
                break;
            case Element::DayOfWeek:
                if (const int value = readNumber(1); value < 1 || value > 7) {
                    throw OracleError("ORA-01839: day of week must be between 1 and 7");
                }
                break;
            case Element::Hour24:
                m_hour = readNumber(2);
                if (m_hour > 23) {
                    throw OracleError("ORA-01850: hour must be between 0 and 23");
                }
                break;
            case Element::Hour12:
                m_hour = readNumber(2);
                m_twelveHour = true;
                if (m_hour < 1 || m_hour > 12) {
                    throw OracleError("ORA-01849: hour must be between 1 and 12");
                }
                break;
            case Element::Minute:
                m_minute = readNumber(2);
                if (m_minute > 59) {
                    throw OracleError("ORA-01851: minutes must be between 0 and 59");
                }
                break;
            case Element::Second:
                m_second = readNumber(2);
                if (m_second > 59) {
                    throw OracleError("ORA-01852: seconds must be between 0 and 59");
                }
                break;
            case Element::Meridian:
            case Element::MeridianDots: {
                static constexpr std::array<std::string_view, 4> kMarkers{"A.M.", "P.M.", "AM",
                                                                          "PM"};
                const int index = readName(kMarkers.data(), kMarkers.size(),
                                           "ORA-01855: AM/A.M. or PM/P.M. required");
                m_pm = index % 2 == 1;
                break;
            }
            case Element::Julian:
                m_julian = readNumber(7);
                break;
            case Element::Quarter:
                throw OracleError("ORA-01820: format code cannot appear in date input format");
            case Element::FillMode:
            case Element::FormatExact:
                break;
        }
    }
    skipBlanks();
    if (!atEnd()) {
        throw OracleError(
            "ORA-01830: date format picture ends before converting entire input string");
    }
    return toSerial(finish());
}

CivilDateTime DateParser::finish() {
    CivilDateTime result{};
    if (m_julian) {
        if (*m_julian < 1) {
            throw OracleError("ORA-01854: julian date must be between 1 and 5373484");
        }
        const double serial = static_cast<double>(*m_julian - kJulianOfEpoch);
        if (!isSerialInRange(serial)) {
            throwYearOutOfRange();
        }
        result = fromSerial(serial);
    } else {
        std::optional<CivilDateTime> now;
        if (!m_year || !m_month) {
            now = fromSerial(nowSerial());
        }
        result.year = m_year ? *m_year : now->year;
        if (result.year < 1 || result.year > 9999) {
            throwYearOutOfRange();
        }
        if (m_dayOfYear) {
            const int length = isLeapYear(result.year) ? 366 : 365;
            if (*m_dayOfYear < 1 || *m_dayOfYear > length) {
                throw OracleError(
                    "ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
            }
            result = fromSerial(
                static_cast<double>(daysFromCivil(result.year, 1, 1) + *m_dayOfYear - 1));
        } else {
            result.month = m_month ? *m_month : now->month;
            result.day = m_day.value_or(1);
            if (result.day < 1 || result.day > daysInMonth(result.year, result.month)) {
                throw OracleError(
                    "ORA-01847: day of month must be between 1 and last day of month");
            }
        }
    }
    result.hour = m_hour;
    if (m_twelveHour && m_pm) {
        result.hour = m_hour % 12 + (*m_pm ? 12 : 0);
    } else if (m_pm && *m_pm && m_hour < 12) {
        result.hour = m_hour + 12;
    }
    result.minute = m_minute;
    result.second = m_second;
    return result;
}

bool isDateElement(Element element) {
    return element != Element::Literal && element != Element::FillMode &&
           element != Element::FormatExact;
}

std::string normalizedUnit(std::string_view unit) {
    std::string out;
    for (char c : unit) {
        if (c != ' ') {
            out.push_back(upper(c));
        }
    }
    return out;
}

double checkedSerial(const CivilDateTime& value) {
    if (value.year < 1 || value.year > 9999) {
        throwYearOutOfRange();
    }
    return toSerial(value);
}

// The serial `seconds` after value, computed on whole seconds so that a step that reaches
// midnight yields an exact integer serial.
double shiftedSerial(const CivilDateTime& value, int seconds) {
    std::int64_t total = daysFromCivil(value.year, value.month, value.day) * 86400 +
                         value.hour * 3600 + value.minute * 60 + value.second + seconds;
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const double serial = static_cast<double>(days) + static_cast<double>(rest) / 86400.0;
    if (!isSerialInRange(serial)) {
        throwYearOutOfRange();
    }
    return serial;
}

}  // namespace

bool isDateMask(std::string_view mask) {
    try {
        const auto tokens = tokenize(mask);
        return std::any_of(tokens.begin(), tokens.end(),
                           [](const Token& token) { return isDateElement(token.element); });
    } catch (const OracleError&) {
        return false;
    }
}

std::string formatDate(double serial, std::string_view mask) {
    if (!isSerialInRange(serial)) {
        throwYearOutOfRange();
    }
    const CivilDateTime date = fromSerial(serial);
    const int hour12 = date.hour % 12 == 0 ? 12 : date.hour % 12;
    const bool pm = date.hour >= 12;
    bool fill = false;
    std::string out;
    for (const Token& token : tokenize(mask)) {
        switch (token.element) {
            case Element::Literal:
                out += token.literal;
                break;
            case Element::FillMode:
                fill = !fill;  // FM toggles, as in Oracle
                break;
            case Element::FormatExact:
                break;
            case Element::Year4:
            case Element::RoundYear4:
                appendNumber(out, date.year, 4, fill);
                break;
            case Element::Year2:
            case Element::RoundYear2:
                appendNumber(out, date.year % 100, 2, fill);
                break;
            case Element::Month:
                appendNumber(out, date.month, 2, fill);
                break;
            case Element::MonthName:
                appendName(out, kMonthNames[static_cast<std::size_t>(date.month - 1)],
                           token.letterCase, fill);
                break;
            case Element::MonthAbbrev:
                out += applyCase(kMonthNames[static_cast<std::size_t>(date.month - 1)].substr(0, 3),
                                 token.letterCase);
                break;
            case Element::Day:
                appendNumber(out, date.day, 2, fill);
                break;
            case Element::DayOfYear:
                appendNumber(out, dayOfYear(date), 3, fill);
                break;
            case Element::DayName:
                appendName(out, kDayNames[static_cast<std::size_t>(dayOfWeek(date))],
                           token.letterCase, fill);
                break;
            case Element::DayAbbrev:
                out += applyCase(kDayNames[static_cast<std::size_t>(dayOfWeek(date))].substr(0, 3),
                                 token.letterCase);
                break;
            case Element::DayOfWeek:
                appendNumber(out, dayOfWeek(date) + 1, 1, fill);
                break;
            case Element::Hour24:
                appendNumber(out, date.hour, 2, fill);
                break;
            case Element::Hour12:
                appendNumber(out, hour12, 2, fill);
                break;
            case Element::Minute:
                appendNumber(out, date.minute, 2, fill);
                break;
            case Element::Second:
                appendNumber(out, date.second, 2, fill);
                break;
            case Element::Meridian:
                out += applyCase(pm ? "PM" : "AM", token.letterCase);
                break;
            case Element::MeridianDots:
                out += applyCase(pm ? "P.M." : "A.M.", token.letterCase);
                break;
            case Element::Julian:
                appendNumber(out, daysFromCivil(date.year, date.month, date.day) + kJulianOfEpoch,
                             7, fill);
                break;
            case Element::Quarter:
                appendNumber(out, (date.month - 1) / 3 + 1, 1, fill);
                break;
        }
    }
    return out;
}

double parseDate(std::string_view text, std::string_view mask) {
    return DateParser(text, tokenize(mask)).parse();
}

double truncateDate(double serial, std::string_view unit, bool roundInstead) {
    if (!isSerialInRange(serial)) {
        throwYearOutOfRange();
    }
    const CivilDateTime date = fromSerial(serial);
    const std::string name = normalizedUnit(unit);
    CivilDateTime start{date.year, date.month, date.day, 0, 0, 0};
    CivilDateTime next = start;
    bool upper = false;
    if (name == "DD" || name == "DDD" || name == "J") {
        upper = date.hour >= 12;
        return toSerial(start) + (roundInstead && upper ? 1.0 : 0.0);
    }
    if (name == "MM" || name == "MON" || name == "MONTH" || name == "RM") {
        start.day = 1;
        next = start;
        next.month = start.month % 12 + 1;
        next.year = start.year + (start.month == 12 ? 1 : 0);
        upper = date.day >= 16;
    } else if (name == "YYYY" || name == "YEAR" || name == "YYY" || name == "YY" || name == "Y" ||
               name == "SYYYY" || name == "SYEAR" || name == "RRRR" || name == "RR") {
        start.month = 1;
        start.day = 1;
        next = start;
        next.year = start.year + 1;
        upper = date.month >= 7;
    } else if (name == "HH" || name == "HH12" || name == "HH24") {
        start.hour = date.hour;
        return shiftedSerial(start, roundInstead && date.minute >= 30 ? 3600 : 0);
    } else if (name == "MI") {
        start.hour = date.hour;
        start.minute = date.minute;
        return shiftedSerial(start, roundInstead && date.second >= 30 ? 60 : 0);
    } else {
        throwFormatNotRecognized();
    }
    return roundInstead && upper ? checkedSerial(next) : toSerial(start);
}

std::optional<double> dateArg(sqlite3_value* value) {
    double serial = 0.0;
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            serial = sqlite3_value_double(value);
            break;
        default: {
            auto text = textArg(value);
            if (!text) {
                return std::nullopt;
            }
            if (auto number = Decimal::parse(*text)) {
                serial = number->toDouble();
            } else {
                serial = parseDate(*text, kDefaultDateMask);
            }
        }
    }
    if (!isSerialInRange(serial)) {
        throwYearOutOfRange();
    }
    return serial;
}

}  // namespace nuvra::engine::functions
