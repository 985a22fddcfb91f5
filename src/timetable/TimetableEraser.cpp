#include "timetable/TimetableEraser.h"

#include "app/SkedraApp.h"
#include "controls/grid/GridCellBase.h"
#include "data/DbError.h"
#include "model/SlotEdits.h"
#include "platform/PlatformServices.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableLookups.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "timetable/TimetableWrite.h"
#include "timetable/UnwrittenCells.h"

#include <QMdiSubWindow>

namespace {

const QString kUnknownError = QStringLiteral("Unknown Error");

// Anything but an explicit Yes counts as a refusal. Without an application object the question is
// shown with no owner window.
bool AskYes(const QString& question)
{
    const CSkedraApp* app = CSkedraApp::Instance();
    return Platform::Ask(question, app ? app->MessageOwner() : nullptr) == Platform::Answer::Yes;
}

}  // namespace

// FindOwner finds an owner only for a row of a known kind.
TimetableRef CTimetableEraser::RefOf(const Owner& owner, int timetableId)
{
    return {timetableId, TimetableKindFromText(owner.kind).value_or(TimetableKind::Tutor), owner.id, QString()};
}

CTimetableEraser::Owner CTimetableEraser::FindOwner(int timetableId)
{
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
    // A report's cells are no bookings, and a window without its own timetable row would
    // erase the rows of whichever timetable was current before: the one guard refuses both.
    const CTimetableWrite write;
    if (!write.CheckTimetable())
        return false;
    const Owner owner = FindOwner(write.TimetableId());
    // Clearing the cells without their rows would show free cells that still clash.
    if (owner.id <= 1)
        return false;
    QList<SlotTime> cells;
    QList<GridCellPos> positions;
    const GridCellRange range = CTimetableWindows::GetSelectedRange();
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        for (int column = range.minCol; column <= range.maxCol; ++column) {
            if (!CTimetableWindows::IsCellSelected(row, column))
                continue;
            cells.append({CTimetableWindows::GetDayTitle(row), CTimetableWindows::GetPeriodTitle(column)});
            positions.append({row, column});
        }
    }
    SlotStore store(CTimetableRefresh::Connection());
    const QList<SlotEdits::CellResult> results
        = SlotEdits::EraseCells(store, CTimetableRefresh::Editor(), RefOf(owner, write.TimetableId()), cells);
    // Only the cells whose rows went are shown empty; the others keep what is stored.
    CUnwrittenCells unwritten(QStringLiteral("These cells were not cleared: "));
    for (qsizetype i = 0; i < results.size(); ++i) {
        const bool erased = unwritten.Take(results[i], cells[i]);
        if (!erased && results[i].outcome != SlotEdits::CellOutcome::NoTime)
            continue;
        if (CGridCellBase* cell = CTimetableWindows::GetActiveCell(positions[i].row, positions[i].col)) {
            cell->SetText(QString());
            cell->SetBackColor(CellText::kDefaultColour);
        }
    }
    CTimetableWindows::RedrawActiveGrid();
    unwritten.Tell();
    return true;
}

void CTimetableEraser::DeleteTimetable()
{
    try {
        const CTimetableWrite write;
        if (!write.CheckTimetable() || !AskYes(QStringLiteral("Are you want to Delete this TimeTable ? ")))
            return;
        const Owner owner = FindOwner(write.TimetableId());
        if (owner.id <= 1)
            return;
        SlotStore store(CTimetableRefresh::Connection());
        SlotEdits::DeleteTimetable(store, CTimetableRefresh::Editor(), RefOf(owner, write.TimetableId()));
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
