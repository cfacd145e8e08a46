// Tests of the Oracle-compatible SQL functions, evaluated through real SQL on an in-memory
// SQLite connection. Each table pairs an expression with the value (and storage class) Oracle
// semantics require, including the exact ORA- error text for invalid input.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/oracle_functions.h"

namespace nuvra::engine {
namespace {

struct SqlValue {
    enum class Kind { Null, Integer, Real, Text, Error };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;  // Text value or error message
};

SqlValue null() {
    return {};
}
SqlValue integer(std::int64_t value) {
    return {SqlValue::Kind::Integer, value, 0.0, {}};
}
SqlValue real(double value) {
    return {SqlValue::Kind::Real, 0, value, {}};
}
SqlValue text(std::string value) {
    return {SqlValue::Kind::Text, 0, 0.0, std::move(value)};
}
SqlValue error(std::string message) {
    return {SqlValue::Kind::Error, 0, 0.0, std::move(message)};
}

std::ostream& operator<<(std::ostream& out, const SqlValue& value) {
    switch (value.kind) {
        case SqlValue::Kind::Null:
            return out << "NULL";
        case SqlValue::Kind::Integer:
            return out << "INTEGER " << value.integer;
        case SqlValue::Kind::Real:
            return out << "REAL " << std::to_string(value.real) << " (" << value.real << ")";
        case SqlValue::Kind::Text:
            return out << "TEXT '" << value.text << "'";
        case SqlValue::Kind::Error:
            return out << "ERROR " << value.text;
    }
    return out;
}

bool operator==(const SqlValue& a, const SqlValue& b) {
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
        case SqlValue::Kind::Null:
            return true;
        case SqlValue::Kind::Integer:
            return a.integer == b.integer;
        case SqlValue::Kind::Real:
            return std::fabs(a.real - b.real) <= 1e-9 * std::max(1.0, std::fabs(b.real));
        case SqlValue::Kind::Text:
        case SqlValue::Kind::Error:
            return a.text == b.text;
    }
    return false;
}

struct Case {
    std::string expression;
    SqlValue expected;
};

class OracleFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        registerOracleFunctions(m_db);
    }
    void TearDown() override { sqlite3_close(m_db); }

    SqlValue evaluate(const std::string& expression) {
        const std::string sql = "SELECT " + expression;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return error(std::string("prepare: ") + sqlite3_errmsg(m_db));
        }
        SqlValue result;
        if (sqlite3_step(statement) != SQLITE_ROW) {
            result = error(sqlite3_errmsg(m_db));
        } else {
            switch (sqlite3_column_type(statement, 0)) {
                case SQLITE_INTEGER:
                    result = integer(sqlite3_column_int64(statement, 0));
                    break;
                case SQLITE_FLOAT:
                    result = real(sqlite3_column_double(statement, 0));
                    break;
                case SQLITE_TEXT:
                    result = text(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
                    break;
                default:
                    result = null();
            }
        }
        sqlite3_finalize(statement);
        return result;
    }

    void expectAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(evaluate(c.expression), c.expected) << "SELECT " << c.expression;
        }
    }

    sqlite3* m_db = nullptr;
};

TEST_F(OracleFunctionsTest, NumbersBecomeOracleText) {
    expectAll({
        {"ORA_CONCAT('', 0.5)", text(".5")},
        {"ORA_CONCAT('', -0.5)", text("-.5")},
        {"ORA_CONCAT('', 3.0)", text("3")},
        {"ORA_CONCAT('', 1.50)", text("1.5")},
        {"ORA_CONCAT('', 0.1 + 0.2)", text(".3")},
        {"ORA_CONCAT('', 1.0 / 3)", text(".333333333333333")},
        {"ORA_CONCAT('', 1e20)", text("100000000000000000000")},
        {"ORA_CONCAT('', -0.00001)", text("-.00001")},
        {"ORA_CONCAT('', 9007199254740993)", text("9007199254740993")},
        {"ORA_TO_CHAR(123456789012.25)", text("123456789012.25")},
        {"ORA_TO_CHAR(NULL)", null()},
        {"ORA_TO_CHAR('')", null()},
        {"ORA_TO_CHAR('abc')", text("abc")},
    });
}

