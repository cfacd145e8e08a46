// Where a report's detail band takes its records from: how many there are and the text each
// field shows in a record, already formatted as the reader is to see it.
#pragma once

#include <string>

namespace nuvra::report {

class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    virtual int recordCount() const = 0;
    // `record` is 0-based, in the order the records print.
    virtual std::string text(int record, const std::string& field) const = 0;
};

}  // namespace nuvra::report
