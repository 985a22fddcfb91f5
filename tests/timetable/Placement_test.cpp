// Placing tutors, rooms, classes and subjects into cells: the rows written, the cells
// shown in all three timetables, and every refusal writing nothing.
#include "TimetableWorld.h"

#include "timetable/Placement.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableWindows.h"

using namespace timetable_test;

namespace {

// Row and Col turn a day or period index from 0 into a grid position. SlotAt gives a row as
// subject, class, tutor, room, duration and SpecialID, where an ID of 1 stands for a part not
// filled yet.
class PlacementTest : public TimetableWorld {
protected:
    // Returns a reference, so a test can also set the code. Tests put it back to 0 between
    // placements, because a code left from an earlier refusal would make the next check
    // meaningless.
    int& Result() { return app->m_AutoFill.m_nResult; }
    QString CellText(CSkedraView* view, int row, int column) { return view->Grid()->GetItemText(row, column); }
};

// Builds one booking step by step and reads it back through the class, tutor and room timetables.
// The three placements must share a single row, which is what lets each timetable show the same
// lesson.
TEST_F(PlacementTest, BookingBuiltInAClassTimetableShowsInAllThreeAfterReopening)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(app->m_nTimetableId, classTt);

    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(1)));
    // With only the tutor placed, subject and room are still 1; 45 is the duration and 5 the
    // SpecialID of a booking.
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[1], kDays[0]), QStringLiteral("1,%1,%2,1,45,5").arg(class1A).arg(smith));
    ASSERT_TRUE(CPlacement::PlaceRoom(QStringLiteral("R1"), Row(0), Col(1)));
    ASSERT_TRUE(CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(1)));
    EXPECT_EQ(SlotCount(), 1);
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[1], kDays[0]),
              QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1));
    EXPECT_EQ(CellText(view, Row(0), Col(1)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(Result(), 0);

    // Closing the windows first means that the texts checked below are loaded from the database
    // and not left over from the placements.
    CloseAll();
    CSkedraView* tutor = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    ASSERT_NE(tutor, nullptr);
    // The owner of a timetable isn't repeated in its own cells. Smith's cell starts with the
    // class, while R1's cell further down starts with the tutor and ends with the class.
    EXPECT_EQ(CellText(tutor, Row(0), Col(1)), QStringLiteral("1A\nMaths\nR1"));
    CSkedraView* room = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(CellText(room, Row(0), Col(1)), QStringLiteral("Smith\nMaths\n1A"));
    CSkedraView* klass = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(klass, nullptr);
    EXPECT_EQ(CellText(klass, Row(0), Col(1)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// From a tutor timetable the class takes the first line and the owner, Smith, fills TutorID by
// himself. Row(1), Col(2) is the second day and third period, as the SlotAt call confirms.
TEST_F(PlacementTest, ClassAndRoomPlacedFromATutorTimetable)
{
    ASSERT_NE(Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith), nullptr);
    ASSERT_TRUE(CPlacement::PlaceClass(QStringLiteral("1B"), Row(1), Col(2)));
    ASSERT_TRUE(CPlacement::PlaceRoom(QStringLiteral("R2"), Row(1), Col(2)));
    ASSERT_TRUE(CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(1), Col(2)));
    EXPECT_EQ(SlotAt("TutorID", smith, kPeriods[2], kDays[1]),
              QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1B).arg(smith).arg(roomR2));
    EXPECT_EQ(CTimetableWindows::GetActiveTimetableView()->Grid()->GetItemText(Row(1), Col(2)),
              QStringLiteral("1B\nMaths\nR2"));
}

// In a room timetable the owner fills RoomID. Jones teaches Art, so the subject is accepted; Smith
// does not, so swapping him in is refused with code 2 and no second row appears.
TEST_F(PlacementTest, ClassTutorAndSubjectPlacedFromARoomTimetable)
{
    CSkedraView* view = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(CPlacement::PlaceClass(QStringLiteral("1B"), Row(0), Col(2)));
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Jones"), Row(0), Col(2)));
    ASSERT_TRUE(CPlacement::PlaceSubject(QStringLiteral("Art"), Row(0), Col(2)));
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(2)), QStringLiteral("Jones\nArt\n1B"));
    EXPECT_EQ(SlotAt("RoomID", roomR1, kPeriods[2], kDays[0]),
              QStringLiteral("%1,%2,%3,%4,45,5").arg(art).arg(class1B).arg(jones).arg(roomR1));
    // Replacing the tutor keeps the class and the subject of the cell.
    Result() = 0;
    EXPECT_FALSE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(2)));   // Smith does not teach Art
    EXPECT_EQ(Result(), 2);
    EXPECT_EQ(SlotCount(), 1);
}

