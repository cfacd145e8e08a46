// The materials register's data-set rules on a demo plant: the paged list
// and its search, a new material's code and defaults, the refusals of the
// save, the writes after it inside the caller's transaction, the
// publication flag, and block/unblock with its history; on both engines, the
// server plant holding the same demo rows as the embedded one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "data/database.h"
#include "data/silent_abort.h"
#include "materials/suprimentos_data.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"

namespace nuvra::test {
namespace {

using materials::SuprimentosData;

// Records what the rules ask of the windows (the register's windows answer
// these calls in the application).
class RecordingHooks : public materials::SuprimentosHooks {
public:
    // The prefix keeps errors and warnings apart in one list, so a test checks the kind of box,
    // its text and its order in a single comparison.
    void ErrorBox(const std::string& text) override { messages.push_back("erro: " + text); }
    void WarningBox(const std::string& text) override {
        messages.push_back("advertência: " + text);
    }
    bool DetailShowing() const override { return showing; }
    // Page and field are joined with a slash, and an empty page still leaves the slash: a focus
    // with no page is recorded as "/CODIGO_PRODUTO_ANP".
    void FocusDetail(const std::string& page, const std::string& field) override {
        focused.push_back(page + "/" + field);
    }
    std::string LayoutFieldText() const override { return layout; }
    void ReopenWarehouses() override { ++reopened; }

    std::vector<std::string> messages;
    std::vector<std::string> focused;
    bool showing = true;
    std::string layout;
    int reopened = 0;
};

// Runs each test once per engine. The plant is shared by the suite, while connection, database,
// hooks and rules are new for each test. What a test commits therefore stays for the later ones on
// that engine, so tests read codes and counts from the plant instead of assuming them, and
// settings that would disturb others are put back.
class Suprimentos : public ::testing::TestWithParam<PlantEngine> {
protected:
    // Drops the plants when the suite ends instead of leaving them to the destruction of static
    // objects at program exit.
    static void TearDownTestSuite() { s_plants.clear(); }
    void SetUp() override {
        if (GetParam() == PlantEngine::Server) {
            NUVRA_REQUIRE_SERVER(cluster);
        }
        // One plant per engine for the suite, made when its first test runs.
        std::unique_ptr<TestPlant>& plant = s_plants[GetParam()];
        // The reference points into the map, so the plant made here is the one later tests find.
        // Its size must give at least two full pages, because the paging test expects 100 rows and
        // then 200.
        if (!plant) {
            plant = std::make_unique<TestPlant>(GetParam(), 260);
        }
        m_connection = plant->connect();
        m_database = std::make_unique<data::Database>("Data_Base");
        // The database gets a bare pointer and the fixture keeps ownership. Work done through
        // m_database and through m_connection therefore shares one session and one transaction.
        m_database->SetHandle(m_connection.get());
        m_data = std::make_unique<SuprimentosData>(m_hooks);
    }
    // Runs even when a test stops halfway, so a transaction left open does not reach the shared
    // plant. The null check covers a SetUp that ended before connecting.
    void TearDown() override {
        if (m_connection && m_connection->inTransaction()) {
            m_connection->rollback();
        }
    }

    // Reads the first column of the first row, so the query must return a row. COUNT(*) does so
    // even when nothing matches.
    std::int64_t count(const std::string& sql, const engine::Params& p = {}) {
        return m_connection->query(sql, p)[0][0].asInteger();
    }

