// In-place editing, title tips, clipboard commands and drag and drop of the grid.
#include "controls/grid/GridCtrl.h"

#include "controls/grid/GridCellEdit.h"
#include "controls/grid/GridClipboardText.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

// ---- editing

void CGridCtrl::OnEditCell(int nRow, int nCol, QPoint point, unsigned nChar)
{
    m_titleTip.Hide();
    if (!IsValidCell(nRow, nCol) || !IsCellEditable(nRow, nCol))
        return;
    // Scrolling has to come before the rectangle is read, since it moves the cell and the editor
    // is placed by that rectangle.
    EnsureVisible(nRow, nCol);
    QRect rect;
    if (!IsCellVisible(nRow, nCol) || !GetCellRect(nRow, nCol, &rect))
        return;
    // The parent is asked last, so it hears of an edit only for a cell that can take one; a
    // negative answer vetoes it.
    if (NotifyParent(nRow, nCol, GRID_NOTIFY_BEGINEDIT) < 0)
        return;
    if (CGridCellBase* pCell = GetCell(nRow, nCol))
        pCell->BeginEdit(nRow, nCol, rect, point, GRID_IN_PLACE_EDIT_ID, nChar);
}

// Commits text by trial: the new text is stored, then judged, and the old text is put back on
// refusal. With "5" in the cell and "abc" refused by either check, the cell ends as "5" and is not
// marked modified.
void CGridCtrl::OnEndEditCell(int nRow, int nCol, const QString& str)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (!pCell)
        return;
    const QString old = pCell->GetText();
    if (str != old) {
        // Stored before the checks, so a parent that reads the cell while handling
        // GRID_NOTIFY_ENDEDIT finds the new text there.
        SetItemText(nRow, nCol, str);
        // The cell's own check comes first; when it fails, the parent is not notified at all.
        if (ValidateEdit(nRow, nCol, str) && NotifyParent(nRow, nCol, GRID_NOTIFY_ENDEDIT) >= 0) {
            SetModified(true, nRow, nCol);
            RedrawCell(nRow, nCol);
        } else {
            SetItemText(nRow, nCol, old);
        }
    }
    // Runs for unchanged, accepted and refused text alike, so the cell always learns that its edit
    // is over.
    pCell->OnEndEdit();
}

bool CGridCtrl::ValidateEdit(int nRow, int nCol, const QString& str)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // A position without a cell has nothing to object and counts as valid.
    return !pCell || pCell->ValidateEdit(str);
}

// Only the focus cell is asked to close its editor, so callers must call this before they move the
// focus.
void CGridCtrl::EndEditing()
{
    if (CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col))
        pCell->EndEdit();
}

namespace {
bool IsMoveKey(unsigned key)
{
    switch (key) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_End: case Qt::Key_Home: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_Up: case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}
}  // namespace

// Takes the result of a closed editor. lParam carries the key that closed it: a movement key goes
// on to the next cell and opens an editor there, any other key stops after the commit. Tab in
// (2,3) stores the text, moves the focus to (2,4) if that column is shown, and edits (2,4),
// provided OnEditCell finds it editable.
void CGridCtrl::OnEndInPlaceEdit(const GridDispInfo& info)
{
    // The commit uses the position in info and must precede the key, which moves m_focusCell.
    OnEndEditCell(info.item.row, info.item.col, info.item.strText);
    const unsigned key = static_cast<unsigned>(info.item.lParam);
    if (!IsMoveKey(key))
        return;
    // Only Backtab carries Shift, so an arrow key that leaves the editor moves the selection and
    // does not extend it.
    OnKeyDown(static_cast<int>(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    // The first character of the reopened editor selects the whole text.
    OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), 9);
}

// ---- title tips

void CGridCtrl::OfferTitleTip(GridCellPos cell)
{
    if (!m_bShowTitleTips || m_bRMouseButtonDown)
        return;
    CGridCellBase* pCell = GetCell(cell.row, cell.col);
    if (!pCell || pCell->IsEditing() || pCell->GetTipText().isEmpty())
        return;
    QRect rect;
    if (!GetCellRect(cell.row, cell.col, &rect))
        return;
    // Two rectangles are needed: the cell narrows textRect to its text area, while rect stays the
    // whole cell and is passed along with it.
    QRect textRect = rect;
    pCell->GetTipTextRect(textRect);
    m_titleTip.Show(textRect, pCell->GetTipText(), 0, &rect, pCell->GetFont(),
                    m_crTitleTipTextColor, m_crTitleTipBackColor);
}

