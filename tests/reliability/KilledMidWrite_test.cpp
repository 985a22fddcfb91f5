// A program killed while it places bookings leaves a sound database in which every cell
// holds either its booking from before or its new one: the file is as it was after some
// whole number of placements, never fewer than the child reported done.
#include "app/SkedraApp.h"
#include "reliability/DatabaseSnapshot.h"
#include "support/FakeServices.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"
#include "timetable/Placement.h"
#include "timetable/TimetableLoader.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

using namespace reliability_test;

namespace {

// Carries the database path from the parent to the child. When it is unset the child test returns
// at once, so running the disabled tests by hand places nothing.
const char* const kChildDatabase = "SKEDRA_KILLED_CHILD_DATABASE";
const QStringList kDays{QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday")};
const QStringList kPeriods{QStringLiteral("09:00"), QStringLiteral("10:00"), QStringLiteral("11:00"),
                           QStringLiteral("12:00")};
const QStringList kTutors{QStringLiteral("Ann Lee"), QStringLiteral("Bob Stone"), QStringLiteral("Cy Hart"),
                          QStringLiteral("Di Moss")};
constexpr int kCells = 12;          // 3 days of 4 periods
constexpr int kPlacements = 2400;   // more than any trial lets the child reach
constexpr int kTrials = 20;

// Placement number i puts tutor (i / cells) % 4 into cell i % cells: every cell is first
// inserted, then updated round after round.
int CellOf(int placement) { return placement % kCells; }
// Whole-number division gives the round, which picks the tutor: placement 14 is in round 1 and
// puts Bob Stone into cell 2, where placement 2 had put Ann Lee.
int TutorOf(int placement) { return (placement / kCells) % kTutors.size(); }
// Grid coordinates as handed to PlaceTutor, the first cell being row 2, column 1. Cell 5 is
// Tuesday 10:00: 5 / 4 + 2 gives row 3 and 5 % 4 + 1 gives column 2.
int Row(int cell) { return cell / kPeriods.size() + 2; }
int Column(int cell) { return cell % kPeriods.size() + 1; }

// The class's bookings by cell: (day, period) -> tutor names of its slot rows.
using Bookings = std::map<std::pair<QString, QString>, QStringList>;

// Replays the placements from an empty grid, a later one overwriting what its cell held.
// Expected(14) has Bob Stone in Monday's 09:00 and 10:00 and Ann Lee in the other ten cells; cells
// not yet reached have no key at all.
Bookings Expected(int placements)
{
    Bookings cells;
    for (int i = 0; i < placements; ++i) {
        const int cell = CellOf(i);
        cells[{kDays.at(cell / kPeriods.size()), kPeriods.at(cell % kPeriods.size())}] = {kTutors.at(TutorOf(i))};
    }
    return cells;
}

class KilledMidWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Form 1 must get the ID 2, because the view row below refers to its class by that number.
        Add("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
        for (const QString& tutor : kTutors)
            Add("QX_TT_TUTOR_TB", tutor);
        db.Exec(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, ClassID, Style) "
                               "VALUES ('Class', 'Form 1', 2, 'Musty')"));
        const int id = db.Scalar(QStringLiteral("SELECT max(ID) FROM QX_TT_TIMETABLEVIEW_TB")).toInt();
        for (const QString& day : kDays)
            db.Exec(QStringLiteral("INSERT INTO QX_TT_YTITLE_TB (TimeTableViewID, DOW) VALUES (%1, '%2')").arg(id).arg(day));
        for (const QString& period : kPeriods)
            db.Exec(QStringLiteral("INSERT INTO QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) VALUES (%1, '%2', 60)")
                        .arg(id)
                        .arg(period));
    }
    void Add(const char* table, const QString& name)
    {
        db.Exec(QStringLiteral("INSERT INTO %1 (Name) VALUES ('%2')").arg(QLatin1String(table), name));
    }

    // Each tutor's slot rows of the class, by cell.
    Bookings StoredBookings() const
    {
        Bookings cells;
        const DatabaseRows rows = ReadAllRows(db.Path());
        std::map<int, QString> tutorNames;
        for (const QString& row : rows.value(QStringLiteral("QX_TT_TUTOR_TB")))
            tutorNames[row.section(QChar(0x1f), 0, 0).toInt()] = row.section(QChar(0x1f), 1, 1);
        for (int i = 0; i < kCells; ++i) {
            const QString day = kDays.at(i / kPeriods.size());
            const QString period = kPeriods.at(i % kPeriods.size());
            const int count = db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE DOW = '%1' AND StartTime = '%2'").arg(day, period));
            // Skipped before operator[] below can create an entry: an empty list for a free cell
            // would make the map differ from Expected, which has no key for it.
            if (count == 0)
                continue;
            QStringList& names = cells[{day, period}];
            // Collects every row of the cell, so a booking stored twice gives two names and cannot
            // equal the single name in Expected.
            for (int row = 0; row < count; ++row)
                names << tutorNames[db.Scalar(QStringLiteral("SELECT TutorID FROM QX_TT_SLOT_TB WHERE DOW = '%1' AND "
                                                             "StartTime = '%2' LIMIT 1 OFFSET %3")
                                                  .arg(day, period)
                                                  .arg(row))
                                        .toInt()];
        }
        return cells;
    }

    TempDatabase db;
};

}  // namespace

