/*
 * Checks how recordsets and connections behave on a real temporary database: what a statement
 * leaves open, which errors are raised, and which results must look like Jet's and not like plain
 * SQLite's. A query leaves its recordset open on the first row, to be walked with MoveNext until
 * IsEOF and then closed; a change leaves it closed and ready for the next statement. The
 * connection tests cover which files are refused, which journal mode an open enforces, and how the
 * file path is read from the connection text.
 */
#include "data/AdoConnection.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/SqlText.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override { connection.Open(db.ConnectionString(), "admin", ""); }
    TempDatabase db;
    CAdoConnection connection;
};

}  // namespace

TEST_F(RecordsetTest, QueryReadsRowsWholeInInsertionOrder)
{
    // One recordset serves all the statements below, which works because an insert leaves it
    // closed.
    CAdoRecordset rs(connection);
    for (const char* day : {"Monday", "Tuesday", "Wednesday"})
        ASSERT_TRUE(rs.Open("Insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (%d, '%s')", 7, day));
    ASSERT_TRUE(rs.Open("select * from QX_TT_YTITLE_TB where TimeTableViewID=%d", 7));
    EXPECT_EQ(rs.GetRecordCount(), 3);
    QStringList days;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The column is declared as DOW and asked for as "dow": field names are matched without
        // regard to case.
        days << rs.GetString("dow");
        // The inserts gave no height, so 795 is the default of the column.
        EXPECT_EQ(rs.GetShort("Height"), 795);
    }
    EXPECT_EQ(days, QStringList({"Monday", "Tuesday", "Wednesday"}));
    // Opening an open recordset returns false and does not throw, so a caller that ignores the
    // result would go on reading the old rows.
    EXPECT_FALSE(rs.Open("select * from QX_TT_YTITLE_TB")) << "still open";
    EXPECT_TRUE(rs.Close());
}

TEST_F(RecordsetTest, ChangesLeaveTheRecordsetClosed)
{
    CAdoRecordset rs(connection);
    // No tutor has ID 999. True means that the statement ran, not that it changed a row.
    EXPECT_TRUE(rs.Open("UPDATE QX_TT_TUTOR_TB SET QX_TT_TUTOR_TB.Name = 'x' WHERE ID = %d", 999));
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_TRUE(rs.Open("DELETE QX_TT_DEFAULT_SETTINGS_TB.* FROM QX_TT_DEFAULT_SETTINGS_TB "));
}

TEST_F(RecordsetTest, FieldErrorsRaiseTheDatabaseError)
{
    CAdoRecordset rs(connection);
    rs.Open("select * from QX_TT_TUTOR_TB where ID=1");
    EXPECT_THROW(rs.GetString("NoSuchColumn"), CDbError);
    // The query matched one row, so a single step passes the end. From there even a column that
    // exists raises the error.
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.GetString("Name"), CDbError);
    rs.Close();
    EXPECT_THROW(rs.Open("select * from NO_SUCH_TB"), CDbError);
    // A text with two statements is refused as a whole. The count below shows that the delete
    // behind the semicolon did not run.
    EXPECT_THROW(rs.OpenStatement("select 1; delete from QX_TT_TUTOR_TB"), CDbError);
    EXPECT_EQ(db.Count("QX_TT_TUTOR_TB"), 1);
}

TEST_F(RecordsetTest, JetResultsNotSqliteDefaults)
{
    CAdoRecordset rs(connection);
    rs.Open("Insert into QX_TT_CLASS_TB (Name) values ('%s')", QuoteSqlString("Year 7 O'Brien"));
    rs.Open("select * from QX_TT_CLASS_TB where Name='year 7 o''brien'");
    EXPECT_EQ(rs.GetRecordCount(), 1) << "names compare without regard to case";
    rs.Close();
    // TutorID and RoomID are left out on purpose: the columns must fill in 1, which is checked
    // below.
    rs.Open("Insert into QX_TT_SLOT_TB (StartTime, DOW, SpecialID) values ('9:00', 'Monday', 5)");
    rs.Open("select * from QX_TT_SLOT_TB where DOW='monday'");
    EXPECT_EQ(rs.GetRecordCount(), 0) << "day titles compare exactly";
    rs.Close();
    rs.Open("select * from QX_TT_SLOT_TB");
    EXPECT_EQ(rs.GetInt("TutorID"), 1);
    EXPECT_EQ(rs.GetInt("RoomID"), 1);
    rs.Close();
    rs.Open("Insert into QX_TT_DEFAULT_SETTINGS_TB (Auto_Backup) values (1)");
    rs.Open("select Auto_Backup from QX_TT_DEFAULT_SETTINGS_TB");
    // The flag was written as 1 but reads back as -1, the value Jet uses for true.
    EXPECT_EQ(rs.GetShort("Auto_Backup"), -1);
    rs.Close();
    // Automatic keys are never reused.
    rs.Open("Insert into QX_TT_ROOM_TB (Name) values ('A')");
    rs.Open("delete from QX_TT_ROOM_TB where Name='A'");
    rs.Open("Insert into QX_TT_ROOM_TB (Name) values ('B')");
    rs.Open("select ID from QX_TT_ROOM_TB where Name='B'");
    // The table comes with one row, so 'A' received 2. Deleting it does not free that key, and 'B'
    // gets 3; a plain SQLite rowid would have handed out 2 again.
    EXPECT_EQ(rs.GetInt("ID"), 3);
}

