// Closing the main window: the automatic backup into the backup folder, then compaction.
#include "app/DatabaseFileBackup.h"
#include "app/DatabaseFileTestFiles.h"
#include "mainframe/CloseSequence.h"
#include "support/AppFixture.h"

#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <stdexcept>

using DatabaseFileTest::FoldersHoldingTheDatabase;
using DatabaseFileTest::SpelledFolder;

namespace {

// Runs the close sequence with file operations that note their calls instead of touching files.
// The flags choose how copy and compaction end. GoogleTest builds a new fixture for each test, so
// the counts start at zero, but a loop inside a test has to reset them itself.
class CloseSequenceTest : public AppFixture {
protected:
    // Both functions hold this and read the flags when called, so a flag may change after
    // Recording() returns, but the result must not outlive the fixture.
    DatabaseFileOps Recording()
    {
        return {[this](const QString& from, const QString& to) {
                    // Noted before the throw, so a copy that fails is still seen as tried.
                    copies << QStringList{from, to};
                    if (copyThrows)
                        throw std::runtime_error("disk gone");
                    return copyResult;
                },
                [this] {
                    // Counted before the throw as well; the last test relies on this to see 1 for
                    // a compaction that failed.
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
    BothOn(QStringLiteral("/srv/backups"));
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    ASSERT_EQ(copies.size(), 1);
    // The target is the backup folder plus a fixed file name, whatever the source file is called.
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
    // A missing folder cancels the backup alone; compaction still runs.
    EXPECT_EQ(compactions, 1);
}

// The user restored the copy in the backup folder, or the folder links to it: no backup can
// be made, the user is told so, and the close goes on.
TEST_F(CloseSequenceTest, ABackupOntoTheOpenDatabaseItselfIsToldAndTheCloseGoesOn)
{
    QTemporaryDir scratch;
    for (const SpelledFolder& f : FoldersHoldingTheDatabase(db.Path(), scratch.path())) {
        SCOPED_TRACE(f.how);
        // Without these resets the second spelling of the folder would find the counts and
        // messages of the first, such as 2 compactions instead of 1.
        copies.clear();
        compactions = 0;
        fake.Clear();
        BothOn(f.folder);
        EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
        EXPECT_TRUE(copies.isEmpty());
        EXPECT_EQ(fake.Texts(), QStringList{CDatabaseFileBackup::SameFileMessage(f.folder)});
        EXPECT_EQ(compactions, 1);
    }
}

// The real copier on the real file: the file is untouched and the window closes.
TEST_F(CloseSequenceTest, WithTheRealCopierTheOpenDatabaseClosesUnchanged)
{
    QTemporaryDir scratch;
    // Read once before the first close, so a change made by any of the spellings shows in the
    // comparison after it.
    const QByteArray before = DatabaseFileTest::ReadAll(db.Path());
    app->m_Settings.m_bCompactDatabase = 0;
    for (const SpelledFolder& f : FoldersHoldingTheDatabase(db.Path(), scratch.path())) {
        SCOPED_TRACE(f.how);
        fake.Clear();
        BothOn(f.folder);
        // Has to follow BothOn, which has just switched compaction on again. With the default
        // operations that would compact the very file whose bytes are compared.
        app->m_Settings.m_bCompactDatabase = 0;
        EXPECT_TRUE(CCloseSequence::Run(*app, CCloseSequence::DefaultOps()));
        EXPECT_EQ(fake.messages.size(), 1) << fake.Texts().join(" | ").toStdString();
        EXPECT_EQ(DatabaseFileTest::ReadAll(db.Path()), before);
    }
}

// A copy that fails is told; the user may keep the window open or close without the backup.
TEST_F(CloseSequenceTest, FailedCopyAsksWhetherToCloseWithoutTheBackup)
{
    struct Case { Platform::Answer answer; bool closes; };
    for (const Case& c : {Case{Platform::Answer::No, false}, Case{Platform::Answer::Yes, true}}) {
        fake.Clear();
        compactions = 0;
        BothOn(QStringLiteral("/srv/backups"));
        copyResult = false;
        // The answers are used in order: Ok for the message about the path, then the reply to the
        // Yes/No question. With No, Run returns false and nothing is compacted; with Yes it
        // returns true and compactions is 1.
        fake.answers = {Platform::Answer::Ok, c.answer};
        EXPECT_EQ(CCloseSequence::Run(*app, Recording()), c.closes);
        ASSERT_EQ(fake.messages.size(), 2);
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("Select the Path of backup \n Database in Default Settings"));
        EXPECT_EQ(fake.messages[1].buttons, Platform::Buttons::YesNo);
        EXPECT_EQ(compactions, c.closes ? 1 : 0);
    }
}

TEST_F(CloseSequenceTest, AnErrorDuringBackupSkipsCompactionAndCloses)
{
    BothOn(QStringLiteral("/srv/backups"));
    copyThrows = true;
    // A copier that throws is handled unlike one that returns false: the window closes anyway, but
    // compaction is left out.
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_EQ(compactions, 0);
}

TEST_F(CloseSequenceTest, NeitherSettingDoesNothingAndAFailedCompactionStillCloses)
{
    // No setting is changed before this run, so it relies on both being off in the settings the
    // fixture starts with.
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_TRUE(copies.isEmpty());
    EXPECT_EQ(compactions, 0);
    app->m_Settings.m_bCompactDatabase = 1;
    compactThrows = true;
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_EQ(compactions, 1);
}
