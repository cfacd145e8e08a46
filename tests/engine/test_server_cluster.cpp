// The tests' own PostgreSQL cluster: it starts with the extension the server
// engine needs, hands out databases of their own, and is gone with its
// folder when asked to stop.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/server_cluster.h"

namespace nuvra::test {
namespace {

TEST(ServerCluster, GivesDatabasesWithTheOracleCompatibleExtension) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string a = cluster->createDatabase();
    const std::string b = cluster->createDatabase();
    EXPECT_NE(a, b);
    cluster->admin(a, "CREATE EXTENSION orafce");
    const auto rows =
        cluster->admin(a, "SELECT oracle.add_months('2025-01-31'::timestamp, 1)::text, version()");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].value_or(""), "2025-02-28 00:00:00");
    EXPECT_NE(rows[0][1].value_or("").find("PostgreSQL 15"), std::string::npos);
    // Databases are independent: the other one has no extension yet.
    EXPECT_TRUE(cluster->admin(b, "SELECT 1 FROM pg_extension WHERE extname = 'orafce'").empty());
    cluster->dropDatabase(a);
    EXPECT_TRUE(cluster->admin("postgres", "SELECT 1 FROM pg_database WHERE datname = '" + a + "'")
                    .empty());
    EXPECT_TRUE(std::filesystem::exists(cluster->socketDir() + "/.s.PGSQL.5432"));
}

}  // namespace
}  // namespace nuvra::test
