#pragma once
// The slot record of a cell of the active timetable window, the whole-row writer used by
// the marks, the lunch column and the colour paste, and the writers of cell items.
#include "app/AppRecords.h"
#include "timetable/TimetableSlot.h"

#include <QString>

class CSlotWriter {
public:
    // ID of the special period with this name, or -1.
    static int GetSpecialId(const QString& name);
    // Updates or inserts the owner's row at the slot's time (a tutor's or room's row only
    // takes its owner out of another timetable's lesson there). False after a reported
    // failure, and when the active window is a report (nothing is written).
    static bool WriteSlot(CTimetableSlot slot);
    // The owner, day title and period title of a cell of the active timetable window; the
    // other IDs 1.
    static CTimetableSlot GetSlotAtCell(int row, int column);
    // Writes the application's cell item into the focus cell of the active timetable window.
    static void ShowCellItem();
    // Copies the item into the application's cell item and writes it into the cell.
    static void ShowCellItemAt(int row, int column, const CellItem& item);
};
