// The auto-fill cell writer on class 1A's real window: the rows it writes, the lines it
// shows by group-by, and every refusal leaving the database as it was.
#include "wizards/AutoFillWorld.h"

#include "timetable/TimetableGrid.h"
#include "wizards/AutoFillRun.h"
#include "wizards/ClassSlotFiller.h"

using namespace timetable_test;

namespace {

// Calls the cell writers of CClassSlotFiller one at a time, without the passes that normally
// choose their cells and names. A writer looks up the name, checks that the booking is allowed,
// stores the row and shows the cell's three lines: tutor, subject, room. Each test compares the
// return value, the grid and the stored row, so a refusal that still changed something is caught.
// Refusal codes arrive in the application's m_nResult, while error texts are either kept in the
// filler's m_strLastError or shown as messages.
class ClassSlotFillerTest : public AutoFillWorld {
protected:
    // Returned by reference, so a test can reset the code as well as read it.
    int& Result() { return app->m_AutoFill.m_nResult; }
    // Returned by value: the error text a call leaves behind is lost with the temporary, so tests
    // that read m_strLastError keep a named filler instead.
    static CClassSlotFiller Filler() { return CClassSlotFiller::GetClassSlotFiller(); }
    // A class 1A row as SlotAt prints it: subject, class, tutor, room, then 45 and special ID 5,
    // which marks a booking. Booking(maths, 1, 1) is Maths with no tutor and no room.
    QString Booking(int subject, int tutor, int room)
    {
        return QStringLiteral("%1,%2,%3,%4,45,5").arg(subject).arg(class1A).arg(tutor).arg(room);
    }
};

TEST_F(ClassSlotFillerTest, SubjectThenTutorThenRoomBuildOneBooking)
{
    ASSERT_NE(OpenClass(), nullptr);
    // Grouped by tutor, the room writer keeps the tutor already in the cell. Grouped by room it
    // would blank Smith when R2 is written.
    app->m_AutoFill.m_nGroupBy = CAutoFillRun::kGroupByTutor;
    ASSERT_TRUE(Filler().FillSubject(QStringLiteral("Maths"), Row(1), Col(2)));
    // Row(1), Col(2) is the second day and third period, and ClassSlot takes them the other way
    // round, period first.
    EXPECT_EQ(ClassSlot(2, 1), Booking(maths, 1, 1));
    EXPECT_EQ(Cell(Row(1), Col(2)), QStringLiteral("\nMaths\n"));
    EXPECT_EQ(view->Grid()->GetFocusCell(), GridCellPos(Row(1), Col(2)));

    ASSERT_TRUE(Filler().FillTutor(QStringLiteral("Smith"), Row(1), Col(2)));
    EXPECT_EQ(Cell(Row(1), Col(2)), QStringLiteral("Smith\nMaths\n"));
    ASSERT_TRUE(Filler().FillRoom(QStringLiteral("R2"), Row(1), Col(2)));
    EXPECT_EQ(Cell(Row(1), Col(2)), QStringLiteral("Smith\nMaths\nR2"));
    EXPECT_EQ(ClassSlot(2, 1), Booking(maths, smith, roomR2));
    // The tutor and room writers changed the subject's row instead of adding rows of their own.
    EXPECT_EQ(SlotCount(), 1);
    EXPECT_EQ(Result(), 0);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(ClassSlotFillerTest, SubjectOverABookingClearsTheTutorAndRoomLinesItBlanks)
{
    Store(class1A, smith, roomR1, art, 0, 0);
    ASSERT_NE(OpenClass(), nullptr);
    ASSERT_EQ(Cell(Row(0), Col(0)), QStringLiteral("Smith\nArt\nR1"));
    ASSERT_TRUE(Filler().FillSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    EXPECT_EQ(ClassSlot(0, 0), Booking(maths, 1, 1)) << "no tutor or room stays booked unseen";
    EXPECT_EQ(Cell(Row(0), Col(0)), QStringLiteral("\nMaths\n"));
    EXPECT_EQ(SlotCount(), 1);
}

// The subject check decides first: Jones, who does not teach Maths and is also booked, gives 2 and
// not 1. Any row of the tutor's at that time is a clash here except one with special ID 1, which
// counts as free time.
TEST_F(ClassSlotFillerTest, TutorIsRefusedForTheSubjectBeforeTheClash)
{
    struct Case {
        const char* name;
        const char* tutor;
        bool bookedElsewhere;   // the tutor's own timetable holds that time
        int special;            // of that other row: a booking or a break
        int code;               // 0 written
    };
    const Case cases[] = {
        {"teaches and free", "Smith", false, 5, 0},
        {"teaches, booked in 1B", "Smith", true, 5, 1},
        {"teaches, a break in his own timetable", "Smith", true, 2, 1},
        // What Remove Lunch Column leaves in his own timetable: placement takes him there too.
        {"teaches, a free row in his own timetable", "Smith", true, 1, 0},
        {"does not teach Maths", "Jones", false, 5, 2},
        {"does not teach Maths and is booked", "Jones", true, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        // The cell needs its Maths booking beforehand, because the tutor is judged against the
        // subject stored there.
        Store(class1A, 1, 1, maths, 1, 0);
        const int tutor = QLatin1String(c.tutor) == QLatin1String("Smith") ? smith : jones;
        // A booking is stored for class 1B, while a break or free row belongs to the tutor's own
        // timetable and so has class 1, meaning none.
        if (c.bookedElsewhere)
            Store(c.special == 5 ? class1B : 1, tutor, 1, 1, 1, 0, c.special);
        CloseAll();
        ASSERT_NE(OpenClass(), nullptr);
        // The code outlasts the call that set it, so a refusal in one case would otherwise be read
        // in the next.
        Result() = 0;
        const bool written = Filler().FillTutor(QString::fromLatin1(c.tutor), Row(0), Col(1));
        EXPECT_EQ(written, c.code == 0);
        EXPECT_EQ(Result(), c.code);
        EXPECT_EQ(ClassSlot(1, 0), Booking(maths, written ? tutor : 1, 1));
        EXPECT_EQ(Cell(Row(0), Col(1)), written ? QString::fromLatin1(c.tutor) + QStringLiteral("\nMaths\n")
                                                : QStringLiteral("\nMaths\n"));
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(ClassSlotFillerTest, RoomBookedAnywhereAtThatTimeIsAClash)
{
    Store(class1B, 1, roomR1, art, 2, 1);
    Store(class1A, 1, 1, maths, 2, 1);
    ASSERT_NE(OpenClass(), nullptr);
    EXPECT_FALSE(Filler().FillRoom(QStringLiteral("R1"), Row(1), Col(2)));
    EXPECT_EQ(Result(), 1);
    EXPECT_EQ(ClassSlot(2, 1), Booking(maths, 1, 1));
    // Class 1A has no row at this time, so the room writer does not need a subject to be there
    // first. R1 is held only on the second day, and the same period on the first is free.
    EXPECT_TRUE(Filler().FillRoom(QStringLiteral("R1"), Row(0), Col(2))) << "free on Monday";
    EXPECT_TRUE(Filler().FillRoom(QStringLiteral("R2"), Row(1), Col(2)));
    EXPECT_EQ(ClassSlot(2, 1), Booking(maths, 1, roomR2));
}

TEST_F(ClassSlotFillerTest, GroupByDecidesWhichOtherLineStaysBlank)
{
    struct Case {
        int groupBy;
        const char* afterTutor;
        const char* afterRoom;
        int roomAfterTutor;   // stored, as the cell shows it
        int tutorAfterRoom;
    };
    // Each case starts as Jones, Maths, R1. Grouped by room, Smith replaces Jones beside R1, then
    // writing R2 puts tutor 1 in the row. Grouped by tutor, writing Smith puts room 1 in the row,
    // then R2 joins him. With 2 the other line stays both times. The stored row follows the
    // visible lines, so nothing blanked on screen stays booked.
    const Case cases[] = {
        {CAutoFillRun::kGroupByRoom, "Smith\nMaths\nR1", "\nMaths\nR2", roomR1, 1},
        {CAutoFillRun::kGroupByTutor, "Smith\nMaths\n", "Smith\nMaths\nR2", 1, smith},
        {2, "Smith\nMaths\nR1", "Smith\nMaths\nR2", roomR1, smith},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupBy);
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        Store(class1A, jones, roomR1, maths, 0, 0);
        CloseAll();
        ASSERT_NE(OpenClass(), nullptr);
        app->m_AutoFill.m_nGroupBy = c.groupBy;
        ASSERT_TRUE(Filler().FillTutor(QStringLiteral("Smith"), Row(0), Col(0)));
        EXPECT_EQ(Cell(Row(0), Col(0)), QString::fromLatin1(c.afterTutor));
        EXPECT_EQ(ClassSlot(0, 0), Booking(maths, smith, c.roomAfterTutor));
        ASSERT_TRUE(Filler().FillRoom(QStringLiteral("R2"), Row(0), Col(0)));
        EXPECT_EQ(Cell(Row(0), Col(0)), QString::fromLatin1(c.afterRoom));
        EXPECT_EQ(ClassSlot(0, 0), Booking(maths, c.tutorAfterRoom, roomR2));
    }
}

TEST_F(ClassSlotFillerTest, WritersRefuseOutsideAClassTimetable)
{
    // A tutor's timetable is the active window, so there is no class to book for. The refusal is
    // silent: no message, no error text.
    ASSERT_NE(Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith), nullptr);
    CClassSlotFiller filler;
    EXPECT_FALSE(filler.FillSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    EXPECT_FALSE(filler.FillTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    EXPECT_FALSE(filler.FillRoom(QStringLiteral("R1"), Row(0), Col(0)));
    EXPECT_TRUE(filler.m_strLastError.isEmpty());
    EXPECT_EQ(SlotCount(), 0);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(Cell(Row(0), Col(0)), QString());
}

TEST_F(ClassSlotFillerTest, MissingTimetableRowIsToldByTheTutorAndRoomWritersOnly)
{
    ASSERT_NE(OpenClass(), nullptr);
    // The window stays open while its timetable row disappears, so the writers find out only when
    // they come to write.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt));
    CClassSlotFiller filler;
    EXPECT_FALSE(filler.FillSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    EXPECT_EQ(filler.m_strLastError, QStringLiteral("Invalid TimeTable...Cannot be Updated"));
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_FALSE(filler.FillTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    EXPECT_FALSE(filler.FillRoom(QStringLiteral("R1"), Row(0), Col(0)));
    // One message from the tutor writer and one from the room writer. The subject writer's text
    // stayed in the filler, leaving its caller to tell the user.
    EXPECT_EQ(fake.Texts(), QStringList({"Invalid TimeTable...Cannot be Updated", "Invalid TimeTable...Cannot be Updated"}));
    EXPECT_EQ(SlotCount(), 0);
}

TEST_F(ClassSlotFillerTest, UnknownNamesAndThePlaceholderAreNeverWritten)
{
    ASSERT_NE(OpenClass(), nullptr);
    EXPECT_FALSE(Filler().FillSubject(QStringLiteral("Latin"), Row(0), Col(0)));
    // The placeholder is a real row in these tables, so finding the name is not enough: its ID 1
    // has to be refused as well.
    EXPECT_FALSE(Filler().FillSubject(QStringLiteral("(none)"), Row(0), Col(0)));
    // An unknown name with an apostrophe must end as "not found". The tutor writer shows database
    // errors, so a query broken by the quote would appear among the messages.
    EXPECT_FALSE(Filler().FillTutor(QStringLiteral("O'Brien"), Row(0), Col(0)));
    EXPECT_FALSE(Filler().FillRoom(QStringLiteral("(none)"), Row(0), Col(0)));
    EXPECT_EQ(SlotCount(), 0);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(ClassSlotFillerTest, ACellWithoutDayAndPeriodIsNeverBooked)
{
    ASSERT_NE(OpenClass(), nullptr);
    // The college has two days, so Row(5) lies below the last one and gives no day to book.
    EXPECT_FALSE(Filler().FillSubject(QStringLiteral("Maths"), Row(5), Col(1)));
    EXPECT_FALSE(Filler().FillRoom(QStringLiteral("R1"), Row(5), Col(1)));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_FALSE(Filler().FillTutor(QStringLiteral("Smith"), Row(5), Col(1)));
    // Of the three writers only the tutor's tells the user about the missing position.
    EXPECT_EQ(fake.Texts(), QStringList({"Please Select a Position"}));
    EXPECT_EQ(SlotCount(), 0);
}

TEST_F(ClassSlotFillerTest, DatabaseErrorIsShownByTheTutorWriterAndKeptByTheSubjectWriter)
{
    ASSERT_NE(OpenClass(), nullptr);
    // With the table of titles gone, a query of the writers fails inside the database, and "no
    // such table" is SQLite's own text carried through unchanged.
    db.Exec(QStringLiteral("DROP TABLE QX_TT_XTITLE_TB"));
    CClassSlotFiller filler;
    EXPECT_FALSE(filler.FillSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    EXPECT_TRUE(filler.m_strLastError.contains("no such table")) << filler.m_strLastError.toStdString();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_FALSE(filler.FillTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains("no such table")) << fake.LastText().toStdString();
    EXPECT_EQ(SlotCount(), 0);
}

}  // namespace
