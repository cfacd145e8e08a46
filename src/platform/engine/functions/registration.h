// Entry points of the individual function groups; registerOracleFunctions calls them all.
#pragma once

#include <sqlite3.h>

namespace nuvra::engine::functions {

void registerTextFunctions(sqlite3* db);
void registerNumberFunctions(sqlite3* db);
void registerDateFunctions(sqlite3* db);
void registerConversionFunctions(sqlite3* db);

}  // namespace nuvra::engine::functions
