#include "app/DatabaseFileCompactor.h"
#include "app/SkedraApp.h"
#include "data/AdoConnection.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "support/FakeServices.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"
#include "DatabaseFileTestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace DatabaseFileTest;

namespace {

// A world whose database may be keyed: the key is the application's database password.
class CompactWorld {
public:
    explicit CompactWorld(const QString& key) : db(key)
    {
        app.m_strProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
        app.m_strDataSource = QStringLiteral("Data Source=") + db.Path();
        app.m_strConnection = app.m_strProvider + app.m_strDataSource;
        app.m_DbRegistry.m_strDbPath = db.Path();
        app.m_Settings.m_Credentials.m_strPassword = key;
    }

    // Day and period titles in an order no sort would give, one removed from the middle,
    // and a large block of class rows deleted again, so the file has free pages to give back.
    void FillAndThinOut()
    {
        for (const char* day : {"Wed", "Mon", "Thu", "Fri", "Tue"})
            Run(QStringLiteral("INSERT INTO QX_TT_YTITLE_TB (TimeTableViewID, DOW) VALUES (4, '%1')").arg(day));
        for (const char* period : {"10:00", "08:30", "13:15"})
            Run(QStringLiteral("INSERT INTO QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) "
                               "VALUES (4, '%1', 45)").arg(period));
        for (int i = 0; i < 40; ++i)
            Run(QStringLiteral("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('Tutor %1 O''Hara')").arg(i));
        const QString padding(2000, 'x');
        Run("BEGIN");
        for (int i = 0; i < 150; ++i)
            Run(QStringLiteral("INSERT INTO QX_TT_CLASS_TB (Name) VALUES ('%1 %2')").arg(padding).arg(i));
        Run("COMMIT");
        Run("DELETE FROM QX_TT_CLASS_TB WHERE ID > 1");
        Run("DELETE FROM QX_TT_YTITLE_TB WHERE DOW = 'Thu'");   // a gap among the rows
        Run("DELETE FROM QX_TT_TUTOR_TB WHERE Name = 'Tutor 39 O''Hara'");
    }

    // Opens the database, fills it and notes what it holds, as rows and as bytes.
    bool OpenFillAndNote()
    {
        if (!app.OpenDatabase())
            return false;
        FillAndThinOut();
        before = Contents();
        bytes = ReadAll(db.Path());
        return true;
    }

    void Run(const QString& statement)
    {
        CAdoRecordset rs;
        rs.OpenStatement(statement);
    }

    QStringList Column(const QString& statement, const QString& field)
    {
        CAdoRecordset rs;
        rs.OpenStatement(statement);
        QStringList values;
        for (; !rs.IsEOF(); rs.MoveNext())
            values << rs.GetString(field);
        return values;
    }

    // Everything a compaction must keep, read through the application's connection.
    QStringList Contents()
    {
        return Column("select DOW from QX_TT_YTITLE_TB", "DOW")
            + Column("select StartTime from QX_TT_XTITLE_TB", "StartTime")
            + Column("select ID, Name from QX_TT_TUTOR_TB", "Name") + Column("select * from QX_TT_SPECIAL_TB", "Name")
            + Column("select * from QX_TT_STYLE_TB", "Name") + Column("select * from QX_TT_CLASS_TB", "Name");
    }

    TempSettings ini;
    TempDatabase db;
    FakeServices fake;
    CSkedraApp app;
    QStringList before;
    QByteArray bytes;
};

qint64 SizeOf(const QString& path) { return QFileInfo(path).size(); }

}  // namespace

TEST(DatabaseFileCompactor, KeepsEveryRowTheirOrderAndTheKey)
{
    for (const QString key : {QString(), QString::fromUtf8("s3cr'et \u00fc key")}) {
        SCOPED_TRACE(key.isEmpty() ? "plain" : "keyed");
        CompactWorld w(key);
        ASSERT_TRUE(w.OpenFillAndNote());
        const QStringList& before = w.before;
        const qint64 sizeBefore = SizeOf(w.db.Path());

        ASSERT_TRUE(CDatabaseFileCompactor(w.app).CompactDatabase()) << w.fake.LastText().toStdString();
        EXPECT_TRUE(w.fake.messages.isEmpty());
        ASSERT_TRUE(w.app.m_Connection.IsOpen());
        EXPECT_EQ(w.Contents(), before);
        EXPECT_EQ(before.mid(0, 7), (QStringList{"Wed", "Mon", "Fri", "Tue", "10:00", "08:30", "13:15"}));
        EXPECT_LT(SizeOf(w.db.Path()), sizeBefore / 2);
        EXPECT_EQ(Entries(w.db.Folder()), QStringList{"Skedra.mdb"});

        // The automatic keys go on where they were, past the deleted rows.
        w.Run("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('New')");
        EXPECT_EQ(w.Column("select ID from QX_TT_TUTOR_TB where Name = 'New'", "ID"), QStringList{"42"});

        // The file opens with its own key and with no other.
        CAdoConnection other;
        EXPECT_EQ(other.Open(w.db.ConnectionString(), "admin", key), 0);
        other.Close();
        if (!key.isEmpty())
            EXPECT_THROW(other.Open(w.db.ConnectionString(), "admin", QString()), CDbError);
    }
}

