#pragma once
// What one icon of the timetable icon list stands for.
#include <QString>

struct CTimetableListItem {
    int m_nOwnerId = 0;     // the ClassID, RoomID or TutorID of the timetable's row
    QString m_strViewBy;    // "Class", "Room" or "Tutor"
};
