#include "timetable/TimetableGrid.h"

#include "app/SkedraApp.h"
#include "controls/grid/GridSizingBatch.h"
#include "data/DbError.h"
#include "data/DbTransaction.h"
#include "model/SlotEdits.h"
#include "resource.h"
#include "timetable/CellText.h"
#include "timetable/ItemBar.h"
#include "timetable/Placement.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableClipboardText.h"
#include "timetable/TimetableEraser.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"
#include "timetable/TimetableWrite.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// Editing is on only while a paste or a cut runs, whatever way it ends.
class EditingAllowed {
public:
    explicit EditingAllowed(CGridCtrl& grid) : m_grid(grid) { m_grid.SetAllowEdit(true); }
    // Switches editing off without restoring an earlier state, so these objects must not be
    // nested: the inner one would end editing for the outer one too.
    ~EditingAllowed() { m_grid.SetAllowEdit(false); }
    // A copy would switch editing off when it is destroyed, while the first object is still in
    // use.
    EditingAllowed(const EditingAllowed&) = delete;
    EditingAllowed& operator=(const EditingAllowed&) = delete;

private:
    CGridCtrl& m_grid;
};

// The pasted item of a text token: its timetable's period look, not its background.
GridItem PeriodItem(int timetableId)
{
    const PeriodLookRow look = SlotStore(CTimetableRefresh::Connection()).PeriodLookOf(timetableId);
    GridItem item;
    item.mask = GRID_MASK_TEXT | GRID_MASK_TEXTCOLOR | GRID_MASK_FORMAT | GRID_MASK_FONT;
    item.crFgClr = static_cast<COLORREF>(look.colour);
    item.nFormat = DT_WORDBREAK;
    item.lfFont = LOGFONT();
    item.lfFont.lfWeight = 0;
    item.lfFont.lfFaceName = look.font;
    item.lfFont.lfHeight = static_cast<short>(look.size);
    return item;
}

using Item = SlotEdits::PasteItem;

// The pasted tutor is tested against the pasted subject: the cell's old subject is about
// to be replaced.
bool Place(Item item, const QString& name, const QString& pastedSubject, int row, int column)
{
    switch (item) {
    case Item::Tutor: return CPlacement::PlaceTutorTeaching(name, pastedSubject, row, column);
    case Item::Subject: return CPlacement::PlaceSubject(name, row, column);
    case Item::Room: return CPlacement::PlaceRoom(name, row, column);
    case Item::Class: return CPlacement::PlaceClassKeepingLessons(name, row, column);
    }
    return false;
}

QString ClashText(Item item)
{
    // Indexed by the enum's value, so the names must keep the order of Item: Item::Room is 2 and
    // gives "Room".
    static const char* const kNames[] = {"Tutor", "Subject", "Room", "Class"};
    return QStringLiteral("There is a clash in the allotment of this %1 for the suggested hour")
        .arg(QLatin1String(kNames[static_cast<int>(item)]));
}

}  // namespace

CTimetableGrid::CTimetableGrid(QWidget* parent) : CGridCtrl(0, 0, 0, 0, parent)
{
    m_bFrameFocusCell = true;
}

// ---- copy and cut

