/*
 * Checks the file copy on real files in a temporary folder, mostly by comparing whole contents and
 * the folder listing before and after. A successful copy must replace the destination completely
 * and leave no working file behind. A refused or failed one must leave source and earlier
 * destination byte for byte as they were, return false and report the reason through the fake
 * message box. The error texts and the file-mode and link checks rely on a Unix-like system.
 */
#include "app/DatabaseFileCopy.h"
#include "support/FakeServices.h"
#include "DatabaseFileTestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace DatabaseFileTest;

namespace {

class DatabaseFileCopy : public ::testing::Test {
protected:
    // Overwrites a file of the same name, so a loop can reuse one path. A failed write marks the
    // test as failed but still returns the path.
    QString Make(const QString& name, const QByteArray& data)
    {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(WriteAll(path, data)) << name.toStdString();
        return path;
    }

    QTemporaryDir dir;
    FakeServices fake;
};

}  // namespace

TEST_F(DatabaseFileCopy, CopiesEveryByteWhateverTheSize)
{
    // Around the 5120-byte block: an empty file, part of one block, exactly one, one and a bit.
    for (const qsizetype size : {0, 1, 5119, 5120, 5121, 3 * 5120 + 7, 1 << 20}) {
        // The size also seeds the pattern, so the contents differ from one round to the next. The
        // destination stays the same, so from the second round on each copy replaces an existing
        // file, and data left from the previous round would show. The sixth size, 15367, is three
        // full blocks and 7 bytes.
        const QByteArray data = Pattern(size, static_cast<quint32>(size));
        const QString from = Make("source.mdb", data);
        const QString to = dir.path() + "/Skedra.mdb";
        ASSERT_TRUE(CDatabaseFileCopy::CopyDatabaseFile(from, to)) << size << fake.LastText().toStdString();
        EXPECT_EQ(ReadAll(to), data) << size;
        EXPECT_EQ(Entries(dir.path()), (QStringList{"Skedra.mdb", "source.mdb"})) << size;
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(DatabaseFileCopy, ReplacesAnEarlierBackupWholeAndKeepsItsMode)
{
    const QString to = Make("Skedra.mdb", Pattern(20000, 1));
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Much shorter than the 20000 bytes it replaces, so a destination overwritten without being
    // cut to length would keep an old tail and fail the comparison.
    const QByteArray shorter = Pattern(700, 2);
    ASSERT_TRUE(CDatabaseFileCopy::CopyDatabaseFile(Make("source.mdb", shorter), to));
    EXPECT_EQ(ReadAll(to), shorter);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(to).constData(), &info), 0);
    // The mask drops the file-type bits that st_mode also carries, leaving the permission bits to
    // compare with the owner-only read and write set above.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(DatabaseFileCopy, FoldersWithSpacesApostrophesAndUnicode)
{
    const QByteArray data = Pattern(9000);
    const QString from = Make("source.mdb", data);
    const QStringList folders{"Back ups", "O'Brien's", QString::fromUtf8("\u00c9cole \u5b66\u6821"), "semi;colon"};
    for (const QString& folder : folders) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        const QString to = dir.path() + "/" + folder + "/Skedra.mdb";
        EXPECT_TRUE(CDatabaseFileCopy::CopyDatabaseFile(from, to)) << folder.toStdString();
        EXPECT_EQ(ReadAll(to), data) << folder.toStdString();
    }
}

TEST_F(DatabaseFileCopy, RefusesToCopyAFileOntoItself)
{
    // On this system nothing else stops such a copy from truncating the live file.
    const QByteArray data = Pattern(12000);
    const QString file = Make("Skedra.mdb", data);
    ASSERT_TRUE(QFile::link(file, dir.path() + "/link.mdb"));
    // A hard link is a second name for the same file with no link to resolve, so comparing even
    // fully resolved paths would miss it. Only the identity of the file itself shows that both
    // names are one.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(dir.path() + "/hard.mdb").constData()), 0);
    const QStringList sameFile{file, dir.path() + "/./Skedra.mdb", dir.path() + "/link.mdb", dir.path() + "/hard.mdb"};
    for (const QString& same : sameFile) {
        fake.Clear();
        EXPECT_FALSE(CDatabaseFileCopy::CopyDatabaseFile(file, same)) << same.toStdString();
        EXPECT_TRUE(fake.LastText().contains("same file")) << fake.LastText().toStdString();
        EXPECT_EQ(ReadAll(file), data) << same.toStdString();
    }
    EXPECT_EQ(Entries(dir.path()), (QStringList{"Skedra.mdb", "hard.mdb", "link.mdb"}));
}

TEST_F(DatabaseFileCopy, ALinkedDestinationIsReplacedWhereItPoints)
{
    const QString target = Make("target.mdb", Pattern(100, 1));
    ASSERT_TRUE(QFile::link(target, dir.path() + "/Skedra.mdb"));
    const QByteArray data = Pattern(300, 2);
    ASSERT_TRUE(CDatabaseFileCopy::CopyDatabaseFile(Make("source.mdb", data), dir.path() + "/Skedra.mdb"));
    // Renaming a new file over the link's own name would turn it into a regular file and leave the
    // target old. The link must survive and the new bytes must arrive in the target.
    EXPECT_TRUE(QFileInfo(dir.path() + "/Skedra.mdb").isSymLink());
    EXPECT_EQ(ReadAll(target), data);
}

