// The auto-fill rules on a store with no window: who is refused by the one clash rule and
// the subjects taught, what a refusal or failure tells, and the row each write leaves.
#include "StoreWorld.h"

#include "model/AutoFillLookups.h"
#include "model/AutoFillRules.h"

namespace {

using namespace AutoFillRules;

constexpr int kClass = 2;
constexpr int kOtherClass = 3;
constexpr int kMaths = 2;
constexpr int kSmith = 2;
constexpr int kRoomR1 = 2;

class AutoFillRulesTest : public StoreWorld {
protected:
    // Timetable 5 of class 1A (ID 2) with one period on Monday; Smith teaches Maths, Jones Art.
    void SetUp() override
    {
        StoreWorld::SetUp();
        for (const char* sql : {
                 "INSERT INTO QX_TT_CLASS_TB (ID, Name) VALUES (2, '1A'), (3, '1B')",
                 "INSERT INTO QX_TT_SUBJECT_TB (ID, Name) VALUES (2, 'Maths'), (3, 'Art')",
                 "INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (2, 'Smith'), (3, 'Jones')",
                 "INSERT INTO QX_TT_ROOM_TB (ID, Name) VALUES (2, 'R1'), (3, 'R2')",
                 "INSERT INTO QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) VALUES (2, 2), (3, 3)",
                 "INSERT INTO QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) VALUES (5, '09:00', 45)",
             })
            db.Exec(QString::fromLatin1(sql));
    }
    // Another row at Monday 09:00.
    void Book(int classId, int tutor, int room, int special) const
    {
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, TutorID, RoomID, SubjectID, DOW, StartTime, "
                               "Duration, SpecialID) VALUES (%1, %2, %3, 1, 'Mon', '09:00', 45, %4)")
                    .arg(classId)
                    .arg(tutor)
                    .arg(room)
                    .arg(special));
    }
    // SubjectID, TutorID, RoomID, Duration, SpecialID of the class's row on Monday at 09:00.
    QString Stored() const
    {
        return db.Scalar(QStringLiteral("SELECT SubjectID || ',' || TutorID || ',' || RoomID || ',' || Duration || "
                                        "',' || SpecialID FROM QX_TT_SLOT_TB WHERE ClassID = 2 AND DOW = 'Mon' AND "
                                        "StartTime = '09:00'"))
            .toString();
    }
    static TimetableRef ClassTimetable() { return {5, TimetableKind::Class, kClass, QStringLiteral("1A")}; }
    static Cell At(const char* subject, const char* tutor = "", const char* room = "")
    {
        return {QStringLiteral("Mon"), QStringLiteral("09:00"), QString::fromLatin1(tutor),
                QString::fromLatin1(subject), QString::fromLatin1(room)};
    }
};

enum class Kind { Tutor, Room };

