// The level boards and the star board come in pages; a database whose schema this server did not
// make stops it from starting.
#include "ServerFixture.hpp"

namespace starhop::server_test {
namespace {

// Three players submit the same recorded run, so their times are equal and only the order of
// submission can rank them.
TEST_F(ServerTest, BoardsComeInPagesBestFirst) {
    startServer();
    const double time = recordedTime("Level01");
    for (const char* name : {"first", "second", "third"})
        ASSERT_EQ(post("/v1/scores", score("Level01", time, recordedRun("Level01")), registerPlayer(name)).status, 201);
    Reply page1 = get("/v1/levels/Level01/scores?per_page=2");
    Reply page2 = get("/v1/levels/Level01/scores?per_page=2&page=2");
    ASSERT_EQ(page1.status, 200);
    ASSERT_EQ(page1.body["scores"].size(), 2u);
    ASSERT_EQ(page2.body["scores"].size(), 1u);
    EXPECT_EQ(page1.body["scores"][0]["device_name"], "first") << "equal times: the earlier submission first";
    // Ranks count across pages: with two scores to a page, the first on page 2 is 2 + 1 = 3.
    EXPECT_EQ(page2.body["scores"][0]["rank"], 3);
    Reply stars = get("/v1/stars?per_page=10");
    ASSERT_EQ(stars.body["players"].size(), 3u);
    EXPECT_EQ(stars.body["players"][0]["stars"], 3);
    EXPECT_EQ(get("/v1/levels/Level99/scores").status, 404);
    for (const char* bad : {"?page=0", "?per_page=1000", "?page=abc", "?page=-1"})
        EXPECT_EQ(get(std::string("/v1/stars") + bad).status, 400) << bad;
}

TEST_F(ServerTest, ASchemaThisServerDidNotMakeIsRefused) {
    pqxx::connection connection(database);
    const auto migrations = server::readMigrations(STARHOP_MIGRATIONS_DIR);
    // The fixture's SetUp has already migrated this database, so a second call finds nothing to
    // apply and returns 0.
    EXPECT_EQ(server::migrate(connection, migrations), 0) << "already up to date";
    {
        pqxx::work work(connection);
        // Records a version that is not among the migrations read above. It has to be committed,
        // and the transaction closed, before migrate uses the same connection.
        work.exec("INSERT INTO schema_migrations (version, name) VALUES (99, '0099_from_the_future.sql')");
        work.commit();
    }
    EXPECT_THROW(server::migrate(connection, migrations), server::UnknownSchema);

    {
        // A nontransaction commits each statement at once, so the drop needs no commit(). The
        // block ends it because a pqxx connection allows one transaction object at a time.
        pqxx::nontransaction wipe(connection);
        wipe.exec("DROP TABLE schema_migrations");
    }
    // The drop took the row for version 99 with it, so this refusal has another cause: the
    // server's tables are there but no record says which migrations made them.
    EXPECT_THROW(server::migrate(connection, migrations), server::UnknownSchema) << "tables with no migration record";
}

} // namespace
} // namespace starhop::server_test
