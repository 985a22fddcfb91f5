#include "model/TimetableStore.h"

#include "data/AdoRecordset.h"
#include "model/OwnerKind.h"

std::optional<int> TimetableStore::TimetableOfOwner(const QString& kind, int ownerId) const
{
    const OwnerKind* owner = FindOwnerKind(kind);
    if (!owner)
        return std::nullopt;
    CAdoRecordset rs(m_connection);
    rs.Open("Select * from QX_TT_TIMETABLEVIEW_TB where %s = %d", owner->idColumn, ownerId);
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("ID"));
}
