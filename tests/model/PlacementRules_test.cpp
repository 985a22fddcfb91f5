// The placement rules on a store with no window: what each kind of timetable takes into a
// cell, what it refuses and why, and what reaches the slot table.
#include "StoreWorld.h"

#include "model/MasterStore.h"
#include "model/PlacementRules.h"
#include "model/SlotStore.h"

#include <functional>
#include <vector>

namespace {

// Class 1A (2) and 1B (3); tutors Smith (2, teaches Maths) and Jones (3, teaches Art);
// rooms R1 (2) and R2 (3); a timetable of 1A (10), of Smith (11) and of R1 (12), each with
// a 45-minute period at 09:00.
const TimetableRef kClassTt{10, TimetableKind::Class, 2, "1A"};
// The owner ID 2 is the same number in all three refs but points into a different master table
// each time, so the kind decides whose ID it is.
const TimetableRef kTutorTt{11, TimetableKind::Tutor, 2, "Smith"};
const TimetableRef kRoomTt{12, TimetableKind::Room, 2, "R1"};

using Rule = std::function<PlacementResult(SlotStore&, MasterStore&, const TimetableRef&, const PlacementCell&)>;

// These four factories bind the names early and leave the stores, timetable and cell to the run,
// so a table of cases can hold calls to different rules as values of one type.
Rule Class(const char* name, bool keepLessons = false)
{
    // The capture copies the pointer and not the text. The rule runs after the factory has
    // returned, so the name must be a string literal or otherwise outlive the case.
    return [=](SlotStore& s, MasterStore& m, const TimetableRef& tt, const PlacementCell& c) {
        // The two calls differ when the cell already holds another class's lesson: the keeping one
        // refuses, the plain one takes the lesson over.
        return keepLessons ? PlacementRules::PlaceClassKeepingLessons(s, m, tt, c, name)
                           : PlacementRules::PlaceClass(s, m, tt, c, name);
    };
}
Rule Tutor(const char* name, const char* taught = "")
{
    return [=](SlotStore& s, MasterStore& m, const TimetableRef& tt, const PlacementCell& c) {
        // An empty subject selects the rule that tests the tutor against the subject in the cell.
        // A given one is tested instead of the cell's, as when a tutor and subject are pasted
        // together.
        return *taught ? PlacementRules::PlaceTutorTeaching(s, m, tt, c, name, taught)
                       : PlacementRules::PlaceTutor(s, m, tt, c, name);
    };
}
Rule Room(const char* name)
{
    return [=](SlotStore& s, MasterStore& m, const TimetableRef& tt, const PlacementCell& c) {
        return PlacementRules::PlaceRoom(s, m, tt, c, name);
    };
}
Rule Subject(const char* name)
{
    return [=](SlotStore& s, MasterStore& m, const TimetableRef& tt, const PlacementCell& c) {
        return PlacementRules::PlaceSubject(s, m, tt, c, name);
    };
}

class PlacementRulesTest : public StoreWorld {
protected:
    void SetUp() override
    {
        // The base opens the connection that both stores use. The seeding below goes through the
        // database helper's own connection. Master IDs start at 2 because 1 is the placeholder,
        // which also fills the owner columns that do not apply to a timetable's kind.
        StoreWorld::SetUp();
        for (const char* sql : {
                 "INSERT INTO QX_TT_CLASS_TB (ID, Name) VALUES (2, '1A'), (3, '1B')",
                 "INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (2, 'Smith'), (3, 'Jones')",
                 "INSERT INTO QX_TT_ROOM_TB (ID, Name) VALUES (2, 'R1'), (3, 'R2')",
                 "INSERT INTO QX_TT_SUBJECT_TB (ID, Name) VALUES (2, 'Maths'), (3, 'Art')",
                 "INSERT INTO QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) VALUES (2, 2), (3, 3)",
                 "INSERT INTO QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, ClassID, TutorID, RoomID) VALUES "
                 "(10, 'Class', '1A', 2, 1, 1), (11, 'Tutor', 'Smith', 1, 2, 1), (12, 'Room', 'R1', 1, 1, 2)",
                 "INSERT INTO QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) VALUES "
                 "(10, '09:00', 45), (11, '09:00', 45), (12, '09:00', 45)",
             })
            db.Exec(QString::fromLatin1(sql));
    }