TEST(Connection, RefusesFilesThatAreNotDatabases)
{
    QTemporaryDir dir;
    const QString empty = dir.path() + "/empty.mdb";
    const QString text = dir.path() + "/text.mdb";
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, leaving zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    QFile t(text);
    t.open(QIODevice::WriteOnly);
    t.write("this is not a database at all, just some words in a file.\n");
    t.close();
    TempDatabase keyed("s3cret");
    // In order: no file, an empty file, a text file, a folder, and a keyed database that is opened
    // below with an empty password.
    const QString cases[] = {dir.path() + "/missing.mdb", empty, text, dir.path(), keyed.Path()};
    for (const QString& path : cases) {
        CAdoConnection c;
        EXPECT_THROW(c.Open("Provider=x;Data Source=" + path, "admin", ""), CDbError) << path.toStdString();
        EXPECT_FALSE(c.IsOpen());
    }
    EXPECT_FALSE(QFile::exists(dir.path() + "/missing.mdb")) << "open never creates a file";
    // SQLite itself takes an empty file for a new database, so the refusal has to come without
    // anything being written to it.
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    CAdoConnection c;
    EXPECT_THROW(c.Open(keyed.ConnectionString(), "admin", "wrong"), CDbError);
    // The same object that was just refused can be opened with the right password, and another
    // user name does not prevent it.
    EXPECT_EQ(c.Open(keyed.ConnectionString(), "ignored", "s3cret"), 0);
    EXPECT_TRUE(c.IsOpen());
}

TEST(Connection, KeepsARollbackJournalEvenOnAFileLeftInWalMode)
{
    // A file copy of the closed database is whole only without a write-ahead log beside it.
    for (const QString key : {QString(), QStringLiteral("s3cret")}) {
        TempDatabase db(key);
        {
            // This connection ends with the block, before the next one opens. WAL mode is recorded
            // in the database file, so it outlives the connection that set it.
            CAdoConnection c;
            c.Open(db.ConnectionString(), "admin", key);
            CAdoRecordset rs(c);
            ASSERT_TRUE(rs.OpenStatement("PRAGMA journal_mode=WAL"));
            ASSERT_EQ(rs.GetString("journal_mode"), "wal");
        }
        CAdoConnection c;
        c.Open(db.ConnectionString(), "admin", key);
        CAdoRecordset rs(c);
        ASSERT_TRUE(rs.OpenStatement("PRAGMA journal_mode"));
        // Nothing in between asked for another mode, so opening the connection is what switched it
        // back.
        EXPECT_EQ(rs.GetString("journal_mode"), "delete") << key.toStdString();
        rs.Close();
        // The write matters: in WAL mode it would put a "-wal" file beside the database, and the
        // connection is still open when that is checked.
        rs.Open("Insert into QX_TT_ROOM_TB (Name) values ('%s')", QStringLiteral("R1"));
        EXPECT_FALSE(QFile::exists(db.Path() + "-wal"));
    }
}

TEST(Connection, TheDataSourceRunsToTheEndOfTheConnectionText)
{
    // The path is always the last part of the text: a ";" in a folder name belongs to it.
    struct Case { QString text, path; };
    // The marker is found even without a semicolon in front of it, as in the third text. Without a
    // marker the path is empty.
    const Case cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/srv/Skedra.mdb", "/srv/Skedra.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/srv/a;b, c's/Skedra.mdb", "/srv/a;b, c's/Skedra.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0Data Source=/x/Skedra.mdb", "/x/Skedra.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAdoConnection::DataSourceOf(c.text), c.path) << c.text.toStdString();

    TempDatabase db;
    // A semicolon, a comma, a blank and an apostrophe in one folder name show that the path
    // reaches the file system unaltered.
    const QString folder = db.Folder() + "/term;2, O'Brien";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(db.Path(), folder + "/Skedra.mdb"));
    CAdoConnection c;
    EXPECT_EQ(c.Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + folder + "/Skedra.mdb", "admin", ""), 0);
    EXPECT_EQ(c.FilePath(), folder + "/Skedra.mdb");
}
