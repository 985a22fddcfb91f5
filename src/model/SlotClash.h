#pragma once
// The one clash rule of every write that books a tutor, room or class at a time: the
// placements, the paste and the auto-fill. An item is taken at a day and period when any
// slot row there books or marks it; a free row (special ID 1) shows as an empty cell and
// books no one. A writer that rewrites its owner's row in place (the auto-fill) leaves
// that row out: an item the row already holds is no clash with itself.
#include <QSet>
#include <QString>

class CAdoConnection;

namespace SlotClash {

// The IDs that the item column holds in the taking rows at that time, the rows of the
// owner (ownerColumn = ownerId) left out; an ownerId of 0 leaves none out.
QSet<int> TakenAt(CAdoConnection& db, const char* itemColumn, const QString& day, const QString& period,
                  const QString& ownerColumn, int ownerId);
bool IsTaken(CAdoConnection& db, const char* itemColumn, int itemId, const QString& day, const QString& period,
             const QString& ownerColumn, int ownerId);

}  // namespace SlotClash
