// The whole-row writer, the record of a cell and the special IDs.
#include "TimetableWorld.h"

#include "timetable/Placement.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableGrid.h"

using namespace timetable_test;

namespace {

using SlotWriterTest = TimetableWorld;

// The writer's tests work on records and rows: a name is turned into a special ID, a grid position
// into a slot record, and the record into a row of the slot table. An unknown name gives -1, which
// no stored ID may be mistaken for.
TEST_F(SlotWriterTest, SpecialIdsComeFromTheirRows)
{
    EXPECT_EQ(CSlotWriter::GetSpecialId(QStringLiteral("Break")), 2);
    EXPECT_EQ(CSlotWriter::GetSpecialId(QStringLiteral("Lunch")), 3);
    EXPECT_EQ(CSlotWriter::GetSpecialId(QStringLiteral("Unavailable")), 4);
    EXPECT_EQ(CSlotWriter::GetSpecialId(QStringLiteral("Recess")), -1);
    // The quotes must count as part of the name. Put unescaped into a condition, this text would
    // match every row and give some ID in place of -1.
    EXPECT_EQ(CSlotWriter::GetSpecialId(QStringLiteral("Break' OR '1'='1")), -1);
}

TEST_F(SlotWriterTest, CellRecordCarriesTheOwnerAndTheCellsTitles)
{
    ASSERT_NE(Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1), nullptr);
    const CTimetableSlot slot = CSlotWriter::GetSlotAtCell(Row(1), Col(2));
    EXPECT_EQ(slot.ViewBy, QStringLiteral("Room"));
    EXPECT_EQ(slot.RoomID, roomR1);
    // A dimension that does not own the window holds 1, the value for "not filled", and not 0.
    EXPECT_EQ(slot.ClassID, 1);
    EXPECT_EQ(slot.TutorID, 1);
    EXPECT_EQ(slot.DOW, kDays[1]);
    EXPECT_EQ(slot.StartTime, kPeriods[2]);
}

TEST_F(SlotWriterTest, MarkingABookedCellKeepsItsRowButDropsTheOtherOwners)
{
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    ASSERT_TRUE(CPlacement::PlaceRoom(QStringLiteral("R1"), Row(0), Col(0)));
    CTimetableSlot slot = CSlotWriter::GetSlotAtCell(Row(0), Col(0));
    slot.SpecialID = 2;
    // The record read from the cell has 1 for tutor and room, so writing it replaces Smith and R1
    // with 1. The row's 45 minutes survive, as an existing row keeps its duration.
    ASSERT_TRUE(CSlotWriter::WriteSlot(slot));
    EXPECT_EQ(SlotCount(), 1);
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[0], kDays[0]), QStringLiteral("1,%1,1,1,45,2").arg(class1A));

    // An empty time gets a new row with the record's own duration.
    slot = CSlotWriter::GetSlotAtCell(Row(1), Col(1));
    slot.SpecialID = 3;
    ASSERT_TRUE(CSlotWriter::WriteSlot(slot));
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[1], kDays[1]), QStringLiteral("1,%1,1,1,1,3").arg(class1A));
}

TEST_F(SlotWriterTest, BothRowsOfADamagedTimeAreUpdated)
{
    // Two rows for one class at one time: the writer must mark both, or the cell would still be
    // booked through the other.
    for (int i = 0; i < 2; ++i)
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, TutorID, StartTime, DOW, Duration, SpecialID) "
                               "VALUES (%1, %2, '09:00', 'Monday', 45, 5)").arg(class1A).arg(smith));
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    CTimetableSlot slot = CSlotWriter::GetSlotAtCell(Row(0), Col(0));
    slot.SpecialID = 4;
    ASSERT_TRUE(CSlotWriter::WriteSlot(slot));
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE SpecialID = 4 AND TutorID = 1 AND Duration = 45")), 2);
}

TEST_F(SlotWriterTest, NoRowIsWrittenWithoutAnOwnerOrATime)
{
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    // ClassID is left as the record starts out, so the "Class" view has no owner to write for.
    CTimetableSlot noOwner;
    noOwner.ViewBy = QStringLiteral("Class");
    noOwner.DOW = kDays[0];
    noOwner.StartTime = kPeriods[0];
    EXPECT_FALSE(CSlotWriter::WriteSlot(noOwner));
    // Position (40, 40) is far outside two days by three periods, so the record gets no day or
    // time.
    CTimetableSlot outside = CSlotWriter::GetSlotAtCell(40, 40);
    EXPECT_FALSE(CSlotWriter::WriteSlot(outside));
    EXPECT_EQ(SlotCount(), 0);
}

TEST_F(SlotWriterTest, CellItemsAreShownOnlyInAnOpenWindow)
{
    CellItem item;
    item.m_strTutor = QStringLiteral("Smith");
    item.m_nKind = 2;
    CSlotWriter::ShowCellItemAt(Row(0), Col(0), item);   // no window: nothing copied
    EXPECT_TRUE(app->m_CellItem.m_strTutor.isEmpty());

    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    // Showing an item also copies it to the application's m_CellItem, but only when a window is
    // open.
    CSlotWriter::ShowCellItemAt(Row(1), Col(2), item);
    EXPECT_EQ(app->m_CellItem.m_strTutor, QStringLiteral("Smith"));
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(2)), QStringLiteral("Smith\n\n"));
    // Kind 2 paints red: in a COLORREF the lowest byte is red.
    EXPECT_EQ(view->GetCell(Row(1), Col(2))->GetBackColor(), 0x0000FFu);
}

}  // namespace
