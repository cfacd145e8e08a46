// The plant's partners: sales entities behind suppliers and clients, the
// suppliers (firms, and the rural producers who sell cattle and pigs, with
// their properties), the suppliers that serve each family group, carriers
// (one of them the plant's own transport), clients (one abroad) and the
// cooperative's rural properties. Their number grows slowly with the plant.
#include <algorithm>

#include "demo/documents.h"
#include "demo/plant.h"

namespace nuvra::server::demo {

namespace {

const std::vector<const char*> kFirstNames = {
    "JOÃO",   "JOSÉ",   "ANTÔNIO",   "FRANCISCO", "CARLOS",    "PAULO",   "PEDRO", "LUCAS",
    "MARIA",  "ANA",    "FRANCISCA", "ADRIANA",   "JULIANA",   "MÁRCIA",  "ALINE", "SANDRA",
    "VALDIR", "IRINEU", "ODAIR",     "NELSON",    "ROSÂNGELA", "LOURDES", "IVONE", "CLEUSA"};
const std::vector<const char*> kSurnames = {
    "DA SILVA", "DOS SANTOS", "OLIVEIRA",  "SOUZA",       "RODRIGUES", "FERREIRA",  "ALVES",
    "PEREIRA",  "LIMA",       "GOMES",     "RIBEIRO",     "CARVALHO",  "SCHNEIDER", "WEBER",
    "MÜLLER",   "ZANELLA",    "BORTOLINI", "DALLA COSTA", "BIASI",     "PICCININ",  "KRÜGER"};
const std::vector<const char*> kFirmKinds = {"COMERCIAL", "DISTRIBUIDORA", "INDÚSTRIA",
                                             "ATACADO",   "GRUPO",         "IRMÃOS"};
const std::vector<const char*> kFirmCores = {
    "SULINA",   "PAMPA",      "ARAUCÁRIA", "VALE VERDE",   "CERRADO",    "OESTE",
    "PLANALTO", "SERRA AZUL", "BOA VISTA", "TRÊS BARRAS",  "RIO BRANCO", "CAMPO ALTO",
    "NOVA ERA", "HORIZONTE",  "PINHEIRAL", "SÃO CRISTÓVÃO"};
const std::vector<const char*> kFirmTrades = {"DE EMBALAGENS",   "QUÍMICA",
                                              "DE ROLAMENTOS",   "ELÉTRICA",
                                              "DE EPI",          "DE REFRIGERAÇÃO",
                                              "DE CONDIMENTOS",  "DE PARAFUSOS",
                                              "DE COMBUSTÍVEIS", "DE SERVIÇOS INDUSTRIAIS",
                                              "DE PAPELÃO",      "DE INOX"};
const std::vector<const char*> kFirmSuffixes = {"LTDA", "S.A.", "EIRELI", "LTDA - EPP", "ME"};
const std::vector<const char*> kFarmNames = {"FAZENDA SANTA", "SÍTIO SÃO", "FAZENDA BOA",
                                             "ESTÂNCIA", "CHÁCARA"};
const std::vector<const char*> kFarmSaints = {"RITA",  "JOSÉ",  "CLARA", "ESPERANÇA",
                                              "VISTA", "LUZIA", "PEDRO", "FÉ"};

struct CityRef {
    const char* city;
    const char* uf;
    const char* ddd;
};
const std::vector<CityRef> kCities = {
    {"CHAPECÓ", "SC", "49"},      {"CONCÓRDIA", "SC", "49"},   {"TOLEDO", "PR", "45"},
    {"RIO VERDE", "GO", "64"},    {"PASSO FUNDO", "RS", "54"}, {"UBERLÂNDIA", "MG", "34"},
    {"BARRETOS", "SP", "17"},     {"DOURADOS", "MS", "67"},    {"CURITIBA", "PR", "41"},
    {"PORTO ALEGRE", "RS", "51"}, {"SÃO PAULO", "SP", "11"},   {"JOINVILLE", "SC", "47"}};

std::string personName(Random& r) {
    // Appended one by one: the operands of + are evaluated in no fixed order.
    std::string name = r.pick(kFirstNames);
    name += std::string(" ") + r.pick(kSurnames);
    name += std::string(" ") + r.pick(kSurnames);
    return name;
}

std::string firmName(Random& r) {
    std::string name = r.pick(kFirmKinds);
    name += std::string(" ") + r.pick(kFirmCores);
    name += std::string(" ") + r.pick(kFirmTrades);
    name += std::string(" ") + r.pick(kFirmSuffixes);
    return name;
}

std::string phone(Random& r, const char* ddd) {
    std::string number = std::string("(") + ddd + ") 3" + makeDigits(r, 3);
    number += "-" + makeDigits(r, 4);
    return number;
}

std::string plate(Random& r) {
    std::string p;
    for (int i = 0; i < 3; ++i) {
        p += static_cast<char>('A' + r.between(0, 25));
    }
    p += static_cast<char>('0' + r.between(0, 9));
    p += static_cast<char>('A' + r.between(0, 9));
    p += makeDigits(r, 2);
    return p;
}

class EntityWriter {
public:
    EntityWriter(sqlite3* db, Random& random)
        : m_random(random),
          m_insert(db, insertSql("NUVRA_VEN.ENTIDADE",
                                 {"ID_ENTIDADE", "CODIGO_ENTIDADE", "TIPO_ENTIDADE", "NOME",
                                  "CPF_CNPJ", "RG_INSCRICAO", "ENDERECO", "NUMERO", "BAIRRO",
                                  "CIDADE", "CEP", "UF", "FONE", "REGIME_ESPECIAL"})) {}

