#pragma once
// The slot table's statements (QX_TT_SLOT_TB: one row per owner, day and period, holding a
// booking (special ID 5), a mark (2 to 4) or a free cell (1)), and the look the writers give
// a written cell. Every call
// runs on the given connection and raises CDbError as the recordset does; the caller
// decides what to show.
#include "model/SlotRow.h"
#include "model/TimetableKind.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class CAdoConnection;

// The font and colour of a timetable's booked cells.
struct PeriodLookRow {
    QString font;
    int size = 0;
    uint32_t colour = 0;   // 0x00BBGGRR, as stored
};

class SlotStore {
public:
    explicit SlotStore(CAdoConnection& db) : m_db(db) {}
    CAdoConnection& Connection() const { return m_db; }

    // --- loading ---
    // Every row of the owner (the class, tutor or room of the kind), free rows too, in the
    // order the table gives them.
    QList<SlotRow> OwnerRows(TimetableKind kind, int ownerId) const;
    // The same rows without the free ones: what the owner's window shows.
    QList<SlotRow> OwnerBookings(TimetableKind kind, int ownerId) const;

    // --- auto-fill ---
    // The class has a row (of any kind: booking, mark or free) at that day and period.
    bool ClassHasRowAt(int classId, const QString& day, const QString& period) const;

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

    // --- erasers and writers ---
    // The owner column (ClassID, TutorID, RoomID) names whose rows a call reads or writes.

    // ID of the special period with this name; none when there is no such period.
    std::optional<int> SpecialIdOfName(const QString& name) const;
    // A tutor or room (own/other "TutorID"/"RoomID") leaves the lessons it shares with a
    // class or with the other of the two: at one time, or at every time when both are empty.
    void TakeOwnerOutOfLessons(const char* ownColumn, const char* otherColumn, int ownerId, const QString& day,
                               const QString& period);
    // How many rows the owner has at the time.
    long OwnerRowCount(const QString& ownerColumn, int ownerId, const QString& day, const QString& period) const;
    // The special ID of the owner's first row at the time; none when it has none.
    std::optional<int> OwnerSpecialId(const QString& ownerColumn, int ownerId, const QString& day,
                                      const QString& period) const;
    // Rewrites the owner's rows at the row's time: subject, special ID and the two other
    // dimensions.
    void UpdateOwnerRows(const QString& ownerColumn, int ownerId, const SlotRow& row);
    void InsertRow(const SlotRow& row);
    // The special ID of the owner's row at the time read first, then that row deleted; false
    // when the owner had none.
    bool DeleteOwnerRowAt(const QString& ownerColumn, int ownerId, const QString& day, const QString& period);
    // Every row of the owner, and a timetable's titles and row.
    void DeleteOwnerRows(const QString& ownerColumn, int ownerId);
    void DeleteTimetableRows(int timetableId);
    // The same width for every column or height for every row of a timetable.
    void SetColumnWidths(int timetableId, int width);
    void SetRowHeights(int timetableId, int height);
    // The booked cells' look of a timetable, by its row (raising CDbError when it has none)
    // or by its owner (none without a row).
    PeriodLookRow PeriodLookOf(int timetableId) const;
    std::optional<PeriodLookRow> PeriodLookOfOwner(const QString& ownerColumn, int ownerId) const;

private:
    CAdoConnection& m_db;
};