bool CGridCtrl::IsTitleTipShown() const
{
    return m_titleTip.isVisible();
}

// ---- clipboard

QMimeData* CGridCtrl::CopySelectionToDataSource()
{
    // This is the bounding box of the selection, so it may hold unselected cells. The caller owns
    // the returned object; nullptr means there is nothing to copy.
    const GridCellRange range = GetSelectedCellRange();
    if (!IsValidCellRange(range))
        return nullptr;
    GridClipboardText::CopySource source;
    // A row or column of size 0 is hidden; these two callbacks tell the text builder which ones
    // are shown.
    source.rowShown = [this](int row) { return GetRowHeight(row) > 0; };
    source.columnShown = [this](int col) { return GetColumnWidth(col) > 0; };
    // An empty optional marks an unselected cell, as opposed to a selected cell whose text is
    // empty. With (1,1) and (3,3) selected, the box has nine cells and seven of them give no
    // value.
    source.selectedText = [this](int row, int col) -> std::optional<QString> {
        const CGridCellBase* pCell = GetCell(row, col);
        if (!pCell || !pCell->IsSelected())
            return std::nullopt;
        return pCell->GetText();
    };
    auto* data = new QMimeData;
    data->setText(GridClipboardText::BuildCopyText(range, source));
    return data;
}

// Does a whole edit without an editor, for clearing and pasting: permission, store, check, and
// restore on refusal. Each cell is judged alone, so one refusal does not stop the others.
void CGridCtrl::SetCellTextNotify(int nRow, int nCol, const QString& text)
{
    if (!IsCellEditable(nRow, nCol) || NotifyParent(nRow, nCol, GRID_NOTIFY_BEGINEDIT) < 0)
        return;
    // Unchanged text leaves quietly after GRID_NOTIFY_BEGINEDIT, so a parent cannot count on a
    // GRID_NOTIFY_ENDEDIT for each begin.
    const QString old = GetItemText(nRow, nCol);
    if (text == old)
        return;
    SetItemText(nRow, nCol, text);
    if (ValidateEdit(nRow, nCol, text) && NotifyParent(nRow, nCol, GRID_NOTIFY_ENDEDIT) >= 0) {
        SetModified(true, nRow, nCol);
        RedrawCell(nRow, nCol);
    } else {
        SetItemText(nRow, nCol, old);
    }
}

void CGridCtrl::ClearSelectedText()
{
    if (!m_bAllowEdit)
        return;
    // Iterates over a copy, because the notifications sent for each cell run parent code that may
    // change the selection.
    const auto selected = m_selectedCellMap;
    for (const GridCellPos& cell : selected)
        SetCellTextNotify(cell.row, cell.col, QString());
}

// Lays lines onto rows and their cells onto columns, starting at the given cell and passing over
// hidden rows and columns. True means the paste was carried out, not that each cell accepted its
// text.
bool CGridCtrl::PasteFromDataObject(int nRow, int nCol, const QMimeData* pDataObject,
                                    bool bSelectPastedCells)
{
    if (!IsValidCell(nRow, nCol) || !IsCellEditable(nRow, nCol) || !pDataObject
        || !pDataObject->hasText())
        return false;
    const QString text = pDataObject->text();
    // The maxima start at -1 and grow with each cell reached; if none is reached, the range stays
    // incomplete and SetSelectedRange selects nothing.
    GridCellRange pasted(nRow, nCol, -1, -1);
    int lineNo = 0;
    // Lines below the last row and cells right of the last column are dropped, so
    // the text is split only as far as the grid reaches.
    GridClipboardText::VisitPasteLines(text, [&](QStringView line) {
        int row = nRow + lineNo;
        while (row < m_nRowCount && GetRowHeight(row) == 0) {
            ++row;
            ++lineNo;
        }
        if (row >= m_nRowCount)
            return false;
        // Restarts for each line, so every line begins at nCol and skips the hidden columns anew.
        int colNo = 0;
        GridClipboardText::VisitLineCells(line, [&](QStringView cell) {
            int col = nCol + colNo;
            while (col < m_nColumnCount && GetColumnWidth(col) == 0) {
                ++col;
                ++colNo;
            }
            if (col >= m_nColumnCount)
                return false;
            SetCellTextNotify(row, col, cell.toString());
            SetItemState(row, col, GetItemState(row, col) & ~GRID_STATE_SELECTED);
            pasted.maxRow = std::max(pasted.maxRow, row);
            pasted.maxCol = std::max(pasted.maxCol, col);
            ++colNo;
            return true;
        });
        ++lineNo;
        return true;
    });
    if (bSelectPastedCells) {
        SetSelectedRange(pasted, true, true);
    } else {
        // Leaves neither a selection nor a focus cell; this is the path a drop takes.
        ResetSelectedRange();
        Refresh();
    }
    return true;
}

