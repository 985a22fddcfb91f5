#include "model/SlotStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"

// --- erasers and writers ---

namespace {

// Raises, as the recordset does, past the last row.
PeriodLookRow ReadPeriodLook(const CAdoRecordset& rs)
{
    PeriodLookRow look;
    look.font = rs.GetString(QStringLiteral("PeriodFont"));
    look.size = rs.GetShort(QStringLiteral("PeriodFontSize"));
    look.colour = static_cast<uint32_t>(rs.GetInt(QStringLiteral("PeriodForeground")));
    return look;
}

}  // namespace

std::optional<int> SlotStore::SpecialIdOfName(const QString& name) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_SPECIAL_TB WHERE Name = '%s'", QuoteSqlString(name));
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("ID"));
}

void SlotStore::TakeOwnerOutOfLessons(const char* ownColumn, const char* otherColumn, int ownerId,
                                      const QString& day, const QString& period)
{
    const QString atTime = day.isEmpty() && period.isEmpty()
        ? QString()
        : FormatSql(" AND StartTime = '%s' AND DOW = '%s'", {QuoteSqlString(period), QuoteSqlString(day)});
    CAdoRecordset(m_db).Open("UPDATE QX_TT_SLOT_TB SET %s = 1 WHERE %s = %d AND SpecialID = 5 "
                             "AND (ClassID > 1 OR %s > 1)%s",
                             ownColumn, ownColumn, ownerId, otherColumn, atTime);
}

long SlotStore::OwnerRowCount(const QString& ownerColumn, int ownerId, const QString& day,
                              const QString& period) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s'", ownerColumn, ownerId,
            QuoteSqlString(period), QuoteSqlString(day));
    return rs.GetRecordCount();
}

std::optional<int> SlotStore::OwnerSpecialId(const QString& ownerColumn, int ownerId, const QString& day,
                                             const QString& period) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT SpecialID FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s'", ownerColumn,
            ownerId, QuoteSqlString(period), QuoteSqlString(day));
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("SpecialID"));
}

void SlotStore::UpdateOwnerRows(const QString& ownerColumn, int ownerId, const SlotRow& row)
{
    const QString day = QuoteSqlString(row.day);
    const QString period = QuoteSqlString(row.period);
    CAdoRecordset rs(m_db);
    if (ownerColumn == QLatin1String("ClassID")) {
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, TutorID = %d, RoomID = %d, SpecialID = %d "
                "WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'",
                row.subjectId, row.tutorId, row.roomId, row.specialId, ownerId, period, day);
    } else if (ownerColumn == QLatin1String("RoomID")) {
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, TutorID = %d, ClassID = %d, SpecialID = %d "
                "WHERE RoomID = %d AND StartTime = '%s' AND DOW = '%s'",
                row.subjectId, row.tutorId, row.classId, row.specialId, ownerId, period, day);
    } else {
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, RoomID = %d, ClassID = %d, SpecialID = %d "
                "WHERE TutorID = %d AND StartTime = '%s' AND DOW = '%s'",
                row.subjectId, row.roomId, row.classId, row.specialId, ownerId, period, day);
    }
}

void SlotStore::InsertRow(const SlotRow& row)
{
    CAdoRecordset(m_db).Open("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, Duration, "
                             "DOW, SpecialID) VALUES (%d, %d, %d, %d, '%s', %d, '%s', %d)",
                             row.subjectId, row.classId, row.tutorId, row.roomId, QuoteSqlString(row.period),
                             row.duration, QuoteSqlString(row.day), row.specialId);
}

bool SlotStore::DeleteOwnerRowAt(const QString& ownerColumn, int ownerId, const QString& day, const QString& period)
{
    const QString dayText = QuoteSqlString(day);
    const QString periodText = QuoteSqlString(period);
    int special = 0;
    {
        CAdoRecordset rs(m_db);
        rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d", periodText, dayText,
                ownerColumn, ownerId);
        if (rs.IsEOF())
            return false;
        special = rs.GetInt(QStringLiteral("SpecialID"));
    }
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d "
                             "AND SpecialID = %d",
                             periodText, dayText, ownerColumn, ownerId, special);
    return true;
}

void SlotStore::DeleteOwnerRows(const QString& ownerColumn, int ownerId)
{
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_SLOT_TB WHERE %s = %d", ownerColumn, ownerId);
}

void SlotStore::DeleteTimetableRows(int timetableId)
{
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d", timetableId);
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_YTITLE_TB WHERE TimeTableViewID = %d", timetableId);
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", timetableId);
}

void SlotStore::SetColumnWidths(int timetableId, int width)
{
    CAdoRecordset(m_db).Open(
        "UPDATE QX_TT_XTITLE_TB SET QX_TT_XTITLE_TB.Width = %d \t\t\t\tWHERE (((QX_TT_XTITLE_TB.TimeTableViewID)=%d))",
        width, timetableId);
}

void SlotStore::SetRowHeights(int timetableId, int height)
{
    CAdoRecordset(m_db).Open("UPDATE QX_TT_YTITLE_TB SET QX_TT_YTITLE_TB.Height = %d \t\t\t\t\tWHERE "
                             "(((QX_TT_YTITLE_TB.TimeTableViewID)=%d))",
                             height, timetableId);
}

PeriodLookRow SlotStore::PeriodLookOf(int timetableId) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT PeriodForeground, PeriodFont, PeriodFontSize FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d",
            timetableId);
    return ReadPeriodLook(rs);
}

std::optional<PeriodLookRow> SlotStore::PeriodLookOfOwner(const QString& ownerColumn, int ownerId) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT PeriodFont, PeriodFontSize, PeriodForeground FROM QX_TT_TIMETABLEVIEW_TB WHERE %s = %d",
            ownerColumn, ownerId);
    if (rs.IsEOF())
        return std::nullopt;
    return ReadPeriodLook(rs);
}
