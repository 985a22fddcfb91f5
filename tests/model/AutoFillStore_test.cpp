// What auto-fill counts and books in a class timetable.
#include "StoreWorld.h"

#include "data/DbError.h"
#include "model/AutoFillStore.h"

namespace {

// StoreWorld supplies the database: the tests seed and read rows through db, while the store under
// test works on connection.
class AutoFillStoreTest : public StoreWorld {
protected:
    // Timetable 5 of class 2: three periods by two days.
    void SeedTimetable()
    {
        // The fourth period row belongs to timetable 6, which has no row in the timetable table.
        // It checks that a count takes in only its own timetable's titles, and it leaves timetable
        // 6 with a title but no timetable for the test of a missing row.
        db.Exec(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, ClassID) VALUES (5, 'Class', '1A', 2)"));
        db.Exec(QStringLiteral("INSERT INTO QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) VALUES "
                               "(5, '09:00', 45), (5, '09:45', 45), (5, '10:30', 45), (6, '09:00', 45)"));
        db.Exec(QStringLiteral("INSERT INTO QX_TT_YTITLE_TB (TimeTableViewID, DOW) VALUES (5, 'Mon'), (5, 'Tue')"));
    }
    void Slot(int classId, int special)
    {
        // Day and time are left out, so a row counts by its class and its mark, not by a place in
        // the grid.
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, SpecialID) VALUES (%1, %2)").arg(classId).arg(special));
    }
    // SubjectID, TutorID, RoomID, Duration, SpecialID of the class's row at that time.
    QString Row(int classId, const QString& day, const QString& period) const
    {
        // In SQL a NULL joined by || makes the whole result NULL, so one unset column would empty
        // the string instead of leaving a gap in it.
        return db.Scalar(QStringLiteral("SELECT SubjectID || ',' || TutorID || ',' || RoomID || ',' || Duration || ','"
                                        " || SpecialID FROM QX_TT_SLOT_TB WHERE ClassID = %1 AND DOW = '%2' AND "
                                        "StartTime = '%3'")
                             .arg(classId)
                             .arg(QString(day).replace(QLatin1String("'"), QLatin1String("''")), period))
            .toString();
    }
    AutoFillStore store{connection};
};

TEST_F(AutoFillStoreTest, FiguresCountTheClasssBookingsAndMarks)
{
    SeedTimetable();
    struct Case {
        const char* name;
        int classId;
        int special;
        int occupied;
    };
    // Each case adds one row to those before it.
    const Case cases[] = {
        {"nothing stored", 0, 0, 0},
        {"a booking", 2, 5, 1},
        {"a break", 2, 2, 2},
        {"a lunch", 2, 3, 3},
        {"unavailable", 2, 4, 4},
        {"a free row", 2, 0, 4},
        {"another class's booking", 3, 5, 4},
    };
    for (const Case& c : cases) {
        // Class 0 marks the case that adds no row, so the first round sees an empty grid.
        if (c.classId)
            Slot(c.classId, c.special);
        const PeriodFigures figures = store.Figures(5);
        EXPECT_EQ(figures.periods, 3) << c.name;
        EXPECT_EQ(figures.days, 2) << c.name;
        EXPECT_EQ(figures.occupied, c.occupied) << c.name;
        // Three periods by two days make 6 cells. After the lunch row 3 are occupied and 3 free;
        // the free row and the other class's booking leave the count at 4, so 2 stay free.
        EXPECT_EQ(figures.Free(), 6 - c.occupied) << c.name;
    }
}

TEST_F(AutoFillStoreTest, FiguresOfATimetableWhoseRowIsGoneRaise)
{
    SeedTimetable();
    EXPECT_THROW(store.Figures(6), CDbError);
}

TEST_F(AutoFillStoreTest, BookingsSetOnlyTheirColumns)
{
    const ClassTime time{2, QStringLiteral("O'Day"), QStringLiteral("09:00")};
    store.InsertBooking(time, {{SlotColumn::Subject, 4}, {SlotColumn::Tutor, 1}, {SlotColumn::Room, 1}}, 45);
    EXPECT_EQ(Row(2, time.day, time.period), "4,1,1,45,5");
    // The columns come in another order than in the insert, and Subject isn't named: it must stay
    // 4 while room and tutor become 3 and 6.
    store.UpdateBooking(time, {{SlotColumn::Room, 3}, {SlotColumn::Tutor, 6}}, 30);
    EXPECT_EQ(Row(2, time.day, time.period), "4,6,3,30,5");
    store.UpdateBooking(time, {{SlotColumn::Subject, 7}}, 30);
    EXPECT_EQ(Row(2, time.day, time.period), "7,6,3,30,5");

    // Subject, tutor and room are left out here, so the row starts with the column defaults, which
    // the next check reads as 1.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, DOW, StartTime, SpecialID, Duration) "
                           "VALUES (2, 'Mon', '09:00', 2, 45)"));
    store.UpdateBooking({2, QStringLiteral("Mon"), QStringLiteral("09:00")}, {{SlotColumn::Tutor, 6}}, 45);
    EXPECT_EQ(Row(2, QStringLiteral("Mon"), QStringLiteral("09:00")), "1,6,1,45,5") << "a marked row becomes a booking";
    store.InsertBooking({3, QStringLiteral("Mon"), QStringLiteral("09:00")}, {{SlotColumn::Room, 3}}, 45);
    EXPECT_EQ(Row(3, QStringLiteral("Mon"), QStringLiteral("09:00")), "1,1,3,45,5");
    // The updates added no row: one is O'Day's, one class 2's Monday and one class 3's.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB")), 3);
}

}  // namespace