QMimeData* CTimetableGrid::CopySelectionToDataSource()
{
    // Reset first, so that after a copy without a valid selection the old count cannot let a paste
    // through.
    m_nCopiedCells = 0;
    const GridCellRange range = GetSelectedCellRange();
    if (!IsValidCellRange(range)) {
        TimetableMessage::Show(QStringLiteral("Select atleast one from the timeTable"));
        return nullptr;
    }
    QString text;
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        // Rows of height 0 and columns of width 0 are hidden. Their cells are neither copied nor
        // counted.
        if (GetRowHeight(row) == 0)
            continue;
        for (int column = range.minCol; column <= range.maxCol; ++column) {
            const CGridCellBase* cell = GetColumnWidth(column) == 0 ? nullptr : GetCell(row, column);
            if (!cell || !cell->IsSelected())
                continue;
            // Tokens are written row by row from left to right. NextSelectedCell searches in the
            // same order, so the third token lands in the third selected cell.
            text += TimetableClipboardText::CellToken(cell->GetText(), cell->GetBackColor());
            ++m_nCopiedCells;
        }
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

void CTimetableGrid::OnEditCut()
{
    if (IsReportGrid())
        return;   // a report's cells are never stored: nothing to cut
    // The base's cut with editing on: this grid's copy, then this grid's erase.
    EditingAllowed editing(*this);
    CGridCtrl::OnEditCut();
}

void CTimetableGrid::ClearSelectedText()
{
    if (!m_bAllowEdit)
        return;
    try {
        bool erased = false;
        // Walks a copy, because the notifications and cell changes below may alter the selection
        // during the loop.
        const auto selected = m_selectedCellMap;
        for (const GridCellPos& cell : selected) {
            if (!IsCellEditable(cell.row, cell.col) || cell.row >= GetRowCount() || cell.col >= GetColumnCount()
                || GetRowHeight(cell.row) == 0 || GetColumnWidth(cell.col) == 0)
                continue;
            NotifyParent(cell.row, cell.col, GRID_NOTIFY_BEGINEDIT);
            // One erase covers every selected cell of the timetable.
            if (!erased && !CTimetableEraser::ClearSelectedCells())
                break;
            // With three selected cells the database erase runs at the first one only, and the
            // other two just lose their text. If that erase fails, the loop ends before any text
            // is removed.
            erased = true;
            SetItemText(cell.row, cell.col, QString());
            SetModified(true, cell.row, cell.col);
            NotifyParent(cell.row, cell.col, GRID_NOTIFY_ENDEDIT);
        }
        viewport()->update();
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
}

void CTimetableGrid::OnEditSelectAll()
{
    SelectAllCells();
}

// ---- paste

bool CTimetableGrid::IsReportGrid() const
{
    // Relies on the view being the grid's direct parent. A grid under any other parent counts as
    // no report.
    const auto* view = qobject_cast<const CSkedraView*>(parentWidget());
    return view && view->m_bReportMode;
}

void CTimetableGrid::OnEditPaste()
{
    if (IsReportGrid())
        return;
    EditingAllowed editing(*this);
    // This cell only decides whether a paste may start, since PasteTimetableText checks that it is
    // valid and editable. The tokens go to the selected cells, wherever they are.
    GridCellPos start = GetFocusCell();
    if (!IsValidCell(start))
        start = GetFirstScrollableCell();
    if (!IsValidCell(start))
        return;
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        PasteTimetableText(start.row, start.col, data);
}

// Uses the same test over the same cells as NextSelectedCell, so the result is the number of cells
// a paste can fill.
int CTimetableGrid::CountSelectedCells() const
{
    int count = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < GetColumnCount(); ++column)
            count += IsCellSelected(row, column) ? 1 : 0;
    }
    return count;
}

bool CTimetableGrid::CheckPasteSelection()
{
    const int selected = CountSelectedCells();
    if (selected == 0) {
        TimetableMessage::Show(QStringLiteral("Select cell before Paste"));
        return false;
    }
    // The numbers must be equal, not merely large enough: with three cells copied and two selected
    // the paste is refused with a request to select 3.
    if (selected != m_nCopiedCells) {
        TimetableMessage::Show(QStringLiteral("Select ") + QString::number(m_nCopiedCells)
                               + QStringLiteral(" Cell before Paste "));
        return false;
    }
    return true;
}

