/*
 * Drives the restore command on temporary databases, with the file choice, the password and the
 * yes/no answer queued in the fake platform beforehand. A fixture puts one marked tutor in the
 * current database, runs the command with hooks that count reloads and collect status lines, and
 * then compares the stored path, the path in memory, the connection string and the rows read.
 * Those have to move to the chosen file together or stay on the current one together. State
 * gathered by the hooks adds up over repeated runs within one test, while the boxes are cleared at
 * the start of each run.
 */
#include "app/DatabaseFileRestore.h"
#include "data/AdoRecordset.h"
#include "data/MachineStore.h"
#include "data/SettingsLocations.h"
#include "support/AppFixture.h"
#include "timetable/ItemBar.h"
#include "DatabaseFileTestFiles.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

using namespace DatabaseFileTest;

namespace {

// Named like the suite; the class under test is CDatabaseFileRestore, with a leading C. The
// counters and text lists below belong to the fixture, so the hooks can capture this and write to
// them while the command runs.
class DatabaseFileRestore : public AppFixture {
protected:
    // The base set-up has to come first, as db and the machine store are used right after it. The
    // tutor row marks this database: a later read that returns "Current Tutor" proves which file
    // the connection is on.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(MachineStore::Write("DBPath", db.Path()));
        db.Exec("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('Current Tutor')");
    }

    // Runs the command on the chosen file; the hooks note what the windows were asked.
    // The question before the switch is answered with `answer`.
    void Restore(const std::optional<QString>& chosen, Platform::Answer answer = Platform::Answer::Yes)
    {
        // Drops the boxes of an earlier run, so the checks after a second call see that call's
        // boxes alone. Callers queue fake.passwords before calling, so clearing must leave those
        // in place.
        fake.Clear();
        fake.openFiles.push_back(chosen);
        fake.answers.push_back(answer);
        DatabaseFileHooks hooks;
        // The line is recorded before the test's own callback runs, and the callback runs inside
        // the command. A test can therefore change the world between two steps of the switch.
        hooks.setMessageLine = [this](const QString& text) {
            messageLines << text;
            if (onMessageLine)
                onMessageLine(text);
        };
        // Counts instead of loading: the tests that use these hooks need no item bar, and a reload
        // that happens twice or not at all shows in the number.
        hooks.reloadAllLists = [this] { ++listReloads; return true; };
        hooks.reloadTimetableList = [this] { ++iconReloads; return true; };
        CDatabaseFileRestore(*app, hooks).OnRestoreData();
        if (!keepAllBoxes)
            SetAsideQuestionAndNotice();
    }

    // The question before the switch and the notice of the file now open are checked in
    // tests of their own; the others look at the boxes in between.
    void SetAsideQuestionAndNotice()
    {
        // Matches both the buttons and the opening words, so an error box that comes first is not
        // removed by mistake. After a refused file the error boxes remain; after a plain
        // successful switch the list ends up empty, which the tests take as success.
        if (!fake.messages.isEmpty() && fake.messages.first().buttons == Platform::Buttons::YesNo
            && fake.messages.first().text.startsWith(QStringLiteral("From now on Skedra will work on")))
            fake.messages.removeFirst();
        // Emptiness is tested again because removing the question may have taken the last box.
        if (!fake.messages.isEmpty() && fake.LastText().startsWith(QStringLiteral("Skedra now works on the database")))
            fake.messages.removeLast();
    }

    QStringList Tutors()
    {
        // Reads through the application's open connection, not through db or a path, so it shows
        // the file that is really in use after a switch. Row 1 is left out, which leaves the rows
        // the tests insert.
        CAdoRecordset rs;
        rs.Open("select Name from QX_TT_TUTOR_TB where ID <> 1");
        QStringList names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names << rs.GetString("Name");
        return names;
    }

    // Still on the first database, as if nothing had been chosen.
    void ExpectStillOnTheCurrentDatabase()
    {
        // The location lives in several places: the machine store, the registry copy in memory and
        // the connection string. A switch undone in one but not in the others would leave the next
        // start on a different file from this session, so all are compared, and the rows confirm
        // the live connection.
        EXPECT_EQ(MachineStore::Read("DBPath").value_or(""), db.Path());
        EXPECT_EQ(app->m_DbRegistry.m_strDbPath, db.Path());
        EXPECT_EQ(app->m_strConnection, db.ConnectionString());
        EXPECT_EQ(Tutors(), QStringList{"Current Tutor"});
        // No status line at all means the command stopped before "Closing the database", so the
        // current connection was not even closed. Lines and counters are not reset between runs,
        // so in a loop this also covers the earlier cases.
        EXPECT_TRUE(messageLines.isEmpty());
        EXPECT_EQ(listReloads + iconReloads, 0);
    }

