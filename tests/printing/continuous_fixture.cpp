// The continuous-form tests' plant.
#include "continuous_fixture.h"

#include <cstdio>
#include <stdexcept>

#include "engine/embedded_connection.h"
#include "printing_test_support.h"
#include "support/server_cluster.h"

namespace nuvra::printing::test {

namespace {

// Keys far above the demo's own.
constexpr std::int64_t kFirstMaterial = 900000;
// Counters start here and are raised before use, so the first invoice written gets key 90001.
constexpr std::int64_t kFirstInvoice = 90000;
constexpr std::int64_t kFirstItem = 9000000;

// The demo invoices the fixture's invoices are copied from: a client's (company 1) and a
// supplier's.
constexpr int kClientInvoice = 2;
// Lends only its CODIGO_FORNECEDOR; the other copied columns come from kClientInvoice.
constexpr int kSupplierInvoice = 5;

// Pads the number to four digits so that text order is number order up to 9999: "BEM 0009" sorts
// before "BEM 0010".
std::string numbered(const char* prefix, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s %04d", prefix, n);
    return buf;
}

}  // namespace

// m_plant is declared before m_connection, so the plant exists when connect() runs, and the
// connection is destroyed before the plant it is open on.
ContinuousPlant::ContinuousPlant(nuvra::test::PlantEngine engine)
    : m_plant(engine, kDemoMaterials), m_connection(m_plant.connect()) {
    m_lastInvoice = kFirstInvoice;
    m_lastItem = kFirstItem;
}

// Tops the materials up to `count` of each kind, where `count` is the total wanted and not the
// number to add. It opens no transaction of its own and runs inside the one addInvoices starts.
void ContinuousPlant::addMaterials(int count) {
    if (count <= m_materials) {
        return;
    }
    // Copies of a demo material of each kind: only the code, name and kind differ.
    auto insert = m_connection->prepare(
        "INSERT INTO NUVRA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO, NOME, "
        "TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO) "
        "SELECT :codigo, CODIGO_FAMILIA, CODIGO_GRUPO, :nome, :tipo, CODIGO_UNIDADE_MEDIDA, "
        "CODIGO_ALMOXARIFADO FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = "
        "(SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL WHERE TIPO_MATERIAL = 'M')");
    // Resumes after the last number written, since these codes are fixed by n: after a call for 3,
    // a call for 5 writes only 4 and 5.
    for (int n = m_materials + 1; n <= count; ++n) {
        insert->execute(
            {{"codigo", kFirstMaterial + n}, {"nome", numbered("BEM", n)}, {"tipo", "M"}});
        // Services sit 100000 above the goods, so number 7 is material 900007 as BEM and 1000007
        // as SERVICO. addInvoices computes the same codes for its items, so both places must
        // change together.
        insert->execute({{"codigo", kFirstMaterial + 100000 + n},
                         {"nome", numbered("SERVICO", n)},
                         {"tipo", "S"}});
    }
    m_materials = count;
}

// Works out each invoice's items in memory first, because the invoice row is inserted before its
// items and already needs their total. The keys come back in the order of `sizes`; an empty list
// gives no keys.
std::vector<double> ContinuousPlant::addInvoices(const std::vector<Size>& sizes) {
    // Item n of every invoice uses material n of its kind, so the largest single count is enough:
    // sizes {3, 1} and {2, 5} need 5 of each kind.
    int most = 0;
    for (const Size& size : sizes) {
        most = std::max({most, size.goods, size.services});
    }
    m_connection->startTransaction();
    addMaterials(most);
    auto invoice = m_connection->prepare(
        "INSERT INTO NUVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
        "NOTA_ENTRADA, ESPECIE, SERIE, CODIGO_FORNECEDOR, CODIGO_CLIENTE, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO, DATA_EMISSAO, DATA_ENTRADA, "
        "TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, DESCONTOS, DESPESAS_ACESSORIAS, OBSERVACOES, "
        "SEQUENCIAL_TRANSPORTADORA, ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO) "
        "SELECT :chave, N.CODIGO_EMPRESA, :numero, N.ESPECIE, N.SERIE, "
        "(SELECT CODIGO_FORNECEDOR FROM NUVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
        ":fornecedor), N.CODIGO_CLIENTE, N.SEQUENCIAL_CATEGORIA_ENTRADA, "
        "N.CODIGO_NATUREZA_OPERACAO, N.DATA_EMISSAO, N.DATA_ENTRADA, :total, :total, 0, 0, 0, "
        ":observacao, N.SEQUENCIAL_TRANSPORTADORA, N.ESPECIE_VOLUMES, N.PESO_BRUTO, "
        "N.PESO_LIQUIDO FROM NUVRA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :cliente");
    // The quantity is fixed at 1, so one bound value serves as both unit values and the total.
    auto item = m_connection->prepare(
        "INSERT INTO NUVRA_MAT.ITEM_ENTRADA (SEQUENCIAL_MATERIAL, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, UNIDADE_ENTRADA, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_UNITARIO, "
        "VALOR_TOTAL, CODIGO_SITUACAO_TRIBUTARIA, ICMS) "
        "VALUES (:item, :nota, :material, 'UN', 1, :valor, :valor, :valor, '000', 12)");
    auto tax = m_connection->prepare(
        "INSERT INTO NUVRA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_MATERIAL, CODIGO_TIPO_IMPOSTO, BASE_CALCULO, "
        "ALIQUOTA, IMPOSTO_CREDITADO) VALUES (:item, :nota, :item, 11, :valor, 5, :iss)");
    std::vector<double> keys;
    for (const Size& size : sizes) {
        const std::int64_t key = ++m_lastInvoice;
        std::vector<FixtureItem> items;
        long long total = 0;
        // Goods before services: this is the name order that items() promises.
        for (int kind = 0; kind < 2; ++kind) {
            const bool service = kind == 1;
            const int count = service ? size.services : size.goods;
            for (int n = 1; n <= count; ++n) {
                // Cents that differ from item to item and from invoice to invoice.
                const long long cents =
                    100 + (static_cast<long long>(n) * 7919 + key * 104729 + kind * 31) % 2000000;
                // For key 90001 the first goods item has 100 + 9425722648 % 2000000 = 1722748
                // cents, or 17227.48. Values run from 100 to 2000099 cents, and summing them as
                // integers keeps the total exact.
                items.push_back({numbered(service ? "SERVICO" : "BEM", n), service, cents});
                total += cents;
            }
        }
        invoice->execute({{"chave", key},
                          {"numero", key},
                          {"fornecedor", kSupplierInvoice},
                          {"total", static_cast<double>(total) / 100},
                          {"observacao", size.observation},
                          {"cliente", kClientInvoice}});
        // FixtureItem does not keep its number, so these counters recover it: two goods and one
        // service give 1, 2, 1.
        int goodsSeen = 0;
        int servicesSeen = 0;
        for (const FixtureItem& i : items) {
            const std::int64_t id = ++m_lastItem;
            const int n = i.service ? ++servicesSeen : ++goodsSeen;
            const double value = static_cast<double>(i.totalCents) / 100;
            item->execute({{"item", id},
                           {"nota", key},
                           {"material", kFirstMaterial + (i.service ? 100000 : 0) + n},
                           {"valor", value}});
            if (i.service) {
                // The tax is 5 percent, cut to whole cents by the integer division: 1722779 cents
                // give 86138, written as 861.38. Dividing as floating point would leave fractions
                // of a cent.
                tax->execute({{"item", id},
                              {"nota", key},
                              {"valor", value},
                              {"iss", static_cast<double>(i.totalCents / 20) / 100}});
            }
        }
        keys.push_back(static_cast<double>(key));
        // Moved only now, after the loop above has read the items.
        m_invoices.emplace_back(static_cast<double>(key), std::move(items));
    }
    m_connection->commit();
    return keys;
}

// One size always yields one key, so front() has an element to return.
double ContinuousPlant::addInvoice(int goods, int services, const std::string& observation) {
    return addInvoices({{goods, services, observation}}).front();
}

// The key is compared exactly, which works because keys are whole numbers that a double holds
// without rounding. The reference points into m_invoices, so adding another invoice may invalidate
// it.
const std::vector<FixtureItem>& ContinuousPlant::items(double key) const {
    for (const auto& [invoice, items] : m_invoices) {
        if (invoice == key) {
            return items;
        }
    }
    throw std::invalid_argument("no fixture invoice " + std::to_string(key));
}

// Expects a SCHEMA.TABLE name. The embedded engine gets it whole inside one pair of quotes, while
// the server needs schema and table quoted separately.
void ContinuousPlant::dropTable(const std::string& table) {
    if (auto* embedded = dynamic_cast<engine::EmbeddedConnection*>(m_connection.get())) {
        embedded->runNative("DROP TABLE \"" + table + "\"", {});
        return;
    }
    // The server plant's database, as its name for the host says it.
    const std::string& name = m_plant.databaseName();
    const auto at = name.find("dbname=");
    nuvra::test::ServerCluster* cluster = nuvra::test::ServerCluster::instance();
    if (at == std::string::npos || !cluster) {
        throw std::logic_error("no server database in " + name);
    }
    // Takes the text between "dbname=" (7 characters) and the next space: in "host=x dbname=abc
    // user=y" that is 17 - 7 - 7 = 3 characters, "abc". With no space after it, the count is huge
    // and substr stops at the end of the string.
    const std::string database = name.substr(at + 7, name.find(' ', at) - at - 7);
    // The server keeps the plant's names as the module writes them: upper case, quoted.
    const auto dot = table.find('.');
    // CASCADE also drops what depends on the table, such as foreign keys pointing at it, which
    // would otherwise make the server refuse.
    cluster->admin(database, "DROP TABLE \"" + table.substr(0, dot) + "\".\"" +
                                 table.substr(dot + 1) + "\" CASCADE");
}

}  // namespace nuvra::printing::test