TEST_F(AutoFillRulesTest, TutorsAndRoomsAreRefusedByTheOneClashRuleAndTheSubjectsTaught)
{
    struct Case {
        const char* name;
        Kind kind;
        const char* item;
        const char* subjectLine;
        int otherTutor, otherRoom, otherSpecial;   // another class's row then; special 0: none
        bool ownRow;                               // the class's own row already holds the item
        int code;                                  // 0 and written unless refused
        bool written;
    };
    const Case cases[] = {
        {"a free tutor is accepted", Kind::Tutor, "Smith", "Maths", 0, 0, 0, false, 0, true},
        {"a booked tutor is refused", Kind::Tutor, "Smith", "Maths", kSmith, 1, 5, false, 1, false},
        {"a tutor marked unavailable is refused", Kind::Tutor, "Smith", "Maths", kSmith, 1, 4, false, 1, false},
        {"a free row is no clash", Kind::Tutor, "Smith", "Maths", kSmith, 1, 1, false, 0, true},
        {"the class's own row is no clash", Kind::Tutor, "Smith", "Maths", 0, 0, 0, true, 0, true},
        {"a tutor who does not teach the subject", Kind::Tutor, "Jones", "Maths", 0, 0, 0, false, 2, false},
        {"not teaching wins over a clash", Kind::Tutor, "Jones", "Maths", 3, 1, 5, false, 2, false},
        {"a cell without a subject takes any tutor", Kind::Tutor, "Jones", "", 0, 0, 0, false, 0, true},
        {"an unknown subject line refuses silently", Kind::Tutor, "Smith", "Latin", 0, 0, 0, false, 0, false},
        {"an unknown tutor", Kind::Tutor, "Nobody", "Maths", 0, 0, 0, false, 0, false},
        {"the placeholder tutor", Kind::Tutor, "(none)", "", 0, 0, 0, false, 0, false},
        {"a free room is accepted", Kind::Room, "R1", "Maths", 0, 0, 0, false, 0, true},
        {"a room taken", Kind::Room, "R1", "Maths", 1, kRoomR1, 5, false, 1, false},
        {"a room on a free row", Kind::Room, "R1", "Maths", 1, kRoomR1, 1, false, 0, true},
        {"another room is free", Kind::Room, "R2", "Maths", 1, kRoomR1, 5, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        if (c.otherSpecial)
            Book(kOtherClass, c.otherTutor, c.otherRoom, c.otherSpecial);
        if (c.ownRow)
            Book(kClass, kSmith, kRoomR1, 5);
        CAutoFillLookups lookups(connection);
        const QString name = QString::fromLatin1(c.item);
        const Result r = c.kind == Kind::Tutor
                             ? FillTutor(lookups, ClassTimetable(), At(c.subjectLine, "", "R9"), name, 2)
                             : FillRoom(lookups, ClassTimetable(), At(c.subjectLine, "Kay"), name, 2);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.written, c.written);
        EXPECT_TRUE(r.message.isEmpty()) << r.message.toStdString();
        const int ownRows = db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE ClassID = 2"));
        EXPECT_EQ(ownRows, c.written || c.ownRow ? 1 : 0);
        if (c.written) {
            const Item expected = c.kind == Kind::Tutor ? Item{c.subjectLine, name, "R9"} : Item{c.subjectLine, "Kay", name};
            EXPECT_EQ(r.item, expected);
            const QString column = c.kind == Kind::Tutor ? "TutorID" : "RoomID";
            const QString table = c.kind == Kind::Tutor ? "QX_TT_TUTOR_TB" : "QX_TT_ROOM_TB";
            EXPECT_EQ(db.Scalar(QStringLiteral("SELECT s.%1 = t.ID FROM QX_TT_SLOT_TB s, %2 t WHERE s.ClassID = 2 "
                                               "AND t.Name = '%3'").arg(column, table, name)).toInt(), 1);
        }
    }
}

TEST_F(AutoFillRulesTest, TheTimetableDecidesWhetherAnythingIsWritten)
{
    struct Case {
        const char* name;
        std::optional<TimetableRef> timetable;
        QString message;
    };
    const Case cases[] = {
        {"a timetable that is gone is told", std::nullopt, QStringLiteral("Invalid TimeTable...Cannot be Updated")},
        {"a tutor's timetable", TimetableRef{5, TimetableKind::Tutor, kSmith, "Smith"}, QString()},
        {"a room's timetable", TimetableRef{5, TimetableKind::Room, kRoomR1, "R1"}, QString()},
        {"the placeholder class", TimetableRef{5, TimetableKind::Class, 1, "(none)"}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAutoFillLookups lookups(connection);
        const Result results[] = {FillSubject(lookups, c.timetable, At(""), QStringLiteral("Maths")),
                                  FillTutor(lookups, c.timetable, At(""), QStringLiteral("Smith"), 2),
                                  FillRoom(lookups, c.timetable, At(""), QStringLiteral("R1"), 2)};
        for (const Result& r : results) {
            EXPECT_FALSE(r.written);
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.message, c.message);
            EXPECT_FALSE(r.item);
        }
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB")), 0);
    }
}