    // Every slot row at Monday 09:00 in stored order: class, tutor, room, subject, special, duration.
    QString Rows() const
    {
        // A NULL duration is shown as "-" because joining NULL with || makes the whole row NULL,
        // and group_concat would then drop it silently. The rowid is carried along as k so the
        // outer query can sort by it. With no rows the result is empty, which is what the cases
        // expect as "".
        return Joined(QStringLiteral("r"),
                      QStringLiteral("(SELECT ClassID || ',' || TutorID || ',' || RoomID || ',' || SubjectID || ',' "
                                     "|| SpecialID || ',' || ifnull(Duration, '-') AS r, rowid AS k FROM QX_TT_SLOT_TB "
                                     "WHERE DOW = 'Mon' AND StartTime = '09:00') ORDER BY k"));
    }

    PlacementResult Place(const Rule& rule, const TimetableRef& tt, const PlacementCell& cell)
    {
        return rule(slotStore, master, tt, cell);
    }

    SlotStore slotStore{connection};
    MasterStore master{connection};
};

PlacementCell Cell(const char* first = "", const char* second = "", const char* third = "")
{
    // The meaning of the three lines depends on the timetable's kind. In a class timetable the
    // first is the tutor and the second the subject; in a room timetable the third is the class.
    return {"Mon", "09:00", first, second, third};
}

struct Case {
    const char* name;
    // Each string is a list of values in the order class, tutor, room, subject, special, duration.
    // Run adds the day and time, so a seed is at the same Monday 09:00 as the cell.
    std::vector<const char*> seed;   // slot rows there before
    TimetableRef tt;
    Rule rule;
    PlacementCell cell;
    bool placed;
    // The number depends on the rule as well as the reason. Placing a tutor gives 1 for a clash
    // and 2 for a subject not taught, while placing a subject gives 1 for the latter. Success and
    // the other refusals give 0, so this value alone does not tell whether the item was placed.
    int code;
    QString message;
    QString rows;   // the slot rows at that time after
};

// Runs each case on a slot table holding only its seed.
class PlacementCases : public PlacementRulesTest {
protected:
    void Run(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            // Without this, a row written by one case would be a booking, and so a clash, for the
            // next.
            db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
            for (const char* sql : c.seed)
                db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, TutorID, RoomID, SubjectID, SpecialID, "
                                       "Duration, DOW, StartTime) VALUES (%1, 'Mon', '09:00')")
                            .arg(QLatin1String(sql)));
            const PlacementResult r = Place(c.rule, c.tt, c.cell);
            SCOPED_TRACE(c.name);
            EXPECT_EQ(r.placed, c.placed);
            EXPECT_EQ(r.code, c.code);
            EXPECT_EQ(r.message, c.message);
            // A refusal by the rules is an ordinary result, so it must not be reported as a
            // database failure.
            EXPECT_FALSE(r.dbError.has_value());
            // The rows are compared after refusals too, which shows that a refused placement has
            // written and deleted nothing.
            EXPECT_EQ(Rows(), c.rows);
        }
    }
};

TEST_F(PlacementCases, EachKindIsPlacedIntoAFreeCell)
{
    // In "2,2,1,1,5,45" class 1A and tutor Smith are set, room and subject hold the placeholder 1,
    // special 5 marks a booking, and 45 matches the timetable's period. The cell's other lines are
    // used for testing only: with Maths in the cell the subject column still ends as 1, and a
    // subject placed under Smith leaves the tutor at 1. In the last case the owner's free row,
    // special 1, is updated in place and becomes 5.
    Run({
        {"tutor into a class cell", {}, kClassTt, Tutor("Smith"), Cell(), true, 0, "", "2,2,1,1,5,45"},
        {"tutor tested against the cell's subject", {}, kClassTt, Tutor("Smith"), Cell("", "Maths"), true, 0, "",
         "2,2,1,1,5,45"},
        {"room into a class cell", {}, kClassTt, Room("R2"), Cell(), true, 0, "", "2,1,3,1,5,45"},
        {"subject under the cell's tutor", {}, kClassTt, Subject("Maths"), Cell("Smith"), true, 0, "",
         "2,1,1,2,5,45"},
        {"class into a tutor cell", {}, kTutorTt, Class("1B"), Cell(), true, 0, "", "3,2,1,1,5,45"},
        {"subject of the timetable's own tutor", {}, kTutorTt, Subject("Maths"), Cell(), true, 0, "",
         "1,2,1,2,5,45"},
        {"tutor into a room cell", {}, kRoomTt, Tutor("Jones"), Cell(), true, 0, "", "1,3,2,1,5,45"},
        {"class into a room cell", {}, kRoomTt, Class("1A", true), Cell(), true, 0, "", "2,1,2,1,5,45"},
        {"a name as NOCASE compares it", {}, kClassTt, Tutor("sMITH"), Cell(), true, 0, "", "2,2,1,1,5,45"},
        {"the owner's row is rewritten, not doubled", {"2, 1, 1, 1, 1, 45"}, kClassTt, Room("R1"), Cell(), true, 0,
         "", "2,1,2,1,5,45"},
    });
}

