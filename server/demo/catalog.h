// The plant's catalogue: what a meat-processing plant buys, stocks and sells
// on the side, family by family and group by group, with the units, fiscal
// codes, prices and weights the generated materials take from it, and the
// fiscal classifications (NCM) the groups point at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuvra::server::demo {

struct GroupSpec {
    int code;
    const char* name;
    const char* unit;          // main unit
    const char* purchaseUnit;  // null when bought in the main unit
    double factor;             // main units per purchase unit
    const char* ncm;           // key into classifications()
    double priceMin;
    double priceMax;
    double weightKg;      // per main unit
    double billingShare;  // share of materials enabled for billing
    int line;             // CODIGO_LINHA of its sales products, 0: the family's
    int serviceListItem;  // CODIGO_LST of services, 0 for goods
    std::vector<const char*> items;
    std::vector<const char*> details;
};

struct FamilySpec {
    int code;
    const char* name;
    char type;            // 'M' material, 'S' service
    int warehouse;        // default warehouse of company 1
    const char* efdType;  // CODIGO_TIPO_EFD
    const char* genre;    // GENERO_ITEM code
    int identification;   // CODIGO_IDENTIFICACAO
    int icmsGroup;        // CODIGO_GRUPO_ICMS
    int line;             // CODIGO_LINHA of its sales products, 0 none
    const char* productKind;
    int share;  // relative number of materials
    std::vector<GroupSpec> groups;
};

struct Classification {
    const char* code;  // as typed: "4819.10.00"
    const char* description;
};

const std::vector<FamilySpec>& families();
const std::vector<Classification>& classifications();

// NCM digits of a classification code ("4819.10.00" gives "48191000").
std::string ncmDigits(std::string_view code);

}  // namespace nuvra::server::demo