// PlaceClassKeepingLessons must refuse a cell that holds another class's lesson, in both kinds of
// timetable where a class can be placed. 1B has no booking at that time, so the refusal can't be a
// clash.
TEST_F(PlacementTest, AClassPlacedByHandNeverTakesAnotherClasssLessonFromATutorOrRoomCell)
{
    struct Case {
        const char* kind;
        const char* name;
        int owner;
        const char* ownerColumn;
    };
    const Case cases[] = {
        {"Room", "R1", roomR1, "RoomID"},
        {"Tutor", "Smith", smith, "TutorID"},
    };
    const QString lesson = QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CloseAll();
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        // The lesson names both Smith and R1, so the same row fills the first cell of either
        // timetable. It is inserted before the window opens, so that the window loads it.
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, Duration, "
                               "DOW, SpecialID) VALUES (%1, %2, %3, %4, '09:00', 45, 'Monday', 5)")
                    .arg(maths)
                    .arg(class1A)
                    .arg(smith)
                    .arg(roomR1));
        fake.Clear();
        CSkedraView* view = Open(QString::fromLatin1(c.kind), QString::fromLatin1(c.name), c.owner);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(CPlacement::PlaceClassKeepingLessons(QStringLiteral("1B"), Row(0), Col(0)));
        EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral(
                                    "This cell holds the lesson of class 1A: clear it before placing another class")});
        EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[0], kDays[0]), lesson);
        EXPECT_EQ(SlotCount(), 1);
        // A free cell of the same window takes the class.
        EXPECT_TRUE(CPlacement::PlaceClassKeepingLessons(QStringLiteral("1B"), Row(0), Col(1)));
        // section(',', 1, 1) takes the second field, the class ID: "1,7,1,4,45,5" would give "7".
        EXPECT_EQ(SlotAt("ClassID", class1B, kPeriods[1], kDays[0]).section(QLatin1Char(','), 1, 1),
                  QString::number(class1B));
    }
}

// A placement that the engine rejects must show the engine's text, set FailedInDatabase and leave
// the row unchanged. The lambdas capture nothing, so they convert to the plain function pointer in
// Case.
TEST_F(PlacementTest, ADatabaseFailureOfAnyPlacementShowsTheEnginesText)
{
    struct Case {
        const char* name;
        const char* column;
        bool (*place)();
    };
    const Case cases[] = {
        {"subject", "SubjectID", [] { return CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(0)); }},
        {"room", "RoomID", [] { return CPlacement::PlaceRoom(QStringLiteral("R1"), Row(0), Col(0)); }},
    };
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    // The tutor is placed before any trigger exists. It creates the row, so the subject and the
    // room arrive as updates of that row, and the subject also needs a tutor in the cell.
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    const QString before = SlotAt("ClassID", class1A, kPeriods[0], kDays[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        // The trigger watches only the column of the current case, and RAISE(ABORT) undoes the
        // statement that fired it.
        db.Exec(QStringLiteral("CREATE TRIGGER fail BEFORE UPDATE OF %1 ON QX_TT_SLOT_TB BEGIN "
                               "SELECT RAISE(ABORT, 'refused by the test'); END")
                    .arg(QLatin1String(c.column)));
        EXPECT_FALSE(c.place());
        ASSERT_EQ(fake.Texts().size(), 1);
        EXPECT_TRUE(fake.LastText().contains(QStringLiteral("refused by the test"))) << fake.LastText().toStdString();
        EXPECT_TRUE(CPlacement::FailedInDatabase());
        EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[0], kDays[0]), before);
        // Both cases use the same trigger name, so it has to be dropped before the next CREATE.
        db.Exec(QStringLiteral("DROP TRIGGER fail"));
    }
}

