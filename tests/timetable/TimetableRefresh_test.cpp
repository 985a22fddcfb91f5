// Every open timetable window shows what is stored: a booking is one slot row seen from its
// class's, its tutor's and its room's windows, and each write brings all of them up to date.
#include "BookingWorld.h"
#include "ItemBarDriver_test.h"

#include "controls/grid/GridCellBase.h"
#include "timetable/EditingCommands.h"
#include "timetable/FindReplace.h"
#include "timetable/Placement.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiSubWindow>

#include <functional>
#include <vector>

using namespace timetable_test;

namespace {

class TimetableRefreshTest : public BookingWorld {
protected:
    // The base SetUp must run first: the ids passed to Open here come from it. All three
    // timetables cover the same days and periods, so one Row and Col pair means the same time in
    // each window. A failed assertion in SetUp keeps the test body from running, so the tests use
    // the three pointers without checking them again.
    void SetUp() override
    {
        BookingWorld::SetUp();
        roomWindow = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
        tutorWindow = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
        classWindow = OpenClass1A();
        ASSERT_TRUE(roomWindow && tutorWindow && classWindow);
    }

    // Activates the MDI frame around the view, since the area knows sub-windows and not views. The
    // editing and placement tests call it to choose which timetable the next command works on.
    void Activate(CSkedraView* view) { area->setActiveSubWindow(CTimetableWindows::FrameOf(view)); }
    static QString Text(CSkedraView* view, int row, int column) { return view->Grid()->GetItemText(row, column); }

    // Class 1A's one row, at Monday 09:00, as the auto-fill writer leaves it: its own
    // statement, then the notice of the time it wrote.
    void StoreClassRow(int specialId, int tutor, int subject, int room)
    {
        // Empties the whole table, not just this class's row, so the insert below leaves exactly
        // one row and nothing from an earlier call can still be drawn.
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        // The placeholders follow the column list, not the parameter list: subject, class, tutor,
        // room, then the special id as %5. Swapping two arg calls would still give a valid
        // statement, but with the ids in the wrong columns.
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, "
                               "Duration, SpecialID) VALUES (%1, %2, %3, %4, '09:00', 'Monday', 45, %5)")
                    .arg(subject)
                    .arg(class1A)
                    .arg(tutor)
                    .arg(room)
                    .arg(specialId));
        // One notice covers both statements, because the row this helper replaces was at Monday
        // 09:00 too. That time is the cell Row(0), Col(0).
        CTimetableRefresh::SlotsChangedAt(QStringLiteral("Monday"), QStringLiteral("09:00"));
        // The notice is acted on in the event loop. Without this turn a caller would read the
        // cells as they were before the write.
        QCoreApplication::processEvents();
    }

    // Closes the three windows and opens them afresh, in the order they were first opened.
    void ReopenAll()
    {
        // Closing has to come first, because opening a timetable that already has a window is
        // refused and returns null. It also deletes the views, so the three members must be
        // assigned again before anything reads them.
        CloseAll();
        roomWindow = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
        tutorWindow = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
        classWindow = OpenClass1A();
        ASSERT_TRUE(roomWindow && tutorWindow && classWindow);
    }

    // The views belong to their windows, not to the fixture. A pointer is good until CloseAll; a
    // copy taken before ReopenAll must not be used after it.
    CSkedraView* roomWindow = nullptr;
    CSkedraView* tutorWindow = nullptr;
    CSkedraView* classWindow = nullptr;
};

constexpr int kNone = 1;   // each master table's "(none)" row: the item a row lacks

// Everything a cell shows.
struct CellLook {
    std::string text;
    COLORREF background = 0;
    COLORREF foreground = 0;
    // Compared as well as the family, size and weight: a cell given a font of its own that happens
    // to equal the default one still counts as a different look.
    bool defaultFont = true;
    std::string family;
    qreal size = 0;
    int weight = 0;
};

