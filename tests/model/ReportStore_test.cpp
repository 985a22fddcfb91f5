/*
 * Checks the two report reads, the tutor list and the minutes booked per tutor, against rows
 * written straight into the tables. Each test starts with a fresh database holding only the
 * placeholder tutor, seeds through the helper's connection and reads through the store's own. Both
 * reads must throw once that connection is closed.
 */
#include "data/DbError.h"
#include "model/ReportStore.h"
#include "StoreWorld.h"

namespace {

class ReportStoreTest : public StoreWorld {
protected:
    CReportStore store{connection};
};

TEST_F(ReportStoreTest, TutorsLeaveOutThePlaceholder)
{
    EXPECT_TRUE(store.Tutors().isEmpty());
    // The higher ID goes in first, so the expected order of 3 before 7 shows sorting by ID.
    db.Exec("insert into QX_TT_TUTOR_TB (ID, Name) values (7, 'Ann'), (3, 'O''Brien')");
    const QList<TutorRow> tutors = store.Tutors();
    ASSERT_EQ(tutors.size(), 2);
    EXPECT_EQ(tutors[0].m_nId, 3);
    EXPECT_EQ(tutors[0].m_strName, "O'Brien");
    EXPECT_EQ(tutors[1].m_nId, 7);
    EXPECT_EQ(tutors[1].m_strName, "Ann");
}

TEST_F(ReportStoreTest, CapacitiesCountOnlyTheTutorsBookings)
{
    db.Exec("insert into QX_TT_TUTOR_TB (ID, Name) values (2, 'Ann'), (3, 'Bob'), (4, 'Cy')");
    // Special IDs: 1 free, 2 break, 3 lunch, 4 unavailable, 5 a booking.
    db.Exec("insert into QX_TT_SLOT_TB (TutorID, Duration, SpecialID) values "
            "(2, 45, 5), (2, 60, 5), (2, 30, 2), (2, 30, 3), (2, 30, 4), (2, 30, 1), "
            "(3, 90, 5), (1, 500, 5), (9, 40, 5)");
    struct Case { const char* name; int minutes; };
    // Ann's two bookings give 45 + 60 = 105; her other four rows do not count. Cy has no rows but
    // is still listed with 0. The 500 minutes of placeholder 1 and the 40 of tutor 9, who has no
    // master row, appear nowhere.
    const Case expected[] = {{"Ann", 105}, {"Bob", 90}, {"Cy", 0}};
    const QList<TutorCapacity> capacities = store.TutorCapacities();
    ASSERT_EQ(capacities.size(), std::size(expected));
    for (qsizetype i = 0; i < capacities.size(); ++i) {
        EXPECT_EQ(capacities[i].m_strName, expected[i].name);
        EXPECT_EQ(capacities[i].m_nMinutes, expected[i].minutes) << expected[i].name;
    }
}

TEST_F(ReportStoreTest, AClosedConnectionRaises)
{
    connection.Close();
    EXPECT_THROW(store.Tutors(), CDbError);
    EXPECT_THROW(store.TutorCapacities(), CDbError);
}

}  // namespace
