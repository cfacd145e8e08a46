// Field and parameter data types, as the forms see them.
#pragma once

#include <string>

namespace nuvra::data {

enum class FieldType { Unknown, String, Integer, Float, DateTime, Blob };

// The field type of a column from its declared type ("NUMBER(10)",
// "VARCHAR2(40)", "DATE"); Unknown for expressions.
FieldType fieldTypeFromDeclaration(const std::string& declaredType);

// The most characters a text column holds, from its declared type ("VARCHAR2(60)",
// "CHAR(1)", "VARCHAR2(60 CHAR)"); 0 when the declaration gives none.
int textSizeFromDeclaration(const std::string& declaredType);

}  // namespace nuvra::data
