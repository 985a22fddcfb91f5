#pragma once
// One saved timetable as the windows and the rules name it: its row, its kind and its owner
// (the class, tutor or room whose timetable it is).
#include "model/TimetableKind.h"

#include <QString>

struct TimetableRef {
    int id = 0;                                 // ID of its QX_TT_TIMETABLEVIEW_TB row
    TimetableKind kind = TimetableKind::Class;
    int ownerId = 0;                            // the row's ClassID, TutorID or RoomID
    QString ownerName;

    bool operator==(const TimetableRef&) const = default;
};
