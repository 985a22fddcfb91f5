#pragma once
// Opens a saved timetable in its own window: its owner's bookings, its day and period
// titles and its stored sizes. Writes nothing into the database.
#include "app/AppRecords.h"
#include "timetable/TimetableSlot.h"
#include "timetable/TimetableTitles.h"

#include <QList>
#include <QString>

class CNameCache;

class CTimetableLoader {
public:
    // True when it opened a new window (also after a reported failure while filling it);
    // false when nothing was opened or the timetable was already open (then brought forward).
    static bool OpenTimetable(const QString& name, const QString& kind, int ownerId);
    // The owner's bookings (free rows skipped) and the timetable's ID.
    static bool LoadTimetableSlots(const QString& name, const QString& kind,
                                   QList<CTimetableSlot>& bookings, int& timetableId);
    // Appends the owner's bookings (free rows skipped), whether or not the owner has a
    // timetable of its own; raises a database error.
    static void LoadOwnerSlots(const QString& kind, int ownerId, QList<CTimetableSlot>& bookings);
    // Appends every row of the owner, free rows too, in stored order; raises a database error.
    static void LoadOwnerRows(const QString& kind, int ownerId, QList<CTimetableSlot>& rows);
    // Appends the timetable's day and period titles in stored order.
    static bool LoadTimetableTitles(int timetableId, TimetableTitles& titles);
    // Grid row (2 to days+1) of the active window whose day title is exactly the text; -1.
    static int FindRowByTitle(const QString& dayTitle, int days);
    // Grid column (1 to periods) whose period title is exactly the text; -1.
    static int FindColumnByTitle(const QString& periodTitle, int periods);
    // The names a cell of this kind shows for a slot row, and its special ID as the kind.
    static CellItem ItemOfSlot(const CTimetableSlot& slot, const QString& kind, CNameCache& names);
    // Runs the finished statement and returns the Name of its first row; "" on failure.
    static QString GetFirstName(const QString& statement);
};
