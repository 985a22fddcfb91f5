/*
 * Tests the reading of tips at two levels. FindNextTip is a plain search over bytes: given a text
 * and a position it returns the next tip line and the position after it, wrapping to the start
 * once. CTipsFile adds an open file, a current position and the file's time as text. The last two
 * tests run the search over the tips file that ships with the program and hold its wording to what
 * the program does.
 */
#include "app/TipsFile.h"
#include "TipsFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct TipCase {
    const char* name;
    QByteArray text;
    // Positions are counted in bytes, not characters, because they are used as places in the file.
    qint64 from;
    QString tip;
    // Where the following search should begin: just behind the line break of the tip found,
    // including the rest of a line that was cut.
    qint64 next;
    bool found;
};

// The tips end at bytes 6, 13 and 19, and 19 is also the length of the text.
const QByteArray kThree = "First\nSecond\nThird\n";

}  // namespace

TEST(TipsFile, FindNextTipReadsTheFileFormat)
{
    const TipCase cases[] = {
        {"first tip", kThree, 0, "First", 6, true},
        {"after the first", kThree, 6, "Second", 13, true},
        {"last tip", kThree, 13, "Third", 19, true},
        {"end goes back to the start", kThree, 19, "First", 6, true},
        {"past the end goes back", kThree, 500, "First", 6, true},
        {"negative reads from the start", kThree, -4, "First", 6, true},
        {"comments, blanks, tabs and empty lines skipped", "; note\n  indented\n\ttabbed\n\n\nReal tip\n", 0,
         "Real tip", 37, true},
        {"only skipped lines after the position", "Tip one\n; a\n\n", 8, "Tip one", 8, true},
        {"CRLF line breaks", "One\r\nTwo\r\n", 0, "One", 5, true},
        {"empty CRLF line skipped", "\r\nTwo\r\n", 0, "Two", 7, true},
        {"last line without a break", "Alone", 0, "Alone", 5, true},
        {"tip shown as it stands", "Inner  spaces; kept  \n", 0, "Inner  spaces; kept  ", 22, true},
        {"byte-order mark dropped", "\xEF\xBB\xBF" "First\n", 0, "First", 9, true},
        {"UTF-8 text", "Caf\xC3\xA9 opens at nine\n", 0, QString::fromUtf8("Caf\xC3\xA9 opens at nine"), 20, true},
        {"long line cut, rest not a tip", QByteArray(1500, 'x') + "\nNext\n", 0, QString(999, 'x'), 1501, true},
        {"no tip line at all", "; only\n \n\t\n\n", 0, "", 0, false},
        {"no tip line from the middle", "; only\n \n\t\n\n", 7, "", 0, false},
        {"empty file", "", 0, "", 0, false},
    };
    for (const TipCase& c : cases) {
        const TipSearch found = FindNextTip(c.text, c.from);
        EXPECT_EQ(found.found, c.found) << c.name;
        EXPECT_EQ(found.tip, c.tip) << c.name;
        // When nothing was found the table's next value is only a filler, so it is not compared.
        if (c.found) {
            EXPECT_EQ(found.next, c.next) << c.name;
        }
    }
}

TEST(TipsFile, TimeStampHasTheStoredForm)
{
    // The stamp is stored and compared as text, so its form must not vary: English short names and
    // a day padded with a zero, as in "02".
    EXPECT_EQ(CTipsFile::FormatTimeStamp(QDateTime(QDate(1980, 1, 2), QTime(2, 3, 4))), "Wed Jan 02 02:03:04 1980");
    EXPECT_EQ(CTipsFile::FormatTimeStamp(QDateTime(QDate(2026, 12, 18), QTime(21, 5, 59))), "Fri Dec 18 21:05:59 2026");
}

