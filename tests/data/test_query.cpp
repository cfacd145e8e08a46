// The data access layer on the real engines, the embedded one and the
// database server: the connection component and its registry, queries with
// parameters, navigation and bookmarks, states, events, record filters, and
// cached updates written through update objects inside the caller's
// transaction.
#include <gtest/gtest.h>

#include "data/data_error.h"
#include "data/database.h"
#include "data/query.h"
#include "engine/date_time.h"
#include "engine/engine_error.h"
#include "engine/open_connection.h"
#include "support/comma_locale.h"
#include "support/server_cluster.h"
#include "support/test_installation.h"
#include "support/test_server_database.h"
#include "text/number_mask.h"

namespace nuvra::test {
namespace {

using data::DataSetState;
using data::Query;

// The fixture schema on the engine the test runs on.
class FixtureDatabase {
public:
    explicit FixtureDatabase(ServerCluster* cluster) {
        if (cluster) {
            m_server = std::make_unique<TestServerDatabase>(*cluster);
        } else {
            m_embedded = std::make_unique<TestInstallation>();
        }
    }
    std::unique_ptr<engine::Connection> connect() const {
        if (m_server) {
            return m_server->connect();
        }
        return m_embedded->connect();
    }
    // The database name an own connection is opened with.
    std::string serverName() const { return m_server ? m_server->uri() : m_embedded->path(); }
    const engine::Routines* routines() const {
        return m_embedded ? &m_embedded->routines() : nullptr;
    }

private:
    std::unique_ptr<TestInstallation> m_embedded;
    std::unique_ptr<TestServerDatabase> m_server;
};

class DataLayer : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ServerCluster* cluster = nullptr;
        if (GetParam() == "server") {
            NUVRA_REQUIRE_SERVER(server);
            cluster = server;
        }
        m_installation = std::make_unique<FixtureDatabase>(cluster);
        m_connection = m_installation->connect();
        m_database = std::make_unique<data::Database>("Data_Base");
        m_database->SetHandle(m_connection.get());
        m_upd.ModifySQL = {"UPDATE T.EMP SET ID = :ID, NOME = :NOME, SALARIO = :SALARIO",
                           "WHERE ID = :OLD_ID"};
        m_upd.InsertSQL = {
            "INSERT INTO T.EMP (ID, NOME, SALARIO, DEPT_ID) VALUES (:ID, :NOME, :SALARIO, 10)"};
        m_upd.DeleteSQL = {"DELETE T.EMP WHERE ID = :OLD_ID"};
    }

    // Opens employees with cached updates, in id order.
    void openEmployees(Query& q) {
        q.DatabaseName = "data_base";
        q.SetSQL({"SELECT ID, NOME, SALARIO, ADMISSAO FROM T.EMP", "ORDER BY ID"});
        q.CachedUpdates = true;
        q.UpdateObject = &m_upd;
        q.Open();
    }

    std::int64_t count(const std::string& where) {
        return m_connection->query("SELECT COUNT(*) FROM T.EMP WHERE " + where)[0][0].asInteger();
    }

    std::unique_ptr<FixtureDatabase> m_installation;
    std::unique_ptr<engine::Connection> m_connection;
    std::unique_ptr<data::Database> m_database;
    data::UpdateSQL m_upd;
};

TEST_P(DataLayer, DatabaseIsFoundByNameAndKeepsItsParametersWhileAttached) {
    EXPECT_EQ(data::Database::Find("DATA_BASE"), m_database.get());
    EXPECT_EQ(data::Database::Find("outro"), nullptr);
    EXPECT_THROW(m_database->SetParams({"LANGUAGE=3"}), data::DataError);
    m_database->SetHandle(nullptr);
    m_database->SetParams({"USER NAME=scott", "LANGUAGE=3"});
    EXPECT_EQ(m_database->ParamValue("language"), "3");
    EXPECT_EQ(m_database->ParamValue("PASSWORD"), "");
    EXPECT_THROW(data::Database("data_BASE"), data::DataError);
}

