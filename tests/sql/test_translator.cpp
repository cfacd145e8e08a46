// Front-end tests that need no engine: what is refused and with which
// message, and the shape of translations the engine cannot tell apart by
// their rows (parameter numbering, cache, column naming, date hints).
#include <gtest/gtest.h>

#include <set>

#include "sql/sql_error.h"
#include "sql/translator.h"

namespace nuvra::sql {
namespace {

class FixedCatalog : public Catalog {
public:
    bool isRoutine(const std::string& name) const override { return m_names.count(name) > 0; }
    bool routineReturnsDate(const std::string& name) const override {
        return name == "NUVRA_MAT.DATA_ULTIMA_ENTRADA";
    }
    std::set<std::string> m_names{"NUVRA.PKG_NUVRA.GET_EMPRESA", "NUVRA.PKG_NUVRA.SET_EMPRESA",
                                  "NUVRA.PERMISSAO_EMPRESA", "NUVRA_MAT.DATA_ULTIMA_ENTRADA"};
};

struct ErrorCase {
    const char* statement;
    const char* message;
};

class RefusedStatement : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RefusedStatement, NamesTheConstructAndItsPlace) {
    FixedCatalog catalog;
    try {
        translateStatement(GetParam().statement, &catalog);
        FAIL() << "accepted: " << GetParam().statement;
    } catch (const SqlError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedStatement,
    ::testing::Values(
        ErrorCase{"SELECT 1 FROM DUAL; DELETE NUVRA_MAT.MATERIAL",
                  "a second statement or unexpected text after the end of the statement (line 1, "
                  "column 21)"},
        ErrorCase{"SELECT LEVEL FROM DUAL CONNECT BY LEVEL < 3",
                  "unsupported construct LEVEL (line 1, column 8)"},
        ErrorCase{"SELECT A FROM T CONNECT BY PRIOR A = B",
                  "unsupported construct CONNECT BY (line 1, column 17)"},
        ErrorCase{"SELECT A FROM T\nWHERE B = 1 OR T.C(+) = 2",
                  "outer join (+) not allowed in OR or IN (line 2, column 16)"},
        ErrorCase{"SELECT A FROM T, U WHERE X(+) = U.X",
                  "unsupported construct (+) on a column without its table (line 1, column 26)"},
        ErrorCase{"SELECT A FROM T WHERE ROWNUM > 5",
                  "unsupported construct ROWNUM > (line 1, column 23)"},
        ErrorCase{"SELECT * FROM T WHERE ROWNUM <= 5 ORDER BY A",
                  "unsupported construct ROWNUM with ORDER BY and * in the same query block "
                  "(line 1, column 8)"},
        ErrorCase{"SELECT FOO(A) FROM T", "unsupported function FOO (line 1, column 8)"},
        ErrorCase{"SELECT NUVRA.NOPE(1) FROM DUAL",
                  "unknown server routine NUVRA.NOPE (line 1, column 8)"},
        ErrorCase{"BEGIN NUVRA.PKG_NUVRA.NOPE(1); END;",
                  "unknown server routine NUVRA.PKG_NUVRA.NOPE (line 1, column 7)"},
        ErrorCase{"SELECT SUBSTR(A) FROM T",
                  "wrong number of arguments to SUBSTR (line 1, column 8)"},
        ErrorCase{"SELECT 'abc FROM DUAL", "unterminated text literal (line 1, column 8)"},
        ErrorCase{"SELECT A FROM", "expected a name, found end of statement (line 1, column 14)"},
        ErrorCase{"DECLARE X NUMBER; BEGIN NULL; END;",
                  "unsupported construct DECLARE (block variables) (line 1, column 1)"},
        ErrorCase{"", "empty statement, found end of statement (line 1, column 1)"}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

TEST(Translator, HostileNestingIsRefusedNotOverflowed) {
    const std::string deep =
        "SELECT " + std::string(5000, '(') + "1" + std::string(5000, ')') + " FROM DUAL";
    std::string minus = "SELECT ";
    for (int i = 0; i < 5000; ++i) {
        minus += "- ";
    }
    minus += "1 FROM DUAL";
    for (const std::string& text : {deep, minus}) {
        try {
            translateStatement(text, nullptr);
            FAIL() << "accepted";
        } catch (const SqlError& e) {
            EXPECT_NE(std::string(e.what()).find("statement nested too deeply"), std::string::npos);
        }
    }
}

// A chain of operators is one tree level per operator: a long one must be
// refused with its own message (or, for AND and OR, translated), never
// overflow a recursive walk. Each text is built from its terms.
struct ChainCase {
    const char* name;
    const char* head;
    const char* term;
    const char* separator;
    const char* tail;
    int terms;
    bool accepted;
};

class OperatorChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(OperatorChain, IsTranslatedOrRefusedWithItsDepth) {
    const ChainCase& c = GetParam();
    std::string text = c.head;
    for (int i = 0; i < c.terms; ++i) {
        text += (i ? std::string(c.separator) : std::string()) + c.term;
    }
    text += c.tail;
    try {
        const Translation t = translateStatement(text, nullptr);
        EXPECT_TRUE(c.accepted) << "accepted";
        EXPECT_FALSE(t.sql.empty());
    } catch (const SqlError& e) {
        EXPECT_FALSE(c.accepted) << e.what();
        EXPECT_NE(std::string(e.what()).find("expression nested too deeply (more than 500 levels"),
                  std::string::npos)
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, OperatorChain,
    ::testing::Values(
        ChainCase{"sum40000", "SELECT ", "1", "+", " FROM DUAL", 40000, false},
        ChainCase{"sum400", "SELECT ", "1", "+", " FROM DUAL", 400, true},
        ChainCase{"concat20000", "SELECT ", "'a'", "||", " FROM DUAL", 20000, false},
        ChainCase{"product20000", "SELECT ", "2", "*", " FROM DUAL", 20000, false},
        ChainCase{"or30000", "SELECT 1 FROM T WHERE ", "A = 1", " OR ", "", 30000, true},
        ChainCase{"and30000", "SELECT 1 FROM T WHERE ", "A = 1", " AND ", "", 30000, true},
        ChainCase{"outerJoinAnd30000", "SELECT 1 FROM T, U WHERE T.K = U.K(+) AND ", "T.A = 1",
                  " AND ", "", 30000, true},
        ChainCase{"sumInUpdate40000", "UPDATE T SET A = ", "1", "+", "", 40000, false},
        ChainCase{"sumInBlock40000", "BEGIN UPDATE T SET A = ", "1", "+", "; END;", 40000, false},
        ChainCase{"caseChain", "SELECT ", "CASE WHEN A = 1 THEN 1 ELSE 0 END", " - ", " FROM T",
                  3000, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The bound holds for the whole path through subqueries: two chains that
// pass alone are refused when one sits inside the other.
TEST(Translator, DepthCountsThroughSubqueries) {
    auto chain = [](const std::string& term, int n) {
        std::string out = term;
        for (int i = 1; i < n; ++i) {
            out += " + " + term;
        }
        return out;
    };
    const std::string inner = "(SELECT " + chain("1", 300) + " FROM DUAL)";
    EXPECT_NO_THROW(translateStatement("SELECT " + inner + " FROM DUAL", nullptr));
    EXPECT_NO_THROW(translateStatement("SELECT " + chain("1", 300) + " FROM DUAL", nullptr));
    EXPECT_THROW(translateStatement("SELECT " + chain(inner, 300) + " FROM DUAL", nullptr),
                 SqlError);
}

TEST(Translator, SameParameterNameBindsOnePosition) {
    const Translation t = translateStatement(
        "UPDATE NUVRA_MAT.MATERIAL SET NOME = :nome WHERE CODIGO_MATERIAL = :OLD_CODIGO "
        "AND NVL(NOME, 'x') <> :Nome",
        nullptr);
    EXPECT_EQ(t.parameters, (std::vector<std::string>{"NOME", "OLD_CODIGO"}));
    EXPECT_NE(t.sql.find("?1"), std::string::npos);
    EXPECT_EQ(t.sql.find("?3"), std::string::npos);
}

TEST(Translator, BlockStepsAreFlattenedWithTheirOwnParameters) {
    FixedCatalog catalog;
    const Translation t = translateStatement(
        "begin begin NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); end; "
        "UPDATE /*PRG#7873*/ NUVRA_MAT.NOTA_ENTRADA SET USO_INTERNO = 'I' WHERE X = :key; "
        "lock table nuvra_mat.nota_saida_sequencia in exclusive mode; COMMIT; null; END;",
        &catalog);
    ASSERT_EQ(t.kind, StatementKind::Block);
    ASSERT_EQ(t.steps.size(), 4u);
    EXPECT_EQ(t.steps[0].kind, StatementKind::Call);
    EXPECT_EQ(t.steps[0].parameters, std::vector<std::string>{"EMPRESA"});
    EXPECT_EQ(t.steps[1].parameters, std::vector<std::string>{"KEY"});
    EXPECT_EQ(t.steps[2].table, "NUVRA_MAT.NOTA_SAIDA_SEQUENCIA");
    EXPECT_EQ(t.steps[3].kind, StatementKind::Commit);
    EXPECT_EQ(t.allParameters(), (std::vector<std::string>{"EMPRESA", "KEY"}));
}

TEST(Translator, ColumnsAreNamedAsTheServerNamesThem) {
    FixedCatalog catalog;
    const Translation t = translateStatement(
        "select m.codigo_material, nome \"Nome\", nvl(m.peso, 0), "
        "NUVRA.PKG_NUVRA.Get_Empresa EMPRESA, sysdate + 1 amanha, trunc(m.data) dia, "
        "trunc(m.data, 'MM') mes, to_date('01/02/2026', 'dd/mm/yyyy') d, "
        "nuvra_mat.data_ultima_entrada(m.codigo_material) ult from nuvra_mat.material m",
        &catalog);
    ASSERT_EQ(t.columns.size(), 9u);
    const char* names[] = {
        "CODIGO_MATERIAL", "Nome", "NVL(M.PESO,0)", "EMPRESA", "AMANHA", "DIA", "MES", "D", "ULT"};
    const bool dates[] = {false, false, false, false, true, false, true, true, true};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(t.columns[i].name, names[i]);
        EXPECT_EQ(t.columns[i].isDate, dates[i]) << names[i];
    }
}

TEST(Translator, CacheReturnsTheSameTranslationForTheSameText) {
    Translator translator;
    auto a = translator.translate("SELECT 1 X FROM DUAL");
    auto b = translator.translate("SELECT 1 X FROM DUAL");
    auto c = translator.translate("select 1 x from dual");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(translator.cachedCount(), 2u);
}

TEST(Translator, RolePasswordIsNotShownInTheDescription) {
    const Translation t = translateStatement("SET ROLE NUVRA_USER IDENTIFIED BY segredo", nullptr);
    EXPECT_EQ(t.kind, StatementKind::SetRole);
    EXPECT_EQ(t.password.value_or(""), "SEGREDO");
    EXPECT_EQ(t.describe().find("SEGREDO"), std::string::npos);
}

}  // namespace
}  // namespace nuvra::sql

namespace nuvra::sql {
namespace {

// Indexed: NOME of T and of the view V.
class TextIndexCatalog : public Catalog {
public:
    bool isRoutine(const std::string&) const override { return false; }
    bool hasTextIndex(const std::string& table, const std::string& column) const override {
        return (table == "T" || table == "S.V") && column == "NOME";
    }
};

TEST(TextSearches, OnlyConditionsEveryRowMeetsOnAnIndexedColumnOfTheBlockAreMarked) {
    struct Case {
        const char* statement;
        std::size_t searches;
        bool keyedSource;  // the FROM item is marked for another view of its rows
    };
    const Case cases[] = {
        {"SELECT X.* FROM T X WHERE X.NOME LIKE :P", 1, true},
        {"SELECT * FROM T X WHERE X.NOME LIKE :P", 1, false},
        {"SELECT M.A FROM S.V M, U WHERE U.B = M.A AND (M.NOME LIKE :P AND U.C = 1)", 1, true},
        {"SELECT Y.* FROM (SELECT X.* FROM T X WHERE X.NOME LIKE :P) Y WHERE ROWNUM <= 10", 1,
         true},
        {"SELECT X.* FROM T X WHERE X.NOME LIKE :P OR X.A = 1", 0, false},
        {"SELECT X.* FROM T X WHERE NOT X.NOME LIKE :P", 0, false},
        {"SELECT X.* FROM T X WHERE X.NOME NOT LIKE :P", 0, false},
        {"SELECT X.* FROM T X WHERE X.NOME LIKE :P ESCAPE '!'", 0, false},
        {"SELECT X.* FROM T X WHERE X.NOME LIKE 'A%'", 0, false},
        {"SELECT X.* FROM T X WHERE X.OUTRO LIKE :P", 0, false},
        {"SELECT X.* FROM U X WHERE X.NOME LIKE :P", 0, false},
        {"SELECT X.* FROM T X WHERE NOME LIKE :P", 0, false},
        {"SELECT X.* FROM T X WHERE EXISTS (SELECT 1 FROM U WHERE X.NOME LIKE :P)", 0, false},
    };
    TextIndexCatalog catalog;
    for (const Case& c : cases) {
        const Translation t = translateStatement(c.statement, &catalog);
        ASSERT_EQ(t.textSearches.size(), c.searches) << c.statement;
        for (const TextSearch& s : t.textSearches) {
            EXPECT_NE(t.sql.find(s.marker), std::string::npos) << c.statement;
            EXPECT_EQ(s.column, "NOME");
            EXPECT_EQ(t.parameters.at(static_cast<std::size_t>(s.parameter - 1)), "P");
            EXPECT_EQ(!s.sourceMarker.empty(), c.keyedSource) << c.statement;
            if (c.keyedSource) {
                EXPECT_NE(t.sql.find(s.sourceMarker + " AS " + s.alias), std::string::npos)
                    << t.sql;
            }
        }
    }
    // Without an index catalogue nothing is marked and the text is as before.
    const Translation plain =
        translateStatement("SELECT X.* FROM T X WHERE X.NOME LIKE :P", nullptr);
    EXPECT_TRUE(plain.textSearches.empty());
    EXPECT_EQ(plain.sql.find("/*"), std::string::npos);
}

class NumberCatalog : public Catalog {
public:
    bool isRoutine(const std::string& name) const override { return name == "P.PKG.GET_X"; }
    bool isNumberColumn(const std::string& table, const std::string& column) const override {
        return table == "T" && column == "N";
    }
};

// The server writes "x = DECODE(p, k, x, p)" as a test it can plan once for
// any value, only where the condition's truth just keeps or drops rows (the
// terms of a WHERE's, ON's or HAVING's top-level AND chain) and only when
// the operands are what it needs: the same column and value twice, plain
// operands that compare without conversion. The embedded engine keeps
// DECODE. Whether the rows stay DECODE's is in cases/optional_filters.test.
TEST(OptionalFilters, AreRewrittenOnlyWhereOnlyTrueCountsForTheServer) {
    struct Case {
        const char* statement;
        bool rewritten;
    };
    const Case cases[] = {
        {"SELECT A FROM T WHERE B = DECODE(:P, 'T', B, :P)", true},
        {"SELECT A FROM T X WHERE X.A = 1 AND (DECODE(:P, NULL, X.B, :P) = X.B AND X.C = 2)", true},
        {"SELECT A FROM T WHERE N = DECODE(:P, -1, N, :P)", true},
        {"SELECT X.A FROM T X JOIN U Y ON Y.A = X.A AND Y.B = DECODE(:P, :K, Y.B, :P)", true},
        {"SELECT X.A FROM T X, U Y WHERE Y.A(+) = X.A AND Y.B(+) = 1 AND "
         "X.B = DECODE(X.C, 'T', X.B, X.C)",
         true},
        {"SELECT B, COUNT(*) FROM T GROUP BY B HAVING B = DECODE(:P, 'T', B, :P)", true},
        {"SELECT A FROM T WHERE NOT (B = DECODE(:P, 'T', B, :P))", false},
        {"SELECT A FROM T WHERE A = 1 OR B = DECODE(:P, 'T', B, :P)", false},
        {"SELECT CASE WHEN B = DECODE(:P, 'T', B, :P) THEN 1 END FROM T", false},
        {"SELECT A FROM T WHERE B = DECODE(:P, 'T', C, :P)", false},
        {"SELECT A FROM T WHERE B = DECODE(:P, 'T', B, :Q)", false},
        {"SELECT A FROM T WHERE B <> DECODE(:P, 'T', B, :P)", false},
        {"SELECT A FROM T WHERE UPPER(B) = DECODE(:P, 'T', UPPER(B), :P)", false},
        {"SELECT A FROM T WHERE B = DECODE(:P, 'T', B, :P, 'X')", false},
        {"SELECT A FROM T WHERE N = DECODE('T', 'T', N, 'T')", false},
        {"SELECT A FROM T WHERE B = DECODE(P.PKG.GET_X, 'T', B, P.PKG.GET_X)", false},
    };
    NumberCatalog catalog;
    for (const Case& c : cases) {
        const std::string server = translateStatement(c.statement, &catalog, Dialect::Server).sql;
        EXPECT_EQ(server.find("IS NOT DISTINCT FROM") == std::string::npos, c.rewritten)
            << c.statement << "\n"
            << server;
        const std::string embedded = translateStatement(c.statement, &catalog).sql;
        EXPECT_NE(embedded.find("CASE WHEN"), std::string::npos) << embedded;
    }
    // The wildcard's test for each kind of k, the column's test first so
    // that a bind takes the column's type.
    EXPECT_NE(translateStatement("SELECT A FROM T WHERE B = DECODE(:P, 'T', B, :P)", &catalog,
                                 Dialect::Server)
                  .sql.find("((\"B\" = $1) OR (($1 = 'T') AND (\"B\" IS NOT NULL)))"),
              std::string::npos);
    EXPECT_NE(translateStatement("SELECT A FROM T WHERE B = DECODE(:P, NULL, B, :P)", &catalog,
                                 Dialect::Server)
                  .sql.find("((\"B\" = $1) OR (($1 IS NULL) AND (\"B\" IS NOT NULL)))"),
              std::string::npos);
    EXPECT_NE(translateStatement("SELECT A FROM T WHERE B = DECODE(:P, :K, B, :P)", &catalog,
                                 Dialect::Server)
                  .sql.find("((\"B\" = $1) OR ((($1 = $2) OR (($1 IS NULL) AND ($2 IS NULL))) "
                            "AND (\"B\" IS NOT NULL)))"),
              std::string::npos);
}

// NOT NULL: A of T and of U; B of T may hold NULLs.
class NotNullCatalog : public Catalog {
public:
    bool isRoutine(const std::string&) const override { return false; }
    bool isNotNullColumn(const std::string& table, const std::string& column) const override {
        return (table == "T" || table == "U") && column == "A";
    }
};

TEST(OrderBy, AColumnThatIsNeverNullSortsWithoutAPlaceForNullsOnTheEmbeddedEngine) {
    struct Case {
        const char* statement;
        const char* order;  // how the translation sorts
    };
    const Case cases[] = {
        {"SELECT * FROM T X ORDER BY X.A", "ORDER BY \"X\".\"A\")"},
        {"SELECT * FROM T X ORDER BY X.A, X.B", "ORDER BY \"X\".\"A\", \"X\".\"B\" NULLS LAST"},
        {"SELECT * FROM T X ORDER BY X.A DESC", "ORDER BY \"X\".\"A\" DESC NULLS FIRST"},
        {"SELECT * FROM T X ORDER BY X.A NULLS LAST", "ORDER BY \"X\".\"A\" NULLS LAST"},
        {"SELECT * FROM T X ORDER BY A", "ORDER BY \"A\" NULLS LAST"},
        // The side of an outer join may be missing: its NOT NULL column is NULL there.
        {"SELECT * FROM T X, U Y WHERE X.B = Y.A(+) ORDER BY X.A, Y.A",
         "ORDER BY \"X\".\"A\", \"Y\".\"A\" NULLS LAST"},
        {"SELECT * FROM (SELECT A FROM T) X ORDER BY X.A", "ORDER BY \"X\".\"A\" NULLS LAST"},
    };
    NotNullCatalog catalog;
    for (const Case& c : cases) {
        const std::string sql = translateStatement(c.statement, &catalog).sql + ")";
        EXPECT_NE(sql.find(c.order), std::string::npos) << c.statement << "\n" << sql;
        // The server's own order puts NULLs last already; its translation says so always.
        const std::string server = translateStatement(c.statement, &catalog, Dialect::Server).sql;
        EXPECT_NE(server.find(" NULLS "), std::string::npos) << c.statement << "\n" << server;
    }
}

}  // namespace
}  // namespace nuvra::sql
