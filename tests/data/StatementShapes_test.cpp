// Every fixed statement text of the program, run as written against the delivered schema.
#include "data/AdoConnection.h"
#include "data/AdoRecordset.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

// Runs each text once, in list order, on one temporary database. The aim is that the Jet forms are
// rewritten and that the tables and columns named exist; the rows returned are not examined,
// except for the last query.
TEST(StatementShapes, FixedTextsRunAgainstTheDeliveredSchema)
{
    TempDatabase db;
    CAdoConnection connection;
    connection.Open(db.ConnectionString(), "admin", "");
    // Tabs and trailing blanks are kept as they are, since the rewriting has to cope with them.
    const char* statements[] = {
        "DELETE QX_TT_DEFAULT_SETTINGS_TB.* FROM QX_TT_DEFAULT_SETTINGS_TB ",
        "Select Max(ID) as iMaxID from QX_TT_DOW_TEMPLATE_TB",
        "Select Max(ID) as iMaxID from QX_TT_HOUR_TEMPLATE_TB",
        "Select QX_TT_TIMETABLEVIEW_TB.ID from QX_TT_TIMETABLEVIEW_TB where Name='x'",
        "UPDATE QX_TT_XTITLE_TB SET QX_TT_XTITLE_TB.Width = 7 \t\t\t\tWHERE (((QX_TT_XTITLE_TB.TimeTableViewID)=2))",
        "UPDATE QX_TT_YTITLE_TB SET QX_TT_YTITLE_TB.Height = 7 \t\t\t\t\tWHERE (((QX_TT_YTITLE_TB.TimeTableViewID)=2))",
        "select * from QX_TT_CLASS_TB where ID<>1",
        "select * from QX_TT_ROOM_TB where ID<>1",
        "select * from QX_TT_SUBJECT_TB where ID<>1",
        "select * from QX_TT_TUTOR_TB where ID <> 1",
        "Insert into QX_TT_CLASS_TB (Name) values ('x')",
        "DELETE FROM QX_TT_SLOT_TB",
        "DELETE FROM QX_TT_TIMETABLEVIEW_TB",
        "DELETE FROM QX_TT_XTITLE_TB",
        "DELETE FROM QX_TT_YTITLE_TB",
    };
    for (const char* sql : statements) {
        // A new recordset for each text: a query leaves its recordset open, and a further open on
        // it would return false without throwing, so the check would pass with the statement not
        // run.
        CAdoRecordset rs(connection);
        EXPECT_NO_THROW(rs.OpenStatement(QString::fromUtf8(sql))) << sql;
    }
    CAdoRecordset rs(connection);
    rs.Open("Select Max(ID) as iMaxID from QX_TT_DOW_TEMPLATE_TB");
    // Max over an empty table still gives one row, holding null. Code that derives the next ID has
    // to test for null, not for the end of the rows.
    EXPECT_TRUE(rs.GetField("iMaxID").isNull()) << "no group yet";
}
