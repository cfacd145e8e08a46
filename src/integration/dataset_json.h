// The record part of an integration document: the current record of a query
// as a JSON object, one member per column in the query's column order, named
// by the column in lower case, with the value rules the peer relies on (a
// null text goes as "", a null number as 0, dates as text).
#pragma once

#include "compact_json.h"
#include "data/query.h"

namespace nuvra::integration {

// Throws data::DataError when the query is closed or has no current record.
Json currentRecordToJson(data::Query& query);

}  // namespace nuvra::integration