TEST(DatabaseFileCompactor, ADatabaseInTheCurrentFolderNamedSkedraIsKept)
{
    CompactWorld w("key");
    ASSERT_TRUE(w.OpenFillAndNote());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(w.db.Folder()));
    const bool compacted = CDatabaseFileCompactor(w.app).CompactDatabase();
    QDir::setCurrent(previous);
    ASSERT_TRUE(compacted) << w.fake.LastText().toStdString();
    EXPECT_EQ(w.Contents(), w.before);
    EXPECT_EQ(Entries(w.db.Folder()), QStringList{"Skedra.mdb"});
}

// A second running copy of the program is a second connection on the same file: it goes on
// saving after the compaction, and what it saves is in the one database file.
TEST(DatabaseFileCompactor, ASecondConnectionOnTheFileStillSavesAfterwards)
{
    for (const QString key : {QString(), QStringLiteral("key")}) {
        SCOPED_TRACE(key.isEmpty() ? "plain" : "keyed");
        CompactWorld w(key);
        ASSERT_TRUE(w.OpenFillAndNote());
        CAdoConnection second;
        ASSERT_EQ(second.Open(w.db.ConnectionString(), "admin", key), 0);
        CAdoRecordset(second).Open("Insert into QX_TT_ROOM_TB (Name) values ('Before')");

        ASSERT_TRUE(CDatabaseFileCompactor(w.app).CompactDatabase()) << w.fake.LastText().toStdString();
        EXPECT_TRUE(w.fake.messages.isEmpty());

        EXPECT_NO_THROW(CAdoRecordset(second).Open("Insert into QX_TT_ROOM_TB (Name) values ('After')"));
        EXPECT_NO_THROW(CAdoRecordset(second).Open("Update QX_TT_TUTOR_TB set Name = 'Renamed' where ID = 2"));
        EXPECT_EQ(w.Column("select Name from QX_TT_ROOM_TB where ID <> 1", "Name"), (QStringList{"Before", "After"}));
        EXPECT_EQ(w.Column("select Name from QX_TT_TUTOR_TB where ID = 2", "Name"), QStringList{"Renamed"});
        EXPECT_EQ(Entries(w.db.Folder()), QStringList{"Skedra.mdb"});
    }
}

// While the other copy is in the middle of a change the compaction gives way: it reports the
// engine's message and both connections keep everything.
TEST(DatabaseFileCompactor, AChangeInProgressOnAnotherConnectionIsNotDisturbed)
{
    CompactWorld w("key");
    ASSERT_TRUE(w.OpenFillAndNote());
    CAdoConnection second;
    ASSERT_EQ(second.Open(w.db.ConnectionString(), "admin", "key"), 0);
    CAdoRecordset(second).Open("BEGIN IMMEDIATE");
    CAdoRecordset(second).Open("Insert into QX_TT_ROOM_TB (Name) values ('Pending')");

    EXPECT_FALSE(CDatabaseFileCompactor(w.app).CompactDatabase());
    EXPECT_EQ(w.fake.messages.size(), 1);
    EXPECT_TRUE(w.app.m_Connection.IsOpen());

    CAdoRecordset(second).Open("COMMIT");
    EXPECT_EQ(w.Contents(), w.before);
    EXPECT_EQ(w.Column("select Name from QX_TT_ROOM_TB where ID <> 1", "Name"), QStringList{"Pending"});
}

TEST(DatabaseFileCompactor, AFullDiskLeavesTheDatabaseWholeAndTheProgramWorking)
{
    CompactWorld w("key");
    ASSERT_TRUE(w.OpenFillAndNote());
    const qint64 compactedSize = 4096;   // far less than the compacted copy needs
    ASSERT_GT(SizeOf(w.db.Path()), 8 * compactedSize);

    const bool failedAndWorking = InChildWithFileLimit(compactedSize, [&] {
        // The child reopens the connection, so the parent's stays its own.
        w.app.m_Connection.Close();
        if (!w.app.OpenDatabase() || CDatabaseFileCompactor(w.app).CompactDatabase())
            return false;
        return w.fake.messages.size() == 1 && w.app.m_Connection.IsOpen() && w.Contents() == w.before;
    });
    EXPECT_TRUE(failedAndWorking);
    EXPECT_EQ(ReadAll(w.db.Path()), w.bytes);
    EXPECT_EQ(Entries(w.db.Folder()), QStringList{"Skedra.mdb"});
}

TEST(DatabaseFileCompactor, AClosedConnectionIsOpenedFirst)
{
    CompactWorld w{QString()};
    ASSERT_FALSE(w.app.m_Connection.IsOpen());
    EXPECT_TRUE(CDatabaseFileCompactor(w.app).CompactDatabase());
    EXPECT_TRUE(w.app.m_Connection.IsOpen());
}