void CGridCtrl::OnEditCopy()
{
    // The clipboard takes ownership of the data, so it must not be deleted here.
    if (QMimeData* data = CopySelectionToDataSource())
        QApplication::clipboard()->setMimeData(data);
}

void CGridCtrl::OnEditCut()
{
    // A read-only grid does not even copy on a cut.
    if (!m_bAllowEdit)
        return;
    QMimeData* data = CopySelectionToDataSource();
    if (!data)
        return;
    QApplication::clipboard()->setMimeData(data);
    // Must follow the copy, which reads the very texts that are emptied here. Cells that refuse
    // the change keep their text.
    ClearSelectedText();
}

void CGridCtrl::OnEditPaste()
{
    if (!m_bAllowEdit)
        return;
    GridCellPos start;
    // The start is the selection's top left corner, else the focus cell, else the first scrollable
    // cell. With (4,2) and (1,5) selected the paste starts at (1,2), which need not be selected
    // itself.
    const GridCellRange range = GetSelectedCellRange();
    if (IsValidCellRange(range))
        start = range.GetTopLeft();
    else if (IsValidCell(m_focusCell))
        start = m_focusCell;
    else
        start = GetFirstScrollableCell();
    if (!IsValidCell(start))
        return;
    if (CGridCellBase* pCell = GetCell(start.row, start.col)) {
        // While the start cell is being edited, the text goes into its open editor and no other
        // cell is touched.
        if (pCell->IsEditing() && pCell->GetEditWnd()) {
            pCell->GetEditWnd()->paste();
            return;
        }
    }
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        PasteFromDataObject(start.row, start.col, data, true);
}

bool CGridCtrl::OnUpdateEditCopy() const
{
    return GetSelectedCount() > 0;
}

bool CGridCtrl::OnUpdateEditCut() const
{
    return m_bAllowEdit && GetSelectedCount() > 0;
}

bool CGridCtrl::OnUpdateEditPaste() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return IsValidCell(m_focusCell) && IsCellEditable(m_focusCell) && data && data->hasText();
}

// ---- drag and drop (never switched on in this program)

void CGridCtrl::OnBeginDrag()
{
    // Returning here leaves the mouse mode as MOUSE_PREPARE_DRAG, so the later release is still
    // handled as a click on the selection.
    if (!m_bAllowDragAndDrop)
        return;
    QMimeData* data = CopySelectionToDataSource();
    if (!data)
        return;
    const GridCellRange range = GetSelectedCellRange();
    NotifyParent(range.minRow, range.minCol, GRID_NOTIFY_BEGINDRAG);
    // In this mode OnMouseMove also accepts points outside the viewport, and viewportEvent does
    // not reset the mode on leaving.
    m_nMouseMode = MOUSE_DRAGGING;
    // QDrag::exec blocks until the drop and takes over the mouse, so the button state is cleared
    // beforehand.
    m_bLMouseButtonDown = false;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // A move is a copy followed by emptying the source; after a copy the source stays as it is.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction) == Qt::MoveAction)
        ClearSelectedText();
    m_nMouseMode = MOUSE_NOTHING;
}

