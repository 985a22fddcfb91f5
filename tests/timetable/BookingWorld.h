#pragma once
// The timetable college with the steps the editing tests share: opening class 1A's window,
// booking a cell as the item bar would, choosing cells, reading class 1A's rows.
#include "TimetableWorld.h"

#include "timetable/Placement.h"
#include "timetable/TimetableGrid.h"

namespace timetable_test {

class BookingWorld : public TimetableWorld {
protected:
    CSkedraView* OpenClass1A()
    {
        CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
        EXPECT_NE(view, nullptr);
        return view;
    }

    // A whole booking of the active timetable: tutor, subject, room.
    static void Book(int row, int column, const QString& tutor, const QString& subject, const QString& room)
    {
        ASSERT_TRUE(CPlacement::PlaceTutor(tutor, row, column));
        ASSERT_TRUE(CPlacement::PlaceSubject(subject, row, column));
        ASSERT_TRUE(CPlacement::PlaceRoom(room, row, column));
    }

    // Chooses a block of cells with the focus on its first cell.
    static void Select(CSkedraView* view, int minRow, int minCol, int maxRow, int maxCol)
    {
        view->Grid()->SetFocusCell(minRow, minCol);
        view->Grid()->SetSelectedRange(minRow, minCol, maxRow, maxCol);
    }

    // Class 1A's row at a period and day, as SlotAt gives it.
    QString ClassSlot(int period, int day) { return SlotAt("ClassID", class1A, kPeriods[period], kDays[day]); }
};

}  // namespace timetable_test
