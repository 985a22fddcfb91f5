#pragma once
// The statements of the slot table (QX_TT_SLOT_TB). Every call runs on the given connection
// and raises CDbError as the recordset does; the caller decides what to show.
#include "model/SlotRow.h"
#include "model/TimetableKind.h"

#include <QList>

class CAdoConnection;

class SlotStore {
public:
    explicit SlotStore(CAdoConnection& db) : m_db(db) {}

    // --- loading ---
    // Every row of the owner (the class, tutor or room of the kind), free rows too, in the
    // order the table gives them.
    QList<SlotRow> OwnerRows(TimetableKind kind, int ownerId) const;
    // The same rows without the free ones: what the owner's window shows.
    QList<SlotRow> OwnerBookings(TimetableKind kind, int ownerId) const;

private:
    CAdoConnection& m_db;
};