    // A valid new material, as the detail form would fill it.
    void fillNewMaterial(data::Query& q) {
        q.FieldByName("NOME").SetAsString("Luva nitrílica azul");
        q.FieldByName("CODIGO_FAMILIA")
            .SetValue(m_connection->query(
                "SELECT CODIGO_FAMILIA FROM NUVRA_MAT.GRUPO WHERE ATIVO = 1 AND ROWNUM <= 1")[0]
                                                                                             [0]);
        q.FieldByName("CODIGO_GRUPO")
            .SetValue(m_connection->query(
                "SELECT CODIGO_GRUPO FROM NUVRA_MAT.GRUPO WHERE ATIVO = 1 AND ROWNUM <= 1")[0][0]);
        q.FieldByName("CODIGO_UNIDADE_MEDIDA")
            .SetValue(m_connection->query(
                "SELECT CODIGO_UNIDADE_MEDIDA FROM NUVRA_MAT.UNIDADE_MEDIDA WHERE ROWNUM <= 1")[0]
                                                                                               [0]);
        q.FieldByName("CODIGO_ALMOXARIFADO")
            .SetValue(m_connection->query(
                "SELECT CODIGO_ALMOXARIFADO FROM NUVRA_MAT.ALMOXARIFADO WHERE ROWNUM <= 1")[0][0]);
        // Both weights are above zero because the save refuses an empty or zero one.
        q.FieldByName("PESO_LIQUIDO").SetAsFloat(0.1);
        q.FieldByName("PESO_BRUTO").SetAsFloat(0.12);
        // Type 07 is among those the NCM refusal exempts (07, 08, 09, 10 and 99), so this material
        // can be saved without an NCM. A test that changes the type to 02 meets that refusal.
        q.FieldByName("CODIGO_TIPO_EFD").SetAsString("07");
    }

