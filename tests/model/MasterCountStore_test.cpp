/*
 * Checks that the counts of tutors and rooms leave out the placeholder rows with ID 1, whether
 * those rows are there or not, and that a closed connection raises.
 */
#include "data/DbError.h"
#include "model/MasterCountStore.h"
#include "StoreWorld.h"

namespace {

using MasterCountStoreTest = StoreWorld;

TEST_F(MasterCountStoreTest, CountsLeaveOutThePlaceholders)
{
    struct Case { const char* name; const char* add; int tutors; int rooms; };
    const Case cases[] = {
        {"a new database", "", 0, 0},
        {"tutors", "insert into QX_TT_TUTOR_TB (Name) values ('Ann'), ('Bob')", 2, 0},
        {"a room", "insert into QX_TT_ROOM_TB (Name) values ('R1')", 2, 1},
        {"no placeholders", "delete from QX_TT_TUTOR_TB where ID = 1; delete from QX_TT_ROOM_TB where ID = 1", 2, 1},
    };
    const CMasterCountStore counts(connection);
    // One counter serves every case and the rows add up, so it must read the tables afresh: the
    // tutors go from 0 to 2 and stay there once the placeholder is deleted.
    for (const Case& c : cases) {
        if (*c.add)
            db.Exec(c.add);
        EXPECT_EQ(counts.Tutors(), c.tutors) << c.name;
        EXPECT_EQ(counts.Rooms(), c.rooms) << c.name;
    }
    connection.Close();
    EXPECT_THROW(counts.Tutors(), CDbError);
}

}  // namespace
