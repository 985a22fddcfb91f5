#include "model/SlotStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"

// --- placement ---

int SlotStore::PeriodDuration(int timetableId, const QString& period) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("SELECT Duration FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d AND StartTime = '%s'", timetableId,
            QuoteSqlString(period));
    if (rs.IsEOF())
        return 1;   // every column comes from a period row; a whole number is all that is needed
    return rs.GetInt(QStringLiteral("Duration"));
}

bool SlotStore::OwnerHasRow(const QString& ownerColumn, int ownerId, const QString& day, const QString& period) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d", QuoteSqlString(period),
            QuoteSqlString(day), ownerColumn, ownerId);
    return rs.GetRecordCount() > 0;
}

void SlotStore::DeleteFreeRowsOfItem(const char* itemColumn, int itemId, const QString& day, const QString& period,
                                     const QString& ownerColumn, int ownerId) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("DELETE FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s' "
            "AND SpecialID = 1 AND %s <> %d",
            itemColumn, itemId, QuoteSqlString(period), QuoteSqlString(day), ownerColumn, ownerId);
}

void SlotStore::UpdateBooking(const char* itemColumn, int itemId, int duration, const QString& day,
                              const QString& period, const QString& ownerColumn, int ownerId) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("UPDATE QX_TT_SLOT_TB SET %s = %d, Duration = %d, SpecialID = 5 "
            "WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d",
            itemColumn, itemId, duration, QuoteSqlString(period), QuoteSqlString(day), ownerColumn, ownerId);
}

void SlotStore::InsertBooking(const char* itemColumn, int itemId, int duration, const QString& day,
                              const QString& period, const QString& ownerColumn, int ownerId) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("INSERT INTO QX_TT_SLOT_TB (%s, Duration, StartTime, DOW, %s, SpecialID) "
            "VALUES (%d, %d, '%s', '%s', %d, 5)",
            itemColumn, ownerColumn, itemId, duration, QuoteSqlString(period), QuoteSqlString(day), ownerId);
}

QString SlotStore::OtherClassAt(const QString& ownerColumn, int ownerId, const QString& day, const QString& period,
                                int classId) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("SELECT C.Name AS Name FROM QX_TT_SLOT_TB S INNER JOIN QX_TT_CLASS_TB C ON C.ID = S.ClassID "
            "WHERE S.%s = %d AND S.StartTime = '%s' AND S.DOW = '%s' AND S.ClassID > 1 AND S.ClassID <> %d",
            ownerColumn, ownerId, QuoteSqlString(period), QuoteSqlString(day), classId);
    return rs.IsEOF() ? QString() : rs.GetString(QStringLiteral("Name"));
}
