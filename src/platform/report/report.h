// A banded report: a page format, its bands (page header, column header, detail, page
// footer) and the data source the detail band prints once per record. It lays itself out
// into pages; the Qt side draws them, previews them and prints them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "page_format.h"
#include "prepared_report.h"
#include "report_band.h"
#include "report_data_source.h"

namespace nuvra::report {

class Report {
public:
    PageFormat page;
    // The preview window's caption; empty leaves the window's own.
    std::string title;
    // Without records, one page of headers and footer (true) or no page at all.
    bool printIfEmpty = false;
    const ReportDataSource* dataSource = nullptr;

    // Before the pages are laid out, and before each print of a band.
    std::function<void()> beforePrint;
    std::function<void(ReportBand&)> beforeBandPrint;

    ReportBand& addBand(std::string name, BandType type, int height);
    ReportBand* band(BandType type);
    // Every band spans the printable width of the page as it lies.
    int bandWidth() const { return page.printableWidth(); }

    // The page header and column header top every page, the page footer sits on its bottom
    // edge, and the records fill what lies between. `dateTime` is what date-and-time items
    // show.
    PreparedReport prepare(const std::string& dateTime);

private:
    void printBand(ReportBand* band, int top, int pageNumber, int record,
                   const std::string& dateTime, PreparedPage& into);

    std::vector<std::unique_ptr<ReportBand>> m_bands;
};

}  // namespace nuvra::report
