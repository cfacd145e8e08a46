// A plant of the continuous-form tests' own: the demo plant with invoices made to measure,
// any number of goods and services each, with or without an observation. Every invoice is
// addressed both to a client (the Lumarck forms' addressee) and to a supplier (Vantrel's), so
// that every continuous layout prints every fixture invoice. Goods and services have names
// that sort in the order they were written ("BEM 0001" ... before "SERVICO 0001" ...) and item
// values with cents that differ from item to item, so a test can tell every item, its place
// and its share of a carried total from the page alone. The plant is of either engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/connection.h"
#include "support/test_plant.h"

namespace nuvra::printing::test {

struct FixtureItem {
    std::string description;  // the material's name
    bool service = false;
    long long totalCents = 0;
};

class ContinuousPlant {
public:
    explicit ContinuousPlant(nuvra::test::PlantEngine engine = nuvra::test::PlantEngine::Embedded);

    const nuvra::test::TestPlant& plant() const { return m_plant; }

    // A new invoice with `goods` goods items and `services` service items, in that order of
    // names; returns its key.
    double addInvoice(int goods, int services, const std::string& observation = "");
    // Several at once, in one transaction: {goods, services} each, no observation unless given.
    struct Size {
        int goods = 0;
        int services = 0;
        std::string observation;
    };
    std::vector<double> addInvoices(const std::vector<Size>& sizes);

    // The items of an invoice made here, in name order (goods first).
    const std::vector<FixtureItem>& items(double key) const;

    // Drops a table ("NUVRA_MAT.TRIBUTACAO_ENTRADA") from the plant, to break it for a failure
    // case: the module's dialect has no DROP, so it goes round the module (on the server as the
    // cluster's superuser).
    void dropTable(const std::string& table);

private:
    void addMaterials(int count);

    nuvra::test::TestPlant m_plant;
    std::unique_ptr<engine::Connection> m_connection;
    int m_materials = 0;  // of each kind
    std::int64_t m_lastInvoice = 0;
    std::int64_t m_lastItem = 0;
    std::vector<std::pair<double, std::vector<FixtureItem>>> m_invoices;
};

}  // namespace nuvra::printing::test