    QStringList messageLines;
    // Set before Restore by tests that check the question or the closing notice themselves.
    bool keepAllBoxes = false;
    // May stay empty; Restore tests it before calling.
    std::function<void(const QString&)> onMessageLine;
    int listReloads = 0;
    int iconReloads = 0;
};

}  // namespace

TEST_F(DatabaseFileRestore, SwitchesToTheChosenFileAndReloadsTheLists)
{
    TempDatabase other;
    other.Exec("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('Restored Tutor')");
    // The doubled quotes are SQL escapes: the stored path reads /srv/O'Brien's backups.
    // Auto_Backup is stored as -1, so the check further down asks for non-zero rather than for 1.
    other.Exec("INSERT INTO QX_TT_DEFAULT_SETTINGS_TB (Auto_Backup, Backup_Path, Compact_Database, Image_Path) "
               "VALUES (-1, '/srv/O''Brien''s backups', 0, '')");
    QTemporaryDir folder;
    // A quote, a space and characters outside ASCII: the path has to pass unchanged through the
    // machine store, the connection string and the boxes.
    const QString odd = folder.path() + QString::fromUtf8("/O'Brien's \u5b66\u6821");
    ASSERT_TRUE(QDir().mkpath(odd));
    const QString chosen = odd + "/Skedra.mdb";
    ASSERT_TRUE(QFile::copy(other.Path(), chosen));
    // Any non-zero id will do; it has to be 0 after the switch, since an id from the old file
    // means nothing in the new one.
    app->m_nTimetableId = 7;

    keepAllBoxes = true;
    Restore(chosen);
    // Asked first, naming both files; told at the end which file is open.
    ASSERT_EQ(fake.messages.size(), 2) << fake.Texts().join(" | ").toStdString();
    EXPECT_EQ(fake.messages[0].buttons, Platform::Buttons::YesNo);
    EXPECT_TRUE(fake.messages[0].text.contains(chosen));
    EXPECT_TRUE(fake.messages[0].text.contains(db.Path()));
    EXPECT_EQ(fake.messages[1].text, QStringLiteral("Skedra now works on the database \"%1\".").arg(chosen));
    // The whole sequence is compared, so the order counts: the old database closes before the new
    // one opens, the settings are read from the open file, and the usual hint returns at the end.
    EXPECT_EQ(messageLines, (QStringList{"Closing the database", "Opening the database", "Applying default settings",
                                         "Hot Keys -> Help(F1)"}));
    EXPECT_EQ(listReloads, 1);
    EXPECT_EQ(iconReloads, 1);
    EXPECT_EQ(MachineStore::Read("DBPath").value_or(""), chosen);
    EXPECT_EQ(app->m_DbRegistry.m_strDbPath, chosen);
    EXPECT_EQ(app->m_strConnection, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + chosen);
    EXPECT_EQ(Tutors(), QStringList{"Restored Tutor"});
    EXPECT_NE(app->m_Settings.m_bAutoBackup, 0);
    EXPECT_EQ(app->m_Settings.m_strBackupPath, "/srv/O'Brien's backups");
    EXPECT_EQ(app->m_nTimetableId, 0);
}

// No to the question: nothing switches and no window closes.
TEST_F(DatabaseFileRestore, AnsweringNoKeepsTheCurrentDatabaseAndItsWindows)
{
    // The area lives on the stack while app belongs to the fixture, so the pointer is set back to
    // null before the area goes away.
    QMdiArea area;
    app->m_pMdiArea = &area;
    area.addSubWindow(new QWidget)->show();
    // A child widget counts as visible only when its parents are shown too; without this the
    // visibility check below would fail whatever the command did.
    area.show();
    TempDatabase other;
    keepAllBoxes = true;
    // The file itself is good, so the answer No is the one thing that holds the switch back.
    Restore(other.Path(), Platform::Answer::No);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].buttons, Platform::Buttons::YesNo);
    ExpectStillOnTheCurrentDatabase();
    EXPECT_TRUE(area.subWindowList().first()->isVisible());
    app->m_pMdiArea = nullptr;
}

