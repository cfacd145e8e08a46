// Tree rewrites that turn the server's query idioms into standard forms
// before emission: (+) outer joins into LEFT JOINs, ROWNUM conditions into
// row limits, optional filters into conditions the server's planner can
// estimate.
#pragma once

#include <functional>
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

// Whether two operands of a comparison compare as they stand, without one
// being turned into the other's type; only the emitter knows their types.
using OperandCheck = std::function<bool(const Expr&, const Expr&)>;

// Turns each term "x = DECODE(p, k, x, p)" of `condition`'s top-level AND
// chain (x a column; p and k columns, binds or literals) into
// "(x = p OR (p matches k AND x IS NOT NULL))". For a WHERE, ON or HAVING
// condition only: the two forms may differ between false and unknown.
void rewriteOptionalFilters(ExprPtr& condition, const OperandCheck& comparable);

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
