// Warehouses of the companies with their storage addresses (aisle,
// shelf, level) and the cold rooms that sales products name.
#include "demo/plant.h"

namespace nuvra::server::demo {

void writeWarehouses(StageContext& ctx) {
    Random random(ctx.options.seed, "warehouses");
    Plant& plant = ctx.plant;
    struct Warehouse {
        int code;
        const char* name;
        int company;
        int active;
    };
    static const Warehouse kWarehouses[] = {
        {1, "ALMOXARIFADO CENTRAL", 1, 1},
        {2, "ALMOXARIFADO DE EMBALAGENS", 1, 1},
        {3, "ALMOXARIFADO DE MANUTENÇÃO", 1, 1},
        {4, "DEPÓSITO DE PRODUTOS QUÍMICOS", 1, 1},
        {5, "ALMOXARIFADO DE EPI E UTENSÍLIOS", 1, 1},
        {6, "ALMOXARIFADO ANTIGO (DESATIVADO)", 1, 0},
        {11, "ALMOXARIFADO FILIAL SERRA", 2, 1},
        {12, "DEPÓSITO DE EMBALAGENS FILIAL SERRA", 2, 1},
        {21, "ALMOXARIFADO DA COOPERATIVA", 3, 1},
        {31, "ALMOXARIFADO FILIAL QUEDRIL", 4, 1},
        {41, "ALMOXARIFADO FILIAL OSTRENI", 5, 1},
    };
    Statement warehouse(ctx.db, insertSql("NUVRA_MAT.ALMOXARIFADO", {"CODIGO_ALMOXARIFADO", "NOME",
                                                                     "CODIGO_EMPRESA", "ATIVO"}));
    Statement address(ctx.db, insertSql("NUVRA_MAT.ENDERECO_ALMOXARIFADO",
                                        {"ID_ENDERECO_ALMOXARIFADO", "CODIGO_ALMOXARIFADO",
                                         "DESCRICAO", "BUSCA", "ATIVO"}));
    std::int64_t id = 0;
    for (const Warehouse& w : kWarehouses) {
        warehouse.run(w.code, w.name, w.company, w.active);
        plant.warehouseCompany[w.code] = w.company;
        const std::int64_t first = id + 1;
        const int aisles = w.active ? 4 : 1;
        for (int aisle = 0; aisle < aisles; ++aisle) {
            for (int shelf = 1; shelf <= 8; ++shelf) {
                for (int level = 1; level <= 3; ++level) {
                    const char a = static_cast<char>('A' + aisle);
                    const std::string s = (shelf < 10 ? "0" : "") + std::to_string(shelf);
                    const std::string text = std::string("RUA ") + a + " - PRATELEIRA " + s +
                                             " - NÍVEL " + std::to_string(level);
                    const std::string search = std::string(1, a) + s + std::to_string(level);
                    // Mostly left null (active); a few switched off or on.
                    std::optional<int> active;
                    if (random.chance(0.05)) {
                        active = 0;
                    } else if (random.chance(0.2)) {
                        active = 1;
                    }
                    address.run(++id, w.code, text, search, active);
                }
            }
        }
        plant.addresses[w.code] = {first, id};
    }
    plant.mainWarehouse = {{1, 1}, {2, 11}, {3, 21}, {4, 31}, {5, 41}};

    Statement room(ctx.db, insertSql("NUVRA_MAT.CAMARA", {"ID_CAMARA", "CODIGO_CAMARA", "DESCRICAO",
                                                          "CODIGO_ALMOXARIFADO"}));
    room.run(1, "CF01", "CÂMARA FRIA 01 - RESFRIADOS 0 A 4 °C", 1);
    room.run(2, "CF02", "CÂMARA DE ESTOCAGEM -18 °C", 1);
    room.run(3, "TC01", "TÚNEL DE CONGELAMENTO", 1);
    room.run(4, "CF11", "CÂMARA FRIA FILIAL SERRA", 11);
    plant.roomOfWarehouse = {{1, 1}, {11, 4}};
}

}  // namespace nuvra::server::demo