TEST_P(DataLayer, ParametersFieldsAndNavigation) {
    Query q("Q_Emp");
    q.SetSQL({"SELECT ID, NOME, SALARIO, ADMISSAO FROM T.EMP",
              "WHERE DEPT_ID = :dept OR ID = :Dept * 0 + 4", "ORDER BY ID"});
    ASSERT_EQ(q.Params().Count(), 1u);
    q.ParamByName("DEPT").SetAsFloat(10);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("nome").AsString(), "Ana");
    EXPECT_EQ(q.FieldByName("NOME").DataType(), data::FieldType::String);
    EXPECT_EQ(q.FieldByName("SALARIO").DataType(), data::FieldType::Float);
    EXPECT_EQ(q.FieldByName("ADMISSAO").DataType(), data::FieldType::DateTime);
    EXPECT_EQ(q.FieldByName("SALARIO").AsString(), "3500,5");
    EXPECT_EQ(q.FieldByName("ADMISSAO").AsString(), "09/12/2025");
    EXPECT_THROW(q.FieldByName("NADA"), data::DataError);
    EXPECT_EQ(q.FindField("NADA"), nullptr);

    q.Next();
    const data::Bookmark bruno = q.GetBookmark();
    EXPECT_EQ(q.RecNo(), 2);
    q.Last();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 4);
    EXPECT_TRUE(q.FieldByName("SALARIO").AsFloat() == 1200);
    q.Next();
    EXPECT_TRUE(q.Eof());
    q.GotoBookmark(bruno);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Bruno");
    EXPECT_TRUE(q.Locate("ID", engine::Value(4)));
    EXPECT_EQ(q.RecNo(), 3);

    q.Close();
    q.ParamByName("dept").SetAsFloat(99);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);  // only ID 4
}

TEST_P(DataLayer, CachedUpdatesApplyInTheCallersTransactionWithOldValues) {
    Query q("Q_Emp");
    openEmployees(q);
    q.Edit();
    q.FieldByName("ID").SetAsInteger(11);  // the key itself changes: OLD_ID finds the row
    q.FieldByName("NOME").SetAsString("Ana Maria");
    EXPECT_EQ(q.FieldByName("NOME").OldValue(), engine::Value("Ana"));
    q.Post();
    q.Append();
    q.FieldByName("ID").SetAsInteger(12);
    q.FieldByName("NOME").SetAsString("Nova");
    q.Post();
    q.Locate("ID", engine::Value(4));
    q.Delete();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(count("ID = 11"), 0);  // nothing written before the apply

    m_database->StartTransaction();
    q.ApplyUpdates();
    m_database->Commit();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(count("ID = 11 AND NOME = 'Ana Maria'"), 1);
    EXPECT_EQ(count("ID = 12"), 1);
    EXPECT_EQ(count("ID IN (1, 4)"), 0);
}

// The toolkit sets the C library's numeric locale from the workstation's
// language: on a Brazilian workstation the fields must still read "1234,5"
// typed by the user, show it in the plant's form and write the right number.
TEST_P(DataLayer, NumbersKeepThePlantsFormOnACommaWorkstation) {
    CommaNumericLocale comma;
    if (!comma.active()) {
        GTEST_SKIP() << "no comma locale on this machine";
    }
    Query q("Q_Emp");
    openEmployees(q);
    q.Edit();
    data::Field& salario = q.FieldByName("SALARIO");
    salario.SetAsString("1234,5");
    EXPECT_DOUBLE_EQ(salario.AsFloat(), 1234.5);
    EXPECT_EQ(salario.AsString(), "1234,5");
    salario.DisplayFormat = "#,##0.00";
    EXPECT_EQ(salario.DisplayText(), "1.234,50");
    q.Post();
    m_database->StartTransaction();
    q.ApplyUpdates();
    m_database->Commit();
    q.CommitUpdates();
    EXPECT_EQ(count("SALARIO = 1234.5"), 1);

    EXPECT_EQ(engine::Value(12.5).asText(), "12.5");
    EXPECT_DOUBLE_EQ(engine::Value("12.5").asDouble(), 12.5);
    EXPECT_EQ(text::formatNumber("", 0.25), "0,25");
    EXPECT_DOUBLE_EQ(m_connection->query("SELECT TO_NUMBER('12.5') FROM DUAL")[0][0].asDouble(),
                     12.5);
}

