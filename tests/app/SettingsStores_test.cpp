/*
 * Checks where the settings live and what happens when a store is empty, damaged or cannot be
 * written. Default settings go to a single row of the database, local settings to entries of an
 * ini profile, and both are held in app->m_Settings between load and save. The round trips reset
 * that structure before loading, so the values compared can only come from the store. Failures are
 * judged by the boxes the fake platform collects and by what is left in the table or file.
 */
#include "data/AdoRecordset.h"
#include "data/ProfileStore.h"
#include "data/SettingsLocations.h"
#include "support/AppFixture.h"

#include <QFile>
#include <QSettings>
#include <functional>

using SettingsStores = AppFixture;

TEST_F(SettingsStores, EmptyDefaultTableAndProfileGiveTheDefaults)
{
    // Loading from an empty table has to overwrite these, or one database's backup settings would
    // carry over to the next.
    app->m_Settings.m_bAutoBackup = 1;   // as if another database had been open before
    app->m_Settings.m_strBackupPath = "/elsewhere";
    ASSERT_TRUE(app->LoadDefaultSettings());
    ASSERT_TRUE(app->LoadLocalSettings());
    EXPECT_TRUE(fake.messages.isEmpty());
    const AppSettings& s = app->m_Settings;
    EXPECT_EQ(s.m_bAutoBackup, 0);
    EXPECT_EQ(s.m_bCompactDatabase, 0);
    EXPECT_TRUE(s.m_strBackupPath.isEmpty());
    EXPECT_EQ(s.m_Preferences.m_strDefaultStyle, "Black and White");
    EXPECT_EQ(s.m_Preferences.m_bLoadTimetableList, 1);
    // The order is part of the contract: the styles are found by index, with the title at 0 and
    // its size of 14 against 12 for the others.
    const char* names[] = {"Title", "RowHeader", "ColumnHeader", "Period"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.m_ElementStyles[i].m_strElement, names[i]);
        EXPECT_EQ(s.m_ElementStyles[i].m_strFont, "Arial");
        EXPECT_EQ(s.m_ElementStyles[i].m_nSize, i == 0 ? 14 : 12);
        EXPECT_EQ(s.m_ElementStyles[i].m_crColor, 0u);
    }
    EXPECT_EQ(app->GetCollegeName(), "College Name");
}

TEST_F(SettingsStores, DefaultSettingsRoundTripAsOneRow)
{
    // Two rows to begin with, so the count of 1 after the save shows that every old row is
    // replaced, not just one.
    db.Exec("insert into QX_TT_DEFAULT_SETTINGS_TB values (0, 'a', 0, 'b')");
    db.Exec("insert into QX_TT_DEFAULT_SETTINGS_TB values (0, 'c', 0, 'd')");
    app->m_Settings.m_bAutoBackup = 1;
    app->m_Settings.m_bCompactDatabase = 0;
    // The quotes must not end the SQL text, and %s must not be taken as a format.
    app->m_Settings.m_strBackupPath = "/srv/O'Brien's backups/%s";
    app->m_Settings.m_Preferences.m_strImagePath = "x'y";
    ASSERT_TRUE(app->SaveDefaultSettings());
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB"), 1);
    // Wipes the values in memory, so that what is compared next was read from the table.
    app->m_Settings = AppSettings();
    ASSERT_TRUE(app->LoadDefaultSettings());
    // Code that uses this flag has to test for non-zero: 1 goes in and -1 comes out.
    EXPECT_EQ(app->m_Settings.m_bAutoBackup, -1) << "yes reads back as -1";
    EXPECT_EQ(app->m_Settings.m_bCompactDatabase, 0);
    EXPECT_EQ(app->m_Settings.m_strBackupPath, "/srv/O'Brien's backups/%s");
    EXPECT_EQ(app->m_Settings.m_Preferences.m_strImagePath, "x'y");
}

