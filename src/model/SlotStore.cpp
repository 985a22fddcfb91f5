/*
 * Builds each slot table statement as text and runs it on the store's one connection, through a
 * recordset that lives no longer than the call. Titles and names pass through QuoteSqlString,
 * while column names go in as given and so have to be real ones. An ID of 1 in a class, tutor,
 * room or subject column means none. Nothing is kept between calls and no transaction is opened,
 * so a caller that checks, deletes and then writes sets that order itself.
 */
#include "model/SlotStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "model/OwnerKind.h"

// --- erasers and writers ---

namespace {

// Raises, as the recordset does, past the last row.
PeriodLookRow ReadPeriodLook(const CAdoRecordset& rs)
{
    PeriodLookRow look;
    look.font = rs.GetString(QStringLiteral("PeriodFont"));
    look.size = rs.GetShort(QStringLiteral("PeriodFontSize"));
    // The cast only changes the type, not the bits: a stored 255 becomes 0x000000FF, which is full
    // red because red is the low byte.
    look.colour = static_cast<uint32_t>(rs.GetInt(QStringLiteral("PeriodForeground")));
    return look;
}

}  // namespace

std::optional<int> SlotStore::SpecialIdOfName(const QString& name) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_SPECIAL_TB WHERE Name = '%s'", QuoteSqlString(name));
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("ID"));
}

// The row stays and only the owner's column goes back to 1. For tutor 7, TutorID becomes 1 where
// TutorID = 7, SpecialID = 5 and ClassID or RoomID is above 1. A booking the tutor holds alone is
// skipped, since it would be left with no owner at all.
void SlotStore::TakeOwnerOutOfLessons(const char* ownColumn, const char* otherColumn, int ownerId,
                                      const QString& day, const QString& period)
{
    // Starts with " AND" because it is appended straight after the closing bracket of the WHERE.
    // Both titles have to be empty to reach every time; with just one empty, the filter still
    // applies.
    const QString atTime = day.isEmpty() && period.isEmpty()
        ? QString()
        : FormatSql(" AND StartTime = '%s' AND DOW = '%s'", {QuoteSqlString(period), QuoteSqlString(day)});
    CAdoRecordset(m_db).Open("UPDATE QX_TT_SLOT_TB SET %s = 1 WHERE %s = %d AND SpecialID = 5 "
                             "AND (ClassID > 1 OR %s > 1)%s",
                             ownColumn, ownColumn, ownerId, otherColumn, atTime);
}

long SlotStore::OwnerRowCount(const QString& ownerColumn, int ownerId, const QString& day,
                              const QString& period) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s'", ownerColumn, ownerId,
            QuoteSqlString(period), QuoteSqlString(day));
    return rs.GetRecordCount();
}

// There is no ORDER BY, so when the owner has several rows at the time the database decides which
// one is read. OwnerRowCount tells whether that is the case.
std::optional<int> SlotStore::OwnerSpecialId(const QString& ownerColumn, int ownerId, const QString& day,
                                             const QString& period) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT SpecialID FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s'", ownerColumn,
            ownerId, QuoteSqlString(period), QuoteSqlString(day));
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("SpecialID"));
}

// The owner's own column appears only in the WHERE, so a row never changes owner here: with
// ClassID and 4, a row.classId of 9 is ignored. The duration is not written either and keeps its
// stored value. When nothing matches, nothing is inserted.
void SlotStore::UpdateOwnerRows(const QString& ownerColumn, int ownerId, const SlotRow& row)
{
    const QString day = QuoteSqlString(row.day);
    const QString period = QuoteSqlString(row.period);
    CAdoRecordset rs(m_db);
    if (ownerColumn == QLatin1String("ClassID")) {
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, TutorID = %d, RoomID = %d, SpecialID = %d "
                "WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'",
                row.subjectId, row.tutorId, row.roomId, row.specialId, ownerId, period, day);
    } else if (ownerColumn == QLatin1String("RoomID")) {
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, TutorID = %d, ClassID = %d, SpecialID = %d "
                "WHERE RoomID = %d AND StartTime = '%s' AND DOW = '%s'",
                row.subjectId, row.tutorId, row.classId, row.specialId, ownerId, period, day);
    } else {
        // The texts above are compared exactly, case included, and any other column name is
        // handled here as TutorID.
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, RoomID = %d, ClassID = %d, SpecialID = %d "
                "WHERE TutorID = %d AND StartTime = '%s' AND DOW = '%s'",
                row.subjectId, row.roomId, row.classId, row.specialId, ownerId, period, day);
    }
}

