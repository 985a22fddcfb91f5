// The auto-fill passes over class 1A's real window (two days of three periods): which cells
// the subject pass takes in each mode, and how the room and tutor passes try candidates.
#include "wizards/AutoFillWorld.h"

#include "controls/grid/GridCellBase.h"
#include "timetable/CellText.h"
#include "timetable/TimetableGrid.h"
#include "wizards/AutoFillRun.h"

#include <QCursor>
#include <QGuiApplication>
#include <optional>

using namespace timetable_test;

namespace {

// Drives CAutoFillRun over class 1A's open window and checks three views of each result: the cells
// the run lists as filled, the texts on the grid and the rows stored in QX_TT_SLOT_TB. The choices
// go in through the application's own AutoFillSettings, which also carries back m_nResult, the
// code of a refused placement. A pass can be called alone or as part of RunAutoFill; the room and
// tutor passes complete the bookings that the subject pass made, so it has to come first. ID 1
// stands for "none" in the tutor, room and subject columns.
class AutoFillRunTest : public AutoFillWorld {
protected:
    // The settings are the application's, not a copy, so RunAutoFill() without arguments sees what
    // a test chose, and a code left in m_nResult lasts until a test resets it.
    AutoFillSettings& Settings() { return app->m_AutoFill; }
    // Sets the choices but leaves m_nResult alone, so a test that checks the code after an earlier
    // run must set it to 0 itself.
    void Choose(int fillMode, const QStringList& subjects, const QStringList& rooms = {}, const QStringList& tutors = {},
                int groupBy = CAutoFillRun::kGroupByRoom)
    {
        Settings().m_nFillMode = fillMode;
        Settings().m_arrSubjects = subjects;
        Settings().m_arrRooms = rooms;
        Settings().m_arrTutors = tutors;
        Settings().m_nGroupBy = groupBy;
    }
    // The cells of the first n of the six, in the order the passes walk them.
    static QList<GridCellPos> FirstCells(int n)
    {
        // Days are the outer loop, so FirstCells(4) is the three periods of the first day and then
        // the first period of the second. ClassSlot takes period before day: the fourth cell is
        // Row(1), Col(0) on the grid but ClassSlot(0, 1) in the table.
        QList<GridCellPos> cells;
        for (int day = 0; day < 2; ++day)
            for (int period = 0; period < 3; ++period)
                cells << GridCellPos(Row(day), Col(period));
        return cells.mid(0, n);
    }
    QStringList AllCells() const
    {
        QStringList texts;
        for (const GridCellPos& cell : FirstCells(6))
            texts << Cell(cell.row, cell.col);
        return texts;
    }

