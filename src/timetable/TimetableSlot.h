#pragma once
// One booking row of the slot table in memory: the owner kind that keys it, its special
// ID, the four dimensions and its time as the exact pair (period title, day title).
#include <QString>

class CTimetableSlot {
public:
    CTimetableSlot() = default;
    CTimetableSlot(const CTimetableSlot&) = default;
    CTimetableSlot& operator=(const CTimetableSlot&) = default;
    virtual ~CTimetableSlot() = default;

    QString ViewBy;      // "Class", "Room" or "Tutor": which owner column keys the row
    int SpecialID = 1;
    int TutorID = 1;
    int ClassID = 1;
    int RoomID = 1;
    int SubjectID = 1;
    int Duration = 1;    // minutes
    QString DOW;         // day title
    QString StartTime;   // period title
};