TEST_F(SettingsStores, LocalSettingsUseTheirEntryNames)
{
    app->m_Settings.m_Preferences.m_strDefaultStyle = "Musty";
    app->m_Settings.m_Preferences.m_crDefaultBackground = 0x00FFFFFF;
    app->m_Settings.m_ElementStyles[kColumnHeaderElement].m_strFont = "Times New Roman";
    app->m_Settings.m_ElementStyles[kColumnHeaderElement].m_nSize = 9;
    app->m_Settings.m_ElementStyles[kPeriodElement].m_crColor = 16711680;
    app->SaveLocalSettings();
    // The entry name is spelled without the n. Correcting it would leave the values already stored
    // in users' profiles unread.
    EXPECT_EQ(GetProfileStore().GetString("Local Settings", "ColumHeaderFont"), "Times New Roman");
    EXPECT_EQ(GetProfileStore().ReadInt("Local Settings", "ColumHeaderSize", 0), 9);
    EXPECT_EQ(GetProfileStore().ReadInt("Local Settings", "PeriodColor", 0), 16711680);
    app->m_Settings = AppSettings();
    ASSERT_TRUE(app->LoadLocalSettings());
    EXPECT_EQ(app->m_Settings.m_Preferences.m_strDefaultStyle, "Musty");
    EXPECT_EQ(app->m_Settings.m_Preferences.m_crDefaultBackground, 0x00FFFFFFu);
    EXPECT_EQ(app->m_Settings.m_ElementStyles[kColumnHeaderElement].m_strFont, "Times New Roman");
    EXPECT_EQ(app->m_Settings.m_ElementStyles[kPeriodElement].m_crColor, 16711680u);
}

TEST_F(SettingsStores, JunkInTheProfileReadsAsDefaults)
{
    QFile file(ini.UserFile());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings writes the space in a section name as %20, so this section is the one the
    // application reads. The size is not a number and the flag is made of control bytes, so both
    // must fall back to their defaults, 14 and 1.
    file.write("[Local%20Settings]\nTitleSize=huge\nLoadTimeTableListCtrl=\x01\x02\n\x00\xff garbage ===\n[[[\n");
    file.close();
    ASSERT_TRUE(app->LoadLocalSettings());
    EXPECT_EQ(app->m_Settings.m_ElementStyles[kTitleElement].m_nSize, 14);
    EXPECT_EQ(app->m_Settings.m_Preferences.m_bLoadTimetableList, 1);
}

