/*
 * Turns an owner's name into its saved timetable and bookings. Read calls OwnerOfName first, and
 * the ID found there keys both later reads, so a name without an owner ends before either of them
 * runs.
 */
#include "model/TimetableOpening.h"

#include "data/ConnectionRules.h"
#include "model/MasterStore.h"
#include "model/OwnerKind.h"
#include "model/SlotStore.h"
#include "model/TimetableStore.h"

#include <QByteArray>

namespace {

// The lengths passed on count bytes, hence the sizes of the UTF-8 arrays and not those of the
// QStrings.
bool SameName(const QString& a, const QString& b)
{
    const QByteArray left = a.toUtf8();
    const QByteArray right = b.toUtf8();
    return ConnectionRules::CompareFolded(static_cast<int>(left.size()), left.constData(),
                                          static_cast<int>(right.size()), right.constData())
        == 0;
}

}  // namespace

namespace TimetableOpening {

std::optional<int> OwnerOfName(CAdoConnection& db, TimetableKind kind, const QString& name, int knownOwnerId)
{
    const MasterStore masters(db);
    const MasterTable table = FindOwnerKind(TimetableKindText(kind))->master;
    // By its key, the look-up costs the same however many owners the college has.
    if (knownOwnerId > 0) {
        const std::optional<QString> known = masters.NameOf(table, knownOwnerId);
        if (known && SameName(*known, name))
            return knownOwnerId;
    }
    // Reached with an ID of 0 or less, or when the row of that ID is gone or bears another name:
    // an owner 7 renamed since the caller learned its ID no longer answers to the old name.
    return masters.IdOf(table, name);
}

std::optional<TimetableToOpen> Read(CAdoConnection& db, TimetableKind kind, const QString& name, int knownOwnerId)
{
    const std::optional<int> owner = OwnerOfName(db, kind, name, knownOwnerId);
    if (!owner)
        return std::nullopt;
    TimetableToOpen opened;
    opened.ref = CTimetableStore(db).RefOfOwner(kind, *owner, name);
    opened.bookings = SlotStore(db).OwnerBookings(kind, *owner);
    return opened;
}

}  // namespace TimetableOpening