// Copies every value out of the cell, so a look can still be compared after its window has been
// closed and deleted. The tests rely on this when they hold looks across ReopenAll.
CellLook LookOf(CSkedraView* view, int row, int column)
{
    const CGridCellBase* cell = view->Grid()->GetCell(row, column);
    // A position without a cell gives the look of an empty one: no text, zero colours and the
    // default font flag set. Two absent cells therefore compare equal.
    if (!cell)
        return {};
    const QFont font = cell->GetFontObject();
    return {cell->GetText().toStdString(), cell->GetBackColor(), cell->GetTextColor(), cell->IsDefaultFont(),
            font.family().toStdString(),   font.pointSizeF(),    font.weight()};
}

// Checks field by field with EXPECT, so one run reports each property that differs, and the label
// tells which case and window it was.
void ExpectSameLook(const CellLook& redrawn, const CellLook& opened, const std::string& where)
{
    EXPECT_EQ(redrawn.text, opened.text) << where;
    EXPECT_EQ(redrawn.background, opened.background) << where;
    EXPECT_EQ(redrawn.foreground, opened.foreground) << where;
    EXPECT_EQ(redrawn.defaultFont, opened.defaultFont) << where;
    EXPECT_EQ(redrawn.family, opened.family) << where;
    EXPECT_EQ(redrawn.size, opened.size) << where;
    EXPECT_EQ(redrawn.weight, opened.weight) << where;
}

