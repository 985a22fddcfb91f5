/*
 * Checks how CSkedraApp finds its database at start-up, opens it and tells a first run from a
 * later one. CheckDatabaseSettings takes the provider and path from the machine store, asks for
 * the file when no path is stored, and builds m_strConnection. OpenDatabase opens the file named
 * there and asks for a password when the file may be keyed. ApplyDefaultSettings needs the open
 * database and is followed by the check of m_bFirstRun. Tests queue the answers to boxes
 * beforehand and read the recorded messages afterwards.
 */
#include "data/MachineStore.h"
#include "data/SettingsLocations.h"
#include "support/FakeServices.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"
#include "app/SkedraApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Members are built in this order, so the temporary settings and the fakes are in place before the
// application is constructed, and outlive it.
class DatabaseLocation : public ::testing::Test {
protected:
    TempSettings ini;
    TempDatabase db;
    FakeServices fake;
    CSkedraApp app;
};

}  // namespace

TEST_F(DatabaseLocation, MissingStoreWritesProviderAndAsksForTheFile)
{
    fake.openFiles.push_back(db.Path());
    ASSERT_TRUE(app.CheckDatabaseSettings());
    EXPECT_EQ(fake.Texts(), QStringList{"Skedra.mdb is not found,\nYou have to find your database manually"});
    EXPECT_EQ(fake.messages[0].icon, Platform::Icon::Warning);
    ASSERT_EQ(fake.fileRequests.size(), 1);
    EXPECT_EQ(fake.fileRequests[0].title, "Find database Skedra.mdb");
    // The provider ends in a semicolon, so the data source can be joined straight onto it in the
    // connection string below.
    EXPECT_EQ(MachineStore::Read("ConStrg").value_or(""), "Provider=Microsoft.Jet.OLEDB.4.0;");
    EXPECT_EQ(MachineStore::Read("DBPath").value_or(""), db.Path());
    EXPECT_EQ(app.m_strConnection, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + db.Path());
    ASSERT_TRUE(app.OpenDatabase());
}

TEST_F(DatabaseLocation, StoredValuesAreReadWhole)
{
    // 33 + 300 + 1 = 334 characters, more than a 256-character buffer would hold, so a shortened
    // value would show.
    const QString provider = "Provider=Microsoft.Jet.OLEDB.4.0;" + QString(300, 'x') + ";";
    ASSERT_TRUE(MachineStore::Write("ConStrg", provider));
    ASSERT_TRUE(MachineStore::Write("DBPath", db.Path()));
    ASSERT_TRUE(app.CheckDatabaseSettings());
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(app.m_strProvider, provider);
    EXPECT_EQ(app.m_strDataSource, "Data Source=" + db.Path());
}

TEST_F(DatabaseLocation, CancelledSearchFails)
{
    // No file is queued, which the fake treats as a cancelled box.
    EXPECT_FALSE(app.CheckDatabaseSettings());
    EXPECT_EQ(fake.LastText(), "Database path is incorrect");
    EXPECT_EQ(fake.messages.last().icon, Platform::Icon::Error);
    EXPECT_FALSE(MachineStore::Read("DBPath").has_value());
}

TEST_F(DatabaseLocation, UnwritableMachineStoreFails)
{
    // A store below a regular file can be written by nobody, root included.
    SettingsLocations::SetMachineFile(db.Path() + "/machine/Skedra.ini");
    EXPECT_FALSE(app.CheckDatabaseSettings());
    // Storing the provider fails first, so the user is not asked for a file whose path could not
    // be kept.
    EXPECT_TRUE(fake.fileRequests.isEmpty());
}

