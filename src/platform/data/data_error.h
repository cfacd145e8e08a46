// Errors of the data access layer: misuse of a data set (a field that does
// not exist, posting a closed data set, ...) and failed applies.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace nuvra::data {

class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

// An operation on a data set that is not open. The message says what could
// not be done, never the data set's internal name (a user may read it); the
// name is kept for whoever handles the error.
class DataSetClosed : public DataError {
public:
    DataSetClosed(const std::string& operation, std::string dataSetName)
        : DataError("Não é possível " + operation + ": os dados não estão abertos"),
          m_dataSetName(std::move(dataSetName)) {}
    const std::string& dataSetName() const { return m_dataSetName; }

private:
    std::string m_dataSetName;
};

}  // namespace nuvra::data