    // One run object serves all the passes of a test, because m_arrFilledCells is how the subject
    // pass hands its cells on.
    CAutoFillRun run;
};

TEST_F(AutoFillRunTest, FreeModeSkipsBookingsMarksAndColouredCells)
{
    // With this booking, the break and the coloured cell, three of the six cells remain: the first
    // and third of Monday and the third of Tuesday. The three entries fit them exactly, in list
    // order.
    Store(class1A, smith, roomR1, maths, 1, 0);   // Monday 10:00
    Store(class1A, 1, 1, 1, 0, 1, 2);              // a break on Tuesday 09:00
    ASSERT_NE(OpenClass(), nullptr);
    // The colour is set on the grid alone and no row is stored, so only the cell's colour can make
    // the pass skip it.
    view->Grid()->SetItemBackColor(Row(1), Col(1), CellText::kGreen);   // coloured, no text
    // The break's text is read before the run, so the later comparison shows it unchanged whatever
    // wording a mark has.
    const QString marked = Cell(Row(1), Col(0));
    Choose(CAutoFillRun::kFillFree, {"Maths", "Maths", "Art"});

    EXPECT_TRUE(run.AutoFillSubjects(Settings()));
    EXPECT_EQ(run.m_arrFilledCells, QList<GridCellPos>({{Row(0), Col(0)}, {Row(0), Col(2)}, {Row(1), Col(2)}}));
    EXPECT_EQ(AllCells(), QStringList({"\nMaths\n", "Smith\nMaths\nR1", "\nMaths\n", marked, "", "\nArt\n"}));
    EXPECT_EQ(ClassSlot(0, 1), QStringLiteral("1,%1,1,1,45,2").arg(class1A)) << "the break stays";
    // The coloured cell was passed over in the table too, not just left without text.
    EXPECT_EQ(ClassSlot(1, 1), QString());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(AutoFillRunTest, OverwriteModeStartsAtTheFirstCellOverBookingsAndMarks)
{
    Store(class1A, smith, roomR1, art, 0, 0);
    Store(class1A, 1, 1, 1, 1, 0, 2);
    ASSERT_NE(OpenClass(), nullptr);
    // The mark must be red at the start, or the default colour checked at the end would prove
    // nothing.
    ASSERT_EQ(view->GetCell(Row(0), Col(1))->GetBackColor(), CellText::kRed);
    Choose(CAutoFillRun::kFillOverwrite, {"Maths", "Maths", "Art", "Art"});

    EXPECT_TRUE(run.AutoFillSubjects(Settings()));
    EXPECT_EQ(run.m_arrFilledCells, FirstCells(4));
    EXPECT_EQ(AllCells(), QStringList({"\nMaths\n", "\nMaths\n", "\nArt\n", "\nArt\n", "", ""}));
    // The booking was Art with Smith in R1. Its row now has Maths with tutor 1 and room 1, so
    // neither Smith nor R1 stays booked behind a cell that shows only the subject.
    EXPECT_EQ(ClassSlot(0, 0), QStringLiteral("%1,%2,1,1,45,5").arg(maths).arg(class1A)) << "as blank as it shows";
    EXPECT_EQ(ClassSlot(1, 0), QStringLiteral("%1,%2,1,1,45,5").arg(maths).arg(class1A)) << "the break became a booking";
    EXPECT_EQ(view->GetCell(Row(0), Col(1))->GetBackColor(), CLR_DEFAULT);
}

// An entry is used up only when it is written; a refused one stays next in line while the cells
// move on. With Latin before Maths, Latin is tried at all six cells and Maths is never reached, so
// nothing is filled. Running out of entries or cells, or an unknown mode, still returns true:
// false is kept for a pass that could not do its work.
TEST_F(AutoFillRunTest, SubjectPassPlacesEntriesUntilTheEntriesOrTheCellsRunOut)
{
    struct Case {
        const char* name;
        int fillMode;
        QStringList subjects;
        int filled;
    };
    const QStringList eight(8, QStringLiteral("Art"));
    const Case cases[] = {
        {"more entries than cells", CAutoFillRun::kFillOverwrite, eight, 6},
        {"fewer entries than cells", CAutoFillRun::kFillFree, {"Art", "Maths"}, 2},
        {"no entries", CAutoFillRun::kFillFree, {}, 0},
        {"a refused entry is tried at every later cell", CAutoFillRun::kFillFree, {"Latin", "Maths"}, 0},
        {"an unknown fill mode", 0, {"Art"}, 0},
        {"another unknown fill mode", 3, {"Art"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is closed and reopened after the rows are deleted, since an open grid would
        // still show the previous case's bookings and free mode would skip those cells.
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        CloseAll();
        ASSERT_NE(OpenClass(), nullptr);
        // For the cases that fill nothing, this stale cell is what shows that the pass empties the
        // list itself.
        run.m_arrFilledCells = {GridCellPos(0, 0)};   // a previous run's cells go
        Choose(c.fillMode, c.subjects);
        EXPECT_TRUE(run.AutoFillSubjects(Settings()));
        EXPECT_EQ(run.m_arrFilledCells, FirstCells(c.filled));
        EXPECT_EQ(SlotCount(), c.filled);
    }
}

TEST_F(AutoFillRunTest, AWriteTheDatabaseRefusesIsToldOnceAndEndsTheSubjectPass)
{
    ASSERT_NE(OpenClass(), nullptr);
    // The trigger makes SQLite abort each insert into the slot table, so the failure comes from
    // the write itself and not from a rule of the auto-fill.
    db.Exec(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON QX_TT_SLOT_TB BEGIN "
                           "SELECT RAISE(ABORT, 'refused by the test'); END"));
    Choose(CAutoFillRun::kFillFree, {"Art", "Maths"});
    EXPECT_FALSE(run.AutoFillSubjects(Settings()));
    // Two entries and six cells were on offer, so a single message shows that the pass stopped at
    // the first failure instead of trying on.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains(QStringLiteral("refused by the test"))) << fake.LastText().toStdString();
    EXPECT_TRUE(run.m_arrFilledCells.isEmpty());
    EXPECT_EQ(SlotCount(), 0);
    EXPECT_TRUE(Cell(Row(0), Col(0)).trimmed().isEmpty());
}

TEST_F(AutoFillRunTest, EmptySubjectListLeavesNothingForTheOtherPasses)
{
    ASSERT_NE(OpenClass(), nullptr);
    // A room and a tutor are offered on purpose: with no filled cells, neither may create a
    // booking of its own.
    Choose(CAutoFillRun::kFillFree, {}, {"R1"}, {"Smith"});
    run.RunAutoFill();
    EXPECT_TRUE(run.m_arrFilledCells.isEmpty());
    EXPECT_EQ(SlotCount(), 0);
    EXPECT_EQ(AllCells(), QStringList(6, QString()));
}

TEST_F(AutoFillRunTest, RoomPassTriesTheRoomsInTurnByGroupBy)
{
    const int roomR3 = AddNamed("QX_TT_ROOM_TB", QStringLiteral("R3"));
    Store(class1B, 1, roomR2, art, 1, 0);   // R2 taken at the second cell's time
    Store(class1B, 1, roomR1, art, 2, 0);   // every room taken at the third cell's time
    // These rows have no class and special IDs 4 and 2, yet they hold their room at that time just
    // as a class's booking does.
    Store(1, 1, roomR2, 1, 2, 0, 4);
    Store(1, 1, roomR3, 1, 2, 0, 2);
    Store(1, 1, roomR2, 1, 0, 1, 2);        // R2 taken at the fourth cell's time
    struct Case {
        int groupBy;
        QStringList chosen;
        QStringList rooms;   // of the four cells
    };
    // Trace for R1, R2, R3 when not grouped by room: the first cell starts at R2 and gets it; the
    // second starts at R2, finds it taken and gets R3; the third tries R2, R3 and then R1, all
    // taken, and stays blank; the fourth therefore starts at R1 and gets it.
    const Case cases[] = {
        // Grouped by room the class keeps its first room wherever it can.
        {CAutoFillRun::kGroupByRoom, {"R1", "R2", "R3"}, {"R1", "R1", "", "R1"}},
        // Otherwise a cell after a placed one starts at the second room; a cell after
        // one left without a room starts at the first.
        {CAutoFillRun::kGroupByTutor, {"R1", "R2", "R3"}, {"R2", "R3", "", "R1"}},
        // The rooms before the start are tried too.
        {CAutoFillRun::kGroupByTutor, {"R1"}, {"R1", "R1", "", "R1"}},
        {CAutoFillRun::kGroupByTutor, {"R1", "R2"}, {"R2", "R1", "", "R1"}},
        {CAutoFillRun::kGroupByTutor, {}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.join(QLatin1Char(',')).toStdString() + " by " + std::to_string(c.groupBy));
        // Only class 1A's rows go. The other rows hold the rooms and must survive from case to
        // case.
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB WHERE ClassID = %1").arg(class1A));
        CloseAll();
        ASSERT_NE(OpenClass(), nullptr);
        Settings().m_nResult = 0;
        Choose(CAutoFillRun::kFillFree, QStringList(4, QStringLiteral("Maths")), c.chosen, {}, c.groupBy);
        ASSERT_TRUE(run.AutoFillSubjects(Settings()));
        EXPECT_TRUE(run.AutoFillRooms(Settings()));
        QStringList rooms;
        for (const GridCellPos& cell : FirstCells(4))
            rooms << CellText::Split(Cell(cell.row, cell.col)).third;
        EXPECT_EQ(rooms, c.rooms);
        // The third cell's clash leaves code 1 although the fourth cell is placed afterwards. With
        // no rooms chosen nothing is tried, so nothing is refused.
        EXPECT_EQ(Settings().m_nResult, c.chosen.isEmpty() ? 0 : 1);
    }
}

TEST_F(AutoFillRunTest, TutorPassGivesEachCellTheFirstFreeTutorWhoTeachesItsSubject)
{
    const int brown = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Brown"));   // teaches nothing
    const int music = AddNamed("QX_TT_SUBJECT_TB", QStringLiteral("Music"));   // taught by no one
    const int lee = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Lee"));
    Teaches(lee, maths);
    Store(class1B, smith, 1, maths, 1, 0);   // Smith is busy at the second cell's time
    ASSERT_NE(OpenClass(), nullptr);
    // Brown is refused for each subject. The first Maths goes to Smith; at the second Smith is
    // busy and Jones does not teach it, so Lee gets it; Art goes to Jones. Nobody teaches Music,
    // so that cell keeps its subject alone.
    Choose(CAutoFillRun::kFillFree, {"Maths", "Maths", "Art", "Music"}, {}, {"Brown", "Smith", "Jones", "Lee"},
           CAutoFillRun::kGroupByTutor);
    ASSERT_TRUE(run.AutoFillSubjects(Settings()));
    EXPECT_TRUE(run.AutoFillTutors(Settings()));
    EXPECT_EQ(AllCells(), QStringList({"Smith\nMaths\n", "Lee\nMaths\n", "Jones\nArt\n", "\nMusic\n", "", ""}));
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE TutorID = %1").arg(brown)), 0);
    EXPECT_EQ(ClassSlot(0, 1), QStringLiteral("%1,%2,1,1,45,5").arg(music).arg(class1A));
    // Code 2 means the tutor does not teach the subject, here from the last candidate tried for
    // Music. Smith's clash at the second cell had set 1 before it.
    EXPECT_EQ(Settings().m_nResult, 2) << "the last refusal of the run stays";
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// The order matters because the cell writer blanks a line: grouped by room, writing a room clears
// the tutor, so rooms go first; grouped by tutor, writing a tutor clears the room, so tutors go
// first. The wrong order would lose the line placed before. Group-by 2 clears neither, and with 0
// the run does not even place the subject.
TEST_F(AutoFillRunTest, RunOrdersThePassesByGroupBySoNoLineIsLeftBlank)
{
    struct Case {
        int groupBy;
        const char* cell;
        int rows;
    };
    const Case cases[] = {
        {CAutoFillRun::kGroupByRoom, "Smith\nMaths\nR1", 1},
        {CAutoFillRun::kGroupByTutor, "Smith\nMaths\nR1", 1},
        {2, "Smith\nMaths\nR1", 1},
        {0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupBy);
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        CloseAll();
        ASSERT_NE(OpenClass(), nullptr);
        Choose(CAutoFillRun::kFillFree, {"Maths"}, {"R1"}, {"Smith"}, c.groupBy);
        run.RunAutoFill();
        EXPECT_EQ(Cell(Row(0), Col(0)), QString::fromLatin1(c.cell));
        EXPECT_EQ(SlotCount(), c.rows);
        if (c.rows) {
            EXPECT_EQ(ClassSlot(0, 0), QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1));
        }
    }
}

TEST_F(AutoFillRunTest, OverwritingWithTheSameChoicesGivesTheSameTimetable)
{
    ASSERT_NE(OpenClass(), nullptr);
    Choose(CAutoFillRun::kFillOverwrite, {"Maths", "Maths"}, {"R1"}, {"Smith"});
    run.RunAutoFill();
    const QStringList first = AllCells();
    // Without this check two runs that placed nothing would also compare equal.
    ASSERT_EQ(first.first(), QStringLiteral("Smith\nMaths\nR1"));
    Settings().m_nResult = 0;
    run.RunAutoFill();
    EXPECT_EQ(AllCells(), first) << "the cell's own booking is no clash with itself";
    EXPECT_EQ(Settings().m_nResult, 0);
    CloseAll();
    ASSERT_NE(OpenClass(), nullptr);
    EXPECT_EQ(AllCells(), first) << "what the window showed is what was stored";
}

TEST_F(AutoFillRunTest, OverwrittenCellKeepsNoTutorOrRoomTheRunDidNotPlace)
{
    struct Case {
        const char* name;
        QStringList rooms, tutors;
        const char* cell;
        // 1 in either column means that no tutor or no room is booked.
        int tutor, room;   // stored after the run
    };
    const Case cases[] = {
        {"no candidate fits", {}, {"Jones"}, "\nMaths\n", 1, 1},
        {"only a room is placed", {"R2"}, {"Jones"}, "\nMaths\nR2", 1, roomR2},
        {"only a tutor is placed", {}, {"Smith"}, "Smith\nMaths\n", smith, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        Store(class1A, smith, roomR1, art, 0, 0);
        CloseAll();
        ASSERT_NE(OpenClass(), nullptr);
        // Jones teaches Art, not Maths, so offering only him makes the tutor pass find no one.
        Choose(CAutoFillRun::kFillOverwrite, {"Maths"}, c.rooms, c.tutors);
        run.RunAutoFill();
        EXPECT_EQ(Cell(Row(0), Col(0)), QString::fromLatin1(c.cell));
        EXPECT_EQ(ClassSlot(0, 0), QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(c.tutor).arg(c.room));
        // Looked up by tutor rather than by class, so a row left anywhere with Smith at that time
        // would be found.
        if (c.tutor != smith)
            EXPECT_EQ(SlotAt("TutorID", smith, kPeriods[0], kDays[0]), QString()) << "Smith is free again";
        CloseAll();
        ASSERT_NE(OpenClass(), nullptr);
        EXPECT_EQ(Cell(Row(0), Col(0)), QString::fromLatin1(c.cell)) << "reopened as the run showed it";
    }
}

TEST_F(AutoFillRunTest, TheTutorsAndRoomsOpenWindowsShowWhatTheRunStored)
{
    Store(class1A, smith, roomR1, art, 0, 0);   // overwritten by the run: Smith is freed there
    AddTimetable(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    AddTimetable(QStringLiteral("Room"), QStringLiteral("R2"), roomR2);
    CSkedraView* smithWindow = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    CSkedraView* r2Window = Open(QStringLiteral("Room"), QStringLiteral("R2"), roomR2);
    ASSERT_TRUE(smithWindow && r2Window);
    ASSERT_EQ(smithWindow->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("1A\nArt\nR1"));
    // The class window is opened last, because a run without a given target fills the active
    // window.
    ASSERT_NE(OpenClass(), nullptr);
    Choose(CAutoFillRun::kFillOverwrite, {"Maths"}, {"R2"}, {"Jones"});

    run.RunAutoFill();

    // No turn of the event loop: the run itself brings the other windows up to date.
    EXPECT_EQ(smithWindow->Grid()->GetItemText(Row(0), Col(0)), QString());
    // The tutor line is blank because Jones, the only tutor offered, does not teach Maths.
    EXPECT_EQ(r2Window->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("\nMaths\n1A"));
}

// The apostrophes would end an SQL string early if not doubled, and "%s" or "% A" would be taken
// as a format if a name reached a formatting call as its pattern.
TEST_F(AutoFillRunTest, NamesWithQuotesAndPercentSignsAreWrittenAsTyped)
{
    const int subject = AddNamed("QX_TT_SUBJECT_TB", QStringLiteral("Pupils' 100% Art"));
    const int room = AddNamed("QX_TT_ROOM_TB", QStringLiteral("Lab '3' %s"));
    const int tutor = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("O'Brien"));
    // Without this the tutor would be refused for the subject and his name never written.
    Teaches(tutor, subject);
    ASSERT_NE(OpenClass(), nullptr);
    Choose(CAutoFillRun::kFillFree, {"Pupils' 100% Art"}, {"Lab '3' %s"}, {"O'Brien"});
    run.RunAutoFill();
    EXPECT_EQ(Cell(Row(0), Col(0)), QStringLiteral("O'Brien\nPupils' 100% Art\nLab '3' %s"));
    EXPECT_EQ(ClassSlot(0, 0), QStringLiteral("%1,%2,%3,%4,45,5").arg(subject).arg(class1A).arg(tutor).arg(room));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(AutoFillRunTest, PassesWithoutAnOpenWindowWriteNothing)
{
    Choose(CAutoFillRun::kFillOverwrite, {"Maths"}, {"R1"}, {"Smith"});
    run.m_arrFilledCells = FirstCells(1);
    // Here false means there was no window to fill, unlike a pass that merely found nothing to
    // place. The old cell list is emptied all the same, so later passes cannot act on it.
    EXPECT_FALSE(run.AutoFillSubjects(Settings()));
    EXPECT_TRUE(run.m_arrFilledCells.isEmpty());
    run.RunAutoFill();
    EXPECT_EQ(SlotCount(), 0);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// The run fills the timetable of the window its edge chose, never the one the current id names.
TEST_F(AutoFillRunTest, ARunFillsItsWindowsTimetableWhateverTheCurrentIdNames)
{
    const int other = AddTimetable(QStringLiteral("Class"), QStringLiteral("1B"), class1B);
    const auto countOf = [this](int classId) {
        return db.Scalar(QStringLiteral("Select Count(*) from QX_TT_SLOT_TB where ClassID = %1").arg(classId)).toInt();
    };
    for (const bool explicitTarget : {false, true}) {
        SCOPED_TRACE(explicitTarget ? "target given" : "active window");
        db.Exec(QStringLiteral("delete from QX_TT_SLOT_TB"));
        CSkedraView* target = OpenClass();
        ASSERT_NE(target, nullptr);
        // Set after the window is opened, since opening it makes class 1A's timetable the current
        // one.
        app->m_nTimetableId = other;
        Choose(CAutoFillRun::kFillFree, {"Maths", "Art"});
        // A new object for each round, so no cells listed by the round before can play a part.
        CAutoFillRun fresh;
        if (explicitTarget)
            fresh.RunAutoFill(target, Settings());
        else
            fresh.RunAutoFill();
        EXPECT_EQ(countOf(class1A), 2);
        EXPECT_EQ(countOf(class1B), 0) << "the timetable the current id names is left alone";
        EXPECT_FALSE(ClassSlot(0, 0).isEmpty());
        CloseAll();
    }
}

TEST_F(AutoFillRunTest, TheRunShowsTheWaitCursorUntilItEnds)
{
    ASSERT_NE(OpenClass(), nullptr);
    db.Exec(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON QX_TT_SLOT_TB BEGIN "
                           "SELECT RAISE(ABORT, 'refused by the test'); END"));
    // Stays empty if no message comes, and an empty optional equals no cursor shape, so the test
    // also fails when the run never reports the refused write.
    std::optional<Qt::CursorShape> duringRun;
    // The message for the refused write is the one moment at which the test gets control inside
    // the run, so the cursor is read there.
    fake.onMessage = [&duringRun](const Platform::MessageRequest&) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        duringRun = cursor ? cursor->shape() : Qt::ArrowCursor;
    };
    Choose(CAutoFillRun::kFillFree, {"Maths"});
    run.RunAutoFill();
    // The hook refers to a local variable and must be gone before that variable is.
    fake.onMessage = nullptr;
    EXPECT_EQ(duringRun, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
