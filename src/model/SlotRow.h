#pragma once
// One row of the slot table: its special ID (1 a free row, 2 to 4 the marks, 5 a booking),
// the four items it names, its length and its time as the exact pair of titles.
#include <QString>

struct SlotRow {
    int subjectId = 1;
    int classId = 1;
    int tutorId = 1;
    int roomId = 1;
    int duration = 1;   // minutes
    int specialId = 1;
    QString day;        // day title (DOW)
    QString period;     // period title (StartTime)

    bool operator==(const SlotRow&) const = default;
};