    static std::map<PlantEngine, std::unique_ptr<TestPlant>> s_plants;
    std::unique_ptr<engine::Connection> m_connection;
    std::unique_ptr<data::Database> m_database;
    // Declared before m_data, which is built on it. Members are destroyed in reverse order, so the
    // rules go first and the connection last.
    RecordingHooks m_hooks;
    std::unique_ptr<SuprimentosData> m_data;
};

std::map<PlantEngine, std::unique_ptr<TestPlant>> Suprimentos::s_plants;

// The creation and change stamps are dates: a comparison is made by day with the day typed,
// a pattern is matched against the stamp as the list shows it, and a day the calendar does not
// have is refused with the list left as it was.
TEST_P(Suprimentos, StampsAreSearchedByDayAndAsTheListShowsThem) {
    ASSERT_TRUE(m_data->VerificaCadastroAtivo());
    m_data->Pesquisar("Material", "Contendo", "");
    ASSERT_GE(m_data->Q_Material.RecordCount(), 3);
    std::vector<std::int64_t> codigos;
    // Record numbers start at 1. The codes are noted now because the searches below replace the
    // list's rows.
    for (int i = 1; i <= 3; ++i) {
        m_data->Q_Material.SetRecNo(i);
        codigos.push_back(m_data->Q_Material.FieldByName("CODIGO_MATERIAL").AsInteger());
    }
    // The times are chosen to test the day boundary: two stamps fall well inside their day and the
    // third is exactly midnight.
    const char* const dias[] = {"14/03/2026 09:00:00", "15/03/2026 10:30:00",
                                "16/03/2026 00:00:00"};
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        m_connection->execute(
            "UPDATE NUVRA_MAT.MATERIAL SET DATA_CRIACAO = TO_DATE(:d, 'DD/MM/YYYY HH24:MI:SS') "
            "WHERE CODIGO_MATERIAL = :c",
            engine::Params{{"d", std::string(dias[i])}, {"c", codigos[i]}});
    }
    m_connection->execute("COMMIT");
    // Runs a search and returns which of the three stamped materials it found. Other demo rows may
    // match the same dates, so they are left out, and the codes are sorted so that the list's
    // order does not matter.
    const auto achados = [&](const std::string& operador, const std::string& conteudo) {
        m_data->Pesquisar("Data Criação", operador, conteudo);
        std::vector<std::int64_t> entre;
        for (m_data->Q_Material.First(); !m_data->Q_Material.Eof(); m_data->Q_Material.Next()) {
            const std::int64_t c = m_data->Q_Material.FieldByName("CODIGO_MATERIAL").AsInteger();
            if (std::find(codigos.begin(), codigos.end(), c) != codigos.end()) {
                entre.push_back(c);
            }
        }
        std::sort(entre.begin(), entre.end());
        return entre;
    };
    const auto so = [](std::vector<std::int64_t> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // The stamp is 10:30 on the 15th; comparing it with the bare date as midnight would miss it.
    EXPECT_EQ(achados("=", "15/03/2026"), so({codigos[1]}));
    // 09:00 on the 14th is later than the 14th at midnight, yet it must stay out because the
    // comparison is by whole day.
    EXPECT_EQ(achados(">", "14/03/2026"), so({codigos[1], codigos[2]}));
    // The upper bound takes in the whole of the 15th, so 10:30 is found, but it stops before 00:00
    // on the 16th.
    EXPECT_EQ(achados("<=", "15/03/2026"), so({codigos[0], codigos[1]}));
    // Patterns work on the displayed text: "15/03/2026 10:30" is part of "15/03/2026 10:30:00",
    // and "16/03" below is how the third stamp begins.
    EXPECT_EQ(achados("Contendo", "15/03/2026 10:30"), so({codigos[1]}));
    EXPECT_EQ(achados("Iniciado", "16/03"), so({codigos[2]}));

    // The refusal must give one message, leave the row count as it was and clear the query-running
    // flag.
    const int antes = m_data->Q_Material.RecordCount();
    m_hooks.messages.clear();
    m_data->Pesquisar("Data Criação", "=", "31/02/2026");
    ASSERT_EQ(m_hooks.messages.size(), 1u);
    EXPECT_EQ(m_hooks.messages.back(),
              "erro: Data inválida para pesquisa: \"31/02/2026\". Informe a data como DD/MM/AAAA.");
    EXPECT_EQ(m_data->Q_Material.RecordCount(), antes);
    EXPECT_FALSE(m_data->RealizandoConsulta);
}

TEST_P(Suprimentos, TheListIsPagedAndSearchedWithBoundValues) {
    ASSERT_TRUE(m_data->VerificaCadastroAtivo());
    m_data->Pesquisar("Material", "Contendo", "");
    EXPECT_EQ(m_data->Q_Material.RecordCount(), 100);
    EXPECT_EQ(m_data->FPageIndex, 1);
    m_data->vAtivaCadProdutoSuprimento = true;
    // Puts the cursor on row 100, the end of the first page. Loading the next page appends rows
    // 101 to 200 without moving it.
    m_data->Q_Material.Last();
    m_data->CarregaProximaPagina();
    EXPECT_EQ(m_data->Q_Material.RecordCount(), 200);
    EXPECT_EQ(m_data->Q_Material.RecNo(), 100);  // the focused row is kept
    EXPECT_EQ(m_data->FPageIndex, 2);

    const std::string name =
        m_connection
            ->query(
                "SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE TIPO_MATERIAL = 'M' AND ROWNUM <= 1")[0]
                                                                                                [0]
            .asText();
    const std::string fragment = name.substr(0, 5);
    // The added blanks must be trimmed before the search, or no name would begin with the text
    // sought. The loop's rfind(fragment, 0) == 0 means "starts with".
    m_data->Pesquisar("Material", "Iniciado", "  " + fragment + " ");
    ASSERT_GE(m_data->Q_Material.RecordCount(), 1);
    for (m_data->Q_Material.First(); !m_data->Q_Material.Eof(); m_data->Q_Material.Next()) {
        EXPECT_EQ(m_data->Q_Material.FieldByName("NOME").AsString().rfind(fragment, 0), 0u);
    }
    // The quotes are part of the text sought. Pasted into the SQL they would make the condition
    // true for any row, so an empty list shows that the value was bound.
    m_data->Pesquisar("Material", "Contendo", "x' OR '1'='1");
    EXPECT_EQ(m_data->Q_Material.RecordCount(), 0);

    // A single character is refused as too short for a date pattern, and the query-running flag
    // must be down again afterwards.
    m_data->Pesquisar("Data Criação", "Contendo", "1");
    EXPECT_EQ(m_hooks.messages.back(),
              "erro: Conteúdo muito pequeno para pesquisa por Data. Por favor, verifique!");
    EXPECT_FALSE(m_data->RealizandoConsulta);

    // The empty content puts no limit on the name, so the rows are narrowed by type and situation
    // alone.
    m_data->Tipo = materials::TipoCadastro::Servico;
    m_data->Situacao = "Desbloqueados";
    m_data->Pesquisar("Serviço", "Contendo", "");
    for (m_data->Q_Material.First(); !m_data->Q_Material.Eof(); m_data->Q_Material.Next()) {
        EXPECT_EQ(m_data->Q_Material.FieldByName("TIPO_MATERIAL").AsString(), "S");
        EXPECT_EQ(m_data->Q_Material.FieldByName("DESCRICAO_SITUACAO").AsString(), "Desbloqueado");
    }
}

TEST_P(Suprimentos, TheListShowsItsNumbersInTheRegistersFormats) {
    m_data->Pesquisar("Material", "Contendo", "");
    data::Query& q = m_data->Q_Material;
    const struct {
        const char* field;
        double value;
        const char* shown;
    } cases[] = {
        {"ESTOQUE_MINIMO", 1234567.5, "1.234.567,50"},
        {"REDUCAO_ICMS", 12.5, "12,50 %"},
        {"PRECO_VISTA", 1234.5, "1.234,50"},
        {"LARGURA", 0.5, "0,50"},
        {"CUSTO_MERCADO", 1234.5, "1.234,50000"},
        {"PESO_BRUTO", 1.1, "1,100"},
        {"PESO_LIQUIDO", 0.25, "0,250"},
    };
    // Fields can be set only while the row is in edit. Cancel afterwards drops the sample values,
    // so nothing is written to the plant.
    q.Edit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        q.FieldByName(c.field).SetAsFloat(c.value);
        EXPECT_EQ(q.FieldByName(c.field).DisplayText(), c.shown);
    }
    q.Cancel();
    // A reopened list keeps them.
    m_data->Pesquisar("Material", "Contendo", "");
    // The pattern is written with a point, but the display uses the comma: under "#0.000" the
    // value 1.1 is shown as "1,100".
    EXPECT_EQ(q.FieldByName("PESO_BRUTO").DisplayFormat, "#0.000");
}

TEST_P(Suprimentos, ANewMaterialGetsItsCodeAndDefaults) {
    m_data->Pesquisar("Material", "Contendo", "");
    data::Query& q = m_data->Q_Material;
    // Reading NEXTVAL uses up a number, so the insert draws the one after it: if this query
    // returns 500, the new material gets 501.
    const std::int64_t next = count("SELECT NUVRA_MAT.SQ_CODIGO_MATERIAL.NEXTVAL FROM DUAL") + 1;
    // Set to "S" beforehand so that the "N" expected after Insert proves that the insert resets
    // it.
    m_hooks.EnviaWebHooks = "S";
    q.Insert();
    EXPECT_EQ(q.FieldByName("CODIGO_MATERIAL").AsInteger(), next);
    EXPECT_EQ(q.FieldByName("TIPO_MATERIAL").AsString(), "M");
    EXPECT_EQ(q.FieldByName("APLICACAO_DIRETA").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("PADRAO_CODIGO_BARRA").AsString(), "UI");
    EXPECT_EQ(q.FieldByName("FORMA_COMPRA").AsString(), "PC");
    EXPECT_EQ(q.FieldByName("LOTE_ECONOMICO").AsInteger(), 1);
    EXPECT_EQ(m_hooks.EnviaWebHooks, "N");
    q.Cancel();

    // The defaults follow Tipo at the moment of Insert: a service is marked for direct application
    // and gets no bar code standard, where a material gets "UI".
    m_data->Tipo = materials::TipoCadastro::Servico;
    q.Insert();
    EXPECT_EQ(q.FieldByName("TIPO_MATERIAL").AsString(), "S");
    EXPECT_EQ(q.FieldByName("APLICACAO_DIRETA").AsInteger(), 1);
    EXPECT_TRUE(q.FieldByName("PADRAO_CODIGO_BARRA").IsNull());
    q.Cancel();
}

TEST_P(Suprimentos, SaveRulesRefuseOnceAndKeepTheRowInEdit) {
    m_data->Pesquisar("Material", "Contendo", "");
    data::Query& q = m_data->Q_Material;
    struct Case {
        const char* field;
        engine::Value value;
        const char* message;
        const char* focus;
    };
    // Each case spoils one field of an otherwise valid material, so the single message expected
    // belongs to that rule. The ANP code, for example, has 8 digits where 9 are required. An empty
    // focus means that the focused field is not checked.
    const Case cases[] = {
        {"CODIGO_ALMOXARIFADO", engine::Value(),
         "advertência: É obrigatório informar o Almoxarifado Padrão!",
         "Estoque/CODIGO_ALMOXARIFADO"},
        {"CODIGO_PRODUTO_ANP", "12345678",
         "erro: O código de produto ANP deve ter 9 posições! Por favor, verifique!",
         "/CODIGO_PRODUTO_ANP"},
        {"PESO_BRUTO", 0,
         "advertência: O \"Peso Líquido/Peso Bruto\" do produto deve ser preenchido e maior que "
         "zero!",
         "Geral/PESO_BRUTO"},
        {"CODIGO_TIPO_EFD", engine::Value(),
         "erro: É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!", ""},
        {"CODIGO_TIPO_EFD", "02",
         "erro: Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento do "
         "Campo NCM é "
         "obrigatório! Por favor, informe a Classificação Fiscal na Aba Geral!",
         ""},
    };
    const std::int64_t before = count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_hooks.messages.clear();
        m_hooks.focused.clear();
        // The order matters: Insert applies the defaults, fillNewMaterial makes the row valid, and
        // only then is the case's field overwritten.
        q.Insert();
        fillNewMaterial(q);
        q.FieldByName(c.field).SetValue(c.value);
        m_connection->startTransaction();
        // The rule has already shown its message, so the exception serves only to stop the save.
        // The transaction belongs to the caller, who rolls it back, and the row stays in insert
        // state with its values, ready to be corrected.
        EXPECT_THROW(q.Post(), SilentAbort);
        m_connection->rollback();
        EXPECT_EQ(q.State(), data::DataSetState::Insert);
        ASSERT_EQ(m_hooks.messages.size(), 1u);
        EXPECT_EQ(m_hooks.messages[0], c.message);
        if (*c.focus) {
            ASSERT_FALSE(m_hooks.focused.empty());
            EXPECT_EQ(m_hooks.focused[0], c.focus);
        }
        // Leaves insert state so that the next case starts on a fresh row.
        q.Cancel();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL"), before);
}

TEST_P(Suprimentos, ASaveWritesTheMaterialAndItsStockRowAndFlagsPublication) {
    m_data->Pesquisar("Material", "Contendo", "");
    data::Query& q = m_data->Q_Material;
    q.Insert();
    fillNewMaterial(q);
    // The code is assigned on Insert, so it is known before anything is saved.
    const std::int64_t code = q.FieldByName("CODIGO_MATERIAL").AsInteger();
    // The caller opens and commits the transaction; Post writes the material and its stock row
    // inside it and leaves no pending updates.
    m_connection->startTransaction();
    q.Post();
    m_connection->commit();
    // The streamed front() is evaluated only when the check fails, that is, when there is a
    // message to read.
    EXPECT_TRUE(m_hooks.messages.empty()) << m_hooks.messages.front();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(m_hooks.Tipo_Operacao, "I");
    EXPECT_EQ(m_hooks.EnviaWebHooks, "S");
    const engine::Params key{{"c", code}};
    // LEAD_TIME is checked although fillNewMaterial does not set it: a field left empty must be
    // stored as 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c AND NOME = "
                    "'Luva nitrílica azul' AND LEAD_TIME = 0 AND TIPO_MATERIAL = 'M'",
                    key),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :c", key), 1);
    EXPECT_EQ(m_hooks.reopened, 1);

