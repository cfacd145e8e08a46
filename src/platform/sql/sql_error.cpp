// Formats front-end errors with the line and column of the offending text.
#include "sql_error.h"

namespace nuvra::sql {

namespace {

struct Place {
    int line = 1;
    int column = 1;
};

Place placeOf(std::size_t offset, std::string_view text) {
    Place p;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++p.column;
        }
    }
    return p;
}

}  // namespace

SqlError::SqlError(const std::string& message, std::size_t offset, std::string_view text)
    : std::runtime_error(message + " (line " + std::to_string(placeOf(offset, text).line) +
                         ", column " + std::to_string(placeOf(offset, text).column) + ")"),
      m_offset(offset) {
    const Place p = placeOf(offset, text);
    m_line = p.line;
    m_column = p.column;
}

}  // namespace nuvra::sql