TEST(TipsFile, ReadsTipsInTurnAndFollowsTheFilesTime)
{
    TipsFolder folder;
    // A ends at byte 2, the comment at 5 and B at 7.
    folder.Write("A\n;x\nB\n", QDateTime(QDate(2025, 6, 1), QTime(8, 0, 0)));
    CTipsFile file;
    ASSERT_TRUE(file.Open(folder.Path()));
    EXPECT_EQ(file.TimeStamp(), "Sun Jun 01 08:00:00 2025");
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        shown << file.NextTip();
    EXPECT_EQ(shown, (QStringList{"A", "B", "A", "B", "A"}));
    // The fifth tip was A again, so the position is back just behind it.
    EXPECT_EQ(file.Position(), 2);

    EXPECT_FALSE(file.Seek(-1));
    EXPECT_EQ(file.Position(), 2) << "a refused position changes nothing";
    // Byte 5 is where B begins, right after the comment line.
    ASSERT_TRUE(file.Seek(5));
    EXPECT_EQ(file.NextTip(), "B");

    // Only the time changes and the content stays, so a differing stamp can come from nowhere but
    // the file's last write.
    folder.SetTime(QDateTime(QDate(2025, 6, 2), QTime(8, 0, 0)));
    CTipsFile again;
    ASSERT_TRUE(again.Open(folder.Path()));
    EXPECT_EQ(again.TimeStamp(), "Mon Jun 02 08:00:00 2025");
}

TEST(TipsFile, MissingFileOrFolderDoesNotOpen)
{
    TipsFolder folder;
    CTipsFile file;
    EXPECT_FALSE(file.Open(folder.Path())) << "no file yet";
    EXPECT_FALSE(file.Open(QFileInfo(folder.Path()).absolutePath())) << "a folder is no tips file";
    EXPECT_FALSE(file.IsOpen());
    // A file that is not open answers with an empty tip and refuses even position 0, so callers
    // need no check before asking.
    EXPECT_EQ(file.NextTip(), "");
    EXPECT_FALSE(file.Seek(0));
}

TEST(TipsFile, TheShippedFileHoldsTipsThatFitTheFormat)
{
    QFile shipped(QStringLiteral(SKEDRA_SOURCE_DIR "/res/Tips/tips.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray text = shipped.readAll();
    QStringList tips;
    qint64 position = 0;
    for (int i = 0; i < 100; ++i) {
        const TipSearch found = FindNextTip(text, position);
        ASSERT_TRUE(found.found);
        // After the last tip the search wraps and returns a position no greater than the current
        // one, which ends the walk. The limit of 100 rounds keeps the loop finite if that never
        // happens.
        if (found.next <= position)
            break;   // back at the start
        tips << found.tip;
        position = found.next;
    }
    EXPECT_GE(tips.size(), 10);
    EXPECT_TRUE(tips.first().startsWith("Press Ctrl+N")) << "the comments at the top are no tips";
    for (const QString& tip : tips)
        EXPECT_LT(tip.size(), CTipsFile::kMaxTipLength) << tip.toStdString();
}

// The shipped tips say what the program does: the capacity report totals minutes (it counts
// no free periods), and a marked period takes a booking placed into it.
TEST(TipsFile, ShippedTipsAreTrueOfTheProgram)
{
    QFile file(QStringLiteral(SKEDRA_SOURCE_DIR "/res/Tips/tips.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QStringList tips;
    for (qint64 at = 0;;) {
        const TipSearch found = FindNextTip(text, at);
        // This walk ends when the text of the first tip comes round again. A later tip with
        // exactly the same text would end it early and hide the tips behind it.
        if (!found.found || (!tips.isEmpty() && found.tip == tips.first()))
            break;
        tips << found.tip;
        at = found.next;
    }
    ASSERT_GT(tips.size(), 10);
    // The topic picks the tip. The words in says must all occur in it, and those in neverSays must
    // not, because they would promise something the program does not do.
    struct Claim {
        const char* topic;
        QStringList says, neverSays;
    };
    const Claim claims[] = {
        {"Capicaty Reports", {"minutes"}, {"free", "periods each tutor teaches"}},
        {"Period menu", {"Lunch", "Break", "Unavailable"}, {"stay free", "never"}},
        {"Delete Old Data", {"every timetable"}, {"no longer need"}},
    };
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.topic);
        const QStringList about = tips.filter(QLatin1String(claim.topic));
        // Topics are matched as case-sensitive substrings. A second tip that mentions the same
        // topic fails here, since the checks below look at the first match only.
        ASSERT_EQ(about.size(), 1);
        for (const QString& word : claim.says)
            EXPECT_TRUE(about.first().contains(word)) << about.first().toStdString();
        for (const QString& word : claim.neverSays)
            EXPECT_FALSE(about.first().contains(word)) << about.first().toStdString();
    }
}