// When the question whether a tutor teaches a subject can't be answered, the caller must see a
// database failure and not a rule's code. Otherwise it could offer to record a subject that may
// already be recorded.
TEST_F(PlacementTest, AFailedTaughtTestIsADatabaseFailureNotARefusal)
{
    struct Case {
        const char* name;
        bool (*place)();
    };
    const Case cases[] = {
        {"subject", [] { return CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(0)); }},
        {"tutor", [] { return CPlacement::PlaceTutorTeaching(QStringLiteral("Smith"), QStringLiteral("Maths"), Row(0), Col(0)); }},
    };
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    const QString before = SlotAt("ClassID", class1A, kPeriods[0], kDays[0]);
    // Renaming the table makes each query on it fail with "no such table", while the slot table
    // still works.
    db.Exec(QStringLiteral("ALTER TABLE QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB RENAME TO taught_gone"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        Result() = 0;
        EXPECT_FALSE(c.place());
        ASSERT_EQ(fake.Texts().size(), 1);
        EXPECT_TRUE(fake.LastText().contains(QStringLiteral("no such table"))) << fake.LastText().toStdString();
        EXPECT_TRUE(CPlacement::FailedInDatabase());
        // Smith already stands in this cell, which would count as a clash with code 1. A code of 0
        // therefore shows that the placement stopped at the failed taught test.
        EXPECT_EQ(Result(), 0) << "no rule refused it";
        EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[0], kDays[0]), before);
    }
}

// Tutor, room and class clashes all give code 1. The setup leaves two rows at the same day and
// period: 1A with Smith, and 1B with R2.
TEST_F(PlacementTest, EveryClashIsRefusedWithCodeOneAndWritesNothing)
{
    // Smith teaches 1A on Monday at 09:00; Jones's room R2 is booked by 1B at the same time.
    AddTimetable(QStringLiteral("Class"), QStringLiteral("1B"), class1B);
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    CloseAll();
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1B"), class1B), nullptr);
    ASSERT_TRUE(CPlacement::PlaceRoom(QStringLiteral("R2"), Row(0), Col(0)));
    const int rows = SlotCount();

    struct Case {
        const char* what;
        bool (*place)(const QString&, int, int);
        QString name;
        int row, column;
    };
    // Both cases run in 1B's window. R2 is already in the very cell it is placed into, so a cell's
    // own row counts as a clash too.
    const Case cases[] = {
        {"tutor booked in another class", &CPlacement::PlaceTutor, QStringLiteral("Smith"), Row(0), Col(0)},
        {"room booked in this cell already", &CPlacement::PlaceRoom, QStringLiteral("R2"), Row(0), Col(0)},
    };
    for (const Case& c : cases) {
        // Without this reset, the 1 from the first case would let the second pass even if it set
        // no code.
        Result() = 0;
        EXPECT_FALSE(c.place(c.name, c.row, c.column)) << c.what;
        EXPECT_EQ(Result(), 1) << c.what;
        EXPECT_EQ(SlotCount(), rows) << c.what;
    }
    // Tutor and subject are still 1, so the refused Smith left no trace in 1B's row.
    EXPECT_EQ(SlotAt("ClassID", class1B, kPeriods[0], kDays[0]), QStringLiteral("1,%1,1,%2,45,5").arg(class1B).arg(roomR2));
    // The class itself is booked at that time too: placing 1B from Smith's timetable clashes.
    CloseAll();
    ASSERT_NE(Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith), nullptr);
    Result() = 0;
    EXPECT_FALSE(CPlacement::PlaceClass(QStringLiteral("1B"), Row(0), Col(0)));
    EXPECT_EQ(Result(), 1);
    EXPECT_EQ(SlotCount(), rows);
}