TEST_F(DatabaseLocation, ReadOnlyFileIsMadeWritable)
{
    ASSERT_TRUE(MachineStore::Write("DBPath", db.Path()));
    // Takes the owner's write permission away; CheckDatabaseSettings has to give it back.
    QFile::setPermissions(db.Path(), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    ASSERT_TRUE(app.CheckDatabaseSettings());
    EXPECT_TRUE(QFile::permissions(db.Path()) & QFileDevice::WriteOwner);
}

TEST_F(DatabaseLocation, ForeignFilesFailWithTheirDescriptionAndStayUntouched)
{
    QTemporaryDir dir;
    const QString foreign = dir.path() + "/Skedra.mdb";
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    // Set directly, which leaves out CheckDatabaseSettings and tests the opening alone.
    app.m_strConnection = "Provider=x;Data Source=" + foreign;
    EXPECT_FALSE(app.OpenDatabase());
    EXPECT_EQ(fake.LastText(), "file is encrypted or is not a database");
    // An encrypted file has no readable header either, so it cannot be told from a foreign one
    // without trying a key. No answer is queued, so the single question ends the attempt.
    EXPECT_EQ(fake.passwordPrompts.size(), 1) << "a file that may be keyed asks for its password";
    EXPECT_FALSE(app.m_Connection.IsOpen());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, '\x5a'));
}

TEST(DatabasePassword, KeyedFileAsksForItsPasswordAndKeepsItInMemory)
{
    TempSettings ini;
    TempDatabase keyed("correct horse");
    FakeServices fake;
    CSkedraApp app;
    app.m_strConnection = keyed.ConnectionString();
    // The wrong answer leads to a second question and not to an error message, hence two prompts
    // and no messages.
    fake.passwords = {QString("wrong"), QString("correct horse")};
    ASSERT_TRUE(app.OpenDatabase());
    EXPECT_EQ(fake.passwordPrompts.size(), 2);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(app.m_Settings.m_Credentials.m_strPassword, "correct horse");
    QFile user(ini.UserFile());
    // The user file need not exist; then there is nothing in which the password could have been
    // stored.
    if (user.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(user.readAll().contains("correct horse")) << "the password is never stored";
    }
}

TEST(FirstRun, OnlyPlaceholderRowsMeanAFirstRun)
{
    TempSettings ini;
    FakeServices fake;
    struct Case { const char* extra; bool firstRun; };
    // A null pointer leaves the new database as it is. One added room or tutor is enough to end
    // the first run.
    const Case cases[] = {{nullptr, true}, {"insert into QX_TT_ROOM_TB (Name) values ('Lab')", false},
                          {"insert into QX_TT_TUTOR_TB (Name) values ('Ann')", false}};
    for (const auto& c : cases) {
        TempDatabase db;
        if (c.extra)
            db.Exec(c.extra);
        // A new application and database in each round, so no flag or row remains from the case
        // before.
        CSkedraApp app;
        app.m_strConnection = db.ConnectionString();
        ASSERT_TRUE(app.OpenDatabase());
        ASSERT_TRUE(app.ApplyDefaultSettings());
        EXPECT_EQ(app.m_bFirstRun, c.firstRun) << (c.extra ? c.extra : "fresh");
    }
}

TEST_F(DatabaseLocation, AStoreWrittenByTheInstallerOpensADatabaseInAnOddlyNamedFolder)
{
    // The form the run command writes: both values quoted, so that ";" and "," stay in them.
    const QString folder = db.Folder() + "/term;2, O'Brien \"B\"";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/Skedra.mdb";
    ASSERT_TRUE(QFile::copy(db.Path(), path));
    QString quoted = path;
    // Backslashes must be doubled first. "B" then becomes \"B\", while the other order would
    // double the backslashes just put before the quotes and end the value early.
    quoted.replace("\\", "\\\\").replace("\"", "\\\"");
    QFile store(SettingsLocations::MachineFile());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).absolutePath()));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    // Written by hand and not through MachineStore, so reading is tested apart from the program's
    // own writing. %20 is the escaped space in the section name.
    store.write(("[Ver%201.0]\nDBPath=\"" + quoted + "\"\nConStrg=\"Provider=Microsoft.Jet.OLEDB.4.0;\"\n").toUtf8());
    store.close();

    ASSERT_TRUE(app.CheckDatabaseSettings()) << fake.LastText().toStdString();
    EXPECT_EQ(app.m_strConnection, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
    ASSERT_TRUE(app.OpenDatabase()) << fake.LastText().toStdString();
    // The path holds a semicolon and stands unquoted in the connection string, so this shows that
    // it was not cut at "term".
    EXPECT_EQ(app.m_Connection.FilePath(), path);
    EXPECT_TRUE(fake.messages.isEmpty());
}
