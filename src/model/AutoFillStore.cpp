/*
 * Counts a timetable's periods, days and occupied slots, and writes a class's slot row as a
 * booking. Neither writer checks whether the row exists: the caller chooses between update and
 * insert. Both build their column text from fixed names and integer IDs, so only the day and
 * period titles need quoting.
 */
#include "model/AutoFillStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"

#include <QStringList>

namespace {

// There is no default case, so a compiler can warn when a new column is not handled; Room shares
// the final return.
QLatin1String ColumnName(SlotColumn column)
{
    switch (column) {
    case SlotColumn::Subject:
        return QLatin1String("SubjectID");
    case SlotColumn::Tutor:
        return QLatin1String("TutorID");
    case SlotColumn::Room:
        break;
    }
    return QLatin1String("RoomID");
}

}  // namespace

// The format must hold exactly one %d, which takes the ID.
int AutoFillStore::Count(const char* format, int id) const
{
    CAdoRecordset rs(m_connection);
    rs.Open(format, id);
    return static_cast<int>(rs.GetRecordCount());
}

PeriodFigures AutoFillStore::Figures(int timetableId) const
{
    PeriodFigures figures;
    figures.periods = Count("SELECT * FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d", timetableId);
    figures.days = Count("SELECT * FROM QX_TT_YTITLE_TB WHERE TimeTableViewID = %d", timetableId);
    int classId = 0;
    {
        CAdoRecordset rs(m_connection);
        rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", timetableId);
        classId = rs.GetInt(QStringLiteral("ClassID"));
    }
    // Occupied slots are counted by class, not by timetable, so two timetables of one class show
    // the same figure. Rows written by the two booking methods count, as they carry SpecialID 5.
    figures.occupied = Count("SELECT * FROM QX_TT_SLOT_TB WHERE ClassID = %d AND "
                             "(SpecialID = 5 OR SpecialID = 4 OR SpecialID = 2 OR SpecialID = 3)",
                             classId);
    return figures;
}

// Subject 12 with tutor and room 1 and duration 2 becomes "SubjectID = 12, TutorID = 1, RoomID =
// 1, Duration = 2, SpecialID = 5". The list needs at least one value, since a comma follows it.
// Columns not listed keep their values.
void AutoFillStore::UpdateBooking(const ClassTime& time, const QList<SlotAssignment>& values, int duration) const
{
    QStringList assignments;
    for (const SlotAssignment& value : values)
        assignments << QStringLiteral("%1 = %2").arg(ColumnName(value.column)).arg(value.id);
    CAdoRecordset rs(m_connection);
    rs.Open("UPDATE QX_TT_SLOT_TB SET %s, Duration = %d, SpecialID = 5 "
            "WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'",
            assignments.join(QStringLiteral(", ")), duration, time.classId, QuoteSqlString(time.period),
            QuoteSqlString(time.day));
}

void AutoFillStore::InsertBooking(const ClassTime& time, const QList<SlotAssignment>& values, int duration) const
{
    QStringList columns, ids;
    // Both lists grow in step because SQL pairs columns with values by position.
    for (const SlotAssignment& value : values) {
        columns << ColumnName(value.column);
        ids << QString::number(value.id);
    }
    CAdoRecordset rs(m_connection);
    rs.Open("INSERT INTO QX_TT_SLOT_TB (%s, Duration, StartTime, DOW, ClassID, SpecialID) "
            "VALUES (%s, %d, '%s', '%s', %d, 5)",
            columns.join(QStringLiteral(", ")), ids.join(QStringLiteral(", ")), duration,
            QuoteSqlString(time.period), QuoteSqlString(time.day), time.classId);
}
