#pragma once
// Erasing bookings of the active timetable window's timetable: its selected cells (Clear),
// or the whole timetable with its titles and its window (Delete Timetable).
// The owner is the timetable row's owner ID; when that row or its owner is gone nothing
// is erased.
#include "model/TimetableRef.h"

#include <QString>

class CTimetableEraser {
public:
    // The erase with every failure shown as "Unknown Error" (Clear, the grid's cut); false
    // when nothing was erased because the timetable or its owner is missing, or it failed.
    static bool ClearSelectedCells();
    // Throws on a database error; the callers report it.
    static bool EraseSelectedCells();
    // Asks first; deletes the bookings, the titles and the row of the current timetable,
    // closes its window and refreshes the saved-timetable list.
    static void DeleteTimetable();

private:
    // The kind of the timetable and its owner's ID; -1 when missing.
    struct Owner {
        QString kind;
        int id = -1;
    };
    static Owner FindOwner(int timetableId);
    static TimetableRef RefOf(const Owner& owner, int timetableId);
};