TEST_F(OracleFunctionsTest, SubstrCountsCharactersWithOraclePositions) {
    expectAll({
        {"ORA_SUBSTR('ação', 2, 2)", text("çã")},
        {"ORA_SUBSTR('ação', -2)", text("ão")},
        {"ORA_SUBSTR('abcdef', 0, 2)", text("ab")},
        {"ORA_SUBSTR('abcdef', -3, 2)", text("de")},
        {"ORA_SUBSTR('abcdef', 3)", text("cdef")},
        {"ORA_SUBSTR('abcdef', 5, 100)", text("ef")},
        {"ORA_SUBSTR('abc', 1, 1.9)", text("a")},
        {"ORA_SUBSTR('abc', -5)", null()},
        {"ORA_SUBSTR('abc', 4)", null()},
        {"ORA_SUBSTR('abc', 2, 0)", null()},
        {"ORA_SUBSTR('abc', 2, -1)", null()},
        {"ORA_SUBSTR(NULL, 1)", null()},
        {"ORA_SUBSTR('abc', NULL)", null()},
        {"ORA_SUBSTR('abc', 1, NULL)", null()},
        {"ORA_SUBSTR(12345, 2, 3)", text("234")},
        {"ORA_SUBSTR(0.25, 1, 2)", text(".2")},
    });
}

TEST_F(OracleFunctionsTest, MalformedUtf8PassesThroughUnchanged) {
    // A stray Latin-1 byte counts as one character and survives a round trip byte for byte.
    expectAll({
        {"hex(ORA_SUBSTR(CAST(x'41E942' AS TEXT), 2))", text("E942")},
        {"ORA_LENGTH(CAST(x'41E942' AS TEXT))", integer(3)},
        {"hex(ORA_UPPER(CAST(x'61E962' AS TEXT)))", text("41E942")},
    });
}

TEST_F(OracleFunctionsTest, TrimFunctions) {
    expectAll({
        {"ORA_TRIM('  a b  ')", text("a b")},
        {"ORA_TRIM('   ')", null()},
        {"ORA_LTRIM('  a ')", text("a ")},
        {"ORA_RTRIM('  a ')", text("  a")},
        {"ORA_LTRIM('xxyabcx', 'xy')", text("abcx")},
        {"ORA_RTRIM('abcxyx', 'xy')", text("abc")},
        {"ORA_RTRIM('coração', 'ãoç')", text("cora")},
        {"ORA_LTRIM('xxx', 'x')", null()},
        {"ORA_RTRIM('abc', NULL)", null()},
        {"ORA_TRIM(NULL)", null()},
    });
}

TEST_F(OracleFunctionsTest, CaseMappingCoversUnicode) {
    expectAll({
        {"ORA_UPPER('ação ñ ü straße')", text("AÇÃO Ñ Ü STRAßE")},
        {"ORA_LOWER('ÇÃO ÉÊ ΣΑ')", text("ção éê σα")},
        {"ORA_INITCAP('joão da SILVA-souza o''brien')", text("João Da Silva-Souza O'Brien")},
        {"ORA_INITCAP('ângulo 2x ÉPOCA')", text("Ângulo 2x Época")},
        {"ORA_UPPER('')", null()},
        {"ORA_LOWER(NULL)", null()},
    });
}

TEST_F(OracleFunctionsTest, TranslateAndReplace) {
    expectAll({
        {"ORA_TRANSLATE('a-b-c ç', '-ç', '_c')", text("a_b_c c")},
        {"ORA_TRANSLATE('a1b2c3', 'x0123456789', 'x')", text("abc")},
        {"ORA_TRANSLATE('aab', 'aa', 'xy')", text("xxb")},
        {"ORA_TRANSLATE('123', '0123', 'x')", null()},
        {"ORA_TRANSLATE('abc', 'abc', NULL)", null()},
        {"ORA_TRANSLATE('abc', NULL, 'x')", null()},
        {"ORA_REPLACE('banana', 'an', 'AN')", text("bANANa")},
        {"ORA_REPLACE('banana', 'a')", text("bnn")},
        {"ORA_REPLACE('banana', 'a', NULL)", text("bnn")},
        {"ORA_REPLACE('banana', NULL, 'x')", text("banana")},
        {"ORA_REPLACE('banana', '', 'x')", text("banana")},
        {"ORA_REPLACE('aaa', 'a')", null()},
        {"ORA_REPLACE(NULL, 'a', 'b')", null()},
        {"ORA_REPLACE('ação', 'ç', 'c')", text("acão")},
    });
}

