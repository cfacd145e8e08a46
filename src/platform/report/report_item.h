// One printable item of a band: a fixed text, a record's field, a value the report itself
// supplies (date and time of printing, page number), a picture or a line. Positions are in
// report units from the band's top left corner.
#pragma once

#include <memory>
#include <string>

namespace nuvra::report {

enum class ItemKind { Label, DataField, SysData, Image, Line };
enum class Alignment { Left, Center, Right };
enum class SysData { DateTime, PageNumber };

struct ReportItem {
    std::string name;
    ItemKind kind = ItemKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    std::string caption;    // Label
    std::string dataField;  // DataField: the field of the report's data source
    SysData sysData = SysData::DateTime;
    // Image: the picture's file bytes (any format Qt reads); none leaves the place empty.
    std::shared_ptr<const std::string> picture;

    Alignment alignment = Alignment::Left;
    // Right-aligned items keep their right edge on the band's, whatever the orientation.
    bool alignToBand = false;
    // Lines run across the whole band.
    bool stretchToBand = false;
    bool bold = false;
    double fontPoints = 8;
    bool enabled = true;

    int right() const { return left + width; }
};

}  // namespace nuvra::report