// A mark is a slot row that has an owner and a SpecialID but no lesson. Smith's mark on the second
// day in the first period blocks him in 1A's timetable as well; the next period has no mark and
// takes him.
TEST_F(PlacementTest, AMarkInTheTutorsOwnTimetableBlocksThatTutorEverywhere)
{
    ASSERT_NE(Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith), nullptr);
    // GetSlotAtCell describes the cell of the active timetable, so Smith's window has to be open
    // while the mark is written.
    CTimetableSlot slot = CSlotWriter::GetSlotAtCell(Row(1), Col(0));
    slot.SpecialID = CSlotWriter::GetSpecialId(QStringLiteral("Unavailable"));
    ASSERT_TRUE(CSlotWriter::WriteSlot(slot));
    CloseAll();
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    EXPECT_FALSE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(1), Col(0)));
    EXPECT_EQ(Result(), 1);
    EXPECT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(1), Col(1)));
}

// A row with SpecialID 1 is a free cell, unlike the mark in the test above. It must neither block
// its owner nor remain beside the new booking.
TEST_F(PlacementTest, AFreeCellClashesWithNothing)
{
    // Each owner's own free row at Tuesday 09:00, as lunch removal or a pasted black or
    // unknown colour leaves it; then the owner is placed there from another timetable.
    struct Case {
        const char* kind;
        const char* name;
        int owner;
        const char* column;
        const char* fromKind;
        const char* fromName;
        int fromOwner;
        bool (*place)(const QString&, int, int);
    };
    // Each owner first gets a free row in its own timetable and is then placed from another kind:
    // Smith and R1 from 1A's timetable, 1A from R1's.
    const Case cases[] = {
        {"Tutor", "Smith", smith, "TutorID", "Class", "1A", class1A, &CPlacement::PlaceTutor},
        {"Room", "R1", roomR1, "RoomID", "Class", "1A", class1A, &CPlacement::PlaceRoom},
        {"Class", "1A", class1A, "ClassID", "Room", "R1", roomR1, &CPlacement::PlaceClass},
    };
    for (const Case& c : cases) {
        CloseAll();
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        ASSERT_NE(Open(QLatin1String(c.kind), QLatin1String(c.name), c.owner), nullptr) << c.kind;
        CTimetableSlot slot = CSlotWriter::GetSlotAtCell(Row(1), Col(0));
        slot.SpecialID = 1;
        ASSERT_TRUE(CSlotWriter::WriteSlot(slot)) << c.kind;
        CloseAll();
        ASSERT_NE(Open(QLatin1String(c.fromKind), QLatin1String(c.fromName), c.fromOwner), nullptr) << c.kind;

        EXPECT_TRUE(c.place(QLatin1String(c.name), Row(1), Col(0))) << c.kind;
        // One row names the owner at that time: the booking.
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE %1 = %2").arg(QLatin1String(c.column)).arg(c.owner)), 1)
            << c.kind;
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE SpecialID = 5")), 1) << c.kind;
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// The same rule gives different codes depending on what is being placed: 2 when the tutor doesn't
// teach the cell's subject, 1 when the subject isn't taught by the cell's tutor. Since 1 is also
// the clash code, it has to be read together with the kind of placement.
TEST_F(PlacementTest, TaughtSubjectRuleGivesCodeTwoForATutorAndOneForASubject)
{
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    ASSERT_TRUE(CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    const QString before = SlotAt("ClassID", class1A, kPeriods[0], kDays[0]);

    EXPECT_FALSE(CPlacement::PlaceTutor(QStringLiteral("Jones"), Row(0), Col(0)));   // Jones: Art only
    EXPECT_EQ(Result(), 2);
    Result() = 0;
    EXPECT_FALSE(CPlacement::PlaceSubject(QStringLiteral("Art"), Row(0), Col(0)));   // Smith: Maths only
    EXPECT_EQ(Result(), 1);
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[0], kDays[0]), before);
    EXPECT_EQ(SlotCount(), 1);
    // A cell without a subject has no taught test.
    Result() = 0;
    // The cell in the next row is empty, so Jones is accepted although he was refused beside
    // Maths.
    EXPECT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Jones"), Row(1), Col(0)));
    EXPECT_EQ(Result(), 0);
}

// Placing a subject needs a tutor in the cell. If a code is already set, the placement still fails
// but shows no message, so a caller that wants the message must clear the code first.
TEST_F(PlacementTest, SubjectWithoutATutorAsksForOneOnlyWhileNoCodeIsSet)
{
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    EXPECT_FALSE(CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    EXPECT_EQ(fake.LastText(), QStringLiteral("Select Tutor before selecting the subject"));
    fake.Clear();
    Result() = 1;
    EXPECT_FALSE(CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(SlotCount(), 0);
}

// A class can't be placed into a class timetable. Once the timetable's own row is gone, each of
// the four placements reports the invalid timetable instead, including the class, so that check
// comes before the one on the kind.
TEST_F(PlacementTest, KindAndTimetableRefusalsShowTheirTextsAndWriteNothing)
{
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    EXPECT_FALSE(CPlacement::PlaceClass(QStringLiteral("1B"), Row(0), Col(0)));
    EXPECT_EQ(fake.LastText(), QStringLiteral("You cannot select a Class for this TimeTable"));

    struct Case {
        const char* what;
        bool (*place)(const QString&, int, int);
        QString name;
        QString message;
    };
    const QString invalid = QStringLiteral("Invalid TimeTable...Cannot be Updated");
    const Case cases[] = {
        {"class", &CPlacement::PlaceClass, QStringLiteral("1B"), invalid},
        {"tutor", &CPlacement::PlaceTutor, QStringLiteral("Smith"), invalid},
        {"room", &CPlacement::PlaceRoom, QStringLiteral("R1"), invalid},
        {"subject", &CPlacement::PlaceSubject, QStringLiteral("Maths"), invalid},
    };
    // The window's timetable was deleted meanwhile.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt));
    for (const Case& c : cases) {
        fake.Clear();
        EXPECT_FALSE(c.place(c.name, Row(0), Col(0))) << c.what;
        EXPECT_EQ(fake.LastText(), c.message) << c.what;
    }
    EXPECT_EQ(SlotCount(), 0);
}

// The view is switched to report mode by hand. Placements must refuse, and so must WriteSlot when
// it is called directly, because marks are written without going through CPlacement.
TEST_F(PlacementTest, ReportWindowsNeverWriteBookings)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    view->m_bReportMode = true;
    EXPECT_FALSE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    EXPECT_FALSE(CPlacement::PlaceRoom(QStringLiteral("R1"), Row(0), Col(0)));
    CTimetableSlot slot = CSlotWriter::GetSlotAtCell(Row(0), Col(0));
    slot.SpecialID = 2;
    EXPECT_FALSE(CSlotWriter::WriteSlot(slot));
    EXPECT_EQ(SlotCount(), 0);
}

// Names are turned into IDs before anything is written, and a name that isn't found stops the
// placement. This is checked for the name placed, for the tutor already in the cell and for the
// timetable's owner.
TEST_F(PlacementTest, UnknownNamesAndMissingOwnersRefuseBeforeAnyWrite)
{
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    EXPECT_FALSE(CPlacement::PlaceRoom(QStringLiteral("Nowhere"), Row(0), Col(0)));
    EXPECT_FALSE(CPlacement::PlaceTutor(QStringLiteral("Nobody"), Row(0), Col(0)));
    EXPECT_FALSE(CPlacement::PlaceSubject(QStringLiteral("Latin"), Row(0), Col(0)));
    EXPECT_EQ(SlotCount(), 0);
    // The cell names a tutor that is gone from the tutors' table: no booking of tutor -1.
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TUTOR_TB WHERE Name = 'Smith'"));
    const QString before = SlotAt("ClassID", class1A, kPeriods[0], kDays[0]);
    EXPECT_FALSE(CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[0], kDays[0]), before);
    // The owner is gone from the classes' table.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_CLASS_TB WHERE Name = '1A'"));
    // An empty cell is used, so the missing owner is the only thing that can stop R1.
    EXPECT_FALSE(CPlacement::PlaceRoom(QStringLiteral("R1"), Row(1), Col(0)));
    EXPECT_EQ(fake.LastText(), QStringLiteral("Error while retrieving ID from TimeTable"));
    EXPECT_EQ(SlotCount(), 1);
    // A failed lookup must not reach the table as an ID. The limit is 1 because 1 is the valid
    // entry for a part not filled.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE ClassID < 1 OR TutorID < 1 OR RoomID < 1 OR SubjectID < 1")), 0);
}

// Bookings are written under the owner ID held in the timetable's row. Names can change or
// resemble each other, so looking the owner up by name could give the lesson to someone else.
TEST_F(PlacementTest, OwnerComesFromTheTimetablesOwnRowNotItsName)
{
    // The class was renamed after its timetable was made: the row still names class 1A's ID.
    db.Exec(QStringLiteral("UPDATE QX_TT_CLASS_TB SET Name = '1A renamed' WHERE ID = %1").arg(class1A));
    ASSERT_NE(Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith), nullptr);
    ASSERT_TRUE(CPlacement::PlaceClass(QStringLiteral("1B"), Row(0), Col(0)));
    EXPECT_EQ(SlotAt("TutorID", smith, kPeriods[0], kDays[0]), QStringLiteral("1,%1,%2,1,45,5").arg(class1B).arg(smith));
    // An unrelated tutor named like the timetable does not take the booking.
    AddNamed("QX_TT_TUTOR_TB", QStringLiteral("smith"));
    ASSERT_TRUE(CPlacement::PlaceRoom(QStringLiteral("R2"), Row(0), Col(1)));
    EXPECT_EQ(SlotAt("TutorID", smith, kPeriods[1], kDays[0]), QStringLiteral("1,1,%1,%2,45,5").arg(smith).arg(roomR2));
}

