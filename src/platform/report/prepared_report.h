// A report laid out into pages: every band print resolved into items at their place on the
// page, with the texts they show. The renderers (screen, printer, PDF) draw this and decide
// nothing, so that preview and paper agree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "page_format.h"
#include "report_item.h"

namespace nuvra::report {

struct PlacedItem {
    std::string name;  // of the band item it comes from
    ItemKind kind = ItemKind::Label;
    // Units from the top left corner of the printable area.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string text;
    Alignment alignment = Alignment::Left;
    bool bold = false;
    double fontPoints = 8;
    std::shared_ptr<const std::string> picture;
};

struct PreparedPage {
    std::vector<PlacedItem> items;
};

struct PreparedReport {
    PageFormat page;
    std::string title;
    std::vector<PreparedPage> pages;
};

}  // namespace nuvra::report