void SlotStore::InsertRow(const SlotRow& row)
{
    // Does not look for a row already at that time, so a second call with the same row asks for a
    // second one. The values follow the column list, not the order of the struct's fields.
    CAdoRecordset(m_db).Open("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, Duration, "
                             "DOW, SpecialID) VALUES (%d, %d, %d, %d, '%s', %d, '%s', %d)",
                             row.subjectId, row.classId, row.tutorId, row.roomId, QuoteSqlString(row.period),
                             row.duration, QuoteSqlString(row.day), row.specialId);
}

// Reads first, because the delete alone would not say whether there was a row. If the owner has
// rows with special IDs 5 and 3 at the time and the 5 is read first, only rows with 5 are deleted
// and the 3 stays.
bool SlotStore::DeleteOwnerRowAt(const QString& ownerColumn, int ownerId, const QString& day, const QString& period)
{
    const QString dayText = QuoteSqlString(day);
    const QString periodText = QuoteSqlString(period);
    int special = 0;
    {
        // The block ends this recordset's life before the delete runs on the same connection.
        CAdoRecordset rs(m_db);
        rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d", periodText, dayText,
                ownerColumn, ownerId);
        if (rs.IsEOF())
            return false;
        special = rs.GetInt(QStringLiteral("SpecialID"));
    }
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d "
                             "AND SpecialID = %d",
                             periodText, dayText, ownerColumn, ownerId, special);
    return true;
}

// Deletes whole rows, shared lessons included: for tutor 7, a booking with class 3 disappears from
// the class as well. Where the others should keep the lesson, TakeOwnerOutOfLessons has to run
// first; it sets the column to 1, so this no longer matches the row.
void SlotStore::DeleteOwnerRows(const QString& ownerColumn, int ownerId)
{
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_SLOT_TB WHERE %s = %d", ownerColumn, ownerId);
}

void SlotStore::DeleteTimetableRows(int timetableId)
{
    // The titles go before the timetable's own row, so if one of these deletes raises, that row is
    // still there and the call can be repeated. Slot rows belong to owners, not to a timetable,
    // and are left alone.
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d", timetableId);
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_YTITLE_TB WHERE TimeTableViewID = %d", timetableId);
    CAdoRecordset(m_db).Open("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", timetableId);
}

void SlotStore::SetColumnWidths(int timetableId, int width)
{
    CAdoRecordset(m_db).Open(
        "UPDATE QX_TT_XTITLE_TB SET QX_TT_XTITLE_TB.Width = %d \t\t\t\tWHERE (((QX_TT_XTITLE_TB.TimeTableViewID)=%d))",
        width, timetableId);
}

void SlotStore::SetRowHeights(int timetableId, int height)
{
    CAdoRecordset(m_db).Open("UPDATE QX_TT_YTITLE_TB SET QX_TT_YTITLE_TB.Height = %d \t\t\t\t\tWHERE "
                             "(((QX_TT_YTITLE_TB.TimeTableViewID)=%d))",
                             height, timetableId);
}

PeriodLookRow SlotStore::PeriodLookOf(int timetableId) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT PeriodForeground, PeriodFont, PeriodFontSize FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d",
            timetableId);
    return ReadPeriodLook(rs);
}

std::optional<PeriodLookRow> SlotStore::PeriodLookOfOwner(const QString& ownerColumn, int ownerId) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT PeriodFont, PeriodFontSize, PeriodForeground FROM QX_TT_TIMETABLEVIEW_TB WHERE %s = %d",
            ownerColumn, ownerId);
    // Tested before reading because ReadPeriodLook raises on an empty result; PeriodLookOf has no
    // such test and lets that error through.
    if (rs.IsEOF())
        return std::nullopt;
    return ReadPeriodLook(rs);
}

// --- placement ---

int SlotStore::PeriodDuration(int timetableId, const QString& period) const
{
    CAdoRecordset rs(m_db);
    // Periods are the X titles, the timetable's columns; days are kept as Y titles.
    rs.Open("SELECT Duration FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d AND StartTime = '%s'", timetableId,
            QuoteSqlString(period));
    if (rs.IsEOF())
        return 1;   // every column comes from a period row; a whole number is all that is needed
    return rs.GetInt(QStringLiteral("Duration"));
}

// Free rows and marks count too. The answer tells a caller whether UpdateBooking has a row to
// change or InsertBooking is needed.
bool SlotStore::OwnerHasRow(const QString& ownerColumn, int ownerId, const QString& day, const QString& period) const
{
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d", QuoteSqlString(period),
            QuoteSqlString(day), ownerColumn, ownerId);
    return rs.GetRecordCount() > 0;
}

