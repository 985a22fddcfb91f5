#include "timetable/SlotWriter.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/SqlText.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"

namespace {

const QString kBreaksFailed = QStringLiteral("Some error occoured while defining the breaks");

int OwnerIdOfSlot(const CTimetableSlot& slot)
{
    if (slot.ViewBy == QLatin1String("Class"))
        return slot.ClassID;
    if (slot.ViewBy == QLatin1String("Room"))
        return slot.RoomID;
    if (slot.ViewBy == QLatin1String("Tutor"))
        return slot.TutorID;
    return -1;
}

// The three columns a whole-row update sets besides SpecialID: the subject and the two
// dimensions that are not the owner.
void UpdateSlotRows(const CTimetableSlot& slot, int owner, const QString& day, const QString& period)
{
    CAdoRecordset rs;
    if (slot.ViewBy == QLatin1String("Class")) {
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, TutorID = %d, RoomID = %d, SpecialID = %d "
                "WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'",
                slot.SubjectID, slot.TutorID, slot.RoomID, slot.SpecialID, owner, period, day);
    } else if (slot.ViewBy == QLatin1String("Room")) {
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, TutorID = %d, ClassID = %d, SpecialID = %d "
                "WHERE RoomID = %d AND StartTime = '%s' AND DOW = '%s'",
                slot.SubjectID, slot.TutorID, slot.ClassID, slot.SpecialID, owner, period, day);
    } else {
        rs.Open("UPDATE QX_TT_SLOT_TB SET SubjectID = %d, RoomID = %d, ClassID = %d, SpecialID = %d "
                "WHERE TutorID = %d AND StartTime = '%s' AND DOW = '%s'",
                slot.SubjectID, slot.RoomID, slot.ClassID, slot.SpecialID, owner, period, day);
    }
}

}  // namespace

void CSlotWriter::TakeOwnerOutOfLessons(const QString& kind, int ownerId, const QString& day, const QString& period)
{
    const bool tutor = kind == QLatin1String("Tutor");
    if (!tutor && kind != QLatin1String("Room"))
        return;
    const char* const own = tutor ? "TutorID" : "RoomID";
    const char* const other = tutor ? "RoomID" : "TutorID";
    const QString atTime = day.isEmpty() && period.isEmpty()
        ? QString()
        : FormatSql(" AND StartTime = '%s' AND DOW = '%s'", {QuoteSqlString(period), QuoteSqlString(day)});
    CAdoRecordset().Open("UPDATE QX_TT_SLOT_TB SET %s = 1 WHERE %s = %d AND SpecialID = 5 "
                         "AND (ClassID > 1 OR %s > 1)%s",
                         own, own, ownerId, other, atTime);
}

int CSlotWriter::GetSpecialId(const QString& name)
{
    try {
        CAdoRecordset rs;
        rs.Open("SELECT * FROM QX_TT_SPECIAL_TB WHERE Name = '%s'", QuoteSqlString(name));
        if (rs.IsEOF())
            return -1;
        return rs.GetInt(QStringLiteral("ID"));
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
        TimetableMessage::Show(kBreaksFailed);
    }
    return -1;
}

bool CSlotWriter::WriteSlot(CTimetableSlot slot)
{
    // A report's cells are never stored.
    if (CTimetableWindows::IsReportActive())
        return false;
    const QString ownerColumn = CellText::OwnerColumn(slot.ViewBy);
    const int owner = OwnerIdOfSlot(slot);
    // A row without an owner or without a time would be a booking of no one at no time.
    if (ownerColumn.isEmpty() || owner <= 1) {
        TimetableMessage::Show(QStringLiteral("Invalid TimeTable...Cannot be Updated"));
        return false;
    }
    if (slot.DOW.isEmpty() || slot.StartTime.isEmpty())
        return false;
    try {
        // A mark in a tutor's or room's window replaces only that owner's part of a lesson.
        TakeOwnerOutOfLessons(slot.ViewBy, owner, slot.DOW, slot.StartTime);
        const QString day = QuoteSqlString(slot.DOW);
        const QString period = QuoteSqlString(slot.StartTime);
        long rows = 0;
        {
            CAdoRecordset rs;
            rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s'",
                    ownerColumn, owner, period, day);
            rows = rs.GetRecordCount();
        }
        if (rows > 0) {
            UpdateSlotRows(slot, owner, day, period);
        } else {
            CAdoRecordset rs;
            rs.Open("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, Duration, DOW, "
                    "SpecialID) VALUES (%d, %d, %d, %d, '%s', %d, '%s', %d)",
                    slot.SubjectID, slot.ClassID, slot.TutorID, slot.RoomID, period, slot.Duration, day,
                    slot.SpecialID);
        }
        CTimetableRefresh::SlotsChangedAt(slot.DOW, slot.StartTime);
        return true;
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kBreaksFailed);
    }
    return false;
}

int CSlotWriter::StoredSpecialId(const CTimetableSlot& slot)
{
    const QString ownerColumn = CellText::OwnerColumn(slot.ViewBy);
    if (ownerColumn.isEmpty())
        return 0;
    CAdoRecordset rs;
    rs.Open("SELECT SpecialID FROM QX_TT_SLOT_TB WHERE %s = %d AND StartTime = '%s' AND DOW = '%s'", ownerColumn,
            OwnerIdOfSlot(slot), QuoteSqlString(slot.StartTime), QuoteSqlString(slot.DOW));
    return rs.IsEOF() ? 0 : rs.GetInt(QStringLiteral("SpecialID"));
}

CTimetableSlot CSlotWriter::GetSlotAtCell(int row, int column)
{
    CTimetableSlot slot;
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    if (!view)
        return slot;
    const TimetableViewSettings settings = view->GetViewSettings();
    slot.ViewBy = settings.ViewBy;
    if (settings.ViewBy == QLatin1String("Class"))
        slot.ClassID = settings.ClassId;
    else if (settings.ViewBy == QLatin1String("Room"))
        slot.RoomID = settings.RoomId;
    else if (settings.ViewBy == QLatin1String("Tutor"))
        slot.TutorID = settings.TutorId;
    slot.DOW = view->GetRowTitle(row);
    slot.StartTime = view->GetColumnHeaderText(column);
    return slot;
}

void CSlotWriter::ShowCellItem()
{
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    if (!view)
        return;
    view->SetFocusCellItem(CSkedraApp::Get().m_CellItem);
}

void CSlotWriter::ShowCellItemAt(int row, int column, const CellItem& item)
{
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    if (!view)
        return;
    CellItem& current = CSkedraApp::Get().m_CellItem;
    current = item;
    view->SetCellItem(row, column, current);
}
