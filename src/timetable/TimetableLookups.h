#pragma once
// Small lookups on the timetable table: the kind, the name and the owner of a timetable,
// and the ID a caller's finished statement finds.
#include <QString>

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
};
