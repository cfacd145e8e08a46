// What every stage of the demo fill shares: prepared statements bound by
// position, counters for keys that the server's sequences also hand out,
// progress reporting, and the plant's registers that later stages point at.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "demo_data.h"

namespace nuvra::server::demo {

struct Null {};
inline constexpr Null kNull{};

// "INSERT INTO "SCHEMA.TABLE" (A, B) VALUES (?, ?)".
std::string insertSql(std::string_view table, std::initializer_list<const char*> columns);

// One prepared statement, reused for every row: preparing per row would cost
// more than the insert itself at a million materials.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values in order and runs the statement to its end; the
    // number of values must match the statement's parameters.
    template <typename... Values>
    void run(const Values&... values) {
        checkCount(sizeof...(Values));
        int i = 0;
        (bindOne(++i, values), ...);
        finish();
    }

    // For queries: bind, then read rows with step() and the column getters.
    template <typename... Values>
    void query(const Values&... values) {
        checkCount(sizeof...(Values));
        sqlite3_reset(m_stmt);
        int i = 0;
        (bindOne(++i, values), ...);
    }
    bool step();
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    template <typename T>
    void bindOne(int index, const T& value) {
        if constexpr (std::is_same_v<T, Null>) {
            bindNull(index);
        } else if constexpr (std::is_same_v<T, bool>) {
            bindInteger(index, value ? 1 : 0);
        } else if constexpr (std::is_integral_v<T>) {
            bindInteger(index, static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            bindReal(index, static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            bindText(index, std::string_view(value));
        } else {
            // std::optional of any of the above: empty binds NULL.
            if (value) {
                bindOne(index, *value);
            } else {
                bindNull(index);
            }
        }
    }
    void bindNull(int index);
    void bindInteger(int index, std::int64_t value);
    void bindReal(int index, double value);
    void bindText(int index, std::string_view value);
    void checkCount(int count) const;
    void finish();
    [[noreturn]] void fail() const;

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
};

// Keys of the tables whose new rows the module numbers from a sequence. The
// demo numbers its own rows below a limit derived from the plant's size, and
// the installation's sequences start above that limit (demoKeyLimit).
class KeyCounter {
public:
    KeyCounter(const char* sequence, std::int64_t materials);
    std::int64_t next();

private:
    const char* m_sequence;
    std::int64_t m_limit;
    std::int64_t m_last = 0;
};

// Highest key the demo may use for rows numbered by the sequence, for a
// plant of `materials` materials; 0 for sequences the demo leaves alone.
std::int64_t demoKeyLimit(std::string_view sequence, std::int64_t materials);

class Progress {
public:
    explicit Progress(const DemoOptions& options) : m_options(options) {}
    // Reports at most about every half percent of a stage.
    void report(const std::string& stage, double fraction);

private:
    const DemoOptions& m_options;
    std::string m_stage;
    double m_last = -1.0;
};

}  // namespace nuvra::server::demo