TEST_F(PlacementCases, ClashesAreRefusedAndFreeRowsAreNone)
{
    // Only special 1 counts as free; a booking (5) and an unavailable mark (4) both clash. The
    // cell's own booking clashes as well, so placing the same tutor twice is refused with 1. A
    // free row that carries the placed tutor or room is removed: class 1B's row 3,2,1,1,1,45 is
    // gone afterwards and just the new row for 1A remains.
    Run({
        {"tutor booked by another class", {"3, 2, 1, 1, 5, 45"}, kClassTt, Tutor("Smith"), Cell(), false, 1, "",
         "3,2,1,1,5,45"},
        {"room booked by another class", {"3, 1, 2, 1, 5, 45"}, kClassTt, Room("R1"), Cell(), false, 1, "",
         "3,1,2,1,5,45"},
        {"class booked in its own timetable", {"3, 1, 1, 1, 5, 45"}, kTutorTt, Class("1B"), Cell(), false, 1, "",
         "3,1,1,1,5,45"},
        {"tutor marked unavailable elsewhere", {"3, 2, 1, 1, 4, 45"}, kClassTt, Tutor("Smith"), Cell(), false, 1,
         "", "3,2,1,1,4,45"},
        {"the cell's own booking", {"2, 2, 1, 1, 5, 45"}, kClassTt, Tutor("Smith"), Cell(), false, 1, "",
         "2,2,1,1,5,45"},
        {"a free row of the tutor is no clash and goes", {"3, 2, 1, 1, 1, 45"}, kClassTt, Tutor("Smith"), Cell(),
         true, 0, "", "2,2,1,1,5,45"},
        {"a free row of the room is no clash and goes", {"3, 1, 2, 1, 1, 45"}, kClassTt, Room("R1"), Cell(), true,
         0, "", "2,1,2,1,5,45"},
    });
}

TEST_F(PlacementCases, ATutorMustTeachTheSubject)
{
    // Smith teaches Maths, so the second case would pass if the cell's subject were tested; the
    // refusal shows that the pasted Art decides. A subject needs a tutor to be tested against. A
    // tutor timetable supplies its owner, but a room timetable with an empty first line has none,
    // and the user gets a message instead of a code.
    Run({
        {"tutor who does not teach the cell's subject", {}, kClassTt, Tutor("Jones"), Cell("", "Maths"), false, 2,
         "", ""},
        {"tested against the pasted subject, not the cell's", {}, kClassTt, Tutor("Smith", "Art"),
         Cell("", "Maths"), false, 2, "", ""},
        {"subject the cell's tutor does not teach", {}, kClassTt, Subject("Art"), Cell("Smith"), false, 1, "", ""},
        {"subject the timetable's tutor does not teach", {}, kTutorTt, Subject("Art"), Cell(), false, 1, "", ""},
        {"a subject before its tutor", {}, kRoomTt, Subject("Maths"), Cell(), false, 0,
         "Select Tutor before selecting the subject", ""},
    });
}

