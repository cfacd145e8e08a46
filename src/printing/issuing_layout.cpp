// The check of an issuing layout's tables and the statements the issuing layouts share.
#include "printing/issuing_layout.h"

#include "print/print_job.h"

namespace nuvra::printing {

// Checks an issuing layout's tables and supplies the statements for numbering and listing its
// invoices. The check collects every problem as text instead of stopping at the first, and an
// empty result means that no rule was broken. Numbering depends on order within one transaction:
// take the table lock, read the next number, then store it with the numbering block. None of these
// statements commits, so the lock lasts until the caller commits or rolls back.
std::vector<std::string> issuingLayoutProblems(const IssuingLayout& layout) {
    std::vector<std::string> problems;
    const auto add = [&](const std::string& what) {
        problems.push_back(std::string(layout.name) + ": " + what);
    };
    // Columns and lines count from 1. Only the starting column is compared with the grid, not the
    // column plus the width. Item fields skip the line test because their lines follow from the
    // page's start line, which the capacity test below covers.
    const auto fields = [&](const char* where, std::span<const FieldPosition> list,
                            bool itemLines) {
        for (const FieldPosition& field : list) {
            const std::string name = std::string(where) + " field " + field.source;
            if (field.column < 1 || field.column > layout.grid.columns) {
                add(name + " at column " + std::to_string(field.column) + ", outside the grid of " +
                    std::to_string(layout.grid.columns) + " columns");
            }
            if (!itemLines && (field.line < 1 || field.line > layout.grid.lines)) {
                add(name + " at line " + std::to_string(field.line) + ", outside the page");
            }
            // The mask is read only for these two formats, and for them it must point to a string:
            // an empty one means there is no mask.
            if ((field.format == FieldFormat::Number || field.format == FieldFormat::Computed) &&
                *field.mask == '\0') {
                add(name + " is a number without a mask");
            }
            if (field.alignment != Alignment::None && field.width <= 0) {
                add(name + " is aligned to no width");
            }
            if (field.row != nullptr) {
                add(name + " reads a parameter row, which issuing layouts do not have");
            }
        }
    };
    fields("header", layout.header, false);
    fields("item", layout.items, true);
    fields("every-page", layout.everyPage, false);
    fields("last-page", layout.lastPage, false);
    fields("starred", layout.starred, false);
    if (layout.headerSql.empty() || layout.itemSql.empty() || layout.lockBlock.empty() ||
        layout.nextNumberSql.empty() || layout.numberingBlock.empty()) {
        add("a statement is missing");
    }
    if (layout.items.empty()) {
        add("the item line places nothing");
    }
    const IssuingPages& pages = layout.pages;
    // The sizes must be positive before the sums below mean anything, yet those sums run
    // regardless, so one bad capacity can be reported along with other problems.
    if (pages.pageCount == nullptr || pages.firstPageItems <= 0 || pages.carriedPageItems <= 0) {
        add("pages without a count or a capacity");
    }
    // A full page's items and its closing carry line stay above the totals block.
    if (pages.firstPageStartLine + pages.firstPageItems + 1 > pages.lastBodyLine ||
        pages.laterPageStartLine + 1 + pages.carriedPageItems + 1 > pages.lastBodyLine) {
        // A later page needs one line more, for the carry that opens it. With first page start 20
        // and 30 items the sum is 51; with later start 10 and 40 items it is 52. A lastBodyLine of
        // 51 accepts the first, since equality is allowed, and reports the second.
        add("a full page runs into the totals block");
    }
    if (pages.openingCarryColumn < 1 || pages.openingCarryColumn > layout.grid.columns ||
        pages.closingCarryColumn < 1 || pages.closingCarryColumn > layout.grid.columns) {
        add("a carry line outside the grid");
    }
    // The column counts only when an observation is printed; with kind None it may hold anything.
    if (layout.observation.kind != ObservationKind::None &&
        (layout.observation.column < 1 || layout.observation.column > layout.grid.columns)) {
        add("the observation outside the grid");
    }
    return problems;
}

// An exclusive lock lets other sessions read but makes their own lock request wait. If the last
// number is 41, the first session gets 42 and the second, waiting until the first commits, gets
// 43; without the lock both could read 42. The lock covers the table, so companies wait for one
// another too.
const std::vector<std::string> kNumberingLockBlock = {
    "Begin ",
    "lock table nuvra_mat.nota_saida_sequencia in exclusive mode; ",
    "End; ",
};

// MAX without GROUP BY returns a row even when the company has none, and proxima_nota is then null
// rather than 1.
const std::vector<std::string> kNextNumberSql = {
    "SELECT MAX(sequencia_nota) + 1 proxima_nota",
    "  FROM nuvra_mat.nota_saida_sequencia",
    " WHERE codigo_empresa = :empresa",
};

// The same :nota goes to the company's sequence and to the invoice, which keeps them equal, and
// the stock movements of the invoice's items receive :documento. With property a further
// assignment follows, hence the comma after :nota; its NVL keeps the stored property when the bind
// is null. Having no COMMIT, the block can be undone as a whole.
std::vector<std::string> numberingBlock(bool property) {
    return {
        "BEGIN",
        "  UPDATE NUVRA_MAT.NOTA_SAIDA_SEQUENCIA",
        "     SET SEQUENCIA_NOTA = :nota",
        "   WHERE CODIGO_EMPRESA = :empresa;",
        "  UPDATE NUVRA_MAT.NOTA_ENTRADA",
        "     SET USO_INTERNO = 'I',",
        property ? "         NOTA_ENTRADA = :nota," : "         NOTA_ENTRADA = :nota",
        property ? "         ID_PROPRIEDADE_RURAL = NVL(:id_propriedade_rural, "
                   "ID_PROPRIEDADE_RURAL)"
                 : "",
        "   WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada;",
        "  UPDATE NUVRA_MAT.CONTA_CORRENTE_ESTOQUE",
        "     SET DOCUMENTO = :documento",
        "   WHERE SEQUENCIAL_MATERIAL IN (SELECT SEQUENCIAL_MATERIAL",
        "                                   FROM NUVRA_MAT.ITEM_ENTRADA",
        "                                  WHERE SEQUENCIAL_NOTA_ENTRADA = "
        ":sequencial_nota_entrada);",
        "END;",
    };
}

// The outer joins keep an item whose material has no classification, and keep all items when :UF
// is null or matches no state. :UF has to be bound whatever the value of ipi.
std::vector<std::string> issuingItemSql(bool ipi) {
    std::vector<std::string> sql = {
        "SELECT /*PRG#7783*/ I.QUANTIDADE_UND,",
        "       I.UNIDADE_ENTRADA,",
        "       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,",
        "       I.VALOR_TOTAL,",
        "       M.CODIGO_MATERIAL,",
        "       M.NOME,",
        "       C.CODIGO_NCM,",
        "       I.CODIGO_SITUACAO_TRIBUTARIA,",
        "       0 DESCONTO,",
    };
    // Placed before ALIQUOTA_ICMS, which stays the last column, so both added lines end in a
    // comma.
    if (ipi) {
        sql.insert(sql.end(), {"       I.IPI ALIQUOTA_IPI,", "       I.VALOR_IPI,"});
    }
    sql.insert(sql.end(), {
                              "       I.ICMS ALIQUOTA_ICMS",
                              "  FROM NUVRA_MAT.ITEM_ENTRADA I,",
                              "       NUVRA_MAT.MATERIAL M,",
                              "       NUVRA_MAT.ESTADO ES,",
                              "       NUVRA_FIS.CLASSIFICACAO_FISCAL C",
                              " WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
                              "   AND ES.UF(+) = :UF",
                              "   AND C.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL",
                              "   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
                              " ORDER BY M.NOME, I.SEQUENCIAL_MATERIAL",
                          });
    return sql;
}

}  // namespace nuvra::printing