// The search includes the cell passed in, so the caller has to deselect a cell before asking for
// the next. With (2,1) and (3,0) selected, a search from (0,0) finds (2,1). Once that is
// deselected, a search from (2,1) checks the rest of row 2 and then starts row 3 at column 0. When
// nothing is found, row and column keep their values.
bool CTimetableGrid::NextSelectedCell(int& row, int& column) const
{
    for (int r = row; r < GetRowCount(); ++r) {
        for (int c = r == row ? column : 0; c < GetColumnCount(); ++c) {
            if (IsCellSelected(r, c)) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

bool CTimetableGrid::PasteTimetableText(int row, int column, const QMimeData* data)
{
    // The placements write into the active window: only its own grid takes a paste, and
    // never a report's. Once done, every pasted cell shows exactly what its row holds.
    const CTimetableWrite write;
    if (!write.IsEditable() || write.View()->Grid() != this)
        return false;
    if (!IsValidCell(row, column) || !IsCellEditable(row, column) || !data || !data->hasText()
        || !CheckPasteSelection())
        return false;
    try {
        // Text from any program: read once, split and parsed, never run. Tokens beyond the
        // selected cells would find no cell, so they are not even split off.
        const QStringList tokens = TimetableClipboardText::SplitTokens(data->text(), CountSelectedCells());
        GridItem item = PeriodItem(write.TimetableId());
        CGridSizingBatch sizing(this);
        int r = 0, c = 0;
        for (const QString& text : tokens) {
            // Once no selected cell is left every further token would be dropped.
            if (!NextSelectedCell(r, c))
                break;
            const TimetableClipboardText::Token token = TimetableClipboardText::ParseToken(text);
            if (token.isColour) {
                MarkBreakCell(token.colour, r, c);
            } else {
                NotifyParent(r, c, GRID_NOTIFY_BEGINEDIT);
                // A cell goes in whole or not at all: a refused or failed part undoes the
                // parts placed before it, and the windows then show the cell as stored.
                CDbTransaction cellWrite;
                if (!CheckPlacementClash(token.line1, token.line2, token.line3, r, c)) {
                    if (tokens.size() > 1)
                        TellCellsNotPasted(r, c);
                    return false;
                }
                cellWrite.Commit();
                item.row = r;
                item.col = c;
                item.strText = token.line1 + QLatin1Char('\n') + token.line2 + QLatin1Char('\n') + token.line3;
                SetItem(&item);
                AutoSize();
                SetModified(true, r, c);
                NotifyParent(r, c, GRID_NOTIFY_ENDEDIT);
            }
            SetItemState(r, c, GetItemState(r, c) & ~GRID_STATE_SELECTED);
        }
        Refresh();
        return true;
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
    return false;
}

void CTimetableGrid::TellCellsNotPasted(int row, int column) const
{
    QStringList cells;
    for (int r = row, c = column; NextSelectedCell(r, c); ++c)
        cells.append(GetItemText(r, 0) + QLatin1Char(' ') + GetItemText(1, c));
    TimetableMessage::Show(QStringLiteral("These cells were not pasted: ") + cells.join(QStringLiteral(", ")));
}

bool CTimetableGrid::CheckPlacementClash(const QString& line1, const QString& line2, const QString& line3, int row,
                                         int column)
{
    // The window's own kind: a caption can hold any name.
    const auto* view = qobject_cast<const CSkedraView*>(parentWidget());
    const QString viewBy = view ? view->GetViewSettings().ViewBy : QString();
    const std::optional<TimetableKind> kind
        = CellText::IsTimetableKind(viewBy) ? TimetableKindFromText(viewBy) : std::nullopt;
    if (!kind)
        return true;
    const QString lines[] = {line1, line2, line3};
    for (const SlotEdits::PasteStep& step : SlotEdits::PasteSteps(*kind)) {
        const QString& name = lines[step.line - 1];
        if (name.isEmpty() || Place(step.item, name, line2, row, column))
            continue;
        // A database failure has been told with the engine's own text: it is no clash.
        if (!CPlacement::FailedInDatabase())
            TimetableMessage::Show(ClashText(step.item));
        return false;
    }
    return true;
}

void CTimetableGrid::MarkBreakCell(const QString& colour, int row, int column)
{
    const TimetableClipboardText::ColourMark mark = TimetableClipboardText::MarkOfColour(colour);
    // The cell shows the mark only once it is stored.
    CTimetableSlot slot = CSlotWriter::GetSlotAtCell(row, column);
    slot.SpecialID = mark.specialId;
    if (!CSlotWriter::WriteSlot(slot))
        return;
    if (CGridCellBase* cell = CTimetableWindows::GetActiveCell(row, column)) {
        if (mark.background)
            cell->SetBackColor(*mark.background);
        cell->SetText(QString());
    }
    CTimetableWindows::RedrawActiveGrid();
}

// ---- keys

bool CTimetableGrid::event(QEvent* event)
{
    // Tested before the base class sees the key, since handling it may move the focus cell. In a
    // grid of 8 rows and 7 columns the last cell is (7,6). The test sits in event because Qt deals
    // with Tab there, before keyPressEvent.
    const bool tabOnLastCell = event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab && GetFocusCell().row == GetRowCount() - 1
        && GetFocusCell().col == GetColumnCount() - 1;
    const bool result = CGridCtrl::event(event);
    // Focus is set after the base class has run, so that its own handling of Tab cannot take the
    // focus away again.
    if (tabOnLastCell) {
        const CSkedraApp* app = CSkedraApp::Instance();
        if (app && app->m_pItemBar && app->m_pItemBar->m_editSubject)
            app->m_pItemBar->m_editSubject->setFocus(Qt::TabFocusReason);
    }
    return result;
}

void CTimetableGrid::keyPressEvent(QKeyEvent* event)
{
    // The clipboard keys are the window's Cut, Copy and Paste, so the paste is held to the
    // window the cells came from whichever key is used.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // Stays 0 for any key that is not a clipboard key. Ctrl+Shift+V, for example, matches neither
    // branch and goes to the base class.
    int command = 0;
    if (mods == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_C:
        case Qt::Key_Insert: command = ID_TIMETABLE_COPY; break;
        case Qt::Key_X: command = ID_TIMETABLE_CUT; break;
        case Qt::Key_V: command = ID_TIMETABLE_PASTE; break;
        default: break;
        }
    } else if (mods == Qt::ShiftModifier && event->key() == Qt::Key_Insert) {
        command = ID_TIMETABLE_PASTE;
    }
    auto* view = qobject_cast<CSkedraView*>(parentWidget());
    if (command && view) {
        // The event is accepted and not passed on, so the base class does not act on the same key
        // a second time. Without a parent view the base class handles the key itself.
        view->OnCmdMsg(command);
        event->accept();
        return;
    }
    CGridCtrl::keyPressEvent(event);
}
