// What the front end asks of the server side while translating: which
// dotted names are server routines (functions, procedures, packaged ones),
// and which table columns hold dates (the server turns those into text
// where a statement treats them as text, as in LIKE) and which hold numbers
// (the server compares text with them as a number), and which columns a
// text index covers.
#pragma once

#include <string>

namespace nuvra::sql {

class Catalog {
public:
    virtual ~Catalog() = default;
    // `name` is upper case, parts joined by '.', e.g. "NUVRA.PKG_NUVRA.GET_EMPRESA".
    virtual bool isRoutine(const std::string& name) const = 0;
    // Whether the routine's result is a date, so its column comes back as one.
    virtual bool routineReturnsDate(const std::string& /*name*/) const { return false; }
    // Whether `column` of the table or view `table` is a date; both upper
    // case, the table as written in the statement ("NUVRA_MAT.MATERIAL").
    virtual bool isDateColumn(const std::string& /*table*/, const std::string& /*column*/) const {
        return false;
    }
    // Whether `column` of the table or view `table` is declared as a number.
    virtual bool isNumberColumn(const std::string& /*table*/, const std::string& /*column*/) const {
        return false;
    }
    // Whether `column` of the table `table` (upper case, as above) is declared
    // NOT NULL; false for a view's column.
    virtual bool isNotNullColumn(const std::string& /*table*/,
                                 const std::string& /*column*/) const {
        return false;
    }
    // Whether the engine keeps a text index that can find the rows whose
    // `column` of `table` (upper case, as above) holds a given text.
    virtual bool hasTextIndex(const std::string& /*table*/, const std::string& /*column*/) const {
        return false;
    }
};

// The engine's function name under which a server routine is registered.
inline std::string routineFunctionName(const std::string& dottedName) {
    return dottedName;
}

}  // namespace nuvra::sql
