// The update object of a data set with cached updates: the statements that
// write a changed, inserted or deleted record back. In them, ":X" stands for
// the field's new value and ":OLD_X" for the value the record was read with.
#pragma once

#include <string>
#include <vector>

namespace nuvra::data {

enum class UpdateKind { Modify, Insert, Delete };

class UpdateSQL {
public:
    std::vector<std::string> ModifySQL;
    std::vector<std::string> InsertSQL;
    std::vector<std::string> DeleteSQL;

    const std::vector<std::string>& SQL(UpdateKind kind) const {
        switch (kind) {
            case UpdateKind::Modify:
                return ModifySQL;
            case UpdateKind::Insert:
                return InsertSQL;
            case UpdateKind::Delete:
                break;
        }
        return DeleteSQL;
    }
};

}  // namespace nuvra::data