// The file dialog opens in the backup folder of the settings.
TEST_F(DatabaseFileRestore, TheFileDialogStartsInTheBackupFolder)
{
    QTemporaryDir backups;
    app->m_Settings.m_strBackupPath = backups.path();
    // Cancelling is enough here, because the dialog request is recorded before any file is chosen.
    Restore(std::nullopt);
    ASSERT_EQ(fake.fileRequests.size(), 1);
    EXPECT_EQ(fake.fileRequests[0].initialPath, backups.path());
}

TEST_F(DatabaseFileRestore, CancelledChoiceKeepsTheCurrentDatabase)
{
    Restore(std::nullopt);
    // A cancelled dialog is not silent: it gives this error box, and nothing else remains once a
    // question has been set aside.
    EXPECT_EQ(fake.Texts(), QStringList{"Database path is incorrect"});
    EXPECT_EQ(fake.messages[0].icon, Platform::Icon::Error);
    ExpectStillOnTheCurrentDatabase();
}

TEST_F(DatabaseFileRestore, FilesThatDoNotOpenChangeNothingAndStayUntouched)
{
    QTemporaryDir folder;
    TempDatabase keyed("right key");
    const QString empty = folder.path() + "/empty/Skedra.mdb";
    const QString foreign = folder.path() + "/foreign/Skedra.mdb";
    QDir().mkpath(folder.path() + "/empty");
    QDir().mkpath(folder.path() + "/foreign");
    // Zero bytes, but present: this differs from the missing file, whose folder is not even
    // created.
    ASSERT_TRUE(WriteAll(empty, {}));
    ASSERT_TRUE(WriteAll(foreign, Pattern(8192)));
    struct Case {
        const char* name;
        QString path;
        std::optional<QString> password;   // the answer to the password box
    };
    // Each case fails for its own reason, yet all must end in the same last box and leave the
    // current database in use. A password of nullopt stands for a password box closed without an
    // answer.
    const Case cases[] = {
        {"empty", empty, std::nullopt},
        {"foreign", foreign, std::nullopt},
        {"wrongly keyed", keyed.Path(), QString("wrong key")},
        {"keyed, no password given", keyed.Path(), std::nullopt},
        {"missing", folder.path() + "/missing/Skedra.mdb", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing file reads as an empty array both before and after, so the same comparison
        // serves for it.
        const QByteArray bytes = ReadAll(c.path);
        // Assigned rather than appended, so a password left over from one case cannot be used in
        // the next.
        fake.passwords = {c.password};
        Restore(c.path);
        // At least two boxes: something more specific comes before the general error checked next.
        ASSERT_GE(fake.messages.size(), 2);
        EXPECT_EQ(fake.LastText(), "Error in Opening Database connection");
        EXPECT_EQ(ReadAll(c.path), bytes);
        ExpectStillOnTheCurrentDatabase();
    }
}

TEST_F(DatabaseFileRestore, AKeyedFileOpensWithThePasswordGivenForIt)
{
    TempDatabase keyed("right key");
    keyed.Exec("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('Keyed Tutor')");
    fake.passwords = {QString("right key")};
    Restore(keyed.Path());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    // One prompt for the whole command: the file is opened for the check and again for the switch,
    // and the user must not be asked twice.
    EXPECT_EQ(fake.passwordPrompts.size(), 1);
    EXPECT_EQ(Tutors(), QStringList{"Keyed Tutor"});
    EXPECT_EQ(app->m_Settings.m_Credentials.m_strPassword, "right key");
}

TEST_F(DatabaseFileRestore, OpenTimetableWindowsCloseOnlyWhenTheFileOpens)
{
    QMdiArea area;
    app->m_pMdiArea = &area;
    for (int i = 0; i < 2; ++i)
        area.addSubWindow(new QWidget)->show();
    area.show();
    app->m_nTimetableId = 3;

    // A file that cannot open must cost the user nothing: both windows and the timetable id 3
    // survive this first run. The second run, with a good file, closes the windows and resets the
    // id.
    Restore(db.Folder() + "/missing.mdb");
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(app->m_nTimetableId, 3);

    TempDatabase other;
    Restore(other.Path());
    // A closed subwindow may stay in the list until its deferred deletion is processed, so
    // visibility is checked and not the size of the list.
    for (const QMdiSubWindow* window : area.subWindowList())
        EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(app->m_nTimetableId, 0);
    EXPECT_EQ(MachineStore::Read("DBPath").value_or(""), other.Path());
    app->m_pMdiArea = nullptr;
}

// The switch has happened: the lists show the new file's names even though its settings
// did not load.
TEST_F(DatabaseFileRestore, ADatabaseWithoutItsSettingsIsReportedAndStillReloadsTheLists)
{
    // Opens as a database, but the default settings cannot be read from it.
    QTemporaryDir folder;
    const QString bare = folder.path() + "/Skedra.mdb";
    {
        // The inner scope ends the life of this database before the restore, which then works on
        // the copy alone.
        TempDatabase other;
        other.Exec("DROP TABLE QX_TT_DEFAULT_SETTINGS_TB");
        ASSERT_TRUE(QFile::copy(other.Path(), bare));
    }
    Restore(bare);
    // The first box is skipped, as its text is not fixed by this test; the two that follow must
    // come in this order with nothing after them.
    EXPECT_EQ(fake.Texts().mid(1), (QStringList{"Exception occured while loading default Settings",
                                                 "Error in loading default settings"}));
    EXPECT_EQ(listReloads, 1);
    EXPECT_EQ(iconReloads, 1);
    EXPECT_EQ(MachineStore::Read("DBPath").value_or(""), bare);
    EXPECT_EQ(messageLines.last(), "Hot Keys -> Help(F1)");
}

// With the application's own item bar: its lists hold the new file's names.
TEST_F(DatabaseFileRestore, TheItemBarListsTheNewFilesNames)
{
    CItemBar bar;
    app->m_pItemBar = &bar;
    // Loads the current names first. Otherwise the absence of "Current Tutor" at the end would
    // prove nothing.
    bar.ReloadAllLists();
    TempDatabase other;
    other.Exec("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('Restored Tutor')");
    other.Exec("DROP TABLE QX_TT_DEFAULT_SETTINGS_TB");
    // Queued by hand instead of through Restore, which would pass its counting hooks and keep the
    // real item bar out of the run.
    fake.openFiles.push_back(other.Path());
    fake.answers.push_back(Platform::Answer::Yes);
    CDatabaseFileRestore(*app).OnRestoreData();
    EXPECT_TRUE(fake.Texts().contains("Error in loading default settings"));
    QStringList names;
    // The list may hold further entries, so the names are looked up and not compared as a whole.
    for (int i = 0; i < bar.ListOf(ItemBarSection::Tutor)->count(); ++i)
        names << bar.ListOf(ItemBarSection::Tutor)->item(i)->text();
    EXPECT_TRUE(names.contains("Restored Tutor")) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains("Current Tutor"));
    app->m_pItemBar = nullptr;
}

