#include "model/OldDataStore.h"

#include "data/AdoRecordset.h"
#include "data/DbTransaction.h"

#include <QLatin1String>

namespace {

// In this order: the bookings and titles go before the timetables they belong to.
constexpr const char* kDeletes[] = {
    "DELETE FROM QX_TT_SLOT_TB",
    "DELETE FROM QX_TT_YTITLE_TB",
    "DELETE FROM QX_TT_XTITLE_TB",
    "DELETE FROM QX_TT_TIMETABLEVIEW_TB",
};

}  // namespace

void COldDataStore::DeleteAllTimetables() const
{
    CDbTransaction change(m_connection);
    for (const char* statement : kDeletes) {
        CAdoRecordset rs(m_connection);
        rs.OpenStatement(QLatin1String(statement));
    }
    change.Commit();
}
