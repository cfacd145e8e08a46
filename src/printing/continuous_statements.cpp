// The continuous layouts' statements, made from the shared ones where the rows are the same.
#include "printing/continuous_statements.h"

#include <stdexcept>

namespace nuvra::printing {

namespace {

// The shared statements carry the reference layout's tags; a continuous form's statements
// carry its own, as the server's statement statistics name the program by them.
std::vector<std::string> retagged(std::vector<std::string> sql, const std::string& from,
                                  const char* to) {
    // The vector arrives by value, so the shared statement it was copied from keeps its own tag.
    // Only the first occurrence in the first matching line is replaced.
    for (std::string& line : sql) {
        if (const auto at = line.find(from); at != std::string::npos) {
            line.replace(at, from.size(), to);
            return sql;
        }
    }
    // A shared statement that no longer holds the expected tag stops here, rather than running
    // under a tag that is not this form's.
    throw std::logic_error("statement without the tag " + from);
}

}  // namespace

std::vector<std::string> continuousHeaderSql(HeaderEntity entity, const char* tag) {
    return retagged(headerSql(entity), "/*PRG#7873*/", tag);
}

std::vector<std::string> continuousItemSql() {
    std::vector<std::string> sql = itemSql(ItemColumns::Reference);
    // Starts at the second line because the comma goes on the line before the match.
    for (std::size_t i = 1; i < sql.size(); ++i) {
        // The match is exact, two spaces before FROM, so a FROM indented more deeply, as in a
        // subquery, is passed over.
        if (sql[i].starts_with("  FROM ")) {
            sql[i - 1] += ",";
            sql.insert(sql.begin() + static_cast<std::ptrdiff_t>(i),
                       "       COUNT(1) OVER() QTD_ITENS");
            return sql;
        }
    }
    throw std::logic_error("item statement without FROM");
}

std::vector<std::string> continuousMarkPrintedBlock(const char* tag) {
    return retagged(kMarkPrintedBlock, "/*PRG#7873*/", tag);
}

// Both streams give the same column names, so one set of item fields can read either. An item
// whose material type is not P, M or S appears in neither.
std::vector<std::string> vantrelItemSql(VantrelStream stream) {
    const bool goods = stream == VantrelStream::Goods;
    std::vector<std::string> sql = {
        std::string("SELECT ") + kVantrelTag + " I.QUANTIDADE_UND,",
        "       I.UNIDADE_ENTRADA,",
        "       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,",
        "       I.VALOR_TOTAL,",
        "       I.CODIGO_SITUACAO_TRIBUTARIA,",
        "       M.CODIGO_MATERIAL,",
        goods ? "       NVL(I.DETALHES, M.NOME) DESCRICAO," : "       M.NOME DESCRICAO,",
    };
    // These columns stand between DESCRICAO and DESCONTO, so the last of them must end with a
    // comma.
    sql.insert(sql.end(), kSalesProductClassificationColumns.begin(),
               kSalesProductClassificationColumns.end());
    sql.insert(sql.end(),
               {
                   "       0 DESCONTO,",
                   "       I.ICMS ALIQUOTA_ICMS,",
                   "       M.TIPO_MATERIAL",
                   "  FROM NUVRA_MAT.ITEM_ENTRADA I,",
                   "       NUVRA_MAT.MATERIAL M",
                   " WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
                   goods ? "   AND M.TIPO_MATERIAL IN ('P','M')" : "   AND M.TIPO_MATERIAL = 'S'",
                   "   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
                   " ORDER BY M.NOME, I.SEQUENCIAL_MATERIAL",
               });
    return sql;
}

// Uses the same join and type filter as the services stream, so the sum covers the items that
// stream lists; change both together. Without service items it still gives one row, holding null.
const std::vector<std::string> kVantrelServicesTotalSql = {
    "SELECT /*PRG #8153*/ SUM(I.VALOR_TOTAL) TOTAL_SERVICO",
    "  FROM NUVRA_MAT.ITEM_ENTRADA I,",
    "       NUVRA_MAT.MATERIAL M",
    " WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
    "   AND M.TIPO_MATERIAL = 'S'",
    "   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
};

const std::vector<std::string> kVantrelIssSql = {
    "SELECT /*PRG #8153*/ SUM(NVL(T.IMPOSTO_CREDITADO,0)) VALOR_ISS ",
    "  FROM NUVRA_MAT.TRIBUTACAO_ENTRADA T",
    " WHERE T.CODIGO_TIPO_IMPOSTO = 11",
    "   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
};

}  // namespace nuvra::printing
