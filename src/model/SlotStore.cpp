#include "model/SlotStore.h"

#include "data/AdoRecordset.h"
#include "model/OwnerKind.h"

namespace {
constexpr int kFreeSpecialId = 1;
}

// --- loading ---

QList<SlotRow> SlotStore::OwnerRows(TimetableKind kind, int ownerId) const
{
    QList<SlotRow> rows;
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE %s = %d", FindOwnerKind(TimetableKindText(kind))->idColumn, ownerId);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        SlotRow row;
        row.specialId = rs.GetInt(QStringLiteral("SpecialID"));
        row.classId = rs.GetInt(QStringLiteral("ClassID"));
        row.tutorId = rs.GetInt(QStringLiteral("TutorID"));
        row.roomId = rs.GetInt(QStringLiteral("RoomID"));
        row.subjectId = rs.GetInt(QStringLiteral("SubjectID"));
        row.startTime = rs.GetString(QStringLiteral("StartTime"));
        row.dow = rs.GetString(QStringLiteral("DOW"));
        rows.append(row);
    }
    return rows;
}

QList<SlotRow> SlotStore::OwnerBookings(TimetableKind kind, int ownerId) const
{
    QList<SlotRow> rows = OwnerRows(kind, ownerId);
    rows.removeIf([](const SlotRow& row) { return row.specialId == kFreeSpecialId; });
    return rows;
}
