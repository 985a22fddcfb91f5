/*
 * Reads what a new timetable is built from and inserts its rows, one statement per call. The title
 * rows need the timetable's ID, which InsertTimetable does not return; TimetableOf finds it by
 * owner once the row is in. No insert checks for an existing row or opens a transaction, so the
 * order and any undoing rest with the caller.
 */
#include "model/TimetableCreationStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "model/OwnerKind.h"

namespace {

// The statement has to hold one %d, which groupId fills, and its result has to contain the column.
// A group without items gives an empty list, not an error.
QStringList Column(CAdoConnection& db, const char* statement, int groupId, const char* column)
{
    QStringList items;
    CAdoRecordset rs(db);
    rs.Open(statement, groupId);
    for (; !rs.IsEOF(); rs.MoveNext())
        items << rs.GetString(QLatin1String(column));
    return items;
}

const char* OwnerColumn(TimetableKind kind) { return FindOwnerKind(TimetableKindText(kind))->idColumn; }

}  // namespace

QStringList CTimetableCreationStore::DayTitles(int dayGroupId) const
{
    return Column(m_db, "Select * from QX_TT_DOW_TEMPLATE_ITEM_TB where DOWTemplateID = %d", dayGroupId, "Name");
}

QStringList CTimetableCreationStore::PeriodTitles(int hourGroupId) const
{
    return Column(m_db, "Select * from QX_TT_HOUR_TEMPLATE_ITEM_TB where HourTemplateID = %d", hourGroupId,
                  "HourName");
}

std::optional<UnavailableColours> CTimetableCreationStore::StyleColours(const QString& style) const
{
    CAdoRecordset rs(m_db);
    rs.Open("Select * from QX_TT_STYLE_TB where Name = '%s'", QuoteSqlString(style));
    if (rs.GetRecordCount() == 0)
        return std::nullopt;
    return UnavailableColours{rs.GetString(QStringLiteral("UnavailableBackground")),
                              rs.GetString(QStringLiteral("UnavailableForeground"))};
}

std::optional<TimetableRef> CTimetableCreationStore::TimetableOf(TimetableKind kind, int ownerId) const
{
    CAdoRecordset rs(m_db);
    rs.Open("Select * from QX_TT_TIMETABLEVIEW_TB where %s = %d", OwnerColumn(kind), ownerId);
    if (rs.GetRecordCount() == 0)
        return std::nullopt;
    return TimetableRef{rs.GetInt(QStringLiteral("ID")), kind, ownerId, rs.GetString(QStringLiteral("Name"))};
}

void CTimetableCreationStore::InsertTimetable(const NewTimetableRow& r) const
{
    // Gives the owner's ID to the column of the row's kind and 1 to the other two: room 8 is
    // stored as TutorId 1, RoomId 8, ClassId 1. SubjectId is a plain 1 in the statement.
    const auto owner = [&r](TimetableKind kind) { return r.kind == kind ? r.ownerId : 1; };
    CAdoRecordset rs(m_db);
    // Values match columns by position. The title font and size are written into the text, so the
    // arguments go from fixedColWidth straight to titleForeground; a new column has to be added at
    // the same place in the list, the values and the arguments. SlotStore reads PeriodForeground
    // back as a number, so its text has to be one.
    rs.Open("Insert into QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, TutorId, RoomId, SubjectId, ClassId, Style, "
            "FixedRowHeight, FixedColWidth, TitleFont, TitleFontSize, TitleForeground, "
            "ColHeadFont, ColHeadFontSize, ColHeadForeground, RowHeadFont, RowHeadFontSize, RowHeadForeground, "
            "PeriodFont, PeriodFontSize, PeriodForeground, UnavailableBackground, UnavailableForeground) "
            "values ('%s', '%s', %d, %d, 1, %d, '%s', %d, %d, 'Arial', 12, '%s', '%s', %d, '%s', '%s', %d, '%s', "
            "'%s', %d, '%s', '%s', '%s')",
            QuoteSqlString(TimetableKindText(r.kind)), QuoteSqlString(r.name), owner(TimetableKind::Tutor),
            owner(TimetableKind::Room), owner(TimetableKind::Class), QuoteSqlString(r.style), r.fixedRowHeight,
            r.fixedColWidth, QuoteSqlString(r.titleForeground), QuoteSqlString(r.colHeadFont), r.colHeadFontSize,
            QuoteSqlString(r.colHeadForeground), QuoteSqlString(r.rowHeadFont), r.rowHeadFontSize,
            QuoteSqlString(r.rowHeadForeground), QuoteSqlString(r.periodFont), r.periodFontSize,
            QuoteSqlString(r.periodForeground), QuoteSqlString(r.unavailableBackground),
            QuoteSqlString(r.unavailableForeground));
}

// SlotStore::PeriodDuration finds the period by this exact title, so it has to match the text used
// in the slot rows. No width is set here.
void CTimetableCreationStore::InsertPeriodTitle(int timetableId, const QString& hourName, int duration) const
{
    CAdoRecordset rs(m_db);
    rs.Open("Insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) values (%d, '%s', %d)", timetableId,
            QuoteSqlString(hourName), duration);
}

void CTimetableCreationStore::InsertDayTitle(int timetableId, const QString& day) const
{
    CAdoRecordset rs(m_db);
    rs.Open("Insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (%d, '%s')", timetableId, QuoteSqlString(day));
}
