// The band's items and the placing rule for items added at run time.
#include "report_band.h"

#include <algorithm>

namespace nuvra::report {

namespace {

constexpr int kGapAfterLastItem = 10;
constexpr int kFirstItemLeft = 1;

}  // namespace

ReportBand::ReportBand(std::string name, BandType type, int height)
    : m_name(std::move(name)), m_type(type), m_height(height) {}

ReportItem& ReportBand::place(ReportItem item) {
    m_items.push_back(std::make_unique<ReportItem>(std::move(item)));
    return *m_items.back();
}

ReportItem& ReportBand::add(ReportItem item) {
    if (m_items.empty()) {
        item.left = kFirstItemLeft;
    } else {
        const auto rightMost =
            std::max_element(m_items.begin(), m_items.end(),
                             [](const auto& a, const auto& b) { return a->right() < b->right(); });
        item.left = (*rightMost)->right() + kGapAfterLastItem;
    }
    return place(std::move(item));
}

void ReportBand::remove(const ReportItem& item) {
    std::erase_if(m_items, [&](const auto& held) { return held.get() == &item; });
}

ReportItem* ReportBand::find(std::string_view name) {
    for (const auto& item : m_items) {
        if (item->name == name) {
            return item.get();
        }
    }
    return nullptr;
}

std::vector<const ReportItem*> ReportBand::items() const {
    std::vector<const ReportItem*> result;
    result.reserve(m_items.size());
    for (const auto& item : m_items) {
        result.push_back(item.get());
    }
    return result;
}

}  // namespace nuvra::report
