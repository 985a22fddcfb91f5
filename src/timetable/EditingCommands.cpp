/*
 * Carries out the commands that mark, clear, resize or delete in the active timetable window.
 * Execute maps a command ID to its handler, and the handlers find the active window afresh instead
 * of holding one. Marks and lunch columns are written to the store first; then the grid cells
 * whose results CUnwrittenCells accepts are repainted, and it tells of the others at the end.
 * Clearing and deleting are handed to CTimetableEraser.
 */
#include "timetable/EditingCommands.h"

#include "app/DatabaseFileWaitCursor.h"
#include "app/SkedraApp.h"
#include "controls/grid/GridCellBase.h"
#include "data/DbError.h"
#include "model/SlotEdits.h"
#include "platform/PlatformServices.h"
#include "resource.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableEraser.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "timetable/TimetableWrite.h"
#include "timetable/UnwrittenCells.h"

#include <QStringList>

namespace {

const QString kUnknownError = QStringLiteral("Unknown Error");
const QString kSelectPosition = QStringLiteral("Please Select a Position");
constexpr int kFreeSpecialId = SlotEdits::kFree;

bool AskYes(const QString& question)
{
    // Without an application object the question is asked with no owner window. Any answer but Yes
    // counts as a refusal.
    const CSkedraApp* app = CSkedraApp::Instance();
    return Platform::Ask(question, app ? app->MessageOwner() : nullptr) == Platform::Answer::Yes;
}

// The capacity report maximised in front is no timetable to mark.
bool CapacityReportInFront()
{
    return CTimetableWindows::MainCaption() == QLatin1String("Skedra - [Tutor Capacity Report]");
}

CTimetableGrid* ActiveGrid()
{
    // Null when no timetable view is active, so callers must test the result.
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    return view ? view->Grid() : nullptr;
}

// The grid side of a mark: 2, 3, 4 coloured and emptied; 1 emptied (and its colour reset
// unless its text colour is black); any other ID keeps the text on the default colour.
void ShowMark(CGridCellBase& cell, int specialId)
{
    switch (specialId) {
    case 2:
    case 3:
    case 4:
        cell.SetText(QString());
        cell.SetBackColor(CellText::BackgroundOfKind(specialId));
        break;
    case kFreeSpecialId:
        cell.SetText(QString());
        if (cell.GetTextColor() != 0)
            cell.SetBackColor(CellText::kDefaultColour);
        break;
    default:
        cell.SetBackColor(CellText::kDefaultColour);
        break;
    }
}

// The selected cells of the active window, with their times.
struct ChosenCells {
    // positions[i] and times[i] belong to the same cell. MarkCells relies on this to lead a result
    // back to its grid cell, so both lists must grow together.
    QList<GridCellPos> positions;
    QList<SlotTime> times;
};

ChosenCells SelectedCells()
{
    ChosenCells chosen;
    const GridCellRange range = CTimetableWindows::GetSelectedRange();
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        for (int column = range.minCol; column <= range.maxCol; ++column) {
            // The range is only the rectangle around the selection and may hold unselected cells.
            // With just (2,1) and (4,3) selected, nine cells are visited and two are taken.
            if (!CTimetableWindows::IsCellSelected(row, column))
                continue;
            const CTimetableSlot slot = CSlotWriter::GetSlotAtCell(row, column);
            chosen.positions.append({row, column});
            chosen.times.append({slot.DOW, slot.StartTime});
        }
    }
    return chosen;
}

void MarkCells(const CTimetableWrite& write, int specialId)
{
    const ChosenCells chosen = SelectedCells();
    SlotStore store(CTimetableRefresh::Connection());
    // The results are read by the index of the times passed in, so result i belongs to
    // chosen.times[i]. The write comes before any repainting: if it throws, the grid still shows
    // the old marks.
    const QList<SlotEdits::CellResult> results
        = SlotEdits::MarkCells(store, CTimetableRefresh::Editor(), write.Ref(), chosen.times, specialId);
    CUnwrittenCells unwritten(QStringLiteral("These cells were not changed: "));
    for (qsizetype i = 0; i < results.size(); ++i) {
        // A cell that Take turns down keeps its text and colour on screen.
        if (!unwritten.Take(results[i], chosen.times[i]))
            continue;
        if (CGridCellBase* cell = CTimetableWindows::GetActiveCell(chosen.positions[i].row, chosen.positions[i].col))
            ShowMark(*cell, specialId);
    }
    // One redraw after the loop serves all the cells, and it comes before the message so that the
    // grid is current while the message is read.
    CTimetableWindows::RedrawActiveGrid();
    unwritten.Tell();
}

// The mark commands and Clear... first need a chosen cell.
template <typename Work>
void WithChosenCell(Work&& work)
{
    // MarkSelectedPeriods has its own try block with its own messages, so this catch serves the
    // focus test, ClearSelectedCells and anything thrown outside that inner block.
    try {
        if (CTimetableWindows::GetFocusColumn() < 0) {
            TimetableMessage::Show(kSelectPosition);
            return;
        }
        work();
    } catch (...) {
        TimetableMessage::Show(kUnknownError);
    }
}

