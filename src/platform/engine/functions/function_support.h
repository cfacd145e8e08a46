// Plumbing shared by the Oracle-compatible SQL functions: argument conversion with Oracle's
// implicit rules (empty text is NULL, numbers become text the Oracle way), result helpers, UTF-8
// code point handling and the error channel that turns C++ exceptions into SQL errors.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nuvra::engine::functions {

// Raised inside a function body; the registration wrapper reports it via sqlite3_result_error.
class OracleError : public std::runtime_error {
public:
    explicit OracleError(const std::string& message) : std::runtime_error(message) {}
};

using ScalarFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

template <ScalarFunction F>
void guarded(sqlite3_context* context, int argc, sqlite3_value** argv) noexcept {
    try {
        F(context, argc, argv);
    } catch (const OracleError& error) {
        sqlite3_result_error(context, error.what(), -1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::length_error&) {
        sqlite3_result_error_toobig(context);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

enum class Purity { Deterministic, Volatile };

// Registers F under name for the given arity; throws std::runtime_error if SQLite refuses.
void registerFunction(sqlite3* db, const char* name, int argc, ScalarFunction function,
                      Purity purity = Purity::Deterministic);

template <ScalarFunction F>
void registerGuarded(sqlite3* db, const char* name, int argc,
                     Purity purity = Purity::Deterministic) {
    registerFunction(db, name, argc, &guarded<F>, purity);
}

[[noreturn]] void throwInvalidNumber();
// Throws std::length_error (reported as SQLITE_TOOBIG) when a result of `size` bytes or
// characters would exceed the connection's length limit.
void checkResultLength(sqlite3_context* context, std::uint64_t size);
[[noreturn]] void throwOutOfRange(sqlite3_value* value);

bool isNull(sqlite3_value* value);  // SQL NULL or empty text

// Text of an argument; nullopt for NULL and for empty text.
std::optional<std::string> textArg(sqlite3_value* value);

// Numeric value of an argument; text is converted like TO_NUMBER (ORA-01722 on failure).
std::optional<double> numberArg(sqlite3_value* value);

// Integer argument truncated toward zero and clamped to int64.
std::optional<std::int64_t> integerArg(sqlite3_value* value);

// Oracle's TO_CHAR(number) text: no trailing ".0", ".5" for 0.5, 15 significant digits.
std::string numberText(double value);

void resultText(sqlite3_context* context, std::string_view text);  // empty → NULL
void resultNumber(sqlite3_context* context, double value);         // integral → INTEGER
void resultValue(sqlite3_context* context, sqlite3_value* value);  // empty text → NULL

// UTF-8 as code points. Bytes that are not valid UTF-8 decode to U+DC80..U+DCFF and encode
// back to the same byte, so malformed data passes through unchanged.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace nuvra::engine::functions