// Placing into a marked cell replaces the mark: SpecialID goes from 3 to 5, and the cell loses the
// colour of the mark.
TEST_F(PlacementTest, MarkedCellBecomesABookingWithTheDefaultBackground)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    CTimetableSlot slot = CSlotWriter::GetSlotAtCell(Row(0), Col(2));
    slot.SpecialID = 3;
    ASSERT_TRUE(CSlotWriter::WriteSlot(slot));
    CellItem lunch;
    lunch.m_nKind = 3;
    // The mark is written and shown in two separate steps, as the row and the grid are not updated
    // by one call here. The colour check that follows makes sure there is something to reset.
    CSlotWriter::ShowCellItemAt(Row(0), Col(2), lunch);
    ASSERT_EQ(view->GetCell(Row(0), Col(2))->GetBackColor(), 0x00FF00u);
    ASSERT_TRUE(CPlacement::PlaceRoom(QStringLiteral("R2"), Row(0), Col(2)));
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[2], kDays[0]), QStringLiteral("1,%1,1,%2,45,5").arg(class1A).arg(roomR2));
    EXPECT_EQ(view->GetCell(Row(0), Col(2))->GetBackColor(), 0xFF000000u);
    // Tutor and subject are empty but keep their lines, so the room stays on the third.
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(2)), QStringLiteral("\n\nR2"));
}

