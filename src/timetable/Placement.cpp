#include "timetable/Placement.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/SqlText.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "model/SlotClash.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableLookups.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "timetable/TimetableWrite.h"

namespace {

const QString kInvalidTimetable = QStringLiteral("Invalid TimeTable...Cannot be Updated");
const QString kOwnerMissing = QStringLiteral("Error while retrieving ID from TimeTable");

enum class DbReport { SystemMessage, Description };

// The last placement ended on a database error (already reported).
bool g_databaseFailed = false;

// The column of the slot table that a placed item writes, and where its names live.
struct ItemKind {
    const char* table;
    const char* column;
};
constexpr ItemKind kClass{"QX_TT_CLASS_TB", "ClassID"};
constexpr ItemKind kTutor{"QX_TT_TUTOR_TB", "TutorID"};
constexpr ItemKind kRoom{"QX_TT_ROOM_TB", "RoomID"};
constexpr ItemKind kSubject{"QX_TT_SUBJECT_TB", "SubjectID"};

// The current timetable as a placement sees it: its kind and its owner from its own row.
struct Current {
    int id = 0;
    QString kind;
    QString ownerColumn;
    int owner = -1;
};

// The time of the cell a placement writes.
struct Target {
    QString day;
    QString period;
};

int& ResultCode() { return CSkedraApp::Get().m_AutoFill.m_nResult; }

bool TimetableRowExists(int id)
{
    CAdoRecordset rs;
    rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", id);
    return !rs.IsEOF();
}

// The ID of the row of this master table with the name; -1 when there is none (the
// placeholder row 1 is no item either).
int ItemIdByName(const ItemKind& kind, const QString& name)
{
    CAdoRecordset rs;
    rs.Open("SELECT * FROM %s WHERE Name = '%s'", kind.table, QuoteSqlString(name));
    if (rs.IsEOF())
        return -1;
    const int id = rs.GetInt(QStringLiteral("ID"));
    return id > 1 ? id : -1;
}

// Reads the kind and the owner of the current timetable; false when either is missing.
bool ReadCurrent(Current& current)
{
    current.id = CSkedraApp::Get().m_nTimetableId;
    current.kind = CTimetableLookups::GetTimetableViewBy(current.id);
    current.ownerColumn = CellText::OwnerColumn(current.kind);
    if (current.ownerColumn.isEmpty())
        return false;
    current.owner = CTimetableLookups::GetTimetableOwnerId(current.id);
    return current.owner > 1;
}

// The cell's day title (column 0 of its row) and period title (row 1 of its column).
Target ReadTarget(int row, int column)
{
    return {CTimetableWindows::GetDayTitle(row), CTimetableWindows::GetPeriodTitle(column)};
}

// The item's own free rows at that time go once it is booked there from another
// timetable: the item then has one row at that time, and its window shows the booking.
void DropFreeRowsOfItem(const Current& current, const ItemKind& kind, int itemId, const QString& period,
                        const QString& day)
{
    if (&kind == &kSubject)
        return;
    CAdoRecordset().Open("DELETE FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s' "
                         "AND SpecialID = 1 AND %s <> %d",
                         kind.column, itemId, period, day, current.ownerColumn, current.owner);
}

int PeriodDuration(int timetableId, const Target& target)
{
    CAdoRecordset rs;
    rs.Open("SELECT Duration FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d AND StartTime = '%s'", timetableId,
            QuoteSqlString(target.period));
    if (rs.IsEOF())
        return 1;   // every column comes from a period row; a whole number is all that is needed
    return rs.GetInt(QStringLiteral("Duration"));
}

// Steps 8 to 12: the duration, the owner's row updated or inserted, the cell written.
bool WriteBooking(const Current& current, const ItemKind& kind, int itemId, const Target& target)
{
    // A booking at no time would be shown nowhere and clash with nothing it should.
    if (target.day.isEmpty() || target.period.isEmpty()) {
        TimetableMessage::Show(QStringLiteral("Please Select a Position."));
        return false;
    }
    const int duration = PeriodDuration(current.id, target);
    const QString day = QuoteSqlString(target.day);
    const QString period = QuoteSqlString(target.period);
    long rows = 0;
    {
        CAdoRecordset rs;
        rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d", period, day,
                current.ownerColumn, current.owner);
        rows = rs.GetRecordCount();
    }
    DropFreeRowsOfItem(current, kind, itemId, period, day);
    CAdoRecordset rs;
    if (rows > 0) {
        rs.Open("UPDATE QX_TT_SLOT_TB SET %s = %d, Duration = %d, SpecialID = 5 "
                "WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d",
                kind.column, itemId, duration, period, day, current.ownerColumn, current.owner);
    } else {
        rs.Open("INSERT INTO QX_TT_SLOT_TB (%s, Duration, StartTime, DOW, %s, SpecialID) "
                "VALUES (%d, %d, '%s', '%s', %d, 5)",
                kind.column, current.ownerColumn, itemId, duration, period, day, current.owner);
    }
    CTimetableRefresh::SlotsChangedAt(target.day, target.period);
    CSkedraApp::Get().m_CellItem.m_nKind = 5;
    CSlotWriter::ShowCellItem();
    return true;
}

