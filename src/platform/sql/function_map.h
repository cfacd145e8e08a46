// The server's built-in functions and the engine function each one becomes.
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
};

// Null when the dialect has no built-in of that name.
const FunctionInfo* findFunction(const std::string& upperName);

}  // namespace nuvra::sql
