#pragma once
// Deleting a class, room, subject or tutor at the window edge: the question that tells what
// the delete does to the bookings, and the cascade (MasterStore::Delete) with the windows
// told once it is stored. Database failures raise CDbError.
#include "timetable/ItemBarSection.h"

#include <QString>
#include <functional>

namespace MasterDataCascade {

// ID of the first timetable whose owner column of the kind holds this ID; -1 when none.
int FirstOwnedTimetable(ItemBarSection kind, int ownerId);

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