TEST_F(DatabaseFileCopy, AMissingSourceLeavesTheEarlierBackup)
{
    const QByteArray earlier = Pattern(4000);
    const QString to = Make("Skedra.mdb", earlier);
    const QString missing = dir.path() + "/gone.mdb";
    EXPECT_FALSE(CDatabaseFileCopy::CopyDatabaseFile(missing, to));
    EXPECT_EQ(fake.Texts(), QStringList{"Cannot open \"" + missing + "\": No such file or directory."});
    // The source has to be opened before the destination is touched, otherwise a missing source
    // would cost the user the earlier backup.
    EXPECT_EQ(ReadAll(to), earlier);
}

TEST_F(DatabaseFileCopy, UnwritableDestinationsFailAndDamageNothing)
{
    // Root ignores permission bits, so each of these fails for a reason root meets too: a
    // folder that is a regular file, /proc (where no file can be created), a read-only
    // earlier backup (never replaced, as the mode bit says) and a folder in the file's place.
    const QByteArray data = Pattern(6000, 1);
    const QString from = Make("source.mdb", data);
    const QString plainFile = Make("not-a-folder", "x");
    const QString readOnly = Make("readonly.mdb", Pattern(50, 2));
    // Must come after Make has written the contents, since the file is read-only from here on.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder.mdb"));
    struct Case {
        QString to;
        QString reason;
    };
    const Case cases[] = {
        {plainFile + "/Skedra.mdb", "Not a directory"},
        {"/proc/self/Skedra.mdb", "No such file or directory"},
        {readOnly, "Permission denied"},
        {dir.path() + "/folder.mdb", "Is a directory"},
    };
    // Taken once all the obstacles exist, so the comparison at the end shows that none of the four
    // failures added or removed an entry.
    const QStringList before = Entries(dir.path());
    for (const auto& c : cases) {
        fake.Clear();
        EXPECT_FALSE(CDatabaseFileCopy::CopyDatabaseFile(from, c.to)) << c.to.toStdString();
        EXPECT_EQ(fake.Texts(), QStringList{"Cannot create \"" + c.to + "\": " + c.reason + "."});
    }
    EXPECT_EQ(ReadAll(plainFile), "x");
    EXPECT_EQ(ReadAll(readOnly), Pattern(50, 2));
    EXPECT_EQ(ReadAll(from), data);
    EXPECT_EQ(Entries(dir.path()), before);
}

TEST_F(DatabaseFileCopy, AFullDiskLeavesTheEarlierBackupWholeAndNoPartialFile)
{
    const QByteArray earlier = Pattern(3000, 1);
    const QString to = Make("Skedra.mdb", earlier);
    // Four times the 16 KiB limit below, so the copy fails after some blocks are already written:
    // three blocks of 5120 bytes make 15360, and the fourth crosses 16384. The earlier backup, at
    // 3000 bytes, is well under the limit.
    const QString from = Make("source.mdb", Pattern(64 * 1024, 2));
    const QStringList before = Entries(dir.path());
    const bool refusedWithReason = InChildWithFileLimit(16 * 1024, [&] {
        // Messages raised in the child do not reach the parent's fake, so the text is checked here
        // and only the verdict is handed back.
        return !CDatabaseFileCopy::CopyDatabaseFile(from, to)
            && fake.LastText() == "Cannot write \"" + to + "\": File too large.";
    });
    EXPECT_TRUE(refusedWithReason);
    EXPECT_EQ(ReadAll(to), earlier);
    EXPECT_EQ(Entries(dir.path()), before);
}

// A copy killed part-way leaves its new file: the next copy clears such leftovers of its own
// destination's naming and touches nothing else.
TEST_F(DatabaseFileCopy, ClearsTheLeftoversOfKilledCopiesOnly)
{
    const QStringList leftovers{".Skedra.mdb.copy-a1B2c3", ".Skedra.mdb.copy-ZZZZZZ"};
    for (const QString& name : leftovers)
        Make(name, Pattern(7000));
    // Each name misses the leftover pattern in one way: a suffix of five characters instead of
    // six, extra text after the suffix, another destination's name, and no leading dot. The last
    // is an unrelated file.
    const QStringList kept{".Skedra.mdb.copy-short", ".Skedra.mdb.copy-a1B2c3.keep", ".Other.mdb.copy-a1B2c3",
                           "Skedra.mdb.copy-a1B2c3", "notes.txt"};
    for (const QString& name : kept)
        Make(name, "user's own");
    const QByteArray data = Pattern(9000);
    ASSERT_TRUE(CDatabaseFileCopy::CopyDatabaseFile(Make("source.mdb", data), dir.path() + "/Skedra.mdb"));
    QStringList expected = kept;
    expected << "Skedra.mdb" << "source.mdb";
    // Both lists are sorted the same way, so the comparison does not depend on the order in which
    // the folder is listed.
    expected.sort();
    QStringList entries = Entries(dir.path());
    entries.sort();
    EXPECT_EQ(entries, expected);
    for (const QString& name : kept)
        EXPECT_EQ(ReadAll(dir.path() + "/" + name), "user's own") << name.toStdString();
}