// Names are data: quotes, percent signs, other scripts and long names go in and come back
// out exactly.
TEST_F(PlacementTest, AwkwardNamesArePlacedShownAndReloadedUnchanged)
{
    const QString names[] = {
        QStringLiteral("O'Brien"), QStringLiteral("100% d'accord %s %d"), QStringLiteral("Żółć 日本語 Ωμέγα"),
        QString(200, QLatin1Char('x')), QStringLiteral("' OR '1'='1"),
    };
    // Counts the names so that each gets its own cell of 1A's timetable, filling three periods
    // before moving to the next day. The fifth name has period 4, which gives Col(1) and Row(1).
    int period = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.left(30).toStdString());
        const int tutor = AddNamed("QX_TT_TUTOR_TB", name);
        const int room = AddNamed("QX_TT_ROOM_TB", name + QStringLiteral(" room"));
        // The tutor gets a timetable too, so the name can be read back as an owner and through the
        // room after both windows were closed.
        AddTimetable(QStringLiteral("Tutor"), name, tutor);
        CloseAll();
        ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
        const int column = Col(period % 3), row = Row(period / 3);
        ASSERT_TRUE(CPlacement::PlaceTutor(name, row, column));
        ASSERT_TRUE(CPlacement::PlaceRoom(name + QStringLiteral(" room"), row, column));
        CloseAll();
        CSkedraView* view = Open(QStringLiteral("Tutor"), name, tutor);
        ASSERT_NE(view, nullptr);
        // The name is joined with + so that no part of it can be taken for a placeholder, as could
        // happen inside an arg() pattern.
        EXPECT_EQ(view->Grid()->GetItemText(row, column), QStringLiteral("1A\n\n") + name + QStringLiteral(" room"));
        EXPECT_EQ(SlotAt("TutorID", tutor, kPeriods[period % 3], kDays[period / 3]),
                  QStringLiteral("1,%1,%2,%3,45,5").arg(class1A).arg(tutor).arg(room));
        ++period;
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// Slots are tied to a period by its text, so titles have to be compared exactly, without trimming
// or pattern matching. Otherwise the first two columns would share one booking.
TEST_F(PlacementTest, TitlesMatchOnlyAsExactTexts)
{
    // Two periods that differ by a trailing blank are two different times.
    const QStringList periods{QStringLiteral("09:00"), QStringLiteral("09:00 "), QStringLiteral("9 o'clock 100%")};
    // A class of its own is added because the usual timetables don't have these period titles.
    const int c = AddNamed("QX_TT_CLASS_TB", QStringLiteral("2C"));
    AddTimetable(QStringLiteral("Class"), QStringLiteral("2C"), c, kDays, periods);
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("2C"), c), nullptr);
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Jones"), Row(0), Col(0)));
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(1)));
    // The lookup includes the trailing blank and must find Smith; Jones belongs to the title
    // without it.
    EXPECT_EQ(SlotAt("ClassID", c, QStringLiteral("09:00 "), kDays[0]), QStringLiteral("1,%1,%2,1,45,5").arg(c).arg(smith));
    ASSERT_TRUE(CPlacement::PlaceRoom(QStringLiteral("R1"), Row(1), Col(2)));
    EXPECT_EQ(SlotAt("ClassID", c, periods[2], kDays[1]), QStringLiteral("1,%1,1,%2,45,5").arg(c).arg(roomR1));
    CloseAll();
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("2C"), c);
    ASSERT_NE(view, nullptr);
    // After reloading, Jones and Smith must still be in separate columns, and the booking under
    // the title with a quote and a percent sign must come back as well.
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Jones\n\n"));
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(1)), QStringLiteral("Smith\n\n"));
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(2)), QStringLiteral("\n\nR1"));
}

}  // namespace