TEST_F(DatabaseFileRestore, SwitchesFromAKeyedFileToAPlainOneAndBack)
{
    TempDatabase keyed("right key");
    keyed.Exec("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('Keyed Tutor')");
    fake.passwords = {QString("right key")};
    Restore(keyed.Path());
    ASSERT_EQ(Tutors(), QStringList{"Keyed Tutor"});

    // The plain file opens without a key and without a question.
    fake.passwordPrompts.clear();
    // Prompts of the first switch were cleared above, so an empty list now means that this file
    // asked for none.
    Restore(db.Path());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_TRUE(fake.passwordPrompts.isEmpty());
    EXPECT_EQ(Tutors(), QStringList{"Current Tutor"});
    // The old key has to go with the old file; if it stayed, the settings would pair a password
    // with a database that has none.
    EXPECT_TRUE(app->m_Settings.m_Credentials.m_strPassword.isEmpty());
    EXPECT_EQ(MachineStore::Read("DBPath").value_or(""), db.Path());

    // And back, with the key given again.
    fake.passwords = {QString("right key")};
    // The first answer was used up by the first switch, and the key is no longer held, so it has
    // to be queued again.
    Restore(keyed.Path());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(Tutors(), QStringList{"Keyed Tutor"});
    EXPECT_EQ(app->m_Settings.m_Credentials.m_strPassword, "right key");
}

