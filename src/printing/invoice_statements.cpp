// The shared statements of the invoice layouts.
#include "printing/invoice_statements.h"

namespace nuvra::printing {

// Builds the text of the Oracle statements as vectors of lines; nothing here runs or binds them.
// Fixed statements are constants, while the header and item statements come from functions that
// turn an enum into flags and append select list, tables and conditions in that order. Because the
// pieces meet at fixed seams, each has to end with or without a comma according to what follows
// it. A variant may take a column from another source under the same alias, or the same source
// under another alias. Neighbouring literals with no comma between them form one line, so the
// blank ending the first is needed.
const std::vector<std::string> kCompanySql = {
    " SELECT codigo_empresa",
    "   FROM nuvra_mat.nota_entrada",
    "  WHERE sequencial_nota_entrada = :nota_entrada",
};

// Finds the invoice only when its company, its category, and its supplier or client with the
// matching entity exist, because those are inner joins. The entity arrives under the alias E in
// both variants, which lets them share the long select list; only CL or F, the joins through them
// and HORA_ENTRADA differ.
std::vector<std::string> headerSql(HeaderEntity entity) {
    const bool client = entity == HeaderEntity::ClientWithEntryTime;
    std::vector<std::string> sql;
    // TRANSLATE drops the characters that have no counterpart in its last argument, so
    // '12.345.678/0001-90' becomes '12345678000190'. TO_CHAR with eight zeros pads the code and
    // leaves a blank for the sign: 123 gives ' 00000123'. The NVLs on PR and C prefer the
    // invoice's rural property and the city reached through its postal code, then fall back to the
    // entity. DECODE gives TIPO_FRETE 1 for a carrier named 'PROPRIO' and 2 otherwise, an absent
    // carrier included.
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
    // VALOR_IPI closes the select list for a supplier, so a comma there would break the statement
    // at FROM; for a client HORA_ENTRADA still follows and the comma is required.
    sql.push_back(
        client ? "       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI,"
               : "       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI");
    if (client) {
        sql.push_back("       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA");
    }
    sql.insert(sql.end(), {
                              "  FROM NUVRA_MAT.NOTA_ENTRADA,",
                              "       NUVRA_FIS.EMPRESA,",
                              "       NUVRA_MAT.CATEGORIA_NOTA_ENTRADA,",
                          });
    // Only the party the header describes enters the FROM list. With both tables inner-joined, an
    // invoice would need a client and a supplier at once to be found.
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
    // The alias must match the table pushed above: CL for a client, F for a supplier. An invoice
    // whose code is null or matches no row gives no header at all.
    sql.push_back(client ? "   AND CL.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE"
                         : "   AND F.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR");
    // Ties E to the chosen party; without this condition the invoice would be paired with every
    // entity.
    sql.push_back(client ? "   AND CL.ID_ENTIDADE = E.ID_ENTIDADE"
                         : "   AND F.ID_ENTIDADE = E.ID_ENTIDADE");
    // The (+) joins keep the header of an invoice without rural property, carrier or operation
    // nature. The city hangs on a chain: with no property PR.CEP is null, so neither CEP nor C
    // matches and the NVLs in the select list take the entity's own city and state. An inner join
    // at one link of that chain would lose such invoices.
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

// The subqueries refer to the outer alias M, so the lines fit only a statement that has the
// material under that name; their own C is local to them. MIN picks the product before its
// classification is looked at: with products 40 and 55 the columns come from 40, and stay null if
// 40 has no classification even when 55 has one. A material without products also gives nulls, and
// its item is still listed. The vector is filled during static initialisation, so itemSql must not
// be called for ThroughSalesProduct from another file's static initialiser.
const std::vector<std::string> kSalesProductClassificationColumns = {
    "       (SELECT C.CODIGO_NCM",
    "          FROM NUVRA_VEN.PRODUTO P, NUVRA_FIS.CLASSIFICACAO_FISCAL C",
    "         WHERE C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL",
    "           AND P.SEQUENCIAL_PRODUTO = (SELECT MIN(P2.SEQUENCIAL_PRODUTO)",
    "                                         FROM NUVRA_VEN.PRODUTO P2",
    "                                        WHERE P2.CODIGO_MATERIAL = M.CODIGO_MATERIAL))",
    "       CODIGO_NCM,",
    "       (SELECT C.CODIGO_CLASSIFICACAO",
    "          FROM NUVRA_VEN.PRODUTO P, NUVRA_FIS.CLASSIFICACAO_FISCAL C",
    "         WHERE C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL",
    "           AND P.SEQUENCIAL_PRODUTO = (SELECT MIN(P2.SEQUENCIAL_PRODUTO)",
    "                                         FROM NUVRA_VEN.PRODUTO P2",
    "                                        WHERE P2.CODIGO_MATERIAL = M.CODIGO_MATERIAL))",
    "       CODIGO_CLASSIFICACAO,",
};

// The variants differ in two independent places: the source of VALOR_UNITARIO, and the way to the
// fiscal classification, which is either a join on C or the subqueries. Rows are sorted by the
// material's name even where DETALHES replaces it in DESCRICAO, so the printed texts may look out
// of order.
std::vector<std::string> itemSql(ItemColumns columns) {
    const bool product = columns == ItemColumns::ThroughSalesProduct;
    // Both unit values come out under the alias VALOR_UNITARIO, so the reader of the rows needs no
    // knowledge of the variant. DESCRICAO takes the text typed on the item and falls back to the
    // material's name when there is none.
    std::vector<std::string> sql = {
        "SELECT /*PRG#7783*/ I.QUANTIDADE_UND,",
        "       I.UNIDADE_ENTRADA,",
        columns == ItemColumns::InvoiceUnitValue ? "       I.VALOR_UNITARIO VALOR_UNITARIO,"
                                                 : "       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,",
        "       I.VALOR_TOTAL,",
        "       I.CODIGO_SITUACAO_TRIBUTARIA,",
        "       M.CODIGO_MATERIAL,",
        "       NVL(I.DETALHES, M.NOME) DESCRICAO,",
    };
    // These lines end in a comma, as do those of the other branch, since DESCONTO follows in
    // either case.
    if (product) {
        sql.insert(sql.end(), kSalesProductClassificationColumns.begin(),
                   kSalesProductClassificationColumns.end());
    } else {
        // These columns need the alias C, which the FROM list below adds under the same condition;
        // the two tests on product have to stay in step.
        sql.push_back(columns == ItemColumns::WithClassification
                          ? "       C.CODIGO_NCM, C.CODIGO_CLASSIFICACAO,"
                          : "       C.CODIGO_NCM,");
    }
    // ALIQUOTA_ICMS is the last column and takes no comma, while the item table takes one because
    // M follows in both variants.
    sql.insert(sql.end(), {
                              "       0 DESCONTO,",
                              "       I.ICMS ALIQUOTA_ICMS",
                              "  FROM NUVRA_MAT.ITEM_ENTRADA I,",
                          });
    // M closes the FROM list here, hence no comma after it: the classification was already fetched
    // inside the select list.
    if (product) {
        sql.insert(sql.end(), {
                                  "       NUVRA_MAT.MATERIAL M",
                                  " WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
                              });
    } else {
        // The outer join on C keeps an item whose material has no classification; its
        // classification columns are then null instead of the line vanishing from the invoice.
        sql.insert(sql.end(), {
                                  "       NUVRA_MAT.MATERIAL M,",
                                  "       NUVRA_FIS.CLASSIFICACAO_FISCAL C",
                                  " WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
                                  "   AND C.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL",
                              });
    }
    // Starts with AND, so each branch above must already have opened the WHERE clause.
    sql.insert(sql.end(), {
                              "   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
                              " ORDER BY M.NOME, I.SEQUENCIAL_MATERIAL",
                          });
    return sql;
}

// The client and the invoice are not joined to each other: each is selected by its own bind, so
// the client columns describe :CODIGO_CLIENTE even when the invoice's CODIGO_CLIENTE holds another
// code. The two flags give ClientAddress false and false, IssuingClientAddress true and false,
// IssuingPropertyAddress true and true: issuing picks column names and the form of the CGC,
// property picks the address and the carrier rule.
std::vector<std::string> clientHeaderSql(ClientHeader kind) {
    const bool issuing = kind != ClientHeader::ClientAddress;
    const bool property = kind == ClientHeader::IssuingPropertyAddress;
    std::vector<std::string> sql = {
        "SELECT /*PRG#7873*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,",
        "       NOTA_ENTRADA.NOTA_ENTRADA,",
        "       NOTA_ENTRADA.CODIGO_EMPRESA,",
        "       NOTA_ENTRADA.CODIGO_CLIENTE,",
        "       NOTA_ENTRADA.ESPECIE,",
        "       NOTA_ENTRADA.SERIE,",
        "       NOTA_ENTRADA.DATA_EMISSAO,",
        "       NOTA_ENTRADA.DATA_ENTRADA,",
        "       NOTA_ENTRADA.TOTAL_PRODUTOS,",
        "       NOTA_ENTRADA.VALOR_TOTAL,",
        "       NOTA_ENTRADA.FRETE,",
        "       NOTA_ENTRADA.OBSERVACOES_CORPO,",
        "       NOTA_ENTRADA.USO_INTERNO,",
        "       NOTA_ENTRADA.DESCONTOS DESCONTO,",
        "       NOTA_ENTRADA.DESPESAS_ACESSORIAS,",
        "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,",
        "       CLIENTE.NOME_FANTASIA NOME_FANTAZIA,",
        "       CLIENTE.FONE FONE_CLIENTE,",
        "       CLIENTE.FAX FAX_CLIENTE,",
        "       CLIENTE.TIPO_PESSOA,",
    };
    // The forms addressed to a client lay the number out themselves, so it goes to them as
    // digits only, whatever punctuation it was typed with; the issuing forms print it as stored.
    sql.push_back(issuing ? "       CLIENTE.CGC CGC_CLIENTE,"
                          : "       TRANSLATE(CLIENTE.CGC, '0123456789.-/', '0123456789') "
                            "CGC_CLIENTE,");
    // The address columns are the bound values themselves, so all seven parameters have to be
    // bound for this variant and they come back unchanged. The name, telephone and CGC_CLIENTE
    // still belong to the client; the property's own number travels apart, as CNPJ_PROPRIEDADE.
    if (property) {
        sql.insert(sql.end(), {
                                  "       :ENDERECO_CLIENTE ENDERECO_CLIENTE,",
                                  "       :BAIRRO_CLIENTE BAIRRO_CLIENTE,",
                                  "       :INSCRICAO_ESTADUAL_CLIENTE INSCRICAO_ESTADUAL_CLIENTE,",
                                  "       :CNPJ_PROPRIEDADE CNPJ_PROPRIEDADE,",
                                  "       :CIDADE_CLIENTE CIDADE_CLIENTE,",
                                  "       :CEP_CLIENTE CEP_CLIENTE,",
                                  "       :UF_CLIENTE UF_CLIENTE,",
                              });
    } else {
        // A client abroad (state 'EX') has no state, postal code or registration of ours.
        sql.insert(sql.end(),
                   {
                       "       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,",
                       "       CLIENTE.BAIRRO BAIRRO_CLIENTE,",
                       "       CLIENTE.CIDADE CIDADE_CLIENTE,",
                       "       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,",
                       "       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,",
                   });
        // The same value under two names: the issuing alias matches the one of the property
        // branch, so both issuing variants can be read alike.
        sql.push_back(issuing ? "       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) "
                                "INSCRICAO_ESTADUAL_CLIENTE,"
                              : "       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) "
                                "IE_CLIENTE,");
    }
    // The carrier's registration is selected twice, under IE_TRANSPORTADORA and
    // INSCRICAO_ESTADUAL_TRANSP, which serves layouts using either name. TIPO_FRETE is the
    // constant text '2' here, whereas headerSql works it out from the carrier. QUANTIDADE_VOLUMES
    // sums the item quantities and is null for an invoice without items.
    sql.insert(
        sql.end(),
        {
            "       TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,",
            "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,",
            "       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,",
            "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
            "       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO "
            "ENDERECO_TRANSPORTADORA,",
            "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,",
            "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,",
            "       TRANSPORTADORA.UF UF_TRANSPORTADORA,",
            "       '2' TIPO_FRETE,",
            "       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I",
            "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
            "QUANTIDADE_VOLUMES,",
            "       NOTA_ENTRADA.ESPECIE_VOLUMES,",
            "       NOTA_ENTRADA.PESO_BRUTO,",
            "       NOTA_ENTRADA.PESO_LIQUIDO,",
            "       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
            "CODIGO_NATUREZA_OPERACAO,",
            "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,",
            "       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,",
        });
    // Only the alias depends on the variant; the function called is the same. A layout's field
    // naming VALOR_ICMS finds no such column in an issuing header, and the reverse holds for
    // IMPOSTO_ICMS.
    sql.push_back(issuing ? "       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
                            "IMPOSTO_ICMS,"
                          : "       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
                            "VALOR_ICMS,");
    sql.push_back(issuing ? "       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
                            "VALOR_TOTAL_IPI,"
                          : "       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
                            "VALOR_IPI,");
    // ALIQUOTA_ICMS comes last in every variant, so the columns chosen above can all end in a
    // comma. The WHERE opened here is continued by the carrier condition and then by the invoice's
    // key.
    sql.insert(sql.end(),
               {
                   "       NUVRA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
                   "ALIQUOTA_ICMS",
                   "  FROM NUVRA_MAT.NOTA_ENTRADA,",
                   "       NUVRA_FIN.CLIENTE,",
                   "       NUVRA_VEN.TRANSPORTADORA,",
                   "       NUVRA_MAT.NATUREZA_OPERACAO",
                   " WHERE CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE",
               });
    // The carrier rule decides whether a header is found. For a property the outer join returns
    // the invoice with null carrier columns when it has none. Otherwise a carrier is compulsory:
    // an invoice with carrier 3 keeps 3 even if :TRANSPORTADORA is 7, one with a null carrier
    // takes 7, and with :TRANSPORTADORA null as well no row comes back. Only this second form has
    // the bind :TRANSPORTADORA.
    if (property) {
        sql.push_back(
            "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = "
            "NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA");
    } else {
        // An invoice without carrier takes the one the host's screen gives.
        sql.insert(
            sql.end(),
            {
                "   AND (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = "
                "NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA",
                "        OR (NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA IS NULL",
                "            AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA))",
            });
    }
    // The nature of operation is optional through its (+). The invoice's key is what limits the
    // result to one invoice, as the client condition says nothing about it.
    sql.insert(sql.end(),
               {
                   "   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = "
                   "NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)",
                   "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
               });
    return sql;
}

// DATA_VENCIMENTO names both the date column and its text alias. The ORDER BY qualifies it with
// the table and so sorts by date; the bare alias would sort the text and put '05/02/2024' before
// '10/01/2024'. The inner join on the species leaves out titles without one, and an invoice with
// no 'TIT' title gives no rows.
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
    " ORDER BY TITULO_PAGAR.DATA_VENCIMENTO, TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR",
};

// The COMMIT ends the whole transaction of the session, so work still pending on the same
// connection is committed with it and can no longer be rolled back. A key that matches no invoice
// updates nothing, raises no error and still commits. As a PL/SQL block it needs the semicolon
// after END.
const std::vector<std::string> kMarkPrintedBlock = {
    "BEGIN",
    " UPDATE /*PRG#7873*/ NUVRA_MAT.NOTA_ENTRADA ",
    "    SET USO_INTERNO = 'I' ",
    "  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA; ",
    " COMMIT; ",
    "END; ",
};

}  // namespace nuvra::printing