TEST_F(OracleFunctionsTest, InstrSearchesCharactersForwardAndBackward) {
    expectAll({
        {"ORA_INSTR('CORPORATE FLOOR', 'OR')", integer(2)},
        {"ORA_INSTR('CORPORATE FLOOR', 'OR', 3, 2)", integer(14)},
        {"ORA_INSTR('CORPORATE FLOOR', 'OR', -3, 2)", integer(2)},
        {"ORA_INSTR('CORPORATE FLOOR', 'OR', -1)", integer(14)},
        {"ORA_INSTR('CORPORATE FLOOR', 'OR', -20)", integer(0)},
        {"ORA_INSTR('ação', 'ã')", integer(3)},
        {"ORA_INSTR('aaa', 'aa', 1, 2)", integer(2)},
        {"ORA_INSTR('abc', 'z')", integer(0)},
        {"ORA_INSTR('abc', 'a', 0)", integer(0)},
        {"ORA_INSTR('abc', 'c', 4)", integer(0)},
        {"ORA_INSTR('abc', NULL)", null()},
        {"ORA_INSTR('abc', '')", null()},
        {"ORA_INSTR('abc', 'a', 1, 0)", error("ORA-01428: argument '0' is out of range")},
    });
}

TEST_F(OracleFunctionsTest, LengthPadChrAsciiConcat) {
    expectAll({
        {"ORA_LENGTH('ação')", integer(4)},
        {"ORA_LENGTH('')", null()},
        {"ORA_LENGTH(-0.25)", integer(4)},
        {"ORA_LPAD('7', 3, '0')", text("007")},
        {"ORA_LPAD('ação', 6, '*')", text("**ação")},
        {"ORA_RPAD('ab', 5, 'xy')", text("abxyx")},
        {"ORA_RPAD('ã', 3)", text("ã  ")},
        {"ORA_LPAD('abcdef', 3)", text("abc")},
        {"ORA_RPAD('çabcd', 2)", text("ça")},
        {"ORA_LPAD('a', 0)", null()},
        {"ORA_LPAD('a', 3, NULL)", null()},
        {"ORA_LPAD(NULL, 3, 'x')", null()},
        {"ORA_LPAD(5, 3, 0)", text("005")},
        {"ORA_CHR(65)", text("A")},
        {"ORA_CHR(231)", text("ç")},
        {"ORA_CHR(10)", text("\n")},
        {"hex(ORA_CHR(0))", text("00")},
        {"ORA_CHR(-1)", error("ORA-01428: argument '-1' is out of range")},
        {"ORA_ASCII('ção')", integer(231)},
        {"ORA_ASCII('A')", integer(65)},
        {"ORA_ASCII('')", null()},
        {"ORA_CONCAT('a', NULL)", text("a")},
        {"ORA_CONCAT(NULL, 'b')", text("b")},
        {"ORA_CONCAT(NULL, '')", null()},
        {"ORA_CONCAT('x=', 1.50)", text("x=1.5")},
        {"ORA_CONCAT(0.5, 10)", text(".510")},
    });
}

TEST_F(OracleFunctionsTest, OversizedResultsAreRejected) {
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, 1000);
    expectAll({
        {"ORA_LPAD('a', 1001)", error("string or blob too big")},
        {"length(ORA_LPAD('a', 1000))", integer(1000)},
    });
}

TEST_F(OracleFunctionsTest, RoundTruncFloorCeilInDecimal) {
    expectAll({
        {"ORA_ROUND(2.675, 2)", real(2.68)},
        {"ORA_ROUND(1.005, 2)", real(1.01)},
        {"ORA_ROUND(2.5)", integer(3)},
        {"ORA_ROUND(-2.5)", integer(-3)},
        {"ORA_ROUND(0.4)", integer(0)},
        {"ORA_ROUND(9.995, 2)", integer(10)},
        {"ORA_ROUND(1250, -2)", integer(1300)},
        {"ORA_ROUND(-1250, -2)", integer(-1300)},
        {"ORA_ROUND(49, -2)", integer(0)},
        {"ORA_ROUND(9223372036854775807, -18)", integer(9000000000000000000)},
        {"ORA_ROUND(9223372036854775807, -1)", real(9223372036854775810.0)},
        {"ORA_ROUND('2.5')", integer(3)},
        {"ORA_ROUND(123.456, NULL)", null()},
        {"ORA_ROUND(NULL, 2)", null()},
        {"ORA_TRUNC(-2.7)", integer(-2)},
        {"ORA_TRUNC(2.789, 2)", real(2.78)},
        {"ORA_TRUNC(1299, -2)", integer(1200)},
        {"ORA_TRUNC(0.29 * 100)", integer(29)},
        {"ORA_TRUNC(9223372036854775807)", integer(9223372036854775807)},
        {"ORA_FLOOR(-2.1)", integer(-3)},
        {"ORA_FLOOR(2.9)", integer(2)},
        {"ORA_FLOOR(-0.001)", integer(-1)},
        {"ORA_CEIL(2.1)", integer(3)},
        {"ORA_CEIL(-2.9)", integer(-2)},
        {"ORA_CEIL(0.001)", integer(1)},
        {"ORA_CEIL(5)", integer(5)},
        {"ORA_FLOOR('x')", error("ORA-01722: invalid number")},
    });
}

