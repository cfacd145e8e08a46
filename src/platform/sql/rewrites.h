// Tree rewrites that turn the server's query idioms into standard forms
// before emission: (+) outer joins into LEFT JOINs, ROWNUM conditions into
// row limits.
#pragma once

#include <string>

#include "ast.h"

namespace nuvra::sql {

// Moves every WHERE condition holding (+) into the ON clause of the table it
// outer-joins, and orders the FROM list so each outer-joined table follows
// the tables its conditions name.
void rewriteOuterJoins(SelectCore& core, const std::string& text);

// Turns a top-level "ROWNUM <= n" (or "< n", "= 1") of the block into its row
// limit.
void rewriteRowLimit(SelectCore& core, const std::string& text);

// Splits an AND tree into its conjuncts, and joins them back.
void splitConjuncts(ExprPtr expr, std::vector<ExprPtr>& out);
ExprPtr joinConjuncts(std::vector<ExprPtr> parts);

// The name a FROM item is referred to by: its alias, or the table's last part.
std::string exposedName(const TableRef& ref);

}  // namespace nuvra::sql
