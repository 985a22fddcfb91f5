#include "masterdata/MasterDataCascade.h"

#include "masterdata/MasterDataWorld.h"

using namespace masterdata_test;

namespace {

class MasterDataCascadeTest : public MasterDataWorld {};

// The timetable is called Form One, not 1A, so it can be found only through its ClassID.
TEST_F(MasterDataCascadeTest, DeletingAClassTakesItsOwnTimetableAndAllItsBookings)
{
    const auto outcome = MasterDataCascade::DeleteRow(ItemBarSection::Class, class1A);

    EXPECT_EQ(outcome.deletedTimetable, classTt);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB where ID=%1").arg(classTt)), 0);
    EXPECT_EQ(TitleRows(classTt), 0);
    // AddTimetable writes two day titles and two period titles, which makes four.
    EXPECT_EQ(TitleRows(roomTt), 4) << "other timetables keep their titles";
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SLOT_TB where ClassID=%1").arg(class1A)), 0);
    // Two of the three bookings belong to 1A, so the single one of 2B is left.
    EXPECT_EQ(SlotColumn("ClassID"), QList<int>({class2B}));
    EXPECT_EQ(Count(QStringLiteral("QX_TT_CLASS_TB where ID=%1").arg(class1A)), 0);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_CLASS_TB")), 2) << "the placeholder and 2B stay";
}

// Rooms, subjects and tutors leave every booking in place, pointing at the placeholder.
struct RepointCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    ItemBarSection kind;
    const char* table;
    const char* column;
    // False for subjects: no timetable in this world is owned by one, so all three must survive.
    bool ownsTimetable;
};

class RepointTest : public MasterDataWorld, public ::testing::WithParamInterface<RepointCase> {
protected:
    // Each victim holds exactly two of the three bookings, which is what Expected() relies on.
    int Victim() const { return GetParam().kind == ItemBarSection::Room ? roomLab : GetParam().kind == ItemBarSection::Subject ? art : smith; }
    // For a subject this falls through to the tutor's timetable, but the value is not used there
    // because ownsTimetable is false.
    int VictimTimetable() const { return GetParam().kind == ItemBarSection::Room ? roomTt : tutorTt; }
    // The column after the delete, in ascending order: two of the three bookings held the
    // deleted row.
    QList<int> Expected() const
    {
        // The placeholder's ID 1 is lower than that of the added rows, so the two moved bookings
        // sort to the front. Deleting Lab turns Lab, Lab, Hall into 1, 1, Hall.
        switch (GetParam().kind) {
        case ItemBarSection::Room: return {1, 1, roomHall};
        case ItemBarSection::Subject: return {1, 1, maths};
        default: return {1, 1, jones};
        }
    }
};

TEST_P(RepointTest, BookingsStayWithThePlaceholderAndTheRowGoes)
{
    const RepointCase& c = GetParam();
    const auto outcome = MasterDataCascade::DeleteRow(c.kind, Victim());

    // The full count shows that bookings were repointed and not removed; the column check then
    // shows where they point.
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SLOT_TB")), 3);
    EXPECT_EQ(SlotColumn(c.column), Expected());
    EXPECT_EQ(Count(QStringLiteral("%1 where ID=%2").arg(c.table).arg(Victim())), 0);
    if (c.ownsTimetable) {
        EXPECT_EQ(outcome.deletedTimetable, VictimTimetable());
        EXPECT_EQ(TitleRows(VictimTimetable()), 0);
        EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 2);
    } else {
        EXPECT_EQ(outcome.deletedTimetable, -1);
        EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RepointTest,
                         ::testing::Values(RepointCase{"room", ItemBarSection::Room, "QX_TT_ROOM_TB", "RoomID", true},
                                           RepointCase{"subject", ItemBarSection::Subject, "QX_TT_SUBJECT_TB",
                                                       "SubjectID", false},
                                           RepointCase{"tutor", ItemBarSection::Tutor, "QX_TT_TUTOR_TB", "TutorID",
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three pairs exist at the start: Smith with Maths, Smith with Art, Jones with Art. Deleting Art
// removes two and leaves Smith with Maths; deleting Smith removes that last one.
TEST_F(MasterDataCascadeTest, TaughtSubjectsGoWithTheirTutorOrTheirSubject)
{
    MasterDataCascade::DeleteRow(ItemBarSection::Subject, art);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB")), 1);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID=%1 and SubjectID=%2").arg(smith).arg(maths)), 1);

    MasterDataCascade::DeleteRow(ItemBarSection::Tutor, smith);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB")), 0);
}

// The windows hear of the deleted timetable once the whole cascade is stored, never while
// a part of it could still be undone.
TEST_F(MasterDataCascadeTest, OnlyTheFirstOwnedTimetableGoesAndTheReportComesOnceTheCascadeIsStored)
{
    const int second = AddTimetable("Room", "Lab again", "RoomID", roomLab);
    bool roomGone = false;
    bool bookingsRepointed = false;
    MasterDataCascade::DeleteRow(ItemBarSection::Room, roomLab, [&] {
        roomGone = Count(QStringLiteral("QX_TT_ROOM_TB where ID=%1").arg(roomLab)) == 0;
        bookingsRepointed = Count(QStringLiteral("QX_TT_SLOT_TB where RoomID=%1").arg(roomLab)) == 0;
    });
    EXPECT_TRUE(roomGone);
    EXPECT_TRUE(bookingsRepointed);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB where ID=%1").arg(roomTt)), 0);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB where ID=%1").arg(second)), 1);
    EXPECT_EQ(TitleRows(second), 4);
}

// ID 1 is the placeholder in all four tables. Repointed bookings refer to it, so a request to
// delete it must leave bookings, timetables and the row itself alone.
TEST_F(MasterDataCascadeTest, ThePlaceholderRowIsNeverDeleted)
{
    for (ItemBarSection kind : {ItemBarSection::Class, ItemBarSection::Room, ItemBarSection::Subject,
                                ItemBarSection::Tutor})
        MasterDataCascade::DeleteRow(kind, 1);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SLOT_TB")), 3);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 3);
    for (const char* table : {"QX_TT_CLASS_TB", "QX_TT_ROOM_TB", "QX_TT_SUBJECT_TB", "QX_TT_TUTOR_TB"})
        EXPECT_EQ(Count(QStringLiteral("%1 where ID=1").arg(table)), 1) << table;
}

}  // namespace