TEST_P(DataLayer, AFailedApplyRollsBackAndLeavesTheRecordEditable) {
    Query q("Q_Emp");
    openEmployees(q);
    q.Edit();
    q.FieldByName("SALARIO").SetAsFloat(5000);
    q.Post();
    q.Append();
    q.FieldByName("ID").SetAsInteger(2);  // taken: the insert fails after the modify ran
    q.FieldByName("NOME").SetAsString("Repetido");
    q.Post();

    m_database->StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), engine::EngineError);
    m_database->Rollback();
    EXPECT_EQ(count("SALARIO = 5000"), 0);  // the modify went with the rollback
    EXPECT_TRUE(q.UpdatesPending());

    q.Edit();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Repetido");
    q.FieldByName("ID").SetAsInteger(13);
    q.Post();
    m_database->StartTransaction();
    q.ApplyUpdates();
    m_database->Commit();
    q.CommitUpdates();
    EXPECT_EQ(count("SALARIO = 5000"), 1);
    EXPECT_EQ(count("ID = 13"), 1);
}

TEST_P(DataLayer, ACacheTakenAsStoredInARolledBackTransactionIsPendingAgain) {
    // A save applies and clears the cache, then a later step of the same
    // transaction fails: the rollback must not leave the new row believed stored.
    Query q("Q_Emp");
    openEmployees(q);
    q.Append();
    q.FieldByName("ID").SetAsInteger(50);
    q.FieldByName("NOME").SetAsString("Nova");
    q.Post();
    m_database->StartTransaction();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    m_database->Rollback();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.CurrentUpdateStatus(), data::UpdateStatus::Inserted);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Nova");
    EXPECT_EQ(count("ID = 50"), 0);

    m_database->StartTransaction();
    q.ApplyUpdates();
    q.CommitUpdates();
    m_database->Commit();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(count("ID = 50"), 1);
}

TEST_P(DataLayer, ARecordChangedByAnotherUserIsNotOverwritten) {
    Query q("Q_Emp");
    openEmployees(q);
    m_installation->connect()->execute("UPDATE T.EMP SET ID = 21 WHERE ID = 1");
    q.Edit();
    q.FieldByName("NOME").SetAsString("Outra");
    q.Post();
    try {
        q.ApplyUpdates();
        FAIL() << "applied over a vanished row";
    } catch (const data::DataError& e) {
        EXPECT_STREQ(e.what(), "O registro foi alterado ou excluído por outro usuário.");
    }
}

