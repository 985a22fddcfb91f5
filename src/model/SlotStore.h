#pragma once
// The slot table's statements (QX_TT_SLOT_TB): one row per owner, day and period, holding a
// booking (special ID 5), a mark (2 to 4) or a free cell (1). Every call runs on the given
// connection and raises CDbError as the recordset does; the caller decides what to show.
#include <QString>

class CAdoConnection;

class SlotStore {
public:
    explicit SlotStore(CAdoConnection& connection) : m_connection(connection) {}

    CAdoConnection& Connection() const { return m_connection; }

    // --- placement ---
    // The stored duration of the timetable's period; 1 when the period has no row.
    int PeriodDuration(int timetableId, const QString& period) const;
    // The owner (ownerColumn = ownerId) has a row at that day and period.
    bool OwnerHasRow(const QString& ownerColumn, int ownerId, const QString& day, const QString& period) const;
    // Deletes the item's free rows at that time, the owner's own left alone.
    void DeleteFreeRowsOfItem(const char* itemColumn, int itemId, const QString& day, const QString& period,
                              const QString& ownerColumn, int ownerId) const;
    // Makes the owner's row at that time a booking of the item for that duration.
    void UpdateBooking(const char* itemColumn, int itemId, int duration, const QString& day, const QString& period,
                       const QString& ownerColumn, int ownerId) const;
    // A new booking row of the owner at that time holding the item.
    void InsertBooking(const char* itemColumn, int itemId, int duration, const QString& day, const QString& period,
                       const QString& ownerColumn, int ownerId) const;
    // The name of the class whose lesson the owner's row at that time holds, when that
    // class is another than classId; empty otherwise.
    QString OtherClassAt(const QString& ownerColumn, int ownerId, const QString& day, const QString& period,
                         int classId) const;

private:
    CAdoConnection& m_connection;
};
