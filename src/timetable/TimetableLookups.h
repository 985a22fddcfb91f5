#pragma once
// Small lookups on the timetable table: the kind, the name and the owner of a timetable,
// and the ID a caller's finished statement finds.
#include "model/TimetableRef.h"
#include "model/TimetableStore.h"

#include <QString>
#include <optional>

class CTimetableLookups {
public:
    // ViewBy of the timetable with this ID, "" when there is none.
    static QString GetTimetableViewBy(int id);
    // Runs the finished statement as it is and returns the ID of its first row; with no row
    // shows "Error while retrieving ID from TimeTable" and returns -1.
    static int GetTimetableIdByQuery(const QString& statement);
    // Name of the timetable; with no row shows "Error while retrieving Name of TimeTable".
    static QString GetTimetableName(int id);
    // The owner named by the timetable's own row (its ClassID, RoomID or TutorID by its
    // kind); -1 when the row is missing or names no owner.
    static int GetTimetableOwnerId(int id);

    // The timetable's row; none when there is none. Raises CDbError.
    static std::optional<StoredTimetable> Row(int id);
    // The row as the rules name it: none for a kind without an owner; an owner that is the
    // placeholder or gone from its master table is -1. Raises CDbError.
    static std::optional<TimetableRef> RefOf(const StoredTimetable& row);
};