TEST_P(DataLayer, CancelUpdatesRestoresTheRowsAsRead) {
    Query q("Q_Emp");
    openEmployees(q);
    q.Edit();
    q.FieldByName("NOME").SetAsString("Mudada");
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("ID").SetAsInteger(30);
    q.Post();
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    std::vector<std::string> names;
    for (q.First(); !q.Eof(); q.Next()) {
        names.push_back(q.FieldByName("NOME").AsString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ana", "Bruno", "Carla", "Davi", "Érica"}));
}

TEST_P(DataLayer, StatesAndEventsFollowTheRecordsLife) {
    Query q("Q_Emp");
    std::vector<std::string> seen;
    q.BeforeOpen = [&](Query&) { seen.push_back("BeforeOpen"); };
    q.AfterOpen = [&](Query&) { seen.push_back("AfterOpen"); };
    q.AfterScroll = [&](Query&) { seen.push_back("AfterScroll"); };
    q.AfterInsert = [&](Query& d) {
        seen.push_back("AfterInsert");
        d.FieldByName("SALARIO").SetAsFloat(1000);  // a new-record default
    };
    q.BeforePost = [&](Query& d) {
        seen.push_back("BeforePost");
        if (d.FieldByName("NOME").IsNull()) {
            throw data::DataError("Informe o nome");
        }
    };
    q.AfterPost = [&](Query&) { seen.push_back("AfterPost"); };
    q.BeforeDelete = [&](Query&) { seen.push_back("BeforeDelete"); };
    openEmployees(q);
    q.Insert();
    EXPECT_EQ(q.State(), DataSetState::Insert);
    EXPECT_THROW(q.Post(), data::DataError);
    EXPECT_EQ(q.State(), DataSetState::Insert);  // a refused post keeps the edit
    EXPECT_EQ(q.FieldByName("SALARIO").AsFloat(), 1000);
    q.FieldByName("NOME").SetAsString("Zeca");
    q.FieldByName("ID").SetAsInteger(40);
    q.Post();
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Zeca");
    q.Delete();
    EXPECT_EQ(seen, (std::vector<std::string>{"BeforeOpen", "AfterOpen", "AfterScroll",
                                              "AfterInsert", "BeforePost", "BeforePost",
                                              "AfterPost", "BeforeDelete", "AfterScroll"}));
    EXPECT_THROW(q.FieldByName("NOME").SetAsString("x"), data::DataError);  // browse mode
}

TEST_P(DataLayer, RecordFilterHidesRecordsWhileFiltered) {
    Query q("Q_Emp");
    openEmployees(q);
    q.OnFilterRecord = [](Query& d) { return d.FieldByName("SALARIO").AsFloat() > 3000; };
    q.SetFiltered(true);
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ana");
    q.SetFiltered(false);
    EXPECT_EQ(q.RecordCount(), 5);
}

TEST_P(DataLayer, ClosingTheDatabaseClosesItsQueriesButNotTheAdoptedConnection) {
    Query q("Q_Emp");
    openEmployees(q);
    m_database->Close();
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(m_database->Connected());
    EXPECT_EQ(count("1 = 1"), 5);  // the host's connection still works
    EXPECT_THROW(q.Open(), data::DataError);
}

TEST_P(DataLayer, AnOwnConnectionIsOpenedFromTheParametersAndRunsAfterConnect) {
    data::Database own("Outra_Base");
    own.SetParams(
        {"SERVER NAME=" + m_installation->serverName(), "USER NAME=scott", "PASSWORD=tiger"});
    data::Database::SetConnector(
        [this](const data::Database& db) -> std::unique_ptr<engine::Connection> {
            engine::ConnectOptions options;
            options.path = db.ParamValue("SERVER NAME");
            options.user = db.ParamValue("USER NAME");
            options.password = db.ParamValue("PASSWORD");
            options.routines = m_installation->routines();
            return engine::openConnection(options);
        });
    own.AfterConnect = [](data::Database& db) {
        db.Connection().execute("BEGIN TESTE.PKG.SET_X(7); END;");
    };
    own.Open();
    Query q;
    q.DatabaseName = "outra_base";
    q.SetSQLText("SELECT TESTE.PKG.GET_X X, USER U FROM DUAL");
    q.Open();
    EXPECT_EQ(q.FieldByName("X").AsInteger(), 7);
    EXPECT_EQ(q.FieldByName("U").AsString(), "SCOTT");
    data::Database::SetConnector(nullptr);
}

// The server's connection dropped between two writes of one save: the save
// fails cleanly (nothing of it is stored), the changes stay pending, and a
// new connection saves them.
TEST(ServerDataLayer, ASaveWhoseConnectionDropsStoresNothingAndStaysPending) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase server(*cluster);
    auto connection = server.connect();
    data::Database database("Data_Base");
    database.SetHandle(connection.get());
    data::UpdateSQL upd;
    upd.ModifySQL = {"UPDATE T.EMP SET NOME = :NOME, SALARIO = :SALARIO WHERE ID = :OLD_ID"};
    Query q("Q_Emp");
    q.DatabaseName = "Data_Base";
    q.SetSQL({"SELECT ID, NOME, SALARIO FROM T.EMP", "ORDER BY ID"});
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.Open();
    q.Edit();
    q.FieldByName("SALARIO").SetAsFloat(5000);
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("NOME").SetAsString("Bruna");
    q.Post();

    database.StartTransaction();
    connection->execute("UPDATE T.CONTADOR SET VALOR = 99");
    cluster->admin(server.name(), "SELECT pg_terminate_backend(" +
                                      std::to_string(PQbackendPID(connection->handle())) + ")");
    EXPECT_THROW(q.ApplyUpdates(), engine::EngineError);
    database.Rollback();
    EXPECT_TRUE(q.UpdatesPending());
    const auto stored =
        cluster->admin(server.name(),
                       "SELECT count(*) FROM \"T\".\"EMP\" WHERE \"SALARIO\" = 5000 OR "
                       "\"NOME\" = 'Bruna' UNION ALL SELECT \"VALOR\" FROM \"T\".\"CONTADOR\"");
    EXPECT_EQ(stored[0][0].value_or(""), "0");
    EXPECT_EQ(stored[1][0].value_or(""), "0");

    auto again = server.connect();
    database.SetHandle(again.get());
    database.StartTransaction();
    q.ApplyUpdates();
    database.Commit();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(
        again->query("SELECT COUNT(*) FROM T.EMP WHERE SALARIO = 5000 OR NOME = 'Bruna'")[0][0]
            .asInteger(),
        2);
    q.Close();
    database.SetHandle(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, DataLayer, ::testing::Values("embedded", "server"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace nuvra::test
