#include "model/TimetableStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "data/DbTransaction.h"

namespace {

struct FormatColumns {
    const char* font;
    const char* size;
    const char* colour;
};
// Indexed by FormatElement.
constexpr FormatColumns kFormatColumns[kFormatElementCount] = {
    {"RowHeadFont", "RowHeadFontSize", "RowHeadForeground"},
    {"ColHeadFont", "ColHeadFontSize", "ColHeadForeground"},
    {"PeriodFont", "PeriodFontSize", "PeriodForeground"},
};

StoredTimetable ReadTimetable(const CAdoRecordset& rs)
{
    StoredTimetable row;
    row.m_nId = rs.GetInt(QStringLiteral("ID"));
    row.m_strName = rs.GetString(QStringLiteral("Name"));
    row.m_strViewBy = rs.GetString(QStringLiteral("ViewBy"));
    const QString column = CTimetableStore::OwnerColumn(row.m_strViewBy);
    row.m_nOwnerId = column.isEmpty() ? 0 : rs.GetInt(column);
    row.m_strStyle = rs.GetString(QStringLiteral("Style"));
    return row;
}

std::optional<StoredTimetable> FirstTimetable(const CAdoRecordset& rs)
{
    if (rs.IsEOF())
        return std::nullopt;
    return ReadTimetable(rs);
}

}  // namespace

QString CTimetableStore::OwnerColumn(const QString& viewBy)
{
    if (viewBy == QLatin1String("Class"))
        return QStringLiteral("ClassID");
    if (viewBy == QLatin1String("Room"))
        return QStringLiteral("RoomID");
    if (viewBy == QLatin1String("Tutor"))
        return QStringLiteral("TutorID");
    return {};
}

QList<StoredTimetable> CTimetableStore::List() const
{
    QList<StoredTimetable> rows;
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB");
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.append(ReadTimetable(rs));
    return rows;
}

std::optional<StoredTimetable> CTimetableStore::FindById(int id) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", id);
    return FirstTimetable(rs);
}

std::optional<StoredTimetable> CTimetableStore::FindByOwner(const QString& viewBy, int ownerId) const
{
    const QString column = OwnerColumn(viewBy);
    if (column.isEmpty())
        return std::nullopt;
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE %s = %d", column, ownerId);
    return FirstTimetable(rs);
}

std::optional<TimetableFormat> CTimetableStore::ReadFormat(int id) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT ID, RowHeadFont, RowHeadFontSize, RowHeadForeground, ColHeadFont, ColHeadFontSize, "
            "ColHeadForeground, PeriodFont, PeriodFontSize, PeriodForeground FROM QX_TT_TIMETABLEVIEW_TB "
            "WHERE ID = %d",
            id);
    if (rs.IsEOF())
        return std::nullopt;
    TimetableFormat format;
    for (int i = 0; i < kFormatElementCount; ++i) {
        const FormatColumns& columns = kFormatColumns[i];
        ElementFormat& element = format.m_elements[i];
        element.m_strFont = rs.GetString(QString::fromLatin1(columns.font));
        element.m_nSize = rs.GetShort(QString::fromLatin1(columns.size));
        element.m_crColor = static_cast<uint32_t>(rs.GetInt(QString::fromLatin1(columns.colour)));
    }
    return format;
}

void CTimetableStore::UpdateFormat(int id, const TimetableFormat& format)
{
    CDbTransaction change(m_db);
    for (int i = 0; i < kFormatElementCount; ++i) {
        const FormatColumns& columns = kFormatColumns[i];
        const ElementFormat& element = format.m_elements[i];
        CAdoRecordset rs(m_db);
        rs.Open("UPDATE QX_TT_TIMETABLEVIEW_TB SET %s = '%s', %s = %d, %s = %u WHERE ID = %d", columns.font,
                QuoteSqlString(element.m_strFont), columns.size, element.m_nSize, columns.colour,
                static_cast<unsigned>(element.m_crColor), id);
    }
    change.Commit();
}

std::optional<int> CTimetableStore::TimetableOfOwner(const QString& kind, int ownerId) const
{
    const QString column = OwnerColumn(kind);
    if (column.isEmpty())
        return std::nullopt;
    CAdoRecordset rs(m_db);
    rs.Open("Select * from QX_TT_TIMETABLEVIEW_TB where %s = %d", column, ownerId);
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("ID"));
}