TEST_F(OracleFunctionsTest, SignModPowerDivNvl2) {
    expectAll({
        {"ORA_SIGN(-2.5)", integer(-1)},
        {"ORA_SIGN(0)", integer(0)},
        {"ORA_SIGN('3')", integer(1)},
        {"ORA_SIGN(NULL)", null()},
        {"ORA_MOD(11, 4)", integer(3)},
        {"ORA_MOD(-11, 4)", integer(-3)},
        {"ORA_MOD(11, -4)", integer(3)},
        {"ORA_MOD(11, 0)", integer(11)},
        {"ORA_MOD(2.5, 0)", real(2.5)},
        {"ORA_MOD(5.5, 1.1)", integer(0)},
        {"ORA_MOD(7.5, 2)", real(1.5)},
        {"ORA_MOD(-7.5, 2)", real(-1.5)},
        {"ORA_MOD(-9223372036854775807 - 1, -1)", integer(0)},
        {"ORA_MOD(NULL, 2)", null()},
        {"ORA_POWER(2, 10)", integer(1024)},
        {"ORA_POWER(3, 39)", integer(4052555153018976267)},
        {"ORA_POWER(1.1, 2)", real(1.21)},
        {"ORA_POWER(4, 0.5)", integer(2)},
        {"ORA_POWER(2, -1)", real(0.5)},
        {"ORA_POWER(-2, 3)", integer(-8)},
        {"ORA_POWER(-8, 1.0 / 3)", error("ORA-01428: argument '-8' is out of range")},
        {"ORA_POWER(10, 400)", error("ORA-01426: numeric overflow")},
        {"ORA_DIV(1, 2)", real(0.5)},
        {"ORA_DIV(-9, 3)", integer(-3)},
        {"ORA_DIV(7.5, 2.5)", integer(3)},
        {"ORA_DIV('10', 4)", real(2.5)},
        {"ORA_DIV(-9223372036854775807 - 1, -1)", real(9223372036854775808.0)},
        {"ORA_DIV(NULL, 0)", null()},
        {"ORA_DIV(1, 0)", error("ORA-01476: divisor is equal to zero")},
        {"ORA_DIV(1, 0.0)", error("ORA-01476: divisor is equal to zero")},
        {"ORA_NVL2(NULL, 'a', 'b')", text("b")},
        {"ORA_NVL2('', 'a', 'b')", text("b")},
        {"ORA_NVL2(0, 'a', 'b')", text("a")},
        {"ORA_NVL2(1, '', 'b')", null()},
        {"ORA_NVL2(1, 2.5, 'b')", real(2.5)},
    });
}

TEST_F(OracleFunctionsTest, ToNumber) {
    expectAll({
        {"ORA_TO_NUMBER('  -12.50 ')", real(-12.5)},
        {"ORA_TO_NUMBER('007')", integer(7)},
        {"ORA_TO_NUMBER('.5')", real(0.5)},
        {"ORA_TO_NUMBER('+5.')", integer(5)},
        {"ORA_TO_NUMBER('1E3')", integer(1000)},
        {"ORA_TO_NUMBER('2.5e-1')", real(0.25)},
        {"ORA_TO_NUMBER('9223372036854775807')", integer(9223372036854775807)},
        {"ORA_TO_NUMBER('9223372036854775808')", real(9223372036854775808.0)},
        {"ORA_TO_NUMBER(2.5)", real(2.5)},
        {"ORA_TO_NUMBER(3.0)", integer(3)},
        {"ORA_TO_NUMBER('')", null()},
        {"ORA_TO_NUMBER(NULL)", null()},
        {"ORA_TO_NUMBER('12,5')", error("ORA-01722: invalid number")},
        {"ORA_TO_NUMBER('abc')", error("ORA-01722: invalid number")},
        {"ORA_TO_NUMBER('1.2.3')", error("ORA-01722: invalid number")},
        {"ORA_TO_NUMBER('-')", error("ORA-01722: invalid number")},
        {"ORA_TO_NUMBER('1e')", error("ORA-01722: invalid number")},
        {"ORA_TO_NUMBER('1e400')", error("ORA-01426: numeric overflow")},
    });
}

