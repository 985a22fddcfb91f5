#include "timetable/TimetableEraser.h"

#include "app/SkedraApp.h"
#include "controls/grid/GridCellBase.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/DbSavepoint.h"
#include "data/SqlText.h"
#include "platform/PlatformServices.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableLookups.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "timetable/TimetableWrite.h"

#include <QMdiSubWindow>

namespace {

const QString kUnknownError = QStringLiteral("Unknown Error");

bool AskYes(const QString& question)
{
    const CSkedraApp* app = CSkedraApp::Instance();
    return Platform::Ask(question, app ? app->MessageOwner() : nullptr) == Platform::Answer::Yes;
}

}  // namespace

CTimetableEraser::Owner CTimetableEraser::FindOwner()
{
    const int timetableId = CSkedraApp::Get().m_nTimetableId;
    Owner owner;
    owner.kind = CTimetableLookups::GetTimetableViewBy(timetableId);
    // By the row's owner ID: a name shared with another owner, or left behind by a
    // rename, must never erase someone else's bookings.
    owner.id = CTimetableLookups::GetTimetableOwnerId(timetableId);
    if (owner.id < 0 && CellText::IsTimetableKind(owner.kind))
        TimetableMessage::Show(QStringLiteral("Error while retrieving ID from TimeTable"));
    return owner;
}

bool CTimetableEraser::ClearSelectedCells()
{
    try {
        return EraseSelectedCells();
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
    return false;
}

bool CTimetableEraser::EraseSelectedCells()
{
    // A report's cells are no bookings: erasing them would delete the rows of whichever
    // timetable was current before.
    const CTimetableWrite write;
    if (!write.IsEditable())
        return false;
    if (CSkedraApp::Get().m_nTimetableId == 0) {
        TimetableMessage::Show(QStringLiteral("Invalid TimeTable...Cannot be Updated"));
        return false;
    }
    const Owner owner = FindOwner();
    // Clearing the cells without their rows would show free cells that still clash.
    if (owner.id <= 1)
        return false;
    if (owner.kind == QLatin1String("Class"))
        DeleteClassSlots(owner.id);
    else if (owner.kind == QLatin1String("Room"))
        DeleteRoomSlots(owner.id);
    else
        DeleteTutorSlots(owner.id);
    return true;
}

void CTimetableEraser::DeleteClassSlots(int ownerId) { DeleteSelectedSlots("ClassID", ownerId); }
void CTimetableEraser::DeleteRoomSlots(int ownerId) { DeleteSelectedSlots("RoomID", ownerId); }
void CTimetableEraser::DeleteTutorSlots(int ownerId) { DeleteSelectedSlots("TutorID", ownerId); }

namespace {

QString KindOfOwnerColumn(const char* ownerColumn)
{
    const QString column = QString::fromLatin1(ownerColumn);
    for (const char* kind : {"Class", "Tutor", "Room"}) {
        if (CellText::OwnerColumn(QString::fromLatin1(kind)) == column)
            return QString::fromLatin1(kind);
    }
    return {};
}

}  // namespace

void CTimetableEraser::DeleteSelectedSlots(const char* ownerColumn, int ownerId)
{
    const GridCellRange range = CTimetableWindows::GetSelectedRange();
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        for (int column = range.minCol; column <= range.maxCol; ++column) {
            if (!CTimetableWindows::IsCellSelected(row, column))
                continue;
            // Another timetable's lesson loses only this owner; the owner's own rows go.
            CSlotWriter::TakeOwnerOutOfLessons(KindOfOwnerColumn(ownerColumn), ownerId,
                                               CTimetableWindows::GetDayTitle(row),
                                               CTimetableWindows::GetPeriodTitle(column));
            CTimetableRefresh::SlotsChangedAt(CTimetableWindows::GetDayTitle(row),
                                              CTimetableWindows::GetPeriodTitle(column));
            const QString day = QuoteSqlString(CTimetableWindows::GetDayTitle(row));
            const QString period = QuoteSqlString(CTimetableWindows::GetPeriodTitle(column));
            CAdoRecordset rs;
            rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d", period, day,
                    ownerColumn, ownerId);
            if (!rs.IsEOF()) {
                const int special = rs.GetInt(QStringLiteral("SpecialID"));
                rs.Close();
                CAdoRecordset del;
                del.Open("DELETE FROM QX_TT_SLOT_TB WHERE StartTime = '%s' AND DOW = '%s' AND %s = %d "
                         "AND SpecialID = %d",
                         period, day, ownerColumn, ownerId, special);
                CTimetableRefresh::SlotsChangedAt(CTimetableWindows::GetDayTitle(row),
                                                  CTimetableWindows::GetPeriodTitle(column));
            }
            if (CGridCellBase* cell = CTimetableWindows::GetActiveCell(row, column)) {
                cell->SetText(QString());
                cell->SetBackColor(CellText::kDefaultColour);
            }
            CTimetableWindows::RedrawActiveGrid();
        }
    }
}

void CTimetableEraser::DeleteTimetable()
{
    try {
        const CTimetableWrite write;
        if (!write.CheckTimetable() || !AskYes(QStringLiteral("Are you want to Delete this TimeTable ? ")))
            return;
        const Owner owner = FindOwner();
        if (owner.id <= 1)
            return;
        const int timetableId = write.TimetableId();
        const QString ownerColumn = CellText::OwnerColumn(owner.kind);
        // The timetable goes whole or stays whole.
        CDbSavepoint deletion(QStringLiteral("delete_timetable"));
        // The classes keep their lessons; only this tutor or room leaves them.
        CSlotWriter::TakeOwnerOutOfLessons(owner.kind, owner.id);
        CAdoRecordset().Open("DELETE FROM QX_TT_SLOT_TB WHERE %s = %d", ownerColumn, owner.id);
        CAdoRecordset().Open("DELETE FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d", timetableId);
        CAdoRecordset().Open("DELETE FROM QX_TT_YTITLE_TB WHERE TimeTableViewID = %d", timetableId);
        CAdoRecordset().Open("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", timetableId);
        deletion.Release();
        CTimetableRefresh::SlotsChanged();
        if (QMdiSubWindow* frame = CTimetableWindows::FrameOf(write.View()))
            frame->close();
        if (!TimetableHooks::ReloadTimetableList())
            CTimetableWindows::LoadTimetableList();
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Exception occured while deleting TimeTable"));
    }
}
