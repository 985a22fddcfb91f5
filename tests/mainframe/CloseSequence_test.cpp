// Closing the main window: the automatic backup into the backup folder, then compaction.
#include "mainframe/CloseSequence.h"
#include "support/AppFixture.h"

#include <stdexcept>

namespace {

class CloseSequenceTest : public AppFixture {
protected:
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
    BothOn(QStringLiteral("/srv/backups"));
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0], (QStringList{db.Path(), QStringLiteral("/srv/backups/Skedra.mdb")}));
    EXPECT_EQ(compactions, 1);
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(CloseSequenceTest, EmptyBackupFolderKeepsTheWindowOpenAndCompactsNothing)
{
    BothOn(QString());
    EXPECT_FALSE(CCloseSequence::Run(*app, Recording()));
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select a backup Folder")});
    EXPECT_TRUE(copies.isEmpty());
    EXPECT_EQ(compactions, 0);
}

TEST_F(CloseSequenceTest, FailedCopyKeepsTheWindowOpen)
{
    BothOn(QStringLiteral("/srv/backups"));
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
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_TRUE(copies.isEmpty());
    EXPECT_EQ(compactions, 0);
    app->m_Settings.m_bCompactDatabase = 1;
    compactThrows = true;
    EXPECT_TRUE(CCloseSequence::Run(*app, Recording()));
    EXPECT_EQ(compactions, 1);
}
