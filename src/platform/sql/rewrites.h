// Tree rewrites that turn the server's query idioms into standard forms
// before emission: (+) outer joins into LEFT JOINs, ROWNUM conditions into
// row limits.
#pragma once

#include <string>
#include <vector>

#include "ast.h"

namespace nuvra::sql {

// Moves every WHERE condition holding (+) into the ON clause of the table it
// outer-joins, and orders the FROM list so each outer-joined table follows
// the tables its conditions name.
void rewriteOuterJoins(SelectCore& core, const std::string& text);

// Turns a top-level "ROWNUM <= n" (or "< n", "= 1") of the block into its row
// limit.
void rewriteRowLimit(SelectCore& core, const std::string& text);

// AND and OR give the same result however their terms are grouped, so a
// chain of them (a filter over thousands of codes) is built as a balanced
// tree: its depth grows with the logarithm of its length and stays far
// within the depth bound every other chain is held to.
ExprPtr balancedChain(const char* op, std::vector<ExprPtr> terms);

// Splits an AND tree into its conjuncts, and joins them back.
void splitConjuncts(ExprPtr expr, std::vector<ExprPtr>& out);
ExprPtr joinConjuncts(std::vector<ExprPtr> parts);

// The name a FROM item is referred to by: its alias, or the table's last part.
std::string exposedName(const TableRef& ref);

}  // namespace nuvra::sql
