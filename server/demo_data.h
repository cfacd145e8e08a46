// Demo data of a meat-processing plant: companies, users and their rights,
// fiscal registers, units, families, warehouses, suppliers and clients, any
// number of materials and services with their conversions, stock, movements,
// balances and sales products, and incoming invoices of the sizes that the
// print layouts care about. Deterministic for a given seed, so that a demo
// database can be rebuilt row for row.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/installation.h"

namespace nuvra::server {

struct DemoOptions {
    std::int64_t materials = 2000;
    std::uint64_t seed = 1;
    // Called with the stage's name and how much of it is done (0 to 1).
    std::function<void(const std::string& stage, double fraction)> progress;
    // The installation's own user: a business user with every right, and the
    // name the server stamps on the rows the fill creates.
    std::string owner = "NUVRA";
};

// Largest plant the generator builds; beyond it the file grows past what a
// demo is for.
inline constexpr std::int64_t kMaxDemoMaterials = 10'000'000;

// Throws std::invalid_argument for a size outside 1..kMaxDemoMaterials.
void checkDemoOptions(const DemoOptions& options);

// The demo's business users other than the owner. Whoever creates the
// installation decides whether they get engine accounts, and their password.
std::vector<std::string> demoUserNames();

// Moves the start of every sequence above the keys that the demo rows take,
// so that the module's next numbers never meet a demo row. Call before
// Installation::create.
void reserveDemoKeys(engine::CreateOptions& options, const DemoOptions& demo);

// Fills the freshly created main file of an installation (a raw handle on it,
// schema in place, no rows) in one transaction. The tables of the auxiliary
// file beside it ("<path>-aux") are filled too: the file is attached as AUX
// for the fill and detached after it, unless the handle already had it.
void fillDemoData(sqlite3* db, const DemoOptions& options);

}  // namespace nuvra::server