    // Changing only the observation does not publish; saving again adds no stock row.
    m_hooks.EnviaWebHooks = "N";
    q.Edit();
    q.FieldByName("OBSERVACAO").SetAsString("Tamanho G");
    m_connection->startTransaction();
    q.Post();
    m_connection->commit();
    EXPECT_EQ(m_hooks.EnviaWebHooks, "N");
    EXPECT_EQ(count("SELECT COUNT(*) FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :c", key), 1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c AND OBSERVACAO = "
              "'Tamanho G'",
              key),
        1);
}

// A list short enough to be loaded whole: it has no order of its own, and the
// server may give a row it has just rewritten after the first page.
void loadShortList(SuprimentosData& data) {
    // A result below the page size of 100 is complete after the first load, so a row rewritten by
    // the test is still in the list when it is read again.
    data.Pesquisar("Código Material", "<=", "60");
    ASSERT_GT(data.Q_Material.RecordCount(), 1);
    ASSERT_LT(data.Q_Material.RecordCount(), 100);
}

TEST_P(Suprimentos, BlockAndUnblockWriteTheHistoryAndTheServerFollows) {
    loadShortList(*m_data);
    data::Query& q = m_data->Q_Material;
    // TIPO is "D" for an unblocked material and "B" for a blocked one; the test needs one that can
    // still be blocked.
    q.Locate("TIPO", "D");
    const std::int64_t code = q.FieldByName("CODIGO_MATERIAL").AsInteger();
    EXPECT_EQ(m_data->LegendaBloqueio(), "&Bloquear");
    // Here 1 blocks the row and 6, further down, unblocks it. The caption names the next action,
    // so it changes to "Des&bloquear" once the row is blocked.
    m_data->Bloquear(1);
    EXPECT_EQ(q.FieldByName("CODIGO_MATERIAL").AsInteger(), code);  // position kept
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "B");
    EXPECT_EQ(m_data->LegendaBloqueio(), "Des&bloquear");
    m_data->Bloquear(6);
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "D");
    // Equal counts mean that no history row of this material carries another user's name.
    EXPECT_EQ(
        count(
            "SELECT COUNT(*) FROM NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = :c "
            "AND USUARIO = 'NUVRA'",
            engine::Params{{"c", code}}),
        count(
            "SELECT COUNT(*) FROM NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = :c",
            engine::Params{{"c", code}}));
}

