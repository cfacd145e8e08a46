// The text index's own rules, on a small schema: the index query a LIKE
// pattern gives, and the triggers that keep the index exact staying the
// newest on their table (the engine fires the newest first) when a later
// schema step adds a trigger to it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/installation.h"
#include "engine/sqlite_util.h"
#include "engine/text_index.h"

namespace nuvra::test {
namespace {

TEST(TextIndexQuery, KeepsTheRunsOfThreeCharactersBetweenTheWildcards) {
    struct Case {
        const char* pattern;
        const char* query;  // empty: the index cannot narrow it
    };
    const Case cases[] = {
        {"%CAIXA%", R"({NOME} : ("CAIXA"))"},
        {"%AB%", ""},
        {"%A%B%C%", ""},
        {"%AÇÃ%", R"({NOME} : ("AÇÃ"))"},
        {"%PARA%INOX_A%", R"({NOME} : ("PARA" AND "INOX"))"},
        {"D'ÁGUA \"ESPECIAL\"%", R"({NOME} : ("D'ÁGUA ""ESPECIAL"""))"},
        {"%__%", ""},
        {"%", ""},
        {"%AB\xC3%", ""},  // cut in the middle of a character
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::textIndexQuery("NOME", c.pattern).value_or(""), c.query) << c.pattern;
    }
    EXPECT_FALSE(engine::textIndexQuery("NOME", std::string("%ABC\0DEF%", 9)));
}

TEST(TextIndexTriggers, StayAheadOfTriggersALaterStepAdds) {
    char pattern[] = "/tmp/nuvra-text-index-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string path = (dir / "t.db").string();
    engine::CreateOptions options;
    options.users = {{"scott", "tiger"}};
    options.schemaVersion = 1;
    options.mainSql = {
        "CREATE TABLE \"T.EMP\" (ID NUMBER PRIMARY KEY, NOME VARCHAR2(40));"
        "INSERT INTO \"T.EMP\" VALUES (1, 'ANA'), (2, 'BRUNO');"};
    engine::Installation::create(path, options);
    {
        // An index the installation already has.
        auto db = engine::openSqlite(path, SQLITE_OPEN_READWRITE);
        engine::createTextIndex(db.get(), {"T.EMP_TEXTO", "T.EMP", {"NOME"}, {}}, nullptr);
    }
    // A later step adds a trigger that writes the indexed column again.
    engine::UpgradeOptions upgrade;
    upgrade.steps[2].sql = {
        "CREATE TRIGGER \"T.EMP_MARCA\" AFTER UPDATE OF NOME ON \"T.EMP\" "
        "WHEN NEW.NOME NOT LIKE '%*' BEGIN "
        "UPDATE \"T.EMP\" SET NOME = NEW.NOME || '*' WHERE ID = NEW.ID; END;"};
    // The versions after it change nothing of this table.
    for (int version = 3; version <= engine::Installation::kSupportedSchemaVersion; ++version) {
        upgrade.steps[version];
    }
    EXPECT_EQ(engine::Installation::upgrade(path, upgrade), 1);
    auto db = engine::openSqlite(path, SQLITE_OPEN_READWRITE);
    std::vector<std::string> triggers;
    for (const auto& row : engine::queryNative(db.get(),
                                               "SELECT name FROM sqlite_schema WHERE type = "
                                               "'trigger' AND tbl_name = 'T.EMP' ORDER BY rowid",
                                               {})) {
        triggers.push_back(row[0].asText());
    }
    EXPECT_EQ(triggers, (std::vector<std::string>{"T.EMP_MARCA", "T.EMP_TEXTO_AI", "T.EMP_TEXTO_AD",
                                                  "T.EMP_TEXTO_AU"}));
    engine::execNative(db.get(), "UPDATE \"T.EMP\" SET NOME = 'CARLA' WHERE ID = 1");
    EXPECT_EQ(
        engine::queryNative(db.get(), "SELECT NOME FROM \"T.EMP\" WHERE ID = 1", {})[0][0].asText(),
        "CARLA*");
    EXPECT_NO_THROW(engine::execNative(
        db.get(),
        "INSERT INTO \"T.EMP_TEXTO\"(\"T.EMP_TEXTO\", rank) VALUES ('integrity-check', 1)"));
    EXPECT_EQ(engine::queryNative(db.get(),
                                  "SELECT rowid FROM \"T.EMP_TEXTO\" WHERE \"T.EMP_TEXTO\" MATCH "
                                  "'\"RLA*\"'",
                                  {})
                  .size(),
              1u);
    db.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace nuvra::test