TEST_F(SettingsStores, AFailedSaveOfTheDefaultSettingsKeepsTheStoredRow)
{
    // The old row is removed before the new one is written: when the write fails, the
    // database must still hold the old row rather than none.
    db.Exec("insert into QX_TT_DEFAULT_SETTINGS_TB values (-1, '/srv/backups', 0, 'pic.bmp')");
    // The trigger lets the delete pass and refuses the insert, so the save fails between its two
    // steps. Its text is also what the user is shown.
    db.Exec("CREATE TRIGGER refuse_settings BEFORE INSERT ON QX_TT_DEFAULT_SETTINGS_TB "
            "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    app->m_Settings.m_strBackupPath = "/elsewhere";
    EXPECT_FALSE(app->SaveDefaultSettings());
    EXPECT_EQ(fake.LastText(), "the disk is full");
    // The two counts together say that the old row is back and that it is the only one.
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB where Backup_Path = '/srv/backups'"), 1);
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB"), 1);

    // The connection is left outside any transaction: the next save goes through whole.
    db.Exec("DROP TRIGGER refuse_settings");
    ASSERT_TRUE(app->SaveDefaultSettings());
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB where Backup_Path = '/elsewhere'"), 1);
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB"), 1);
}

namespace {

// Where the profile cannot be written: its folder is a plain file.
QString UnwritableProfile(const TempSettings& ini)
{
    // No folder can be made below a plain file, so this fails even for root, where taking away
    // write permission would not.
    const QString blocker = ini.Folder() + QStringLiteral("/not-a-folder");
    QFile file(blocker);
    // An ASSERT would not compile here, as it returns without a value and this function returns a
    // string.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return blocker + QStringLiteral("/Skedra.ini");
}

}  // namespace

// Every settings write that cannot reach the file is told, once, in plain words and naming
// the file; none of them says "Unknown Error".
TEST_F(SettingsStores, AWriteThatCannotReachTheFileIsToldWithThePath)
{
    struct Case {
        const char* name;
        std::function<void(CSkedraApp&)> save;
    };
    // The cases differ in how many entries they write, but each must lead to one box. The settings
    // sheet and the batch write several, so a report for each entry would show as a higher count.
    const Case cases[] = {
        {"settings sheet", [](CSkedraApp& a) { a.SaveLocalSettings(); }},
        {"college name", [](CSkedraApp& a) { a.SetCollegeName(QStringLiteral("North College")); }},
        {"one entry", [](CSkedraApp& a) { a.WriteSettingString("DefaultSettings", "DefaultDays", "Week"); }},
        {"a batch of entries", [](CSkedraApp&) {
             CProfileBatch batch(GetProfileStore());
             GetProfileStore().WriteInt("Settings", "TVLogoColor", 5);
             GetProfileStore().WriteInt("Settings", "TVBackColor", 6);
             // The writes inside the batch do not touch the file, so the failure comes to light at
             // End, which returns false.
             EXPECT_FALSE(batch.End());
         }},
    };
    const QString file = UnwritableProfile(ini);
    // Redirected after the fixture has started, so the failing path affects the saves alone.
    SettingsLocations::SetUserFile(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        c.save(*app);
        ASSERT_EQ(fake.messages.size(), 1) << fake.Texts().join(" | ").toStdString();
        EXPECT_TRUE(fake.LastText().contains(file)) << fake.LastText().toStdString();
        EXPECT_TRUE(fake.LastText().contains(QStringLiteral("could not be saved")));
    }
    // Outside a batch the write goes to the file at once, and its own return value carries the
    // failure.
    EXPECT_FALSE(GetProfileStore().WriteInt("Settings", "TVLogoColor", 5));
}

// A file that held junk is still written whole: its save reports nothing.
TEST_F(SettingsStores, ASaveOverAJunkFileIsNoFailure)
{
    QFile file(ini.UserFile());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Local Settings\n\x01\x02 \xff\xfe junk\n[[[\n=\n");
    file.close();
    // Makes sure that QSettings really objects to this content. The format error comes from
    // reading the old file and must not be mistaken for a failed write.
    ASSERT_EQ(QSettings(ini.UserFile(), QSettings::IniFormat).status(), QSettings::FormatError);
    app->m_Settings.m_Preferences.m_strDefaultStyle = QStringLiteral("Musty");
    app->SaveLocalSettings();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join(" | ").toStdString();
    app->m_Settings = AppSettings();
    ASSERT_TRUE(app->LoadLocalSettings());
    EXPECT_EQ(app->m_Settings.m_Preferences.m_strDefaultStyle, "Musty");
}

// A batch reaches the file once, at its end; what it holds reads back meanwhile.
TEST_F(SettingsStores, ABatchWritesTheFileOnceAtItsEnd)
{
    CProfileStore& store = GetProfileStore();
    {
        CProfileBatch batch(store);
        store.WriteString("Local Settings", "TitleFont", "Times New Roman");
        store.WriteInt("Local Settings", "TitleSize", 10);
        EXPECT_FALSE(QFile::exists(ini.UserFile())) << "nothing is written before the end";
        // Reads see the pending value, 10, though the file does not exist yet; code running inside
        // a batch can rely on its own writes.
        EXPECT_EQ(store.ReadInt("Local Settings", "TitleSize", 0), 10);
        EXPECT_TRUE(batch.End());
    }
    // Read with a separate QSettings and not through the store, which could answer from memory
    // without the file having been written.
    EXPECT_EQ(QSettings(ini.UserFile(), QSettings::IniFormat).value("Local Settings/TitleFont").toString(),
              "Times New Roman");
    EXPECT_TRUE(fake.messages.isEmpty());
}
