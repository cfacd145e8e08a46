// Field types from declared column types.
#include "field_type.h"

#include <string>

#include "text/strings.h"

namespace nuvra::data {

FieldType fieldTypeFromDeclaration(const std::string& declaredType) {
    const std::string t = text::upperAscii(declaredType);
    if (t.empty()) {
        return FieldType::Unknown;
    }
    if (t.rfind("DATE", 0) == 0 || t.rfind("TIMESTAMP", 0) == 0) {
        return FieldType::DateTime;
    }
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos) {
        return FieldType::String;
    }
    if (t.find("BLOB") != std::string::npos || t.find("RAW") != std::string::npos) {
        return FieldType::Blob;
    }
    if (t.rfind("INTEGER", 0) == 0) {
        return FieldType::Integer;
    }
    return FieldType::Float;
}

}  // namespace nuvra::data

namespace nuvra::data {

int textSizeFromDeclaration(const std::string& declaredType) {
    if (fieldTypeFromDeclaration(declaredType) != FieldType::String) {
        return 0;
    }
    const std::size_t open = declaredType.find('(');
    if (open == std::string::npos) {
        return 0;
    }
    int size = 0;
    for (std::size_t i = open + 1; i < declaredType.size(); ++i) {
        const char c = declaredType[i];
        if (c < '0' || c > '9') {
            break;
        }
        size = size * 10 + (c - '0');
        if (size > 1000000) {
            return 0;
        }
    }
    return size;
}

}  // namespace nuvra::data