Qt::DropAction CGridCtrl::OnDragEnter(const QMimeData* pDataObject, Qt::KeyboardModifiers keys,
                                      QPoint point)
{
    if (!m_bAllowDragAndDrop || !pDataObject || !pDataObject->hasText())
        return Qt::IgnoreAction;
    // Remembered so that OnDragLeave can remove the highlight and OnDrop knows its target.
    m_lastDragOverCell = GetCellFromPt(point, false);
    if (!IsValidCell(m_lastDragOverCell) || !IsCellEditable(m_lastDragOverCell))
        return Qt::IgnoreAction;
    const GridCellPos& c = m_lastDragOverCell;
    SetItemState(c.row, c.col, GetItemState(c.row, c.col) | GRID_STATE_DROPHIGHLIGHTED);
    RedrawCell(c);
    return (keys & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
}

Qt::DropAction CGridCtrl::OnDragOver(const QMimeData* pDataObject, Qt::KeyboardModifiers keys,
                                     QPoint point)
{
    if (!m_bAllowDragAndDrop || !m_bAllowEdit || !pDataObject || !pDataObject->hasText())
        return Qt::IgnoreAction;
    const GridCellPos cell = GetCellFromPt(point, false);
    if (!IsValidCell(cell)) {
        // Has to run before the position is reset, because it takes the cell to unhighlight from
        // m_lastDragOverCell.
        OnDragLeave();
        m_lastDragOverCell = GridCellPos();
        return Qt::IgnoreAction;
    }
    if (!IsCellEditable(cell))
        return Qt::IgnoreAction;
    // Work is done only on entering another cell; the old highlight goes first, while its position
    // is still known.
    if (cell != m_lastDragOverCell) {
        OnDragLeave();
        m_lastDragOverCell = cell;
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GRID_STATE_DROPHIGHLIGHTED);
        RedrawCell(cell);
    }
    return (keys & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
}

// Removes the highlight but keeps m_lastDragOverCell, which OnDrop still reads after calling this.
void CGridCtrl::OnDragLeave()
{
    const GridCellPos& c = m_lastDragOverCell;
    if (!IsValidCell(c))
        return;
    SetItemState(c.row, c.col, GetItemState(c.row, c.col) & ~GRID_STATE_DROPHIGHLIGHTED);
    RedrawCell(c);
}

// The drop goes to the last highlighted cell, not to the point delivered with the event.
bool CGridCtrl::OnDrop(const QMimeData* pDataObject, Qt::DropAction, QPoint)
{
    m_nMouseMode = MOUSE_NOTHING;
    if (!m_bAllowDragAndDrop || !IsCellEditable(m_lastDragOverCell))
        return false;
    OnDragLeave();
    return PasteFromDataObject(m_lastDragOverCell.row, m_lastDragOverCell.col, pDataObject, false);
}

QPixmap CGridCtrl::CreateDragImage(QSize* pSize)
{
    QRect rect;
    CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col);
    if (!pCell || !GetCellRect(m_focusCell.row, m_focusCell.col, &rect))
        return QPixmap();
    // The cell is drawn into its own image, so its rectangle moves to the origin and keeps only
    // its size.
    rect.moveTopLeft(QPoint(0, 0));
    if (pSize)
        *pSize = rect.size();
    QPixmap image(rect.size());
    image.fill(ToQColor(m_defaultCell.GetBackColor()));
    QPainter painter(&image);
    pCell->Draw(&painter, m_focusCell.row, m_focusCell.col, rect, false);
    return image;
}

void CGridCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    const Qt::DropAction action =
        m_dropTarget.OnDragEnter(this, event->mimeData(), event->modifiers(), event->position().toPoint());
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // Ctrl may have chosen another action than the proposed one, so it is set explicitly and
    // confirmed with accept(); acceptProposedAction() would put the proposed one back.
    event->setDropAction(action);
    event->accept();
}

void CGridCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    const Qt::DropAction action =
        m_dropTarget.OnDragOver(this, event->mimeData(), event->modifiers(), event->position().toPoint());
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void CGridCtrl::dragLeaveEvent(QDragLeaveEvent*)
{
    m_dropTarget.OnDragLeave(this);
}

void CGridCtrl::dropEvent(QDropEvent* event)
{
    if (m_dropTarget.OnDrop(this, event->mimeData(), event->dropAction(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}