TEST_P(Suprimentos, UnblockingOutsideTheCodeRangeIsRefused) {
    // Turns the range check on with limits far above the codes loaded next, which go up to 60, so
    // whichever row is picked lies outside 100000 to 199999.
    m_connection->execute(
        "UPDATE NUVRA.CONFIG_NUVRA SET FAIXA_NUMERICA_ATIVAR = 1, "
        "FAIXA_NUMERICA_SUPRIMENTO_INI = 100000, FAIXA_NUMERICA_SUPRIMENTO_FIM = 199999");
    loadShortList(*m_data);
    data::Query& q = m_data->Q_Material;
    q.Locate("TIPO", "D");
    const std::int64_t code = q.FieldByName("CODIGO_MATERIAL").AsInteger();
    m_data->Bloquear(1);  // blocking is allowed
    // The refusal comes as an error box followed by SilentAbort, and the row must still read "B"
    // afterwards.
    EXPECT_THROW(m_data->Bloquear(6), SilentAbort);
    ASSERT_FALSE(m_hooks.messages.empty());
    EXPECT_EQ(m_hooks.messages.back(),
              "erro: Atenção: Não é permitido desbloquear este Material! O Código: " +
                  std::to_string(code) +
                  " está fora da faixa permitida 100000 a 199999. Verifique nos "
                  "Parâmetros de Suprimentos.");
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "B");
    // With ranges in force and no code in the range, a new material gets 0.
    q.Insert();
    EXPECT_EQ(q.FieldByName("CODIGO_MATERIAL").AsInteger(), 0);
    q.Cancel();
    // The setting lives in the shared plant, so it is switched off again for the tests that
    // follow. The limits may stay, since the flag decides whether they apply.
    m_connection->execute("UPDATE NUVRA.CONFIG_NUVRA SET FAIXA_NUMERICA_ATIVAR = 0");
}