    struct Written {
        std::int64_t id;
        std::string name;
        std::string document;
        std::string uf;
    };

    Written write(bool person, const std::vector<std::string>& ceps) {
        Random& r = m_random;
        const CityRef& city = r.pick(kCities);
        Written w{++m_last, person ? personName(r) : firmName(r), "", city.uf};
        // Some documents are stored punctuated, as typed; the prints strip it.
        const std::string digits = person ? makeCpf(r) : makeCnpj(r);
        w.document =
            r.chance(0.4) ? (person ? punctuateCpf(digits) : punctuateCnpj(digits)) : digits;
        // Every draw in its own statement: the order in which a call's
        // arguments are evaluated is the compiler's choice.
        const std::string street = person ? std::string("LINHA ") + r.pick(kFarmSaints)
                                          : std::string("RUA ") + r.pick(kFirmCores);
        const std::string registration = makeDigits(r, 9);
        const std::string number = std::to_string(r.between(10, 2999));
        const std::string cep = r.pick(ceps);
        const std::string fone = phone(r, city.ddd);
        std::optional<std::string> regime;
        if (r.chance(0.1)) {
            regime = "REGIME ESPECIAL Nº " + makeDigits(r, 4) + "/2019";
        }
        m_insert.run(w.id, 10000 + w.id, person ? "F" : "J", w.name, w.document, registration,
                     street, number, person ? "INTERIOR" : "DISTRITO INDUSTRIAL", city.city, cep,
                     city.uf, fone, regime);
        return w;
    }

private:
    Random& m_random;
    Statement m_insert;
    std::int64_t m_last = 0;
};

}  // namespace

void writePartners(StageContext& ctx) {
    Random random(ctx.options.seed, "partners");
    Plant& plant = ctx.plant;
    const std::int64_t n = ctx.options.materials;
    const std::int64_t producers = std::min<std::int64_t>(12 + n / 2000, 400);
    const std::int64_t firms = std::min<std::int64_t>(40 + n / 400, 3000);

    EntityWriter entities(ctx.db, random);
    Statement supplier(ctx.db, insertSql("NUVRA_MAT.FORNECEDOR",
                                         {"CODIGO_FORNECEDOR", "ID_ENTIDADE", "RAZAO_SOCIAL",
                                          "NOME_FANTASIA", "CGC", "ATIVO"}));
    Statement property(ctx.db, insertSql("NUVRA_PEC.PROPRIEDADE_RURAL",
                                         {"ID_PROPRIEDADE_RURAL", "DESCRICAO", "ID_ENTIDADE",
                                          "BAIRRO", "CEP", "INSCRICAO_PRODUTOR"}));
    std::int64_t code = 100;
    std::int64_t propertyId = 0;
    for (std::int64_t i = 0; i < producers + firms; ++i) {
        const bool producer = i < producers;
        const auto e = entities.write(producer, plant.cepCodes);
        Supplier s{++code, e.id, e.uf, producer, 0};
        // A supplier's trade name is the short form of its name.
        const std::string trade = e.name.substr(0, e.name.find(' ', e.name.find(' ') + 1));
        supplier.run(s.code, e.id, e.name, trade, e.document, random.chance(0.04) ? 0 : 1);
        if (producer) {
            s.property = ++propertyId;
            std::string farm = random.pick(kFarmNames);
            farm += std::string(" ") + random.pick(kFarmSaints);
            const std::string cep = random.pick(plant.cepCodes);
            const std::string registration = "PR" + makeDigits(random, 8);
            property.run(s.property, farm, e.id, "ZONA RURAL", cep, registration);
        }
        plant.suppliers.push_back(s);
    }

    Statement groupSupplier(ctx.db,
                            insertSql("NUVRA_MAT.GRUPO_FORNECEDOR",
                                      {"CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_FORNECEDOR"}));
    for (GroupRef& g : plant.groups) {
        // Cattle and pigs come from producers, everything else from firms.
        const bool animals = g.family->code == 1;
        const std::int64_t first = animals ? 0 : producers;
        const std::int64_t count = animals ? producers : firms;
        const int wanted = static_cast<int>(random.between(2, 4));
        for (int k = 0; k < wanted; ++k) {
            const Supplier& s =
                plant.suppliers[static_cast<std::size_t>(first + random.between(0, count - 1))];
            if (std::find(g.suppliers.begin(), g.suppliers.end(), s.code) != g.suppliers.end()) {
                continue;
            }
            groupSupplier.run(g.family->code, g.group->code, s.code);
            g.suppliers.push_back(s.code);
        }
    }

    Statement carrier(
        ctx.db, insertSql("NUVRA_VEN.TRANSPORTADORA",
                          {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "CGC", "INSCRICAO_ESTADUAL",
                           "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "PLACA_VEICULO"}));
    // The plant's own trucks: the prints mark this name as own freight.
    carrier.run(1, "PROPRIO", kNull, kNull, kNull, kNull, kNull, kNull, kNull, plate(random));
    plant.ownCarrier = 1;
    static const char* const kCarriers[] = {"TRANSPORTES RODOSUL LTDA",
                                            "EXPRESSO FRIGOLOG LTDA",
                                            "TRANSBOIADEIRO OESTE LTDA",
                                            "RODOFRIO TRANSPORTES REFRIGERADOS S.A.",
                                            "TRANSPORTADORA PLANALTO CARGAS LTDA - ME",
                                            "JOSÉ CARLOS WEBER TRANSPORTES"};
    std::int64_t carrierId = 1;
    for (const char* name : kCarriers) {
        const CityRef& city = random.pick(kCities);
        const std::string cnpj = makeCnpj(random);
        const std::string registration = makeDigits(random, 9);
        std::string road = "RODOVIA BR-" + std::to_string(random.between(101, 480));
        road += ", KM " + std::to_string(random.between(1, 600));
        // Some carriers have no plate on file; the invoice's own plate prints.
        const std::string truck = random.chance(0.7) ? plate(random) : "";
        carrier.run(++carrierId, name, cnpj, registration, road, "S/N", "DISTRITO INDUSTRIAL",
                    city.city, city.uf, truck);
        plant.carriers.push_back(carrierId);
    }

    Statement client(ctx.db,
                     insertSql("NUVRA_FIN.CLIENTE",
                               {"CODIGO_CLIENTE", "ID_ENTIDADE", "RAZAO_SOCIAL", "NOME_FANTASIA",
                                "TIPO_PESSOA", "CGC", "INSCRICAO_ESTADUAL", "ENDERECO", "NUMERO",
                                "BAIRRO", "CIDADE", "CEP", "UF", "FONE", "FAX"}));
    for (int i = 0; i < 14; ++i) {
        const bool person = i % 5 == 4;
        const auto e = entities.write(person, plant.cepCodes);
        const CityRef& city = random.pick(kCities);
        const std::int64_t c = 500 + i;
        const std::string registration = makeDigits(random, 9);
        const std::string street = "AVENIDA " + std::string(random.pick(kFirmCores));
        const std::string number = std::to_string(random.between(10, 3000));
        const std::string cep = random.pick(plant.cepCodes);
        const std::string fone = phone(random, city.ddd);
        const std::string fax = random.chance(0.3) ? phone(random, city.ddd) : "";
        client.run(c, e.id, e.name, e.name.substr(0, 40), person ? "F" : "J", e.document,
                   registration, street, number, "CENTRO", city.city, cep, city.uf, fone, fax);
        plant.clients.push_back(c);
    }
    // A client abroad: printed without state, postal code and registration.
    const auto foreign = entities.write(false, plant.cepCodes);
    client.run(514, foreign.id, "COMERCIALIZADORA DEL PLATA S.A.", "DEL PLATA", "J", kNull, kNull,
               "RAMBLA PORTUARIA", "1450", "PUERTO", "MONTEVIDÉU", kNull, "EX", "+598 2900 1234",
               kNull);
    plant.clients.push_back(514);

    Statement coop(ctx.db,
                   insertSql("NUVRA_COOP.PROPRIEDADE_RURAL",
                             {"ID_PROPRIEDADE_RURAL", "DESCRICAO", "ENDERECO", "BAIRRO", "CIDADE",
                              "UF", "CEP", "INSCRICAO_ESTADUAL", "INSCRICAO_PRODUTOR", "CNPJ"}));
    for (int i = 1; i <= 8; ++i) {
        const CityRef& city = random.pick(kCities);
        std::string farm = random.pick(kFarmNames);
        farm += std::string(" ") + random.pick(kFarmSaints);
        std::string road = std::string("LINHA ") + random.pick(kFarmSaints);
        road += ", KM " + std::to_string(random.between(2, 40));
        const std::string cep = random.pick(plant.cepCodes);
        const std::string stateRegistration = makeDigits(random, 9);
        const std::string producerRegistration = "PR" + makeDigits(random, 8);
        const std::string cnpj = i % 3 == 0 ? makeCnpj(random) : "";
        coop.run(i, farm, road, "ZONA RURAL", city.city, city.uf, cep, stateRegistration,
                 producerRegistration, cnpj);
        plant.coopProperties.push_back(i);
    }
}

}  // namespace nuvra::server::demo