// For item TutorID 7 and owner ClassID 3, this deletes tutor 7's free rows at the time whose class
// is not 3. Bookings and marks of the tutor do not match and stay.
void SlotStore::DeleteFreeRowsOfItem(const char* itemColumn, int itemId, const QString& day, const QString& period,
                                     const QString& ownerColumn, int ownerId) const
{
    CAdoRecordset rs(m_db);
    rs.Open("DELETE FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s' "
            "AND SpecialID = 1 AND %s <> %d",
            itemColumn, itemId, QuoteSqlString(period), QuoteSqlString(day), ownerColumn, ownerId);
}

// Sets one item column and leaves the others, so a lesson can be built up in steps: placing a
// tutor keeps the subject placed before. A mark or free row turns into a booking, as the special
// ID becomes 5 whatever it was. Without a row at the time nothing changes and nothing is reported.
void SlotStore::UpdateBooking(const char* itemColumn, int itemId, int duration, const QString& day,
                              const QString& period, const QString& ownerColumn, int ownerId) const
{
    CAdoRecordset rs(m_db);
    rs.Open("UPDATE QX_TT_SLOT_TB SET %s = %d, Duration = %d, SpecialID = 5 "
            "WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d",
            itemColumn, itemId, duration, QuoteSqlString(period), QuoteSqlString(day), ownerColumn, ownerId);
}

void SlotStore::InsertBooking(const char* itemColumn, int itemId, int duration, const QString& day,
                              const QString& period, const QString& ownerColumn, int ownerId) const
{
    CAdoRecordset rs(m_db);
    // The item's and the owner's columns are not next to each other in the list, so the values run
    // item, duration, period, day, owner. Columns not named here get the table's defaults.
    rs.Open("INSERT INTO QX_TT_SLOT_TB (%s, Duration, StartTime, DOW, %s, SpecialID) "
            "VALUES (%d, %d, '%s', '%s', %d, 5)",
            itemColumn, ownerColumn, itemId, duration, QuoteSqlString(period), QuoteSqlString(day), ownerId);
}

QString SlotStore::OtherClassAt(const QString& ownerColumn, int ownerId, const QString& day, const QString& period,
                                int classId) const
{
    CAdoRecordset rs(m_db);
    // ClassID > 1 leaves out rows without a class, and the inner join drops those whose class is
    // not in the class table. If room 4 holds class 6, asking with classId 3 gives the name of
    // class 6, and asking with 6 gives an empty text.
    rs.Open("SELECT C.Name AS Name FROM QX_TT_SLOT_TB S INNER JOIN QX_TT_CLASS_TB C ON C.ID = S.ClassID "
            "WHERE S.%s = %d AND S.StartTime = '%s' AND S.DOW = '%s' AND S.ClassID > 1 AND S.ClassID <> %d",
            ownerColumn, ownerId, QuoteSqlString(period), QuoteSqlString(day), classId);
    return rs.IsEOF() ? QString() : rs.GetString(QStringLiteral("Name"));
}

namespace {
constexpr int kFreeSpecialId = 1;
}

// --- loading ---

QList<SlotRow> SlotStore::OwnerRows(TimetableKind kind, int ownerId) const
{
    QList<SlotRow> rows;
    CAdoRecordset rs(m_db);
    // The result of FindOwnerKind is used at once, so each kind passed in needs an entry there.
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE %s = %d", FindOwnerKind(TimetableKindText(kind))->idColumn, ownerId);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Duration is not copied, so row.duration stays at its default of 1 whatever the table
        // holds.
        SlotRow row;
        row.specialId = rs.GetInt(QStringLiteral("SpecialID"));
        row.classId = rs.GetInt(QStringLiteral("ClassID"));
        row.tutorId = rs.GetInt(QStringLiteral("TutorID"));
        row.roomId = rs.GetInt(QStringLiteral("RoomID"));
        row.subjectId = rs.GetInt(QStringLiteral("SubjectID"));
        row.period = rs.GetString(QStringLiteral("StartTime"));
        row.day = rs.GetString(QStringLiteral("DOW"));
        rows.append(row);
    }
    return rows;
}

QList<SlotRow> SlotStore::OwnerBookings(TimetableKind kind, int ownerId) const
{
    QList<SlotRow> rows = OwnerRows(kind, ownerId);
    // Marks are kept along with bookings: special IDs 1, 5, 3, 1 leave 5 and 3, in that order.
    rows.removeIf([](const SlotRow& row) { return row.specialId == kFreeSpecialId; });
    return rows;
}

// --- auto-fill ---

bool SlotStore::ClassHasRowAt(int classId, const QString& day, const QString& period) const
{
    CAdoRecordset rs(m_db);
    // The same test as OwnerHasRow with the column fixed to ClassID.
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'", classId,
            QuoteSqlString(period), QuoteSqlString(day));
    return rs.GetRecordCount() > 0;
}
