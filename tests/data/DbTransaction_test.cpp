// The one way statements are grouped into a change: kept whole on Commit, gone whole
// otherwise, nested changes ending in order, on any connection.
#include "data/AdoConnection.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/DbTransaction.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// A fresh database and one open connection for each test. connection is declared after db, so it
// is destroyed first, while db still exists.
class DbTransactionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(connection.Open(db.ConnectionString(), "admin", ""), 0); }

    void Add(const char* name) { CAdoRecordset(connection).Open("INSERT INTO QX_TT_ROOM_TB (Name) VALUES ('%s')", name); }
    // Leaves out the row with ID 1, by the same bound as the delete that starts each pass of the
    // nested test.
    int Rooms() const { return db.Count("QX_TT_ROOM_TB WHERE ID > 1"); }

    TempDatabase db;
    CAdoConnection connection;
};

TEST_F(DbTransactionTest, NestedChangesKeepOrDropExactlyTheirOwnStatements)
{
    struct Case {
        const char* name;
        bool innerCommits;
        bool outerCommits;
        int rooms;
    };
    const Case cases[] = {
        {"both kept", true, true, 2},
        {"inner dropped, outer kept", false, true, 1},
        {"inner kept, outer dropped", true, false, 0},
        {"both dropped", false, false, 0},
    };
    // For "inner dropped, outer kept", R1 goes in under outer and R2 under inner. inner leaves its
    // block without Commit, so R2 goes, outer commits R1, and one room is left. R9 then makes it
    // two, and the delete of the next pass clears both.
    for (const Case& c : cases) {
        db.Exec("DELETE FROM QX_TT_ROOM_TB WHERE ID > 1");
        {
            CDbTransaction outer(connection);
            Add("R1");
            {
                CDbTransaction inner(connection);
                Add("R2");
                if (c.innerCommits)
                    inner.Commit();
            }
            if (c.outerCommits)
                outer.Commit();
        }
        EXPECT_EQ(Rooms(), c.rooms) << c.name;
        // The connection is outside any transaction again: a plain write is stored at once.
        Add("R9");
        EXPECT_EQ(Rooms(), c.rooms + 1) << c.name;
    }
}

TEST_F(DbTransactionTest, AFailedStatementInsideLeavesTheFileAsBefore)
{
    // SQLite's ABORT undoes the refused statement but leaves the transaction open, so R1 can
    // vanish only through the end of change, not through the trigger.
    db.Exec("CREATE TRIGGER refuse BEFORE INSERT ON QX_TT_ROOM_TB WHEN NEW.Name = 'bad' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    try {
        CDbTransaction change(connection);
        Add("R1");
        Add("bad");
        // Not reached: the second Add throws, and change is destroyed on the way to the handler,
        // before the rooms are counted.
        change.Commit();
        FAIL() << "the refused insert raises";
    } catch (const CDbError& e) {
        EXPECT_TRUE(e.Description().contains("refused")) << e.Description().toStdString();
    }
    EXPECT_EQ(Rooms(), 0);
}

TEST_F(DbTransactionTest, WithoutAnOpenConnectionNothingBegins)
{
    CAdoConnection closed;
    EXPECT_THROW(CDbTransaction change(closed), CDbError);
}

}  // namespace
