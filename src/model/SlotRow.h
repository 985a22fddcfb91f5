#pragma once
// One row of the slot table as the model reads it: its special ID (1 a free row, 2 to 4 the
// marks, 5 a booking), the four items it names and its time as the exact pair of titles.
#include <QString>

struct SlotRow {
    int specialId = 1;
    int classId = 1;
    int tutorId = 1;
    int roomId = 1;
    int subjectId = 1;
    QString startTime;   // period title
    QString dow;         // day title

    bool operator==(const SlotRow&) const = default;
};