// The location is stored before any window closes: a store the user may not write is told
// and changes nothing.
TEST_F(DatabaseFileRestore, ALocationThatCannotBeStoredIsToldAndClosesNoWindow)
{
    QMdiArea area;
    app->m_pMdiArea = &area;
    area.addSubWindow(new QWidget)->show();
    area.show();
    app->m_nTimetableId = 3;
    // A store below a regular file can be written by nobody, root included.
    SettingsLocations::SetMachineFile(db.Path() + "/machine/Skedra.ini");
    TempDatabase other;
    Restore(other.Path());
    ASSERT_EQ(fake.Texts().size(), 1);
    EXPECT_TRUE(fake.LastText().startsWith("The location of the database cannot be stored")) << fake.LastText().toStdString();
    EXPECT_TRUE(area.subWindowList().first()->isVisible());
    EXPECT_EQ(app->m_nTimetableId, 3);
    // The stored DBPath is not compared here, because the machine store now points to a place
    // where no file can exist. The state in memory and the live rows are checked instead.
    EXPECT_EQ(app->m_DbRegistry.m_strDbPath, db.Path());
    EXPECT_EQ(app->m_strConnection, db.ConnectionString());
    EXPECT_EQ(Tutors(), QStringList{"Current Tutor"});
    EXPECT_EQ(listReloads + iconReloads, 0);
    app->m_pMdiArea = nullptr;
}

TEST_F(DatabaseFileRestore, AFileTheUserMayNotWriteIsToldAndChangesNothing)
{
    TempDatabase other;
    // Folders get 0755 and files 0644, so another user can reach and read both databases but
    // cannot write to them.
    ASSERT_TRUE(OpenToAll({ini.Folder() + "/machine", ini.Folder() + "/user", db.Folder(), other.Folder()}));
    if (!ReachableByOthers(ini.Folder()) || !ReachableByOthers(other.Folder()))
        GTEST_SKIP() << "the temporary folders cannot be reached by another user";
    // The body runs in a forked child, and its counters, boxes and failed expectations would be
    // lost with it. Everything is therefore folded into one bool, which returns as the exit
    // status.
    const std::optional<bool> told = InChildAsAnotherUser([&] {
        Restore(other.Path());
        // The other user may not write the profile either: that is told too, and set aside here.
        QStringList texts = fake.Texts();
        texts.removeIf([](const QString& t) { return t.startsWith("The settings could not be saved"); });
        // Two boxes must remain: one naming the chosen file, then the general error. The stored
        // path, the path in memory, the status lines and the reload counts must show that no
        // switch began.
        return texts.size() == 2 && texts[0].contains(other.Path())
            && texts.last() == "Error in Opening Database connection"
            && MachineStore::Read("DBPath").value_or("") == db.Path() && app->m_DbRegistry.m_strDbPath == db.Path()
            && messageLines.isEmpty() && listReloads + iconReloads == 0;
    });
    if (!told)
        GTEST_SKIP() << "needs root to act as another user";
    EXPECT_TRUE(*told);
}

TEST_F(DatabaseFileRestore, AFileThatStopsOpeningAfterItsCheckBringsTheCurrentDatabaseBack)
{
    TempDatabase other;
    // This status line appears after the file has passed its check and the current database has
    // been closed. Overwriting the file here makes the real opening fail at the point where the
    // command has to go back.
    onMessageLine = [&](const QString& text) {
        if (text == "Opening the database")   // the file changed between the check and the switch
            WriteAll(other.Path(), Pattern(4096));
    };
    Restore(other.Path());
    EXPECT_EQ(fake.LastText(), "Error in Opening Database connection");
    // The new location had already been stored by then, so the command must write the old one back
    // and reopen the old file. The shared helper does not fit, since status lines were shown this
    // time.
    EXPECT_EQ(MachineStore::Read("DBPath").value_or(""), db.Path());
    EXPECT_EQ(app->m_DbRegistry.m_strDbPath, db.Path());
    EXPECT_EQ(app->m_strConnection, db.ConnectionString());
    EXPECT_EQ(Tutors(), QStringList{"Current Tutor"});
    EXPECT_EQ(listReloads + iconReloads, 0);
}

namespace {
class CountingItemBar : public CItemBar {
public:
    // Returns true from the first call on, as the count is raised before it is compared: 0 becomes
    // 1.
    bool ReloadAllLists() override { return ++reloads > 0; }
    int reloads = 0;
};
}  // namespace

TEST_F(DatabaseFileRestore, WithoutAHookTheApplicationsItemBarReloads)
{
    CountingItemBar bar;
    app->m_pItemBar = &bar;
    TempDatabase other;
    fake.openFiles.push_back(other.Path());
    fake.answers.push_back(Platform::Answer::Yes);
    // No hooks are passed, so the reload has to reach the bar through app->m_pItemBar, and exactly
    // once.
    CDatabaseFileRestore(*app).OnRestoreData();
    EXPECT_EQ(bar.reloads, 1);
    app->m_pItemBar = nullptr;
}
