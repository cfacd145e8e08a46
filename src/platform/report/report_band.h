// A band of a report: a strip as wide as the page's printable width that prints its items
// once each time the band prints (the page header at the top of every page, the detail once
// per record, ...).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report_item.h"

namespace nuvra::report {

enum class BandType { PageHeader, ColumnHeader, Detail, PageFooter };

class ReportBand {
public:
    ReportBand(std::string name, BandType type, int height);

    const std::string& name() const { return m_name; }
    BandType type() const { return m_type; }
    int height() const { return m_height; }

    // An item at the position it carries, as a template lays its bands out.
    ReportItem& place(ReportItem item);
    // An item made at run time: 10 units right of the right edge of the right-most item
    // already in the band, or at 1 in an empty band. Its top, width and height are kept.
    ReportItem& add(ReportItem item);
    void remove(const ReportItem& item);

    ReportItem* find(std::string_view name);
    // The items in the order they joined the band; they stay where they are until removed.
    std::vector<const ReportItem*> items() const;
    int itemCount() const { return static_cast<int>(m_items.size()); }

private:
    std::string m_name;
    BandType m_type;
    int m_height;
    std::vector<std::unique_ptr<ReportItem>> m_items;
};

}  // namespace nuvra::report
