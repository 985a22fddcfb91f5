/*
 * Moves slot data between the cells of the active timetable window and the stored rows. A cell is
 * read into a CTimetableSlot holding the view's owner, the day and the period; WriteSlot splits
 * such a record into an owner reference and a SlotRow and leaves the row's change to SlotEdits.
 * The two cell item writers instead go through the application's shared m_CellItem and the view,
 * opening no SlotStore.
 */
#include "timetable/SlotWriter.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "model/SlotEdits.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"

namespace {

const QString kBreaksFailed = QStringLiteral("Some error occoured while defining the breaks");

// The ID that ViewBy selects: with "Room" and RoomID 7 the result is 7, whatever ClassID and
// TutorID hold. Any other text gives -1.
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

SlotRow RowOfSlot(const CTimetableSlot& slot)
{
    SlotRow row;
    row.subjectId = slot.SubjectID;
    row.classId = slot.ClassID;
    row.tutorId = slot.TutorID;
    row.roomId = slot.RoomID;
    row.duration = slot.Duration;
    row.specialId = slot.SpecialID;
    row.day = slot.DOW;
    row.period = slot.StartTime;
    return row;
}

}  // namespace

int CSlotWriter::GetSpecialId(const QString& name)
{
    try {
        // An unknown name and a failed lookup both come back as -1; only the failure shows a
        // message.
        return SlotStore(CTimetableRefresh::Connection()).SpecialIdOfName(name).value_or(-1);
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
    const std::optional<TimetableKind> kind
        = CellText::IsTimetableKind(slot.ViewBy) ? TimetableKindFromText(slot.ViewBy) : std::nullopt;
    // Without a known kind, Class merely fills the field; the owner -1 says that there is none.
    const TimetableRef ref{CSkedraApp::Get().m_nTimetableId, kind.value_or(TimetableKind::Class),
                           kind ? OwnerIdOfSlot(slot) : -1, QString()};
    bool written = false;
    try {
        SlotStore store(CTimetableRefresh::Connection());
        const SlotEdits::CellOutcome outcome
            = SlotEdits::WriteRow(store, CTimetableRefresh::Editor(), ref, RowOfSlot(slot));
        if (outcome == SlotEdits::CellOutcome::NoOwner)
            TimetableMessage::Show(CTimetableEditor::kTimetableGone);
        written = outcome == SlotEdits::CellOutcome::Written;
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(kBreaksFailed);
    }
    // Runs after a failed write as well as a good one, but not for a report, which has returned
    // earlier.
    CTimetableRefresh::FollowWrite();
    return written;
}

CTimetableSlot CSlotWriter::GetSlotAtCell(int row, int column)
{
    CTimetableSlot slot;
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    // With no active timetable window the caller gets the slot as constructed, no owner, day or
    // period filled in.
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
    // Copied only once a view is known, so without a window the shared item keeps its old value.
    current = item;
    view->SetCellItem(row, column, current);
}
