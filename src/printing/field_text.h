// The text a layout places for one field of the current row: the column read by name, turned
// into text by its format (mask, document layout), cut to its box and aligned. Kept apart from
// the procedure so that every layout formats its fields the same way and the rules can be
// checked without a print.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/query.h"
#include "printing/invoice_layout.h"

namespace nuvra::printing {

// The rows a layout's fields read: the current row (the header's, or an item's) and the rows
// of the layout's parameter queries by name.
class FieldRows {
public:
    explicit FieldRows(
        data::Query& current,
        const std::map<std::string, std::unique_ptr<data::Query>>* parameters = nullptr)
        : m_current(current), m_parameters(parameters) {}

    // The row a field or condition names; nullptr names the current row. Throws for a name
    // the layout has no query for.
    data::Query& row(const char* name) const;

private:
    data::Query& m_current;
    const std::map<std::string, std::unique_ptr<data::Query>>* m_parameters;
};

// The text to place, or an empty text when the field places nothing (a null or empty text
// column, a number that is not greater than 0 where only positive ones print, a condition
// that does not hold, a parameter query that found no row).
std::string fieldText(const FieldPosition& position, const FieldRows& rows);
std::string fieldText(const FieldPosition& position, data::Query& row);

// Whether `condition` holds on `rows`. A parameter query without a row holds no value.
bool conditionHolds(const Condition& condition, const FieldRows& rows);

// Upper case and without accents, as the amount in words is printed.
std::string upperWithoutAccents(std::string_view text);

// The observation flattened with JuntaLinhas and cut into `pieces` pieces of `pieceLength`
// characters; only the pieces that hold something, in order.
std::vector<std::string> observationPieces(std::string_view observation, int pieceLength,
                                           int pieces);

}  // namespace nuvra::printing