TEST_F(OracleFunctionsTest, ToCharWithNumberMask) {
    expectAll({
        {"ORA_TO_CHAR(1234, '00000000')", text(" 00001234")},
        {"ORA_TO_CHAR(-5, '000')", text("-005")},
        {"ORA_TO_CHAR(-5, '999')", text("  -5")},
        {"ORA_TO_CHAR(1234.5, '9,999.99')", text(" 1,234.50")},
        {"ORA_TO_CHAR(1234567.891, '9G999G999D99')", text(" 1,234,567.89")},
        {"ORA_TO_CHAR(1234.5, 'FM9G999D00')", text("1,234.50")},
        {"ORA_TO_CHAR(5, '9,999')", text("     5")},
        {"ORA_TO_CHAR(0, '999')", text("   0")},
        {"ORA_TO_CHAR(0.5, '999.99')", text("    .50")},
        {"ORA_TO_CHAR(0.5, '990.99')", text("   0.50")},
        {"ORA_TO_CHAR(-0.5, '999.99')", text("   -.50")},
        {"ORA_TO_CHAR(2.675, '0.00')", text(" 2.68")},
        // Oracle keeps the sign of a negative value that rounds to zero.
        {"ORA_TO_CHAR(-0.001, '0.00')", text("-0.00")},
        {"ORA_TO_CHAR(0.001, '0.00')", text(" 0.00")},
        {"ORA_TO_CHAR(1, 'FM999.99')", text("1.")},
        {"ORA_TO_CHAR(1.5, 'FM999.90')", text("1.50")},
        {"ORA_TO_CHAR(0.5, 'FM990.99')", text("0.5")},
        {"ORA_TO_CHAR(5, 'S999')", text("  +5")},
        {"ORA_TO_CHAR(-5, 'S999')", text("  -5")},
        {"ORA_TO_CHAR(5, '999S')", text("  5+")},
        {"ORA_TO_CHAR(-1234, '9999MI')", text("1234-")},
        {"ORA_TO_CHAR(1234, '9999MI')", text("1234 ")},
        {"ORA_TO_CHAR(1234, 'FM9999MI')", text("1234")},
        {"ORA_TO_CHAR(12345, '999')", text("####")},
        {"ORA_TO_CHAR(999.999, '999.99')", text("#######")},
        {"ORA_TO_CHAR(1234.5, '99.99')", text("######")},
        {"ORA_TO_CHAR('12.5', '99.9')", text(" 12.5")},
        {"ORA_TO_CHAR(12, NULL)", null()},
        {"ORA_TO_CHAR(NULL, '999')", null()},
        {"ORA_TO_CHAR('abc', '999')", error("ORA-01722: invalid number")},
        {"ORA_TO_CHAR(5, 'X9')", error("ORA-01481: invalid number format model")},
        {"ORA_TO_CHAR(5, '9.9.9')", error("ORA-01481: invalid number format model")},
    });
}

