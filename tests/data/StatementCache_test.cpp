// Statements kept prepared per connection: what a kept statement reads, what the cache
// keeps, and that a closed connection lets go of its file.
#include "data/AdoConnection.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/StatementCache.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Offers one connection under test, while db.Exec and db.Scalar reach the same file by another
// route. That makes it possible to change data behind the back of a kept statement.
class KeptStatementTest : public ::testing::Test {
protected:
    void SetUp() override { connection.Open(db.ConnectionString(), "admin", ""); }
    QStringList Names()
    {
        CAdoRecordset rs(connection);
        // Each call produces the same statement text, which is what lets a later call run the
        // statement kept by an earlier one. The row with ID 1 comes with the table and is left
        // out.
        rs.Open("SELECT * FROM QX_TT_ROOM_TB WHERE ID > %d", 1);
        QStringList names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names << rs.GetString("Name");
        return names;
    }
    TempDatabase db;
    CAdoConnection connection;
};

TEST_F(KeptStatementTest, AKeptStatementReadsWhatOthersWroteSince)
{
    // The first call finds nothing but leaves the statement prepared before the other connection
    // writes.
    EXPECT_EQ(Names(), QStringList());
    db.Exec("INSERT INTO QX_TT_ROOM_TB (Name) VALUES ('R1')");   // another connection
    EXPECT_EQ(Names(), QStringList({"R1"}));
    CAdoRecordset rs(connection);
    rs.Open("UPDATE QX_TT_ROOM_TB SET Name = 'R2' WHERE Name = '%s'", QStringLiteral("R1"));
    EXPECT_EQ(Names(), QStringList({"R2"}));
    // Read from outside the connection under test, so the update cannot be sitting in an open
    // transaction. ID 2 is the first key after the delivered row.
    EXPECT_EQ(db.Scalar("SELECT Name FROM QX_TT_ROOM_TB WHERE ID = 2").toString(), "R2") << "committed";
}

TEST_F(KeptStatementTest, AKeptStatementReadsTheColumnsOfTheSchemaAsItIsNow)
{
    // SELECT * is expanded to its columns when it is prepared. This call prepares it before Floor
    // exists, so the later run works only if the statement is prepared anew.
    ASSERT_EQ(Names(), QStringList());
    db.Exec("INSERT INTO QX_TT_ROOM_TB (Name) VALUES ('R1')");
    db.Exec("ALTER TABLE QX_TT_ROOM_TB ADD COLUMN Floor INTEGER DEFAULT 3");
    CAdoRecordset rs(connection);
    rs.Open("SELECT * FROM QX_TT_ROOM_TB WHERE ID > %d", 1);
    ASSERT_FALSE(rs.IsEOF());
    // The row is older than the column, so it reads the default of 3.
    EXPECT_EQ(rs.GetInt("Floor"), 3);
    EXPECT_EQ(rs.GetString("Name"), "R1");
}

TEST_F(KeptStatementTest, FailedStatementsAreNeitherKeptNorSpoilTheNextRun)
{
    // The second round repeats the same texts and would meet whatever the first one had left in
    // the cache.
    for (int run = 0; run < 2; ++run) {
        CAdoRecordset rs(connection);
        EXPECT_THROW(rs.OpenStatement("select * from NO_SUCH_TB"), CDbError) << run;
        EXPECT_THROW(rs.OpenStatement("select 1; delete from QX_TT_TUTOR_TB"), CDbError) << run;
        // Unlike a missing table, this insert is well formed and fails when it runs, because ID 1
        // is taken.
        EXPECT_THROW(rs.OpenStatement("INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (1, 'x')"), CDbError) << run;
    }
    EXPECT_EQ(db.Count("QX_TT_TUTOR_TB"), 1);
    EXPECT_EQ(Names(), QStringList());
}

// Counts this process's open descriptors of a file.
int OpenDescriptorsOf(const QString& path)
{
    // The links under /proc/self/fd name the resolved file, so a path through a symbolic link has
    // to be resolved before comparing.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    // QDir::System brings in links whose target is not an ordinary file, such as sockets and
    // pipes; they simply do not match.
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        count += fd.symLinkTarget() == target ? 1 : 0;
    return count;
}

TEST_F(KeptStatementTest, ClosingLetsGoOfTheFileWithEveryKeptStatement)
{
    // Shows that the counter sees the open file; without it the zero expected after closing would
    // prove little.
    ASSERT_GT(OpenDescriptorsOf(db.Path()), 0);
    Names();
    Names();
    ASSERT_GT(connection.Statements().Size(), 0);
    connection.Close();
    // SQLite does not let go of a connection that still has unfinalized statements, so closing has
    // to empty the cache first.
    EXPECT_EQ(connection.Statements().Size(), 0);
    EXPECT_EQ(OpenDescriptorsOf(db.Path()), 0) << "a statement left prepared holds the file open";
    // The same connection and its emptied cache must be usable again.
    connection.Open(db.ConnectionString(), "admin", "");
    EXPECT_EQ(Names(), QStringList());
}

TEST(StatementCache, KeepsTheMostRecentlyUsedTextsUpToItsCapacity)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    // The statement returned belongs to the caller, who hands it to a cache or finalizes it. The
    // length -1 makes SQLite read up to the terminating NUL.
    const auto prepared = [db](const QByteArray& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        return statement;
    };
    {
        // The caches live in an inner block so that they are destroyed, and their statements
        // finalized, before the handle is checked and closed.
        CStatementCache cache(2);
        cache.Keep("SELECT 1", prepared("SELECT 1"));
        cache.Keep("SELECT 2", prepared("SELECT 2"));
        // Taking removes the entry, so two users cannot step the same statement at once.
        sqlite3_stmt* one = cache.Take("SELECT 1");
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(QByteArray(sqlite3_sql(one)), "SELECT 1");
        EXPECT_EQ(cache.Take("SELECT 1"), nullptr) << "a taken statement is the caller's";
        // Giving it back makes it the newest entry: the order is now 2, 1, and keeping a third
        // text pushes out 2 although 1 was first prepared earlier.
        cache.Keep("SELECT 1", one);
        cache.Keep("SELECT 3", prepared("SELECT 3"));   // full: the least recently used goes
        EXPECT_EQ(cache.Size(), 2);
        EXPECT_EQ(cache.Take("SELECT 2"), nullptr);
        sqlite3_stmt* three = cache.Take("SELECT 3");
        ASSERT_NE(three, nullptr);
        EXPECT_EQ(sqlite3_step(three), SQLITE_ROW);
        cache.Keep("SELECT 3", three);   // kept reset: it runs from the start again
        three = cache.Take("SELECT 3");
        // The query has one row, so without the reset this second step would report the end and
        // not a row.
        EXPECT_EQ(sqlite3_step(three), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(three, 0), 3);
        // Taken and not given back, so it has to be finalized here; otherwise the last check would
        // find it.
        sqlite3_finalize(three);

        CStatementCache none(0);
        // With no capacity the cache still takes ownership: it keeps nothing and has to finalize
        // the statement itself.
        none.Keep("SELECT 4", prepared("SELECT 4"));
        EXPECT_EQ(none.Size(), 0);
    }
    // Starting from null, SQLite returns the first statement still open on the handle, so null
    // means that none is left.
    EXPECT_EQ(sqlite3_next_stmt(db, nullptr), nullptr) << "every statement was finalized";
    sqlite3_close(db);
}

}  // namespace
