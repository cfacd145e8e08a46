// Laying a report out into pages.
#include "report.h"

namespace nuvra::report {

ReportBand& Report::addBand(std::string name, BandType type, int height) {
    m_bands.push_back(std::make_unique<ReportBand>(std::move(name), type, height));
    return *m_bands.back();
}

ReportBand* Report::band(BandType type) {
    for (const auto& b : m_bands) {
        if (b->type() == type) {
            return b.get();
        }
    }
    return nullptr;
}

PreparedReport Report::prepare(const std::string& dateTime) {
    if (beforePrint) {
        beforePrint();
    }
    PreparedReport prepared{page, title, {}};
    const int records = dataSource ? dataSource->recordCount() : 0;
    if (records == 0 && !printIfEmpty) {
        return prepared;
    }
    ReportBand* header = band(BandType::PageHeader);
    ReportBand* columnHeader = band(BandType::ColumnHeader);
    ReportBand* detail = band(BandType::Detail);
    ReportBand* footer = band(BandType::PageFooter);
    const int footerTop = page.printableHeight() - (footer ? footer->height() : 0);

    int record = 0;
    int pageNumber = 0;
    do {
        PreparedPage current;
        ++pageNumber;
        int top = 0;
        for (ReportBand* b : {header, columnHeader}) {
            if (b) {
                printBand(b, top, pageNumber, -1, dateTime, current);
                top += b->height();
            }
        }
        const int firstOnPage = record;
        // A record always goes on a fresh page, even one taller than the room there is:
        // otherwise the report would never end.
        while (detail && record < records &&
               (top + detail->height() <= footerTop || record == firstOnPage)) {
            printBand(detail, top, pageNumber, record, dateTime, current);
            top += detail->height();
            ++record;
        }
        printBand(footer, footerTop, pageNumber, -1, dateTime, current);
        prepared.pages.push_back(std::move(current));
    } while (detail && record < records);
    return prepared;
}

void Report::printBand(ReportBand* b, int top, int pageNumber, int record,
                       const std::string& dateTime, PreparedPage& into) {
    if (!b) {
        return;
    }
    if (beforeBandPrint) {
        beforeBandPrint(*b);
    }
    const int width = bandWidth();
    for (const ReportItem* item : b->items()) {
        if (!item->enabled) {
            continue;
        }
        PlacedItem placed;
        placed.name = item->name;
        placed.kind = item->kind;
        placed.left = item->left;
        placed.top = top + item->top;
        placed.width = item->width;
        placed.height = item->height;
        placed.alignment = item->alignment;
        placed.bold = item->bold;
        placed.fontPoints = item->fontPoints;
        if (item->stretchToBand) {
            placed.left = 0;
            placed.width = width;
        } else if (item->alignToBand && item->alignment == Alignment::Right) {
            placed.left = width - item->width;
        }
        switch (item->kind) {
            case ItemKind::Label:
                placed.text = item->caption;
                break;
            case ItemKind::DataField:
                if (dataSource && record >= 0) {
                    placed.text = dataSource->text(record, item->dataField);
                }
                break;
            case ItemKind::SysData:
                placed.text =
                    item->sysData == SysData::PageNumber ? std::to_string(pageNumber) : dateTime;
                break;
            case ItemKind::Image:
                placed.picture = item->picture;
                break;
            case ItemKind::Line:
                break;
        }
        into.items.push_back(std::move(placed));
    }
}

}  // namespace nuvra::report
