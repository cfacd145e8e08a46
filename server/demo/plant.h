// The plant as the stages of the demo fill build it: each stage writes its
// tables and leaves here the keys that later stages point at, and the
// stage functions themselves, in the order they run.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "demo/catalog.h"
#include "demo/context.h"
#include "demo/random.h"
#include "demo_data.h"

namespace nuvra::server::demo {

// Dates of the demo run over a fixed period, not the clock, so that one seed
// gives one database: stock history from the first day, incoming invoices in
// the last month.
struct DemoCalendar {
    double historyStart;   // first movement
    double invoicesStart;  // first invoice; movements end the day before
    double invoicesEnd;
};

struct GroupRef {
    const FamilySpec* family;
    const GroupSpec* group;
    std::vector<std::int64_t> suppliers;  // GRUPO_FORNECEDOR
};

// What an invoice item needs of a material.
struct MaterialRef {
    std::int64_t code;
    std::string name;
    std::string unit;
    char type;
    double price;
    double weightKg;
    std::int64_t icmsRate;
};

struct Supplier {
    std::int64_t code;
    std::int64_t entity;
    std::string uf;
    bool producer;
    std::int64_t property;  // NUVRA_PEC.PROPRIEDADE_RURAL of a producer, 0 none
};

struct Plant {
    DemoCalendar calendar{};
    std::string owner;
    std::vector<std::string> users;  // every business user, owner first

    // Fiscal registers by their business codes.
    std::map<std::string, std::int64_t> classificationIds;  // "4819.10.00"
    std::map<std::string, std::int64_t> efdTypeIds;         // "07"
    std::map<std::string, std::int64_t> genreIds;           // "84"
    std::map<int, std::int64_t> icmsGroupIds;               // CODIGO_GRUPO_ICMS
    std::map<int, std::int64_t> lineIds;                    // CODIGO_LINHA
    std::map<int, std::int64_t> returnTypeIds;              // company 1, by code
    std::vector<std::int64_t> pisCofinsIds;
    std::vector<std::int64_t> cofinsIds;
    std::vector<std::int64_t> nfeClassIds;
    std::vector<std::int64_t> blockReasons;    // TIPO 'B', active
    std::vector<std::int64_t> unblockReasons;  // TIPO 'D', active
    std::int64_t labelLayout = 0;
    std::int64_t inspection = 0;
    std::vector<std::string> cepCodes;

    std::vector<GroupRef> groups;
    // Warehouses: company of each and the first and last of its addresses.
    std::map<int, int> warehouseCompany;
    std::map<int, std::pair<std::int64_t, std::int64_t>> addresses;
    std::map<int, std::int64_t> roomOfWarehouse;  // CAMARA
    std::map<int, int> mainWarehouse;             // company -> warehouse

    std::vector<Supplier> suppliers;
    std::vector<std::int64_t> clients;
    std::vector<std::int64_t> coopProperties;
    std::int64_t ownCarrier = 0;  // "PROPRIO"
    std::vector<std::int64_t> carriers;

    // Pools from which invoices take their items.
    std::vector<MaterialRef> goods;
    std::vector<MaterialRef> services;
    std::vector<MaterialRef> animals;

    // Stock movements are numbered across the stock and invoice stages.
    std::int64_t lastMovement = 0;
};

struct StageContext {
    sqlite3* db;
    const DemoOptions& options;
    Plant& plant;
    Progress& progress;
};

// Demo users other than the owner who may log in.
std::vector<std::string> activeDemoUserNames();

void writeCompaniesAndUsers(StageContext& ctx);
void writeFiscalRegisters(StageContext& ctx);
void writeUnitsAndFamilies(StageContext& ctx);
void writeWarehouses(StageContext& ctx);
void writePartners(StageContext& ctx);
void writeMaterials(StageContext& ctx);
void writeInvoices(StageContext& ctx);

// Rows that hang from one material, written as the material loop goes.
struct GeneratedMaterial {
    std::int64_t code;
    const GroupRef* group;
    std::string name;
    std::string unit;
    char type;
    int warehouse;
    int identification;
    std::string xyz;
    double price;
    double weightKg;
    double minimum;
    double maximum;
    bool billing;
    std::int64_t classification;  // 0 none
    std::int64_t efdType;
    std::int64_t genre;
    std::int64_t nfeClass;
    std::int64_t icmsGroup;
    std::string situation;  // 'D' or 'B' after the block history
};

class StockWriter {
public:
    StockWriter(sqlite3* db, Plant& plant, std::uint64_t seed);
    ~StockWriter();
    void write(const GeneratedMaterial& material);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class ProductWriter {
public:
    ProductWriter(sqlite3* db, Plant& plant, const DemoOptions& options);
    ~ProductWriter();
    void write(const GeneratedMaterial& material);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace nuvra::server::demo