// 2024-01-05 (a Friday) is day serial 45296.
TEST_F(OracleFunctionsTest, ToCharWithDateMask) {
    const std::string d = "ORA_TO_DATE('05/01/2024 14:07:09')";
    expectAll({
        {"ORA_TO_CHAR(45296.5, 'DD/MM/YYYY HH24:MI:SS')", text("05/01/2024 12:00:00")},
        {"ORA_TO_CHAR(" + d + ", 'dd/mm/yyyy hh24:mi:ss')", text("05/01/2024 14:07:09")},
        {"ORA_TO_CHAR(" + d + ", 'YYYYMMDD')", text("20240105")},
        {"ORA_TO_CHAR(" + d + ", 'DD-MON-YY')", text("05-JAN-24")},
        {"ORA_TO_CHAR(" + d + ", 'Month')", text("January  ")},
        {"ORA_TO_CHAR(" + d + ", 'FMMonth DD, YYYY')", text("January 5, 2024")},
        {"ORA_TO_CHAR(" + d + ", 'DAY')", text("FRIDAY   ")},
        {"ORA_TO_CHAR(" + d + ", 'Dy mon')", text("Fri jan")},
        {"ORA_TO_CHAR(" + d + ", 'D DDD Q')", text("6 005 1")},
        {"ORA_TO_CHAR(" + d + ", 'HH:MI AM')", text("02:07 PM")},
        {"ORA_TO_CHAR(" + d + ", 'hh12:mi p.m.')", text("02:07 p.m.")},
        {"ORA_TO_CHAR(" + d + ", '\"Day\" DD \"of\" MM')", text("Day 05 of 01")},
        {"ORA_TO_CHAR(ORA_TO_DATE('01/01/2000 00:30:00'), 'HH12:MI AM J')",
         text("12:30 AM 2451545")},
        {"ORA_TO_CHAR(-0.5, 'DD/MM/YYYY HH24:MI')", text("29/12/1899 12:00")},
        {"ORA_TO_CHAR('05/01/2024', 'YYYY')", text("2024")},
        {"ORA_TO_CHAR(NULL, 'DD/MM/YYYY')", null()},
        {"ORA_TO_CHAR(3000000, 'DD/MM/YYYY')",
         error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0")},
    });
}

TEST_F(OracleFunctionsTest, ToDateParsesByMask) {
    expectAll({
        {"ORA_TO_DATE('05/01/2024')", integer(45296)},
        {"ORA_TO_DATE('05/01/2024 12:00:00')", real(45296.5)},
        {"ORA_TO_DATE('05/01/2024 18:00')", real(45296.75)},
        {"ORA_TO_DATE('2024-01-05 18:00', 'YYYY-MM-DD HH24:MI')", real(45296.75)},
        {"ORA_TO_DATE('2024/01/05', 'YYYY-MM-DD')", integer(45296)},
        {"ORA_TO_DATE('5/1/24', 'DD/MM/YY')", integer(45296)},
        {"ORA_TO_DATE('01/01/75', 'DD/MM/YY')", integer(27395)},
        {"ORA_TO_DATE('01/01/75', 'DD/MM/RRRR')", integer(27395)},
        {"ORA_TO_DATE('20240105', 'YYYYMMDD')", integer(45296)},
        {"ORA_TO_DATE(20240105, 'YYYYMMDD')", integer(45296)},
        {"ORA_TO_DATE('05-jan-2024', 'DD-MON-YYYY')", integer(45296)},
        {"ORA_TO_DATE('5 January 2024', 'DD MONTH YYYY')", integer(45296)},
        {"ORA_TO_DATE('05/01 de 2024', 'DD/MM \"de\" YYYY')", integer(45296)},
        {"ORA_TO_DATE('05/01/2024 02:30 PM', 'DD/MM/YYYY HH:MI AM')", real(45296 + 14.5 / 24)},
        {"ORA_TO_DATE('06/01/2024 12:00 AM', 'DD/MM/YYYY HH:MI AM')", integer(45297)},
        {"ORA_TO_DATE('29/02/2024')", integer(45351)},
        {"ORA_TO_DATE('29/12/1899 06:00:00')", real(-0.75)},
        {"ORA_TO_DATE('2451545', 'J')", integer(36526)},
        {"ORA_TO_DATE('')", null()},
        {"ORA_TO_DATE(NULL)", null()},
        {"ORA_TO_DATE('05/01/2024', NULL)", null()},
    });
}

TEST_F(OracleFunctionsTest, ToDateRejectsInvalidInput) {
    expectAll({
        {"ORA_TO_DATE('05/13/2024')", error("ORA-01843: not a valid month")},
        {"ORA_TO_DATE('05-XYZ-2024', 'DD-MON-YYYY')", error("ORA-01843: not a valid month")},
        {"ORA_TO_DATE('30/02/2024')",
         error("ORA-01847: day of month must be between 1 and last day of month")},
        {"ORA_TO_DATE('29/02/2023')",
         error("ORA-01847: day of month must be between 1 and last day of month")},
        {"ORA_TO_DATE('00/01/2023')",
         error("ORA-01847: day of month must be between 1 and last day of month")},
        {"ORA_TO_DATE('05/01 em 2024', 'DD/MM \"de\" YYYY')",
         error("ORA-01861: literal does not match format string")},
        {"ORA_TO_DATE('05/01/2024 24:00:00')", error("ORA-01850: hour must be between 0 and 23")},
        {"ORA_TO_DATE('05/01/2024 13:00', 'DD/MM/YYYY HH:MI')",
         error("ORA-01849: hour must be between 1 and 12")},
        {"ORA_TO_DATE('05/01/2024 10:61')", error("ORA-01851: minutes must be between 0 and 59")},
        {"ORA_TO_DATE('05/01/2024 10:00:60')",
         error("ORA-01852: seconds must be between 0 and 59")},
        {"ORA_TO_DATE('05/01/2024 xx')",
         error("ORA-01858: a non-numeric character was found where a numeric was expected")},
        {"ORA_TO_DATE('05/01/2024 10:00:00 1')",
         error("ORA-01830: date format picture ends before converting entire input string")},
        {"ORA_TO_DATE('05/01/0000')",
         error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0")},
        {"ORA_TO_DATE('05/01/2024', 'DD/MM/YYYY XX')",
         error("ORA-01821: date format not recognized")},
    });
}

TEST_F(OracleFunctionsTest, ToDateDefaultsMissingFieldsLikeOracle) {
    // Oracle fills a missing year and month from the current date and a missing day with 1.
    const CivilDateTime today = fromSerial(nowSerial());
    const double firstOfMonth = toSerial({today.year, today.month, 1, 0, 0, 0});
    const SqlValue actual = evaluate("ORA_TO_DATE('10:30', 'HH24:MI')");
    ASSERT_EQ(actual.kind, SqlValue::Kind::Real) << actual;
    // Tolerates a month change between the two readings of the clock.
    EXPECT_NEAR(actual.real, firstOfMonth + 10.5 / 24, 31.0);
    EXPECT_DOUBLE_EQ(actual.real - std::floor(actual.real), 10.5 / 24);
    EXPECT_EQ(fromSerial(actual.real).day, 1);
}

TEST_F(OracleFunctionsTest, MonthArithmetic) {
    const auto show = [](const std::string& expression) {
        return "ORA_TO_CHAR(" + expression + ", 'DD/MM/YYYY HH24:MI')";
    };
    expectAll({
        {show("ORA_ADD_MONTHS(ORA_TO_DATE('31/01/2024'), 1)"), text("29/02/2024 00:00")},
        {show("ORA_ADD_MONTHS(ORA_TO_DATE('30/01/2024'), 1)"), text("29/02/2024 00:00")},
        {show("ORA_ADD_MONTHS(ORA_TO_DATE('29/02/2024'), 12)"), text("28/02/2025 00:00")},
        {show("ORA_ADD_MONTHS(ORA_TO_DATE('28/02/2023'), 1)"), text("31/03/2023 00:00")},
        {show("ORA_ADD_MONTHS(ORA_TO_DATE('30/04/2024'), 1)"), text("31/05/2024 00:00")},
        {show("ORA_ADD_MONTHS(ORA_TO_DATE('15/03/2024 10:30'), -2)"), text("15/01/2024 10:30")},
        {show("ORA_ADD_MONTHS(ORA_TO_DATE('15/03/2024'), -15)"), text("15/12/2022 00:00")},
        {show("ORA_ADD_MONTHS(ORA_TO_DATE('15/03/2024'), 1.9)"), text("15/04/2024 00:00")},
        {"ORA_ADD_MONTHS(ORA_TO_DATE('31/01/2024'), 1)", integer(45351)},
        {"ORA_ADD_MONTHS(NULL, 1)", null()},
        {"ORA_ADD_MONTHS(ORA_TO_DATE('01/12/9999'), 1)",
         error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0")},
        {show("ORA_LAST_DAY(ORA_TO_DATE('10/02/2024 08:00'))"), text("29/02/2024 08:00")},
        {show("ORA_LAST_DAY(ORA_TO_DATE('10/02/1900'))"), text("28/02/1900 00:00")},
        {"ORA_LAST_DAY(NULL)", null()},
        {"ORA_MONTHS_BETWEEN(ORA_TO_DATE('31/03/2024'), ORA_TO_DATE('29/02/2024'))", integer(1)},
        {"ORA_MONTHS_BETWEEN(ORA_TO_DATE('15/03/2024 18:00'), ORA_TO_DATE('15/01/2024'))",
         integer(2)},
        {"ORA_MONTHS_BETWEEN(ORA_TO_DATE('16/02/2024'), ORA_TO_DATE('01/01/2024'))",
         real(1 + 15.0 / 31)},
        {"ORA_MONTHS_BETWEEN(ORA_TO_DATE('01/01/2024'), ORA_TO_DATE('16/02/2024'))",
         real(-1 - 15.0 / 31)},
        {"ORA_MONTHS_BETWEEN(ORA_TO_DATE('02/01/2024 12:00'), ORA_TO_DATE('01/01/2024'))",
         real(1.5 / 31)},
        {"ORA_MONTHS_BETWEEN(NULL, ORA_TO_DATE('01/01/2024'))", null()},
    });
}

TEST_F(OracleFunctionsTest, TruncAndRoundOnDates) {
    const std::string d = "ORA_TO_DATE('17/08/2024 14:35:40')";
    const auto show = [](const std::string& expression) {
        return "ORA_TO_CHAR(" + expression + ", 'DD/MM/YYYY HH24:MI:SS')";
    };
    expectAll({
        {show("ORA_TRUNC(" + d + ", 'DD')"), text("17/08/2024 00:00:00")},
        {show("ORA_TRUNC(" + d + ", 'mm')"), text("01/08/2024 00:00:00")},
        {show("ORA_TRUNC(" + d + ", 'YYYY')"), text("01/01/2024 00:00:00")},
        {show("ORA_TRUNC(" + d + ", 'HH24')"), text("17/08/2024 14:00:00")},
        {show("ORA_TRUNC(" + d + ", 'MI')"), text("17/08/2024 14:35:00")},
        {show("ORA_ROUND(" + d + ", 'DD')"), text("18/08/2024 00:00:00")},
        {show("ORA_ROUND(" + d + ", 'MONTH')"), text("01/09/2024 00:00:00")},
        {show("ORA_ROUND(" + d + ", 'YEAR')"), text("01/01/2025 00:00:00")},
        {show("ORA_ROUND(" + d + ", 'HH')"), text("17/08/2024 15:00:00")},
        {show("ORA_ROUND(" + d + ", 'MI')"), text("17/08/2024 14:36:00")},
        {show("ORA_ROUND(ORA_TO_DATE('15/08/2024 23:00'), 'MM')"), text("01/08/2024 00:00:00")},
        {show("ORA_ROUND(ORA_TO_DATE('16/12/2024'), 'MM')"), text("01/01/2025 00:00:00")},
        {show("ORA_ROUND(ORA_TO_DATE('31/12/2024 23:59:40'), 'MI')"), text("01/01/2025 00:00:00")},
        {show("ORA_TRUNC(ORA_TO_DATE('29/12/1899 18:00'), 'DD')"), text("29/12/1899 00:00:00")},
        {"ORA_ROUND(ORA_TO_DATE('31/12/2024 23:59:40'), 'MI')", integer(45658)},
        {"ORA_TRUNC(ORA_TO_DATE('05/01/2024 18:00'), 'DD')", integer(45296)},
        // One argument is numeric truncation: the date at midnight for serials after 1899.
        {"ORA_TRUNC(ORA_TO_DATE('05/01/2024 18:00'))", integer(45296)},
        {"ORA_TRUNC(NULL, 'DD')", null()},
        {"ORA_TRUNC(" + d + ", 'XX')", error("ORA-01821: date format not recognized")},
        {"ORA_ROUND(ORA_TO_DATE('01/12/9999'), 'YYYY')",
         error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0")},
    });
}

TEST_F(OracleFunctionsTest, SysdateIsCurrentLocalTime) {
    const double before = nowSerial();
    const SqlValue actual = evaluate("ORA_SYSDATE()");
    const double after = nowSerial();
    const double value =
        actual.kind == SqlValue::Kind::Integer ? static_cast<double>(actual.integer) : actual.real;
    ASSERT_TRUE(actual.kind == SqlValue::Kind::Real || actual.kind == SqlValue::Kind::Integer)
        << actual;
    EXPECT_GE(value, before);
    EXPECT_LE(value, after);
}

TEST_F(OracleFunctionsTest, DeterminismFlagsAllowIndexesOnlyForPureFunctions) {
    // SQLite refuses non-deterministic functions in index expressions, which exposes the flags.
    ASSERT_EQ(sqlite3_exec(m_db, "CREATE TABLE t(a TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(m_db, "CREATE INDEX i1 ON t(ORA_UPPER(a), ORA_TO_DATE(a))", nullptr,
                           nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(m_db);
    EXPECT_NE(sqlite3_exec(m_db, "CREATE INDEX i2 ON t(ORA_ADD_MONTHS(ORA_SYSDATE(), 1))", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
}

}  // namespace
}  // namespace nuvra::engine
