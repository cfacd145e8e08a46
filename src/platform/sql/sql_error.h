// Errors of the dialect front end. A statement the front end cannot read or
// does not support is refused with the construct and where it stands, so the
// caller never runs a statement that was translated on a guess.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nuvra::sql {

class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& message, std::size_t offset, std::string_view text);

    std::size_t offset() const { return m_offset; }
    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    std::size_t m_offset;
    int m_line = 1;
    int m_column = 1;
};

}  // namespace nuvra::sql
