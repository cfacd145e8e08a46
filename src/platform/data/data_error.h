// Errors of the data access layer: misuse of a data set (a field that does
// not exist, posting a closed data set, ...) and failed applies.
#pragma once

#include <stdexcept>
#include <string>

namespace nuvra::data {

class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace nuvra::data