const QString kNoCells = QStringLiteral("This timetable has no days or no periods: there are no cells to change");

// A grid whose timetable has at least one day row and one period column.
bool HasTimetableCells(const CTimetableGrid& grid)
{
    // Day rows start at row 2 and period columns at column 1, so the smallest grid that passes has
    // three rows and two columns, which gives one cell.
    return grid.GetRowCount() > 2 && grid.GetColumnCount() > 1;
}

// Setting covers every day row of the column but its booked cells, which keep their
// lessons (a lunch never deletes a booking); removing frees only its lunch cells. Returns
// the days whose booked cells were left.
QStringList SetLunchColumn(const CTimetableWrite& write, CTimetableGrid& grid, int column, bool remove)
{
    QList<SlotTime> cells;
    // Every day row is appended without gaps, so cells[i] is grid row i + 2. The repaint below
    // counts on this: result 0 is row 2, result 4 is row 6.
    for (int row = 2; row < grid.GetRowCount(); ++row) {
        // GetSlotAtCell is given no grid, while the repaint uses the one passed in; the caller
        // therefore passes the active window's grid.
        const CTimetableSlot slot = CSlotWriter::GetSlotAtCell(row, column);
        cells.append({slot.DOW, slot.StartTime});
    }
    SlotStore store(CTimetableRefresh::Connection());
    const QList<SlotEdits::CellResult> results
        = SlotEdits::SetLunchColumn(store, CTimetableRefresh::Editor(), write.Ref(), cells, remove);
    QStringList kept;
    CUnwrittenCells unwritten(QStringLiteral("These cells were not changed: "));
    for (qsizetype i = 0; i < results.size(); ++i) {
        // Tested before Take, whose refusal skips the rest of the loop body. The first half of the
        // pair is the day, which the caller lists in its message.
        if (results[i].outcome == SlotEdits::CellOutcome::Kept)
            kept.append(cells[i].first);
        if (!unwritten.Take(results[i], cells[i]))
            continue;
        if (CGridCellBase* cell = grid.GetCell(static_cast<int>(i) + 2, column)) {
            cell->SetText(QString());
            // Green is more than decoration: OnLunchColumn reads it back from the focused cell to
            // choose between setting and removing.
            cell->SetBackColor(remove ? CellText::kDefaultColour : CellText::kGreen);
        }
    }
    CTimetableWindows::RedrawActiveGrid();
    unwritten.Tell();
    return kept;
}

// Same Size Rows and Same Size Columns: what differs between the two.
struct SameSize {
    // Plain character pointers let both descriptions be constexpr; the text becomes a QString only
    // when shown.
    const char* refusal;
    const char* question;
    const char* failure;
    bool columns;
};

constexpr SameSize kSameColumns{
    "Please select a Column", "Are you set all columns to the same Width ? ", "Error occur while inserting Column Size", true};
constexpr SameSize kSameRows{
    "Please Select a Row", "Are you set all Rows to the same Height ? ", "Error occur while inserting Row Size", false};

void RunSameSize(const SameSize& kind)
{
    try {
        const CTimetableWrite write;
        CTimetableGrid* grid = ActiveGrid();
        if (!grid || !write.CheckTimetable())
            return;
        // The focused cell supplies the size to copy, so a negative row or column, meaning no
        // focus, ends the command here.
        const GridCellPos focus = grid->GetFocusCell();
        if (focus.row < 0 || focus.col < 0) {
            TimetableMessage::Show(QString::fromUtf8(kind.refusal));
            return;
        }
        // Tested before the question, so nobody is asked to confirm a change that has no cells to
        // act on.
        if (!HasTimetableCells(*grid)) {
            TimetableMessage::Show(kNoCells);
            return;
        }
        if (!AskYes(QString::fromUtf8(kind.question)))
            return;
        // With the focus in a column 90 wide, every column from 1 on becomes 90. For rows the
        // height of the focused row is used in the same way.
        const int size = kind.columns ? grid->GetColumnWidth(focus.col) : grid->GetRowHeight(focus.row);
        SlotStore store(CTimetableRefresh::Connection());
        // The sizes are stored before the grid changes, so a failed write leaves the grid at its
        // old sizes and shows the command's failure text.
        if (kind.columns)
            store.SetColumnWidths(write.TimetableId(), size);
        else
            store.SetRowHeights(write.TimetableId(), size);
        // The day-title column and the title row keep their own sizes.
        if (kind.columns) {
            for (int column = 1; column < grid->GetColumnCount(); ++column)
                grid->SetColumnWidth(column, size);
        } else {
            // Starts at 1, not at the first day row 2, so the row between the title and the days
            // is resized as well.
            for (int row = 1; row < grid->GetRowCount(); ++row)
                grid->SetRowHeight(row, size);
        }
        CTimetableWindows::RedrawActiveGrid();
    } catch (...) {
        TimetableMessage::Show(QString::fromUtf8(kind.failure));
    }
}

}  // namespace

