#pragma once
// The reads that open a saved timetable: its owner by name, its row and the owner's bookings.
// Every call raises CDbError as the recordset does.
#include "model/SlotRow.h"
#include "model/TimetableRef.h"

#include <QList>
#include <QString>
#include <optional>

class CAdoConnection;

namespace TimetableOpening {

// The owner of the kind that bears this name (compared as the name columns compare). The
// caller's ID (the timetable list's) is taken when its row bears the name, read by its key;
// else the first row of that name; none when no row bears it.
std::optional<int> OwnerOfName(CAdoConnection& db, TimetableKind kind, const QString& name, int knownOwnerId);

struct TimetableToOpen {
    TimetableRef ref;
    QList<SlotRow> bookings;   // free rows left out
};
// None when no owner bears the name; raises when the owner has no timetable.
std::optional<TimetableToOpen> Read(CAdoConnection& db, TimetableKind kind, const QString& name, int knownOwnerId);

}  // namespace TimetableOpening
