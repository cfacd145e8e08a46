// The text a layout places for one field of the current row: the column read by name, turned
// into text by its format (mask, document layout), cut to its box and aligned. Kept apart from
// the procedure so that every layout formats its fields the same way and the rules can be
// checked without a print.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/query.h"
#include "printing/invoice_layout.h"

namespace nuvra::printing {

// The text to place, or an empty text when the field places nothing (a null or empty text
// column, or a number that is not greater than 0 where only positive ones print).
std::string fieldText(const FieldPosition& position, data::Query& row);

// The observation flattened with JuntaLinhas and cut into `pieces` pieces of `pieceLength`
// characters; only the pieces that hold something, in order.
std::vector<std::string> observationPieces(std::string_view observation, int pieceLength,
                                           int pieces);

}  // namespace nuvra::printing
