/*
 * Runs the backup command on a temporary database, with the folder picker and message boxes
 * replaced by a scripted fake. A test queues one folder answer, runs the command and compares the
 * texts of the boxes it raised, in order. Tests that get as far as copying also compare files byte
 * for byte, list folders and count rows again, because a backup must leave the open database
 * unchanged and usable.
 */
#include "app/DatabaseFileBackup.h"
#include "data/AdoRecordset.h"
#include "support/AppFixture.h"
#include "DatabaseFileTestFiles.h"

#include <QGuiApplication>
#include <QTemporaryDir>

using namespace DatabaseFileTest;

namespace {

class DatabaseFileBackup : public AppFixture {
protected:
    // The first field of the answer picks the outcome: 0 is a cancelled dialog, 1 a selection
    // without a path, 2 a chosen folder. Clearing first keeps an earlier call's boxes out of the
    // returned list, which tests compare whole.
    QStringList Backup(const Platform::FolderResult& answer)
    {
        fake.Clear();
        fake.folders.push_back(answer);
        CDatabaseFileBackup(*app).OnBackupData();
        return fake.Texts();
    }

    int TutorCount()
    {
        CAdoRecordset rs;
        rs.Open("select * from QX_TT_TUTOR_TB");
        return static_cast<int>(rs.GetRecordCount());
    }
};

}  // namespace

TEST(DatabaseFileBackupTarget, OneSeparatorBeforeTheFileName)
{
    struct Case {
        QString folder, file;
    };
    const Case cases[] = {
        {"/srv/backups", "/srv/backups/Skedra.mdb"},
        {"/srv/backups/", "/srv/backups/Skedra.mdb"},
        {"/", "/Skedra.mdb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDatabaseFileBackup::BackupFileIn(c.folder), c.file) << c.folder.toStdString();
}

TEST_F(DatabaseFileBackup, CancelledOrPathlessChoicesCopyNothing)
{
    EXPECT_EQ(Backup({0, {}}), QStringList{"Operation cancelled."});
    EXPECT_EQ(fake.folderTitles, QStringList{"Select the Backup Folder"});
    EXPECT_EQ(Backup({1, {}}), QStringList{"The shell did not return a path for the selected item!"});
}

TEST_F(DatabaseFileBackup, BoxesShowWithoutTheWaitCursor)
{
    // The override cursor would cover every window; only the copy itself waits.
    int boxesUnderOverride = 0;
    fake.onMessage = [&](const Platform::MessageRequest&) {
        // overrideCursor() is null when none is set, so a box shown under one adds 1. The three
        // runs below cover a cancelled, a refused and a successful backup.
        boxesUnderOverride += QGuiApplication::overrideCursor() != nullptr;
    };
    Backup({0, {}});
    Backup({2, db.Folder()});
    QTemporaryDir folder;
    Backup({2, folder.path()});
    EXPECT_EQ(boxesUnderOverride, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DatabaseFileBackup, CopiesTheOpenDatabaseIntoOddlyNamedFolders)
{
    // The database starts with one tutor, so this row gives the count of 2 checked at the end.
    db.Exec("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('O''Neil')");
    QTemporaryDir root;
    const QStringList names{"Back ups", "Mr O'Neil's", QString::fromUtf8("\u00c9cole \u5b66\u6821/")};
    for (const QString& name : names) {
        const QString folder = root.path() + "/" + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_EQ(Backup({2, folder}), QStringList{"Backup Succesfull........"}) << name.toStdString();
        EXPECT_EQ(ReadAll(CDatabaseFileBackup::BackupFileIn(folder)), ReadAll(db.Path())) << name.toStdString();
    }
    EXPECT_TRUE(app->m_Connection.IsOpen());
    EXPECT_EQ(TutorCount(), 2);
}

TEST_F(DatabaseFileBackup, BackingUpOntoTheOpenDatabaseIsRefusedAndLeavesItWhole)
{
    const QByteArray before = ReadAll(db.Path());
    QTemporaryDir scratch;
    for (const SpelledFolder& f : FoldersHoldingTheDatabase(db.Path(), scratch.path())) {
        SCOPED_TRACE(f.how);
        EXPECT_EQ(Backup({2, f.folder}),
                  (QStringList{CDatabaseFileBackup::SameFileMessage(f.folder), "Backup Failed......"}));
        EXPECT_EQ(ReadAll(db.Path()), before);
    }
    EXPECT_EQ(TutorCount(), 1);
    // A refusal must not leave a partial copy beside the database either.
    EXPECT_EQ(Entries(db.Folder()), QStringList{"Skedra.mdb"});
}

TEST_F(DatabaseFileBackup, AFailedCopyIsReportedAsAFailure)
{
    const QStringList texts = Backup({2, db.Path()});   // a regular file as the folder
    // Asserted, because the indexing below needs both texts.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith("Cannot create")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], "Backup Failed......");
}
