// Helpers of the invoice-print tests: one demo plant for the whole program with the shared
// connection ("Data_Base") on it (or on a plant of either engine a test makes), a host print
// component lent through the plug-in's C table and collecting what it previews and reports, and the
// cell-by-cell comparison of text grids that the golden pages use.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"
#include "engine/connection.h"
#include "invoice_hand_over.h"
#include "invoice_record.h"
#include "print/lent_print_component.h"
#include "print/print_component.h"
#include "print/print_component_export.h"
#include "print/print_job.h"
#include "printing/lent_invoice_screen.h"
#include "support/server_installation.h"
#include "support/test_plant.h"

namespace nuvra::printing::test {

// Demo size of every invoice-print test: the golden pages are pages of this plant.
inline constexpr std::int64_t kDemoMaterials = 40;

// The plant, made once per test program. Printing marks invoices and some layouts print
// differently once an invoice is marked (KelbranoCP's number), so a case that depends on an
// invoice's state makes a plant of its own instead (a demo plant takes a tenth of a second):
// the cases of a program all run in one process when it is started by hand.
nuvra::test::ServerInstallation& demoPlant();

// A connection of the host with the module's shared connection component adopting it, on the
// program's plant or on one of the test's own, of either engine.
class SharedConnection {
public:
    explicit SharedConnection(const nuvra::test::ServerInstallation& plant = demoPlant());
    explicit SharedConnection(const nuvra::test::TestPlant& plant);
    ~SharedConnection();
    engine::Connection& host() { return *m_connection; }
    data::Database& database() { return *m_database; }
    // USO_INTERNO of an invoice, read through a connection of its own (committed rows only).
    static std::string usoInterno(double key,
                                  const nuvra::test::ServerInstallation& plant = demoPlant());
    static std::string usoInterno(double key, const nuvra::test::TestPlant& plant);

private:
    explicit SharedConnection(std::unique_ptr<engine::Connection> connection);
    static std::string usoInternoOn(engine::Connection& reader, double key);

    std::unique_ptr<engine::Connection> m_connection;
    std::unique_ptr<data::Database> m_database;
};

// What is chosen on the host's invoice screen besides the invoice: the client it shows (the
// invoice's own when unset), the carrier picked for an invoice without one, the rural property.
struct ScreenChoices {
    std::optional<std::int64_t> client;
    std::optional<std::int64_t> carrier;
    std::optional<std::int64_t> property;
};

// The host's invoice screen on one invoice, as the host program lends it: the invoice's record
// read through the host's connection, with the screen's choices.
class HostScreen {
public:
    HostScreen(engine::Connection& host, double key, const ScreenChoices& choices = {});

    hostapp::InvoiceRecord record;
    hostapp::InvoiceHandOver handOver;
    LentInvoiceScreen lent;
};

// The host's print component on a driver of its own, with preview on: closed jobs are
// collected instead of printed; messages are collected instead of shown.
class HostPrinter {
public:
    HostPrinter();
    HostPrinter(const HostPrinter&) = delete;
    HostPrinter& operator=(const HostPrinter&) = delete;

    print::PrintComponent component;
    std::vector<print::PrintJob> previews;
    std::vector<std::string> messages;
    print::PrintComponentExport exported;
    print::LentPrintComponent lent;
};

// Differences between two text grids, one line each ("page 1, line 15, column 114: expected
// '1', printed ' '"), at most `limit`; empty when the grids are equal cell for cell.
std::vector<std::string> gridDifferences(std::string_view expected, std::string_view printed,
                                         std::size_t limit = 20);

// A range of cells on one line of a page whose text is not fixed (the server's time).
struct VariableCells {
    int page = 1;
    int line = 0;
    int first = 0;  // columns, both included
    int last = 0;
};

// The range written "PAGE/LINE/FIRST-LAST" (columns from 1), as the golden inputs name it;
// throws std::invalid_argument on anything else.
VariableCells parseVariableCells(const std::string& text);

// The text of the cells of `range` in a text grid (a missing cell reads as a blank).
std::string cellsAt(std::string_view grid, const VariableCells& range);

// The grid with every cell of `range` set to `fill`, the line padded with blanks to reach it.
std::string withCellsFilled(std::string_view grid, const VariableCells& range, char fill);

std::string readFile(const std::filesystem::path& path);

// The texts of a page by line and column (the later one where two share a place).
using Placed = std::map<std::pair<int, int>, std::string>;
Placed placedOn(const print::Page& page);

// The text placed at a line and column of a page, the later of two at the same place; empty
// where nothing was placed.
std::string placedAt(const print::Page& page, int line, int column);

// "1.234,56" (after `prefix`) in cents; nothing when the text is not such an amount.
std::optional<long long> cents(const std::string& text, const std::string& prefix = "");

// A starred box: asterisks only.
bool stars(const std::string& text);

}  // namespace nuvra::printing::test