// The writer, run as a child process of the test below: places tutors one after another
// and reports each finished placement on its standard output.
TEST(KilledMidWriteChild, DISABLED_PlacesBookingsUntilKilled)
{
    const QString path = qEnvironmentVariable(kChildDatabase);
    if (path.isEmpty())
        return;
    TempSettings ini;
    FakeServices fake;
    CSkedraApp app;
    app.m_strProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
    app.m_strDataSource = QStringLiteral("Data Source=") + path;
    app.m_strConnection = app.m_strProvider + app.m_strDataSource;
    app.m_DbRegistry.m_strDbPath = path;
    ASSERT_TRUE(app.OpenDatabase());
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    app.m_pMdiArea = &area;
    // Must come before the placements: PlaceTutor is given just a tutor, a row and a column, so it
    // acts on the timetable opened here.
    ASSERT_TRUE(CTimetableLoader::OpenTimetable(QStringLiteral("Form 1"), QStringLiteral("Class"), 2));
    for (int i = 0; i < kPlacements; ++i) {
        ASSERT_TRUE(CPlacement::PlaceTutor(kTutors.at(TutorOf(i)), Row(CellOf(i)), Column(CellOf(i))))
            << i << ": " << fake.LastText().toStdString();
        // Printed after the placement has returned, and as a count, so "placed 1" follows
        // placement 0. Output to a pipe is buffered: without the flush, lines would stay in the
        // child and be lost at the kill.
        std::printf("placed %d\n", i + 1);
        std::fflush(stdout);
    }
    area.closeAllSubWindows();
}

TEST_F(KilledMidWrite, EveryCellHoldsItsOldOrItsNewBooking)
{
    // The fixed seed repeats the same targets on each run. They range from 1 to 96 placements, so
    // a kill can fall among the first round's inserts or the updates of later rounds.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> killAfter(1, 8 * kCells);
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildDatabase), db.Path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=KilledMidWriteChild.*")});
        ASSERT_TRUE(child.waitForStarted(30000));

        const int target = killAfter(random);
        int reported = 0;
        while (reported < target) {
            // Lines already buffered are looked for first, since waitForReadyRead waits for new
            // data and could time out while a complete line is at hand.
            if (!child.canReadLine() && !child.waitForReadyRead(30000))
                break;   // the child ended or hung; the count below says so
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("placed "))
                    reported = line.mid(7).toInt();
            }
        }
        // kill() gives the child no chance to complete or undo its current write. The wait lets
        // the process end before its file is read.
        child.kill();
        child.waitForFinished(30000);
        ASSERT_GE(reported, target) << child.readAllStandardError().toStdString();

        EXPECT_EQ(IntegrityCheck(db.Path()), QStringLiteral("ok"));
        const Bookings stored = StoredBookings();
        bool matches = false;
        // The child may have gone past the last line read, so the search starts at reported and
        // climbs: with 14 reported and 15 stored, it matches at 15. After the first round, a cell
        // left empty matches no count.
        for (int done = reported; done <= kPlacements && !matches; ++done)
            matches = stored == Expected(done);
        EXPECT_TRUE(matches) << "the bookings are not those of any whole number of placements from " << reported;
    }
}