TEST_F(TimetableRefreshTest, ABookingShowsAtOnceInTheTutorsAndTheRoomsWindows)
{
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));

    // Each window leaves out its own owner and shows the other three parts of the one row: the
    // room's cell names tutor, subject and class, the tutor's names class, subject and room.
    EXPECT_EQ(Text(roomWindow, Row(0), Col(0)), QStringLiteral("Smith\nMaths\n1A"));
    EXPECT_EQ(Text(tutorWindow, Row(0), Col(0)), QStringLiteral("1A\nMaths\nR1"));
    EXPECT_EQ(Text(classWindow, Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
    // Only that time changed anywhere.
    EXPECT_TRUE(Text(roomWindow, Row(1), Col(2)).isEmpty());
}

TEST_F(TimetableRefreshTest, PlacingAnotherClassInTheRoomIsAReplacementEveryWindowShows)
{
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    // Placement writes to the current timetable, so the room's window has to be the active one.
    // With class 1A's window active, the call would not be about the room's cell.
    Activate(roomWindow);
    ASSERT_EQ(Text(roomWindow, Row(0), Col(0)), QStringLiteral("Smith\nMaths\n1A"));

    ASSERT_TRUE(CPlacement::PlaceClass(QStringLiteral("1B"), Row(0), Col(0)));

    EXPECT_EQ(Text(roomWindow, Row(0), Col(0)), QStringLiteral("Smith\nMaths\n1B"));
    // The tutor's window follows although only the class was placed: the row keeps Smith, Maths
    // and R1, and just its class changes from 1A to 1B.
    EXPECT_EQ(Text(tutorWindow, Row(0), Col(0)), QStringLiteral("1B\nMaths\nR1"));
    // Class 1A's lesson was that row: its window no longer shows it.
    EXPECT_TRUE(Text(classWindow, Row(0), Col(0)).isEmpty());
    // Checks the stored side as well, so a blank cell cannot hide a row still kept for class 1A.
    EXPECT_EQ(ClassSlot(0, 0), QString());
}

TEST_F(TimetableRefreshTest, MarksAndClearsReachTheOtherWindows)
{
    struct Case {
        const char* name;
        void (*command)();
    };
    const Case cases[] = {
        {"break", [] { CEditingCommands::OnBreakPeriods(); }},
        {"clear", [] { CEditingCommands::OnEditClear(); }},
    };
    // The cases share one cell, so each pass must leave it free for the next. Book fills it, the
    // command under test changes it, and the clear at the end takes away the break mark.
    for (const Case& c : cases) {
        Activate(classWindow);
        Book(Row(1), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        // Shows that the booking did reach the room's window. Otherwise the checks for an empty
        // cell after the command would pass without anything having been refreshed.
        ASSERT_FALSE(Text(roomWindow, Row(1), Col(1)).isEmpty()) << c.name;
        Select(classWindow, Row(1), Col(1), Row(1), Col(1));
        c.command();
        EXPECT_TRUE(Text(roomWindow, Row(1), Col(1)).isEmpty()) << c.name;
        EXPECT_TRUE(Text(tutorWindow, Row(1), Col(1)).isEmpty()) << c.name;
        // The selection is still the same cell. In the second case it is already empty, and the
        // check after the loop shows that clearing it again raises no message.
        CEditingCommands::OnEditClear();
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(TimetableRefreshTest, ACellRedrawnInAnOpenWindowIsWhatAFreshOpenOfItsTimetableShows)
{
    struct Case {
        const char* name;
        int specialId;
        bool tutor, subject, room;
    };
    // A false flag stores kNone in that column. "booking without its room" therefore stores room
    // 1, so the row is no longer R1's, while the class's and Smith's windows still have a lesson
    // to show.
    const Case cases[] = {
        {"booking", 5, true, true, true},   {"booking without its room", 5, true, true, false},
        {"break", 2, false, false, false},  {"lunch", 3, false, false, false},
        {"unavailable", 4, false, false, false}, {"free row", 1, false, false, false},
    };
    for (const Case& c : cases) {
        // The cell first shows another lesson, so the row below is drawn over it.
        Activate(roomWindow);
        // This lesson has neither Smith nor R1, so the tutor's and room's windows start without
        // it. The full booking must then fill their cells, while the class's cell has to change
        // from one lesson to another.
        StoreClassRow(5, jones, art, roomR2);
        ASSERT_EQ(Text(classWindow, Row(0), Col(0)), QStringLiteral("Jones\nArt\nR2")) << c.name;
        StoreClassRow(c.specialId, c.tutor ? smith : kNone, c.subject ? maths : kNone, c.room ? roomR1 : kNone);
        // Taken before ReopenAll, which deletes these views. The order class, tutor, room is the
        // one the indexes 0, 1 and 2 below rely on.
        const CellLook redrawn[] = {LookOf(classWindow, Row(0), Col(0)), LookOf(tutorWindow, Row(0), Col(0)),
                                    LookOf(roomWindow, Row(0), Col(0))};

        ReopenAll();
        ExpectSameLook(redrawn[0], LookOf(classWindow, Row(0), Col(0)), std::string(c.name) + ": class");
        ExpectSameLook(redrawn[1], LookOf(tutorWindow, Row(0), Col(0)), std::string(c.name) + ": tutor");
        ExpectSameLook(redrawn[2], LookOf(roomWindow, Row(0), Col(0)), std::string(c.name) + ": room");
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

using GridLook = std::vector<CellLook>;

GridLook LooksOf(CSkedraView* view)
{
    GridLook looks;
    const CTimetableGrid* grid = view->Grid();
    // Starts at Row(0) and Col(0), past the headings, and goes row by row. In a grid with three
    // period columns, index 4 is thus Row(1), Col(1), which helps in reading the "cell 4" of a
    // failure message.
    for (int row = 2; row < grid->GetRowCount(); ++row)
        for (int column = 1; column < grid->GetColumnCount(); ++column)
            looks.push_back(LookOf(view, row, column));
    return looks;
}

void ExpectSameLooks(const GridLook& redrawn, const GridLook& opened, const std::string& where)
{
    // ASSERT rather than EXPECT: it leaves the function when the sizes differ, so the loop never
    // indexes past the end of the shorter list.
    ASSERT_EQ(redrawn.size(), opened.size()) << where;
    for (size_t i = 0; i < redrawn.size(); ++i)
        ExpectSameLook(redrawn[i], opened[i], where + " cell " + std::to_string(i));
}

TEST_F(TimetableRefreshTest, APasteAClearAndAReplaceInTheClassWindowShowInTheOthersAsOpened)
{
    area->activateWindow();
    QApplication::setActiveWindow(area.get());
    Activate(classWindow);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Book(Row(0), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    struct Case {
        const char* name;
        // Holds a std::function because the lambdas capture this, which a plain function pointer
        // cannot do. They read classWindow when they run, so after ReopenAll they work on the new
        // window and not on a deleted one.
        std::function<void()> command;
    };
    // The cases build on one another and are not reset. Paste copies Monday 09:00 to Tuesday
    // 11:00, clear empties Monday 10:00, and replace then works on the R1 lessons that are left.
    const Case cases[] = {
        {"paste",
         [this] {
             Select(classWindow, Row(0), Col(0), Row(0), Col(0));
             itembar_test::Key(classWindow->Grid(), Qt::Key_C, {}, Qt::ControlModifier);
             Select(classWindow, Row(1), Col(2), Row(1), Col(2));
             itembar_test::Key(classWindow->Grid(), Qt::Key_V, {}, Qt::ControlModifier);
         }},
        {"clear",
         [this] {
             Select(classWindow, Row(0), Col(1), Row(0), Col(1));
             CEditingCommands::OnEditClear();
         }},
        {"replace",
         [this] { CFindReplace(*classWindow).Replace(QStringLiteral("Room"), QStringLiteral("R1"), QStringLiteral("R2")); }},
    };
    // Class 1A's rows at the cells the commands write.
    const auto TouchedRows = [this] {
        // Joins the three cells into one string, where a cell without a row adds nothing. A row
        // added, removed or changed at one of them makes the result differ.
        return (SlotAt("ClassID", class1A, kPeriods[0], kDays[0]) + SlotAt("ClassID", class1A, kPeriods[1], kDays[0])
                + SlotAt("ClassID", class1A, kPeriods[2], kDays[1]))
            .toStdString();
    };
    for (const Case& c : cases) {
        Activate(classWindow);
        const std::string before = TouchedRows();
        c.command();
        // Guards the comparison below: if a command wrote nothing, the old and the reopened
        // windows would agree and the case would pass without testing a refresh.
        ASSERT_NE(TouchedRows(), before) << c.name << " wrote nothing";
        const GridLook tutor = LooksOf(tutorWindow);
        const GridLook room = LooksOf(roomWindow);
        ReopenAll();
        ExpectSameLooks(tutor, LooksOf(tutorWindow), std::string(c.name) + ": tutor");
        ExpectSameLooks(room, LooksOf(roomWindow), std::string(c.name) + ": room");
    }
}

TEST_F(TimetableRefreshTest, AWriterOutsideTheEditingCommandsIsFollowedOnTheNextTurnOfTheEventLoop)
{
    // As the auto-fill writer does: its own statement, then the notice of the time it wrote.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, "
                           "Duration, SpecialID) VALUES (%1, %2, %3, %4, '09:00', 'Monday', 45, 5)")
                .arg(maths)
                .arg(class1A)
                .arg(smith)
                .arg(roomR1));
    CTimetableRefresh::SlotsChangedAt(QStringLiteral("Monday"), QStringLiteral("09:00"));
    // The notice only marks the time as changed; the redraw comes when the event loop turns, so
    // the text is read after this call.
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(roomWindow, Row(0), Col(0)), QStringLiteral("Smith\nMaths\n1A"));

    db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
    // Takes no time and needs no turn of the event loop: the cells are checked straight after it
    // returns. It picks up the deletion although no notice was given for it.
    CTimetableRefresh::RefreshOpenWindows();
    EXPECT_TRUE(Text(roomWindow, Row(0), Col(0)).isEmpty());
    EXPECT_TRUE(Text(classWindow, Row(0), Col(0)).isEmpty());
}

}  // namespace