void Report(const CDbError& e, DbReport how)
{
    if (how == DbReport::SystemMessage)
        CSkedraApp::Get().ShowDbMessage(e);
    else
        CSkedraApp::Get().ShowDbDescription(e);
}

// Runs a routine's body; a database error is reported the routine's way, any other
// failure ends it silently. Nothing already written is undone here: a caller that writes
// more than one item wraps them in one savepoint.
template <typename Body>
bool Guarded(DbReport how, Body&& body)
{
    g_databaseFailed = false;
    try {
        return body();
    } catch (const CDbError& e) {
        g_databaseFailed = true;
        Report(e, how);
    } catch (...) {
    }
    return false;
}

bool IsKind(const Current& current, const char* kind) { return current.kind == QLatin1String(kind); }

// The item taken at the cell's time, in any timetable, is a clash (code 1): placing it
// again where it already is, too.
bool Clashes(const Current& current, const ItemKind& kind, int itemId, const Target& target)
{
    if (!SlotClash::IsTaken(*CAdoRecordset::DefaultConnection(), kind.column, itemId, target.day, target.period,
                            current.ownerColumn, 0))
        return false;
    ResultCode() = 1;
    return true;
}

// The name of the class whose lesson the owner's row at the cell's time holds, when it is
// not classId: a tutor's or room's cell must not hand one class's lesson to another.
QString OtherClassAt(const Current& current, const Target& target, int classId)
{
    CAdoRecordset rs;
    rs.Open("SELECT C.Name AS Name FROM QX_TT_SLOT_TB S INNER JOIN QX_TT_CLASS_TB C ON C.ID = S.ClassID "
            "WHERE S.%s = %d AND S.StartTime = '%s' AND S.DOW = '%s' AND S.ClassID > 1 AND S.ClassID <> %d",
            current.ownerColumn, current.owner, QuoteSqlString(target.period), QuoteSqlString(target.day), classId);
    return rs.IsEOF() ? QString() : rs.GetString(QStringLiteral("Name"));
}

// The first steps of placing a tutor or a room: an editable window, the current
// timetable's row, a kind the routine serves and an owner, then the item's ID; -1 refuses.
int PreparePlacement(const CTimetableWrite& write, const ItemKind& kind, const char* ownKind, const QString& name,
                     Current& current)
{
    if (!write.IsEditable())
        return -1;
    if (!TimetableRowExists(CSkedraApp::Get().m_nTimetableId)) {
        TimetableMessage::Show(kInvalidTimetable);
        return -1;
    }
    const bool haveOwner = ReadCurrent(current);
    if (current.ownerColumn.isEmpty() || IsKind(current, ownKind))
        return -1;
    if (!haveOwner) {
        TimetableMessage::Show(kOwnerMissing);
        return -1;
    }
    return ItemIdByName(kind, name);
}

}  // namespace

bool CPlacement::PlaceClass(const QString& name, int row, int column)
{
    return PlaceClassIn(name, row, column, false);
}

bool CPlacement::PlaceClassKeepingLessons(const QString& name, int row, int column)
{
    return PlaceClassIn(name, row, column, true);
}

bool CPlacement::PlaceClassIn(const QString& name, int row, int column, bool keepLessons)
{
    return Guarded(DbReport::SystemMessage, [&] {
        CSkedraApp& app = CSkedraApp::Get();
        const CTimetableWrite write;
        if (!write.IsEditable())
            return false;
        if (app.m_nTimetableId == 0) {
            TimetableMessage::Show(kInvalidTimetable);
            return false;
        }
        Current current;
        const bool haveOwner = ReadCurrent(current);
        if (IsKind(current, "Class")) {
            TimetableMessage::Show(QStringLiteral("You cannot select a Class for this TimeTable"));
            return false;
        }
        if (!haveOwner) {
            TimetableMessage::Show(kOwnerMissing);
            return false;
        }
        const int classId = CTimetableLookups::GetTimetableIdByQuery(
            FormatSql("SELECT * FROM QX_TT_CLASS_TB WHERE Name = '%s'", {QuoteSqlString(name)}));
        if (classId <= 1)
            return false;
        const Target target = ReadTarget(row, column);
        if (Clashes(current, kClass, classId, target))
            return false;
        if (const QString other = keepLessons ? OtherClassAt(current, target, classId) : QString();
            !other.isEmpty()) {
            TimetableMessage::Show(QStringLiteral("This cell holds the lesson of class %1: clear it before placing "
                                                  "another class")
                                       .arg(other));
            return false;
        }
        CellItem& item = app.m_CellItem;
        item.m_strClass = name;
        item.m_strSubject = CTimetableWindows::GetCellSecondLine(row, column);
        if (IsKind(current, "Room"))
            item.m_strTutor = CTimetableWindows::GetCellFirstLine(row, column);
        else
            item.m_strRoom = CTimetableWindows::GetCellThirdLine(row, column);
        return WriteBooking(current, kClass, classId, target);
    });
}

