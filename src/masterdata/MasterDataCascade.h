#pragma once
// What deleting a class, room, subject or tutor does to the timetables: the first
// timetable the row owns goes with its day and period titles, bookings are re-pointed to
// the placeholder row (a class's own bookings are deleted), and the row goes last. Each
// statement runs on its own; database failures raise CDbError.
#include "timetable/ItemBarSection.h"

#include <QString>
#include <functional>

namespace MasterDataCascade {

// ID of the first timetable whose owner column of the kind holds this ID; -1 when none.
int FirstOwnedTimetable(ItemBarSection kind, int ownerId);
// Deletes a timetable's period titles, day titles and its own row.
void DeleteTimetable(int timetableId);

// The delete question of the kind with what the delete does to the bookings: how many go
// (a class's) or lose their tutor, room or subject. The question alone when none is booked.
QString DeleteQuestion(ItemBarSection kind, int id, const QString& question);

struct DeleteOutcome {
    int deletedTimetable = -1;   // the owned timetable that went with the row, or -1
};
// Runs the whole cascade of the kind for the row with this ID; `timetableDeleted` runs
// once the whole cascade is stored, when an owned timetable went with the row. A failure
// raises and leaves every row as it was.
// The placeholder row (ID 1) is never deleted.
DeleteOutcome DeleteRow(ItemBarSection kind, int id, const std::function<void()>& timetableDeleted = {});

}  // namespace MasterDataCascade
