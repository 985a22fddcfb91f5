// Closing the main window: the automatic backup into the backup folder, then compaction.
#include "mainframe/CloseSequence.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

// Runs CCloseSequence with a copy and a compaction that only record their calls, and checks what
// happens under each combination of settings and failures. A test sets the two settings, runs the
// sequence, then reads the recorded copies, the compaction count and the messages caught by the
// fake. The result of Run says whether the window may close; among these cases only a copy that
// returns false holds it open. One test uses the real operations on the real file.
class CloseSequenceTest : public AppFixture {
protected:
    // Copy comes first and compaction second. Both callbacks capture the fixture and read its
    // flags when called, and both record the call before throwing, so a failed attempt still
    // counts.
    DatabaseFileOps Recording()
    {
        return {[this](const QString& from, const QString& to) {
                    copies << QStringList{from, to};
                    if (copyThrows)
                        throw std::runtime_error("disk gone");
                    return copyResult;
                },
                [this] {
                    ++compactions;
                    if (compactThrows)
                        throw std::runtime_error("compaction failed");
                }};
    }

    void BothOn(const QString& folder)
    {
        app->m_Settings.m_bAutoBackup = -1;   // as the database gives yes
        app->m_Settings.m_bCompactDatabase = -1;
        app->m_Settings.m_strBackupPath = folder;
    }

    QList<QStringList> copies;
    bool copyResult = true;
    bool copyThrows = false;
    bool compactThrows = false;
    int compactions = 0;
};

}  // namespace

TEST_F(CloseSequenceTest, BackupThenCompactionThenClose)
{
    // The folder need not exist, since the recording copy never touches the disk.
    BothOn(QStringLiteral("/srv/backups"));
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0], (QStringList{db.Path(), QStringLiteral("/srv/backups/Skedra.mdb")}));
    EXPECT_EQ(compactions, 1);
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(CloseSequenceTest, EmptyBackupFolderIsToldAndTheCloseGoesOn)
{
    BothOn(QString());
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select a backup Folder")});
    EXPECT_TRUE(copies.isEmpty());
    EXPECT_EQ(compactions, 1);
}

// The user restored the copy in the backup folder: the open database is its own backup.
TEST_F(CloseSequenceTest, ABackupOntoTheOpenDatabaseItselfIsSkipped)
{
    // Three spellings of one folder: plain, with a trailing slash, and through its parent, as in
    // /tmp/x/../x. Comparing the paths as text would miss the last two.
    for (const QString& folder : {db.Folder(), db.Folder() + "/", db.Folder() + "/../" + QDir(db.Folder()).dirName()}) {
        SCOPED_TRACE(folder.toStdString());
        // The passes share one fixture, so without this reset the second pass would count two
        // compactions.
        copies.clear();
        compactions = 0;
        fake.Clear();
        BothOn(folder);
        EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
        EXPECT_TRUE(copies.isEmpty());
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
        EXPECT_EQ(compactions, 1);
    }
}

// The real copier on the real file: nothing is shown and the file is untouched.
TEST_F(CloseSequenceTest, WithTheRealCopierTheOpenDatabaseClosesUnchanged)
{
    BothOn(db.Folder());
    // Compaction is off because it could rewrite the file, and the bytes are compared afterwards.
    app->m_Settings.m_bCompactDatabase = 0;
    QFile file(db.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_TRUE(CCloseSequence::Run(*app, CCloseSequence::DefaultOps()));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(CloseSequenceTest, FailedCopyKeepsTheWindowOpen)
{
    BothOn(QStringLiteral("/srv/backups"));
    // A copy that returns false abandons the close, so the database must not be compacted either;
    // a copy that throws, tested next, lets the close go on.
    copyResult = false;
    EXPECT_FALSE(CCloseSequence::Run(*app, Recording()));
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select the Path of backup \n Database in Default Settings")});
    EXPECT_EQ(compactions, 0);
}

TEST_F(CloseSequenceTest, AnErrorDuringBackupSkipsCompactionAndCloses)
{
    BothOn(QStringLiteral("/srv/backups"));
    copyThrows = true;
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_EQ(compactions, 0);
}

TEST_F(CloseSequenceTest, NeitherSettingDoesNothingAndAFailedCompactionStillCloses)
{
    // Relies on the fixture leaving both settings off.
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_TRUE(copies.isEmpty());
    EXPECT_EQ(compactions, 0);
    // A yes may be 1 as well as the -1 that BothOn sets.
    app->m_Settings.m_bCompactDatabase = 1;
    compactThrows = true;
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_EQ(compactions, 1);
}