TEST_F(AutoFillRulesTest, TheGroupByLeavesTheLaterPassesLineBlankInTheCellAndTheRow)
{
    Book(kClass, 3, 3, 5);   // Jones in R2, a subject of none
    struct Case {
        const char* name;
        Kind kind;
        int groupBy;
        Item item;
        const char* stored;
    };
    const Case cases[] = {
        {"tutors first blank the room", Kind::Tutor, kGroupByTutor, {"Maths", "Smith", ""}, "1,2,1,45,5"},
        {"rooms first keep the room", Kind::Tutor, kGroupByRoom, {"Maths", "Smith", "R2"}, "1,2,3,45,5"},
        {"rooms first blank the tutor", Kind::Room, kGroupByRoom, {"Maths", "", "R1"}, "1,1,2,45,5"},
        {"tutors first keep the tutor", Kind::Room, kGroupByTutor, {"Maths", "Jones", "R1"}, "1,3,2,45,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Exec(QStringLiteral("UPDATE QX_TT_SLOT_TB SET TutorID = 3, RoomID = 3"));
        CAutoFillLookups lookups(connection);
        const Cell cell = At("Maths", "Jones", "R2");
        const Result r = c.kind == Kind::Tutor ? FillTutor(lookups, ClassTimetable(), cell, QStringLiteral("Smith"), c.groupBy)
                                               : FillRoom(lookups, ClassTimetable(), cell, QStringLiteral("R1"), c.groupBy);
        EXPECT_TRUE(r.written);
        EXPECT_EQ(r.item, c.item);
        EXPECT_EQ(Stored(), QString::fromLatin1(c.stored));
    }
}

TEST_F(AutoFillRulesTest, ASubjectBlanksTheTutorAndRoomOfTheBookingItOverwrites)
{
    Book(kClass, kSmith, kRoomR1, 5);
    CAutoFillLookups lookups(connection);
    const Result r = FillSubject(lookups, ClassTimetable(), At("Art", "Smith", "R1"), QStringLiteral("maths"));
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.item, (Item{"maths", "", ""}));
    EXPECT_EQ(Stored(), QStringLiteral("%1,1,1,45,5").arg(kMaths));
}

TEST_F(AutoFillRulesTest, ACellAtNoTimeIsNeverBookedAndTheTutorRuleSaysSo)
{
    CAutoFillLookups lookups(connection);
    const Cell cell{QString(), QStringLiteral("09:00"), QString(), QString(), QString()};
    const Result subject = FillSubject(lookups, ClassTimetable(), cell, QStringLiteral("Maths"));
    const Result tutor = FillTutor(lookups, ClassTimetable(), cell, QStringLiteral("Smith"), 2);
    const Result room = FillRoom(lookups, ClassTimetable(), cell, QStringLiteral("R1"), 2);
    EXPECT_FALSE(subject.written || tutor.written || room.written);
    EXPECT_EQ(subject.message, QString());
    EXPECT_EQ(tutor.message, QStringLiteral("Please Select a Position"));
    EXPECT_EQ(room.message, QString());
    EXPECT_TRUE(tutor.item) << "the cell item is left as the window shows it would be";
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB")), 0);
}

TEST_F(AutoFillRulesTest, ADatabaseFailureIsToldInTheEnginesWords)
{
    db.Exec(QStringLiteral("DROP TABLE QX_TT_XTITLE_TB"));
    CAutoFillLookups lookups(connection);
    const Result results[] = {FillSubject(lookups, ClassTimetable(), At(""), QStringLiteral("Maths")),
                              FillTutor(lookups, ClassTimetable(), At(""), QStringLiteral("Smith"), 2),
                              FillRoom(lookups, ClassTimetable(), At(""), QStringLiteral("R1"), 2)};
    for (const Result& r : results) {
        EXPECT_FALSE(r.written);
        EXPECT_TRUE(r.message.contains(QLatin1String("no such table"))) << r.message.toStdString();
    }
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB")), 0);
}

TEST_F(AutoFillRulesTest, TheFilledTimetableIsItsStoredRowAsARef)
{
    db.Exec(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, ClassID, TutorID, RoomID) VALUES "
                           "(5, 'Class', '1A', 2, 1, 1), (6, 'Tutor', 'Smith', 1, 2, 1), (7, 'Department', 'All', 1, 1, 1)"));
    struct Case {
        int id;
        std::optional<TimetableRef> expected;
    };
    const Case cases[] = {
        {5, ClassTimetable()},
        {6, TimetableRef{6, TimetableKind::Tutor, kSmith, QStringLiteral("Smith")}},
        {7, TimetableRef{7, TimetableKind::Class, 0, QStringLiteral("All")}},   // fills nothing
        {8, std::nullopt},
    };
    CAutoFillLookups lookups(connection);
    for (const Case& c : cases)
        EXPECT_EQ(lookups.Timetable(c.id), c.expected) << c.id;
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB"));
    EXPECT_EQ(lookups.Timetable(5), ClassTimetable()) << "read once for a whole run";
    EXPECT_EQ(CAutoFillLookups(connection).Timetable(5), std::nullopt) << "a fresh one reads afresh";
}

}  // namespace