// Before a material goes, one of its stock rows goes first; the server then
// decides: a second warehouse row still points at the material and refuses
// the delete, and the transaction takes the stock row back with it.
TEST_P(Suprimentos, DeletingAMaterialTakesOneStockRowFirstAndTheServerDecides) {
    m_data->Pesquisar("Material", "Contendo", "");
    data::Query& q = m_data->Q_Material;
    q.Insert();
    fillNewMaterial(q);
    const std::int64_t code = q.FieldByName("CODIGO_MATERIAL").AsInteger();
    m_database->StartTransaction();
    q.Post();
    m_database->Commit();
    const engine::Params key{{"c", code}};
    // Adds a stock row in a warehouse other than the material's own. The MAX calls reduce the join
    // to a single row, so exactly one is inserted.
    m_connection->execute(
        "INSERT INTO NUVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
        "CODIGO_UNIDADE_MEDIDA) SELECT :c, MAX(A.CODIGO_ALMOXARIFADO), "
        "MAX(M.CODIGO_UNIDADE_MEDIDA) "
        "FROM NUVRA_MAT.ALMOXARIFADO A, NUVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :c AND "
        "A.CODIGO_ALMOXARIFADO <> M.CODIGO_ALMOXARIFADO",
        key);
    // Counts on the connection that does the deleting, so it also sees changes not yet committed.
    const auto estoque = [&] {
        return count("SELECT COUNT(*) FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :c", key);
    };
    ASSERT_EQ(estoque(), 2);

    ASSERT_TRUE(q.Locate("CODIGO_MATERIAL", engine::Value(code)));
    m_database->StartTransaction();
    // Delete removes a stock row at once, taking the count from 2 to 1, while the material's own
    // removal reaches the server with ApplyUpdates. There the remaining stock row makes it fail.
    q.Delete();
    EXPECT_EQ(estoque(), 1);  // one row gone, inside the delete's transaction
    EXPECT_THROW(q.ApplyUpdates(), std::exception);
    // Brings the removed stock row back, so the count returns from 1 to 2 and the material is
    // still there.
    m_database->Rollback();
    EXPECT_EQ(estoque(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c", key), 1);

    // With its one stock row gone first, nothing holds the material back.
    m_connection->execute(
        "DELETE FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :c AND CODIGO_ALMOXARIFADO <> "
        "(SELECT CODIGO_ALMOXARIFADO FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c)",
        key);
    // The refused delete is still pending in the data set. Dropping it brings the row back to the
    // list, where Locate can find it for the second attempt.
    q.CancelUpdates();
    ASSERT_TRUE(q.Locate("CODIGO_MATERIAL", engine::Value(code)));
    m_database->StartTransaction();
    // Takes the last stock row, from 1 to 0, so the ApplyUpdates that follows can remove the
    // material.
    q.Delete();
    q.ApplyUpdates();
    m_database->Commit();
    EXPECT_EQ(estoque(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c", key), 0);
}

// The engine's name becomes the suffix of each test's name. GoogleTest requires such suffixes to
// be unique and made of letters, digits and underscores, so plantEngineName must keep to that.
INSTANTIATE_TEST_SUITE_P(BothEngines, Suprimentos,
                         ::testing::Values(PlantEngine::Embedded, PlantEngine::Server),
                         [](const ::testing::TestParamInfo<PlantEngine>& param) {
                             return plantEngineName(param.param);
                         });

}  // namespace
}  // namespace nuvra::test
