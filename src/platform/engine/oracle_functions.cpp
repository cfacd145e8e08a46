// Registration entry point for the Oracle-compatible SQL functions; the implementations live
// in functions/, one file per family.
#include "oracle_functions.h"

#include "functions/registration.h"

namespace nuvra::engine {

void registerOracleFunctions(sqlite3* db) {
    functions::registerTextFunctions(db);
    functions::registerNumberFunctions(db);
    functions::registerDateFunctions(db);
    functions::registerConversionFunctions(db);
}

}  // namespace nuvra::engine
