/*
 * Reads and writes timetable rows with SQL put together at run time. The kind of a timetable
 * decides which column holds its owner: OwnerColumn looks it up, and both the searches by owner
 * and the row reader depend on it. The format columns come from one table of names, walked in the
 * same order for reading and for writing. The store holds only the connection and caches no row.
 */
#include "model/TimetableStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "model/OwnerKind.h"
#include "data/DbTransaction.h"

namespace {

// Column names of one styled element. ReadFormatColumns and UpdateFormat both take them from here,
// but the SELECT list in ReadLook spells the same names out and must follow a change.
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

// Needs rs to stand on a row with all columns selected, since the owner's column is known only
// after ViewBy is read: "Room" leads to RoomID, and a kind without a column gives owner 0.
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

TimetableFormat ReadFormatColumns(const CAdoRecordset& rs)
{
    TimetableFormat format;
    for (int i = 0; i < kFormatElementCount; ++i) {
        const FormatColumns& columns = kFormatColumns[i];
        ElementFormat& element = format.m_elements[i];
        element.m_strFont = rs.GetString(QString::fromLatin1(columns.font));
        element.m_nSize = rs.GetShort(QString::fromLatin1(columns.size));
        // The column is read as a signed number and cast back to the unsigned 32 bits that hold
        // the colour.
        element.m_crColor = static_cast<uint32_t>(rs.GetInt(QString::fromLatin1(columns.colour)));
    }
    return format;
}

// The first column's values of every row and the second column of the first row.
std::optional<int> ReadTitles(CAdoRecordset& rs, const QString& title, const QString& size, QStringList& titles)
{
    std::optional<int> first;
    // One pass serves both results: rows with heights 30, 45 and 60 give three titles and the size
    // 30. Without rows the size stays empty and titles is left as it was.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (!first)
            first = rs.GetShort(size);
        titles.append(rs.GetString(title));
    }
    return first;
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
    // One table says where each kind's owner lives.
    const OwnerKind* kind = FindOwnerKind(viewBy);
    return kind ? QString::fromLatin1(kind->idColumn) : QString();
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
    // An empty column name would leave the WHERE clause without its left side, so an unknown kind
    // ends here, before any statement runs.
    if (column.isEmpty())
        return std::nullopt;
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE %s = %d", column, ownerId);
    return FirstTimetable(rs);
}

std::optional<TimetableFormat> CTimetableStore::ReadFormat(int id) const
{
    const std::optional<TimetableLook> look = ReadLook(id);
    if (!look)
        return std::nullopt;
    return look->format;
}

std::optional<TimetableLook> CTimetableStore::ReadLook(int id) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT RowHeadFont, RowHeadFontSize, RowHeadForeground, ColHeadFont, ColHeadFontSize, "
            "ColHeadForeground, PeriodFont, PeriodFontSize, PeriodForeground, Style FROM QX_TT_TIMETABLEVIEW_TB "
            "WHERE ID = %d",
            id);
    if (rs.IsEOF())
        return std::nullopt;
    return TimetableLook{ReadFormatColumns(rs), rs.GetString(QStringLiteral("Style"))};
}

TimetableRef CTimetableStore::RefOfOwner(TimetableKind kind, int ownerId, const QString& ownerName) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE %s = %d", OwnerColumn(TimetableKindText(kind)), ownerId);
    return {rs.GetInt(QStringLiteral("ID")), kind, ownerId, ownerName};   // raises past the last row
}

TimetableTitleRows CTimetableStore::Titles(int id) const
{
    TimetableTitleRows titles;
    {
        // The inner block ends the first recordset's life before the second one opens on the same
        // connection.
        CAdoRecordset rs(m_db);
        rs.Open("SELECT DOW, Height FROM QX_TT_YTITLE_TB WHERE TimeTableViewID = %d", id);
        titles.dayHeight = ReadTitles(rs, QStringLiteral("DOW"), QStringLiteral("Height"), titles.days);
    }
    CAdoRecordset rs(m_db);
    rs.Open("SELECT StartTime, Width FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d", id);
    titles.periodWidth = ReadTitles(rs, QStringLiteral("StartTime"), QStringLiteral("Width"), titles.periods);
    return titles;
}

void CTimetableStore::UpdateFormat(int id, const TimetableFormat& format)
{
    // Each element gets its own UPDATE. An exception from one of them skips Commit, which is what
    // makes the three stand or fall together.
    CDbTransaction change(m_db);
    for (int i = 0; i < kFormatElementCount; ++i) {
        const FormatColumns& columns = kFormatColumns[i];
        const ElementFormat& element = format.m_elements[i];
        CAdoRecordset rs(m_db);
        // Column names come from kFormatColumns and only the font is free text, hence the quoting
        // there alone. For element 0 with Arial, 10 and red (0x000000FF) the statement sets
        // RowHeadFont = 'Arial', RowHeadFontSize = 10 and RowHeadForeground = 255.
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
