#include "model/SlotStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"

// --- auto-fill ---

bool SlotStore::ClassHasRowAt(int classId, const QString& day, const QString& period) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'", classId,
            QuoteSqlString(period), QuoteSqlString(day));
    return rs.GetRecordCount() > 0;
}
