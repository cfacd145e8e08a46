// The server's built-in functions and the function each one becomes on
// each engine.
#pragma once

#include <string>

namespace nuvra::sql {

enum class DateResult { Never, Always, FromFirstArg, FromResults };

struct FunctionInfo {
    const char* name;  // as written in the dialect
    const char* engineName;
    int minArgs;
    int maxArgs;  // -1: any number
    DateResult dateResult;
    const char* serverName;  // the function on the database server
    // Bit i set: operand i is text, which the server converts numbers and
    // dates into without being asked.
    unsigned textArgs;
};

// Null when the dialect has no built-in of that name.
const FunctionInfo* findFunction(const std::string& upperName);

}  // namespace nuvra::sql