// True means only that the ID belongs to one of these commands, not that anything changed: a
// handler may stop at a check or a declined question. False leaves the ID to the caller.
bool CEditingCommands::Execute(int id)
{
    switch (id) {
    case ID_PERIOD_BREAK: OnBreakPeriods(); return true;
    case ID_PERIOD_LUNCH: OnLunchPeriods(); return true;
    case ID_PERIOD_UNAVAILABLE: OnUnavailablePeriods(); return true;
    case ID_PERIOD_CLEAR: OnClearPeriods(); return true;
    case ID_LUNCH_COLUMN: OnLunchColumn(); return true;
    case ID_SAME_SIZE_COLUMNS: OnSameSizeColumns(); return true;
    case ID_SAME_SIZE_ROWS: OnSameSizeRows(); return true;
    case ID_EDIT_CLEAR: OnEditClear(); return true;
    case ID_DELETE_TIMETABLE: OnDeleteTimetable(); return true;
    default: return false;
    }
}

void CEditingCommands::OnBreakPeriods()
{
    // The text is the name by which MarkSelectedPeriods looks up the special ID, so it must match
    // a stored name and is not just a label.
    WithChosenCell([] { MarkSelectedPeriods(QStringLiteral("Break")); });
}

void CEditingCommands::OnLunchPeriods()
{
    WithChosenCell([] { MarkSelectedPeriods(QStringLiteral("Lunch")); });
}

void CEditingCommands::OnUnavailablePeriods()
{
    WithChosenCell([] { MarkSelectedPeriods(QStringLiteral("Unavailable")); });
}

void CEditingCommands::OnClearPeriods()
{
    WithChosenCell([] { CTimetableEraser::ClearSelectedCells(); });
}

void CEditingCommands::OnEditClear()
{
    // The same erasing as OnClearPeriods, but without asking for a focused cell first.
    CTimetableEraser::ClearSelectedCells();
}

void CEditingCommands::OnDeleteTimetable()
{
    CTimetableEraser::DeleteTimetable();
}

void CEditingCommands::MarkSelectedPeriods(const QString& name)
{
    CDatabaseFileWaitCursor wait;
    try {
        const CTimetableWrite write;
        // The report test comes first and short-circuits, so CheckTimetable does not run while the
        // capacity report is in front.
        if (CapacityReportInFront() || !write.CheckTimetable())
            return;
        const int specialId = CSlotWriter::GetSpecialId(name);
        // -1 means the name gave no ID; the command then ends before anything is written.
        if (specialId == -1)
            return;
        MarkCells(write, specialId);
    } catch (const CDbError& e) {
        // The database handler must stand before the catch-all, which would otherwise take these
        // errors too and lose their own message.
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Some error occoured while defining the breaks"));
    }
}

void CEditingCommands::OnLunchColumn()
{
    CDatabaseFileWaitCursor wait;
    try {
        const CTimetableWrite write;
        // Only IsEditable is asked at this point; the CheckTimetable call waits until the user has
        // agreed.
        if (CapacityReportInFront() || !write.IsEditable())
            return;
        CTimetableGrid* grid = ActiveGrid();
        if (!grid)
            return;
        const GridCellPos focus = grid->GetFocusCell();
        // Only the column matters, since the command treats all day rows of it alike.
        if (focus.col < 0) {
            TimetableMessage::Show(kSelectPosition);
            return;
        }
        if (!HasTimetableCells(*grid)) {
            TimetableMessage::Show(kNoCells);
            return;
        }
        const CGridCellBase* cell = grid->GetCell(focus.row, focus.col);
        // The focused cell alone decides for the whole column: on a green cell the command offers
        // removal, on any other cell of the same column it offers setting. A null cell counts as
        // not green.
        const bool remove = cell && cell->GetBackColor() == CellText::kGreen;
        const QString question = remove ? QStringLiteral("Are you want to remove Lunch Break from this column ? ")
                                        : QStringLiteral("Are you set this column for a Lunch Break ? ");
        // CheckTimetable runs only after a Yes, so the check is made just before the write and not
        // before the wait for an answer.
        if (!AskYes(question) || !write.CheckTimetable())
            return;
        const QStringList kept = SetLunchColumn(write, *grid, focus.col, remove);
        // Days whose lessons were kept are joined into one message, such as "Monday, Friday"; with
        // none kept, nothing more is said.
        if (!kept.isEmpty())
            TimetableMessage::Show(QStringLiteral("No lunch break was set over the lessons booked on ")
                                   + kept.join(QStringLiteral(", ")));
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Some error occoured while defining the Lunch"));
    }
}

void CEditingCommands::OnSameSizeColumns() { RunSameSize(kSameColumns); }

void CEditingCommands::OnSameSizeRows() { RunSameSize(kSameRows); }
