/*
 * Counts tutors and rooms by selecting their rows without the placeholder and asking the recordset
 * for its record count.
 */
#include "model/MasterCountStore.h"

#include "data/AdoRecordset.h"

int CMasterCountStore::Tutors() const
{
    CAdoRecordset rs(m_db);
    rs.Open("select * from QX_TT_TUTOR_TB where ID <> 1");
    return static_cast<int>(rs.GetRecordCount());
}

int CMasterCountStore::Rooms() const
{
    CAdoRecordset rs(m_db);
    rs.Open("select * from QX_TT_ROOM_TB where ID<>1");
    return static_cast<int>(rs.GetRecordCount());
}
