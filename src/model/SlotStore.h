#pragma once
// The slot table (QX_TT_SLOT_TB): the bookings and marks of every class at each day and
// period. Every call runs on the given connection and raises CDbError as the recordset does.
#include <QString>

class CAdoConnection;

class SlotStore {
public:
    explicit SlotStore(CAdoConnection& db) : m_db(db) {}

    // --- auto-fill ---
    // The class has a row (of any kind: booking, mark or free) at that day and period.
    bool ClassHasRowAt(int classId, const QString& day, const QString& period) const;

private:
    CAdoConnection& m_db;
};