TEST_F(PlacementCases, AClassOverAnotherClasssLesson)
{
    // The message names the class found in the stored row, since the cell passed in has no text.
    // When the lesson is taken over, only the class changes: 3,2,1,2 becomes 2,2,1,2, with tutor
    // and subject left in place.
    const QString kept = QStringLiteral("This cell holds the lesson of class 1B: clear it before placing another class");
    Run({
        {"kept in a tutor's cell", {"3, 2, 1, 2, 5, 45"}, kTutorTt, Class("1A", true), Cell(), false, 0, kept,
         "3,2,1,2,5,45"},
        {"kept in a room's cell", {"3, 1, 2, 2, 5, 45"}, kRoomTt, Class("1A", true), Cell(), false, 0, kept,
         "3,1,2,2,5,45"},
        {"taken over when not kept (Replace)", {"3, 2, 1, 2, 5, 45"}, kTutorTt, Class("1A"), Cell(), true, 0, "",
         "2,2,1,2,5,45"},
    });
}

TEST_F(PlacementCases, RefusalsOfTheTimetableAndTheCell)
{
    const QString ownerMissing = QStringLiteral("Error while retrieving ID from TimeTable");
    // An owner ID of -1 stands for a timetable whose owner could not be found.
    const TimetableRef noOwner{11, TimetableKind::Tutor, -1, {}};
    // Some of these refusals carry a message and some are silent, and the exact text is part of
    // what is checked. A class with no row gives the same message as a timetable with no owner.
    // The placeholder does have a row, ID 1, yet it is refused like an unknown tutor.
    Run({
        {"a class in a class timetable", {}, kClassTt, Class("1B"), Cell(), false, 0,
         "You cannot select a Class for this TimeTable", ""},
        {"a tutor in a tutor timetable", {}, kTutorTt, Tutor("Jones"), Cell(), false, 0, "", ""},
        {"a room in a room timetable", {}, kRoomTt, Room("R2"), Cell(), false, 0, "", ""},
        {"a timetable without owner", {}, noOwner, Room("R2"), Cell(), false, 0, ownerMissing, ""},
        {"a class with no row", {}, kTutorTt, Class("9Z"), Cell(), false, 0, ownerMissing, ""},
        {"a tutor with no row", {}, kClassTt, Tutor("Nobody"), Cell(), false, 0, "", ""},
        {"the placeholder is no tutor", {}, kClassTt, Tutor("(none)"), Cell(), false, 0, "", ""},
        {"a cell at no time", {}, kClassTt, Room("R1"), {"", "09:00", "", "", ""}, false, 0,
         "Please Select a Position.", ""},
    });
}

TEST_F(PlacementRulesTest, TheCellItemTakesTheNameAndTheLinesOfTheOtherItems)
{
    // The slot table is empty here, so Art and 1B in the returned item can only come from the cell
    // passed in. Jones teaches Art, which lets the placement through, and his name replaces
    // Smith's.
    const PlacementResult r = Place(Tutor("Jones"), kRoomTt, Cell("Smith", "Art", "1B"));
    ASSERT_TRUE(r.placed);
    EXPECT_EQ(r.item.tutor, "Jones");
    EXPECT_EQ(r.item.subject, "Art");
    EXPECT_EQ(r.item.className, "1B");   // a room's window shows the class on the third line
    EXPECT_FALSE(r.item.room.has_value()) << "the owner keeps its own";
}

TEST_F(PlacementRulesTest, ADatabaseFailureGivesTheEnginesText)
{
    // A placement writes in two ways: it inserts when the owner has no row at that time and
    // updates when it has one. Both must hand back the failure in the result instead of throwing.
    for (const char* event : {"INSERT", "UPDATE"}) {
        SCOPED_TRACE(event);
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        // The seeded row belongs to class 1A and is free (special 1), so it does not clash and the
        // rule goes on to update it.
        if (QLatin1String(event) == QLatin1String("UPDATE"))
            db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, SpecialID, DOW, StartTime) "
                                   "VALUES (2, 1, 'Mon', '09:00')"));
        db.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON QX_TT_SLOT_TB BEGIN "
                               "SELECT RAISE(ABORT, 'refused by the test'); END")
                    .arg(QLatin1String(event)));
        const PlacementResult r = Place(Room("R1"), kClassTt, Cell());
        EXPECT_FALSE(r.placed);
        ASSERT_TRUE(r.dbError.has_value());
        EXPECT_TRUE(r.dbError->Description().contains(QLatin1String("refused by the test")))
            << r.dbError->Description().toStdString();
        // The next pass creates a trigger of the same name, which would fail if this one were
        // still there.
        db.Exec(QStringLiteral("DROP TRIGGER refuse"));
    }
}

}  // namespace