bool CPlacement::PlaceTutor(const QString& name, int row, int column)
{
    return PlaceTutorTeaching(name, QString(), row, column);
}

bool CPlacement::PlaceTutorTeaching(const QString& name, const QString& taughtSubject, int row, int column)
{
    return Guarded(DbReport::Description, [&] {
        const CTimetableWrite write;
        Current current;
        const int tutorId = PreparePlacement(write, kTutor, "Tutor", name, current);
        if (tutorId <= 0)
            return false;
        const QString subject =
            taughtSubject.isEmpty() ? CTimetableWindows::GetCellSecondLine(row, column) : taughtSubject;
        if (!subject.isEmpty()) {
            const int subjectId = ItemIdByName(kSubject, subject);
            if (subjectId <= 0)
                return false;
            if (!TutorTeachesSubject(subjectId, tutorId)) {
                ResultCode() = 2;
                return false;
            }
        }
        const Target target = ReadTarget(row, column);
        if (Clashes(current, kTutor, tutorId, target))
            return false;
        CellItem& item = CSkedraApp::Get().m_CellItem;
        item.m_strTutor = name;
        item.m_strSubject = CTimetableWindows::GetCellSecondLine(row, column);
        if (IsKind(current, "Room"))
            item.m_strClass = CTimetableWindows::GetClassAtCell(row, column);
        else
            item.m_strRoom = CTimetableWindows::GetCellThirdLine(row, column);
        return WriteBooking(current, kTutor, tutorId, target);
    });
}

bool CPlacement::PlaceRoom(const QString& name, int row, int column)
{
    return Guarded(DbReport::Description, [&] {
        const CTimetableWrite write;
        Current current;
        const int roomId = PreparePlacement(write, kRoom, "Room", name, current);
        if (roomId <= 0)
            return false;
        const Target target = ReadTarget(row, column);
        if (Clashes(current, kRoom, roomId, target))
            return false;
        CellItem& item = CSkedraApp::Get().m_CellItem;
        item.m_strRoom = name;
        item.m_strSubject = CTimetableWindows::GetCellSecondLine(row, column);
        if (IsKind(current, "Class"))
            item.m_strTutor = CTimetableWindows::GetCellFirstLine(row, column);
        else
            item.m_strClass = CTimetableWindows::GetClassAtCell(row, column);
        return WriteBooking(current, kRoom, roomId, target);
    });
}

bool CPlacement::PlaceSubject(const QString& name, int row, int column)
{
    return Guarded(DbReport::Description, [&] {
        CSkedraApp& app = CSkedraApp::Get();
        const CTimetableWrite write;
        if (!write.CheckTimetable() || !TimetableRowExists(app.m_nTimetableId))
            return false;
        Current current;
        if (!ReadCurrent(current))
            return false;
        const int subjectId = ItemIdByName(kSubject, name);
        if (subjectId <= 0)
            return false;
        const Target target = ReadTarget(row, column);
        int tutorId = -1;
        if (IsKind(current, "Tutor")) {
            tutorId = current.owner;   // the timetable's own tutor
        } else {
            const QString tutor = CTimetableWindows::GetCellFirstLine(row, column);
            if (tutor.isEmpty()) {
                if (ResultCode() == 0)
                    TimetableMessage::Show(QStringLiteral("Select Tutor before selecting the subject"));
                return false;
            }
            tutorId = ItemIdByName(kTutor, tutor);
            if (tutorId <= 0)
                return false;
        }
        if (!TutorTeachesSubject(subjectId, tutorId)) {
            ResultCode() = 1;
            return false;
        }
        CellItem& item = app.m_CellItem;
        item.m_strSubject = name;
        if (IsKind(current, "Class")) {
            item.m_strTutor = CTimetableWindows::GetCellFirstLine(row, column);
            item.m_strRoom = CTimetableWindows::GetCellThirdLine(row, column);
        } else if (IsKind(current, "Room")) {
            item.m_strTutor = CTimetableWindows::GetCellFirstLine(row, column);
            item.m_strClass = CTimetableWindows::GetClassAtCell(row, column);
        } else {
            item.m_strClass = CTimetableWindows::GetClassAtCell(row, column);
            item.m_strRoom = CTimetableWindows::GetCellThirdLine(row, column);
        }
        return WriteBooking(current, kSubject, subjectId, target);
    });
}

bool CPlacement::FailedInDatabase()
{
    return g_databaseFailed;
}

bool CPlacement::TutorTeachesSubject(int subjectId, int tutorId)
{
    try {
        CAdoRecordset rs;
        rs.Open("SELECT * FROM QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB WHERE TutorID = %d", tutorId);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (rs.GetInt(QStringLiteral("SubjectID")) == subjectId)
                return true;
        }
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
    return false;
}
