// The shared statements of the invoice layouts.
#include "printing/invoice_statements.h"

namespace nuvra::printing {

// Holds the SQL text that the print procedure runs: fixed statements for company, titles and
// marking, and two functions that build the header and item statements in variants. The variants
// keep the same column aliases, so a layout's field names work with each of them. Apart from the
// company lookup, the statements take the invoice key as :SEQUENCIAL_NOTA_ENTRADA. The constants
// are vectors filled during static initialization, so initializers of globals in other source
// files must not rely on them being ready.
const std::vector<std::string> kCompanySql = {
    " SELECT codigo_empresa",
    "   FROM nuvra_mat.nota_entrada",
    "  WHERE sequencial_nota_entrada = :nota_entrada",
};

// Builds the statement in order from shared blocks and lines that depend on the entity. The client
// variant still names its columns with FORNECEDOR, filled from the client's entity, so layouts
// read the same fields in both cases.
std::vector<std::string> headerSql(HeaderEntity entity) {
    const bool client = entity == HeaderEntity::ClientWithEntryTime;
    std::vector<std::string> sql;
    // Oracle does much of the formatting here. TO_CHAR with '00000000' leaves a blank for the
    // sign, so code 1234 gives " 00001234 - " before the name. TRANSLATE drops the characters with
    // no counterpart, so "12.345/0001-90" becomes "12345000190". NVL prefers the rural property's
    // data and falls back to the entity's. The vehicle plate comes from the carrier, then the
    // invoice, then 'DVS'. TIPO_FRETE is 1 for a carrier named 'PROPRIO' and 2 otherwise, also
    // when there is no carrier.
    sql.insert(
        sql.end(),
        {
            "SELECT /*PRG#7873*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,",
            "       NOTA_ENTRADA.NOTA_ENTRADA,",
            "       NOTA_ENTRADA.CODIGO_FORNECEDOR,",
            "       NOTA_ENTRADA.CODIGO_EMPRESA,",
            "       NOTA_ENTRADA.ESPECIE,",
            "       NOTA_ENTRADA.SERIE,",
            "       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,",
            "       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,",
            "       NOTA_ENTRADA.TOTAL_PRODUTOS,",
            "       NOTA_ENTRADA.VALOR_TOTAL,",
            "       NOTA_ENTRADA.FRETE,",
            "       NOTA_ENTRADA.OBSERVACOES,",
            "       NOTA_ENTRADA.DESPESAS_ACESSORIAS,",
            "       NOTA_ENTRADA.USO_INTERNO,",
            "       NOTA_ENTRADA.DESCONTOS DESCONTO,",
            "       E.TIPO_ENTIDADE TIPO_PESSOA,",
            "       E.ID_ENTIDADE,",
            "       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') || ' - ' || E.NOME "
            "RAZAO_SOCIAL_FORNECEDOR,",
            "       TRANSLATE(E.CPF_CNPJ, '0123456789.-/', '0123456789') CGC_FORNECEDOR,",
            "       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,",
            "       NVL(PR.DESCRICAO, E.ENDERECO || ' ' || E.NUMERO) ENDERECO_FORNECEDOR,",
            "       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,",
            "       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,",
            "       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,",
            "       E.FONE FONE_FORNECEDOR,",
            "       NVL(C.UF, E.UF) UF_FORNECEDOR,",
            "       E.REGIME_ESPECIAL,",
            "       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,",
            "       SUBSTR(CATEGORIA_NOTA_ENTRADA.DESCRICAO, 1, 40) NOME_CATEGORIA,",
            "       CATEGORIA_NOTA_ENTRADA.FRETE EH_FRETE,",
            "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,",
            "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,",
            "       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,",
            "       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO "
            "ENDERECO_TRANSPORTADORA,",
            "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,",
            "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,",
            "       TRANSPORTADORA.UF UF_TRANSPORTADORA,",
            "       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I",
            "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
            "QUANTIDADE_VOLUMES,",
            "       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) "
            "PLACA_CAMINHAO,",
            "       NOTA_ENTRADA.ESPECIE_VOLUMES,",
            "       NOTA_ENTRADA.PESO_BRUTO,",
            "       NOTA_ENTRADA.PESO_LIQUIDO,",
            "       DECODE(TRANSPORTADORA.RAZAO_SOCIAL, 'PROPRIO', 1, 2) TIPO_FRETE,",
            "       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
            "CODIGO_NATUREZA_OPERACAO,",
            "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,",
            "       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,",
            "       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,",
        });
    // The comma depends on what follows: the client variant has one more column after this, while
    // in the other this is the last before FROM, where a comma would be a syntax error.
    sql.push_back(
        client ? "       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI,"
               : "       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI");
    if (client) {
        // The time is the database server's clock when the query runs, not a value stored with the
        // invoice.
        sql.push_back("       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA");
    }
    sql.insert(sql.end(), {
                              "  FROM NUVRA_MAT.NOTA_ENTRADA,",
                              "       NUVRA_FIS.EMPRESA,",
                              "       NUVRA_MAT.CATEGORIA_NOTA_ENTRADA,",
                          });
    // The alias chosen here, CL or F, is used by the two join conditions further down. The three
    // choices must change together, or Oracle rejects the statement for an unknown identifier.
    sql.push_back(client ? "       NUVRA_FIN.CLIENTE CL," : "       NUVRA_MAT.FORNECEDOR F,");
    sql.insert(sql.end(), {
                              "       NUVRA_VEN.ENTIDADE E,",
                              "       NUVRA_PEC.PROPRIEDADE_RURAL PR,",
                              "       NUVRA_FIN.CEP,",
                              "       NUVRA_FIN.CIDADE C,",
                              "       NUVRA_VEN.TRANSPORTADORA,",
                              "       NUVRA_MAT.NATUREZA_OPERACAO",
                              " WHERE EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA",
                              "   AND CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = "
                              "NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA",
                          });
    // These are inner joins, as are those to company and category: if one of the rows is missing,
    // the whole query is empty and the print stops with the incomplete-invoice error.
    sql.push_back(client ? "   AND CL.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE"
                         : "   AND F.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR");
    sql.push_back(client ? "   AND CL.ID_ENTIDADE = E.ID_ENTIDADE"
                         : "   AND F.ID_ENTIDADE = E.ID_ENTIDADE");
    // The (+) joins are optional, so an invoice without rural property, carrier or operation
    // nature still gives a row with nulls in those columns. The city is reached from the property
    // through its CEP; if a link in that chain is missing, C is null and the NVL calls above use
    // the entity's city and state.
    sql.insert(sql.end(),
               {
                   "   AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL",
                   "   AND CEP.CEP(+) = PR.CEP",
                   "   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE",
                   "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = "
                   "NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA",
                   "   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = "
                   "NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)",
                   "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
               });
    return sql;
}

// Starts from one complete statement and replaces single lines by index, so a line inserted or
// removed near the top also means changing the indexes below. An item needs its material to
// appear, while the fiscal classification is optional. DESCRICAO prefers the item's own details,
// but sorting is by the material's name, so the printed descriptions need not be in alphabetical
// order. DESCONTO is the constant 0.
std::vector<std::string> itemSql(ItemColumns columns) {
    std::vector<std::string> sql = {
        "SELECT /*PRG#7783*/ I.QUANTIDADE_UND,",
        "       I.UNIDADE_ENTRADA,",
        "       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,",
        "       I.VALOR_TOTAL,",
        "       I.CODIGO_SITUACAO_TRIBUTARIA,",
        "       M.CODIGO_MATERIAL,",
        "       NVL(I.DETALHES, M.NOME) DESCRICAO,",
        "       C.CODIGO_NCM,",
        "       0 DESCONTO,",
        "       I.ICMS ALIQUOTA_ICMS",
        "  FROM NUVRA_MAT.ITEM_ENTRADA I,",
        "       NUVRA_MAT.MATERIAL M,",
        "       NUVRA_FIS.CLASSIFICACAO_FISCAL C",
        " WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
        "   AND C.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL",
        "   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
        " ORDER BY M.NOME",
    };
    if (columns == ItemColumns::InvoiceUnitValue) {
        // Index 2 is the unit value line. The alias stays VALOR_UNITARIO, so the layout's item
        // fields need no change.
        sql.at(2) = "       I.VALOR_UNITARIO VALOR_UNITARIO,";
    }
    if (columns == ItemColumns::WithClassification) {
        // Index 7 is the NCM line. The extra column goes into the same string, so the positions of
        // the other lines do not move.
        sql.at(7) = "       C.CODIGO_NCM, C.CODIGO_CLASSIFICACAO,";
    }
    return sql;
}

// Returns one row for each payable title of the invoice whose kind has the code 'TIT'; titles of
// other kinds are left out. The due date comes back as text in day, month, year order, so the
// session's date format does not affect what is printed.
const std::vector<std::string> kTitlesSql = {
    "SELECT TITULO_PAGAR.NUMERO_TITULO,",
    "       TO_CHAR(TITULO_PAGAR.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO,",
    "       TITULO_PAGAR.VALOR",
    "  FROM NUVRA_FIN.TITULO_PAGAR,",
    "       NUVRA_MAT.NOTA_ENTRADA,",
    "       NUVRA_FIN.ESPECIE_TITULO",
    " WHERE TITULO_PAGAR.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA",
    "   AND TITULO_PAGAR.SEQUENCIAL_ESPECIE_TITULO = ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO",
    "   AND ESPECIE_TITULO.CODIGO_ESPECIE = 'TIT'",
    "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
};

// Runs as a single PL/SQL block. COMMIT ends the whole session transaction, so other uncommitted
// work on the same connection is committed with it. Marking again writes the same 'I', and a key
// that matches no invoice updates nothing and raises no error. The header query reads USO_INTERNO
// before this runs, so a form that prints the column shows its value from before the print.
const std::vector<std::string> kMarkPrintedBlock = {
    "BEGIN",
    " UPDATE /*PRG#7873*/ NUVRA_MAT.NOTA_ENTRADA ",
    "    SET USO_INTERNO = 'I' ",
    "  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA; ",
    " COMMIT; ",
    "END; ",
};

}  // namespace nuvra::printing
