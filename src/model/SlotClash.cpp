#include "model/SlotClash.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"

namespace {
constexpr int kFreeSpecialId = 1;
}

QSet<int> SlotClash::TakenAt(CAdoConnection& db, const char* itemColumn, const QString& day, const QString& period,
                             const QString& ownerColumn, int ownerId)
{
    QSet<int> taken;
    CAdoRecordset rs(db);
    rs.Open("SELECT %s FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND SpecialID <> %d AND %s <> %d",
            itemColumn, QuoteSqlString(period), QuoteSqlString(day), kFreeSpecialId, ownerColumn, ownerId);
    for (; !rs.IsEOF(); rs.MoveNext())
        taken.insert(rs.GetInt(QString::fromLatin1(itemColumn)));
    return taken;
}

bool SlotClash::IsTaken(CAdoConnection& db, const char* itemColumn, int itemId, const QString& day,
                        const QString& period, const QString& ownerColumn, int ownerId)
{
    // The item's own rows at that time, found through its column's index: the test costs
    // the same however many rows the other items book then.
    CAdoRecordset rs(db);
    rs.Open("SELECT 1 AS Taken FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s' "
            "AND SpecialID <> %d AND %s <> %d LIMIT 1",
            itemColumn, itemId, QuoteSqlString(period), QuoteSqlString(day), kFreeSpecialId, ownerColumn, ownerId);
    return !rs.IsEOF();
}
