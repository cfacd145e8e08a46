// Mapping of the embedded engine's failures to the server's wording. The
// server's message package recognises the ORA- codes; texts raised by the
// server's own code (triggers, routines) pass through unchanged.
#include "engine_error.h"

#include <sqlite3.h>

namespace nuvra::engine {

namespace {

std::string afterColon(const std::string& text) {
    const auto pos = text.find(": ");
    return pos == std::string::npos ? text : text.substr(pos + 2);
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

std::string serverMessage(int code, const std::string& text, bool deleting) {
    if (startsWith(text, "ORA-")) {
        return text;
    }
    switch (code) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return "ORA-00001: unique constraint (" + afterColon(text) + ") violated";
        case SQLITE_CONSTRAINT_NOTNULL:
            return "ORA-01400: cannot insert NULL into (" + afterColon(text) + ")";
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            return deleting ? "ORA-02292: integrity constraint violated - child record found"
                            : "ORA-02291: integrity constraint violated - parent key not found";
        case SQLITE_CONSTRAINT_CHECK:
            return "ORA-02290: check constraint (" + afterColon(text) + ") violated";
        case SQLITE_CONSTRAINT_TRIGGER:
            return text;
        default:
            break;
    }
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
        default:
            break;
    }
    if (startsWith(text, "no such table: ")) {
        return "ORA-00942: table or view does not exist (" + text.substr(15) + ")";
    }
    if (startsWith(text, "no such column: ")) {
        return "ORA-00904: \"" + text.substr(16) + "\": invalid identifier";
    }
    if (startsWith(text, "ambiguous column name: ")) {
        return "ORA-00918: column ambiguously defined (" + text.substr(23) + ")";
    }
    if (text == "parser stack overflow") {
        return "statement nested too deeply for the engine: too many parentheses or function "
               "calls inside one another (parser stack overflow)";
    }
    return "ORA-00600: " + text;
}

}  // namespace nuvra::engine
