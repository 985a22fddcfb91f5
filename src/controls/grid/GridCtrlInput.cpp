// Focus, selection, mouse and keyboard input of the grid.
#include "controls/grid/GridCtrl.h"

#include "controls/grid/GridCellEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {
// Both scroll bars share these codes: for OnHScroll, SB_LINEDOWN is a step to the right and SB_TOP
// the left end.
constexpr int SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_TOP = 6,
              SB_BOTTOM = 7;
constexpr int SB_HORZ = 0, SB_VERT = 1;
}  // namespace

// ---- focus

void CGridCtrl::RedrawFixedCellsOf(int row, int col, bool rowChanged, bool colChanged)
{
    // Header cells are repainted only when they follow the focus. A coordinate of -1 means there
    // was or is no focus, and is skipped.
    if (!m_bTrackFocusCell)
        return;
    if (colChanged && col >= 0)
        for (int r = 0; r < m_nFixedRowCount; ++r)
            RedrawCell(r, col);
    if (rowChanged && row >= 0)
        for (int c = 0; c < m_nFixedColumnCount; ++c)
            RedrawCell(row, c);
}

// Moves the focus flag from the old cell to the new one and returns the position really taken.
// Fixed cells cannot hold the focus: with one fixed row, (0,3) becomes (1,3). A value of -1 is let
// through and means no focus.
GridCellPos CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    if (GridCellPos(nRow, nCol) == m_focusCell)
        return m_focusCell;
    if (nRow != -1 && nRow < m_nFixedRowCount)
        nRow = m_nFixedRowCount;
    if (nCol != -1 && nCol < m_nFixedColumnCount)
        nCol = m_nFixedColumnCount;
    const GridCellPos old = m_focusCell;
    m_focusCell = GridCellPos(nRow, nCol);
    // Tells which headers need repainting. A move from (2,3) to (2,4) changes only the column, so
    // the headers above columns 3 and 4 are redrawn and those of row 2 are not.
    const bool rowChanged = old.row != nRow, colChanged = old.col != nCol;
    if (IsValidCell(old)) {
        SetItemState(old.row, old.col, GetItemState(old.row, old.col) & ~GRID_STATE_FOCUSED);
        RedrawCell(old);
        RedrawFixedCellsOf(old.row, old.col, rowChanged, colChanged);
    }
    if (IsValidCell(m_focusCell)) {
        SetItemState(nRow, nCol, GetItemState(nRow, nCol) | GRID_STATE_FOCUSED);
        RedrawCell(m_focusCell);
        RedrawFixedCellsOf(nRow, nCol, rowChanged, colChanged);
    }
    return m_focusCell;
}

// ---- selection

void CGridCtrl::RedrawOrInvalidate(int row, int col, bool)
{
    // Painting happens in the paint event; a forced repaint and an invalidation
    // both end in the cell's rectangle being redrawn.
    InvalidateCellRect(row, col);
}

void CGridCtrl::SetSelectedRange(const GridCellRange& range, bool bForceRepaint, bool bSelectCells)
{
    SetSelectedRange(range.minRow, range.minCol, range.maxRow, range.maxCol, bForceRepaint,
                     bSelectCells);
}

// With bSelectCells set, the range replaces the selection: old cells are cleared, the cells in
// m_previousSelectedCellMap come back, then the range is marked. Without it, only the given range
// is unmarked. A negative bound turns a selecting call into a plain clearing of the selection.
void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol,
                                 bool bForceRepaint, bool bSelectCells)
{
    if (!m_bSelectionEnabled)
        return;
    const GridCellRange visible = GetVisibleNonFixedCellRange();
    // Moves a bound out of the fixed cells but keeps a negative one, which must stay recognisable
    // as "no range".
    auto raise = [](int& bound, int fixed) {
        if (bound >= 0 && bound < fixed)
            bound = fixed;
    };
    raise(nMinRow, m_nFixedRowCount);
    raise(nMaxRow, m_nFixedRowCount);
    raise(nMinCol, m_nFixedColumnCount);
    raise(nMaxCol, m_nFixedColumnCount);
    const GridCellRange wanted(nMinRow, nMinCol, nMaxRow, nMaxCol);
    const bool allBounds = nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0;

    if (bSelectCells) {
        // A copy is walked because the loop itself removes entries from m_selectedCellMap.
        const auto selected = m_selectedCellMap;
        for (const GridCellPos& cell : selected) {
            if (IsValidCell(cell)) {
                SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GRID_STATE_SELECTED);
                // A cell inside the wanted range is not redrawn here; the last loop finds it
                // unselected, marks it again and redraws it then.
                if (!wanted.InRange(cell) && visible.InRange(cell))
                    RedrawOrInvalidate(cell.row, cell.col, bForceRepaint);
            } else {
                // The position no longer exists in the grid, so there is no state to clear and
                // only the map entry is dropped.
                m_selectedCellMap.remove(SelectionKey(cell.row, cell.col));
            }
        }
        // Brings back what was selected before a Ctrl press, so when a Ctrl-drag shrinks again,
        // the cells it covered for a while regain their earlier state. A list limited to one row
        // must not keep older rows.
        if (allBounds && !(m_bListMode && m_bSingleRowSelection)) {
            for (const GridCellPos& cell : std::as_const(m_previousSelectedCellMap)) {
                if (!IsValidCell(cell))
                    continue;
                SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GRID_STATE_SELECTED);
                if (visible.InRange(cell))
                    RedrawOrInvalidate(cell.row, cell.col, bForceRepaint);
            }
        }
    }
    // A range that reaches past the grid is skipped whole, not cut to fit; the clearing above has
    // taken place by then.
    if (allBounds && nMaxRow < m_nRowCount && nMaxCol < m_nColumnCount && nMaxCol >= nMinCol) {
        for (int row = nMinRow; row <= nMaxRow; ++row)
            for (int col = nMinCol; col <= nMaxCol; ++col) {
                const uint32_t state = GetItemState(row, col);
                const bool isSelected = (state & GRID_STATE_SELECTED) != 0;
                // Cells already in the desired state are passed over, which spares their redraw
                // when a drag extends the range step by step.
                if (isSelected == bSelectCells || !GetCell(row, col))
                    continue;
                SetItemState(row, col, bSelectCells ? state | GRID_STATE_SELECTED
                                                    : state & ~GRID_STATE_SELECTED);
                if (visible.InRange(row, col))
                    RedrawOrInvalidate(row, col, bForceRepaint);
            }
    }
}

void CGridCtrl::SelectAllCells()
{
    if (!m_bSelectionEnabled)
        return;
    SetSelectedRange(m_nFixedRowCount, m_nFixedColumnCount, m_nRowCount - 1, m_nColumnCount - 1,
                     false, true);
}

void CGridCtrl::SelectColumns(GridCellPos currentCell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bSelectionEnabled || !IsValidCell(currentCell) || currentCell.col < m_nFixedColumnCount)
        return;
    // The anchor may lie on either side of the current column: anchor 5 and current 2 select
    // columns 2 to 5. Single selection ignores the anchor.
    const int first = m_bSingleColSelection ? currentCell.col
                                            : std::min(m_selectionStartCell.col, currentCell.col);
    const int last = m_bSingleColSelection ? currentCell.col
                                           : std::max(m_selectionStartCell.col, currentCell.col);
    // An anchor of -1 is lifted to 0, since a negative bound would select nothing;
    // SetSelectedRange then moves it past the fixed columns.
    SetSelectedRange(m_nFixedRowCount, std::max(first, 0), m_nRowCount - 1, last, bForceRedraw,
                     bSelectCells);
}

void CGridCtrl::SelectRows(GridCellPos currentCell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bSelectionEnabled || !IsValidCell(currentCell) || currentCell.row < m_nFixedRowCount)
        return;
    // The one-row limit holds in list mode only; otherwise the rows between the anchor and the
    // current cell are taken.
    const bool single = m_bListMode && m_bSingleRowSelection;
    const int first = single ? currentCell.row : std::min(m_selectionStartCell.row, currentCell.row);
    const int last = single ? currentCell.row : std::max(m_selectionStartCell.row, currentCell.row);
    SetSelectedRange(std::max(first, 0), m_nFixedColumnCount, last, m_nColumnCount - 1,
                     bForceRedraw, bSelectCells);
}

void CGridCtrl::SelectCells(GridCellPos currentCell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bSelectionEnabled || !IsValidCell(currentCell))
        return;
    if (currentCell.row < m_nFixedRowCount || currentCell.col < m_nFixedColumnCount)
        return;
    const GridCellPos anchor = m_selectionStartCell;
    // Anchor and current cell are opposite corners in any order: anchor (5,2) and current (3,6)
    // give rows 3 to 5 and columns 2 to 6.
    SetSelectedRange(std::min(anchor.row, currentCell.row), std::min(anchor.col, currentCell.col),
                     std::max(anchor.row, currentCell.row), std::max(anchor.col, currentCell.col),
                     bForceRedraw, bSelectCells);
}

void CGridCtrl::UpdateSelectionForMouseMode(GridCellPos cell)
{
    if (!m_bSelectionEnabled)
        return;
    // The mode set by the press decides what each later mouse move or timer tick extends. Modes
    // that do not select leave the selection alone.
    switch (m_nMouseMode) {
    case MOUSE_SELECT_ALL: SelectAllCells(); break;
    case MOUSE_SELECT_COL: SelectColumns(cell, false); break;
    case MOUSE_SELECT_ROW: SelectRows(cell, false); break;
    case MOUSE_SELECT_CELLS: SelectCells(cell, false); break;
    default: break;
    }
}

GridCellRange CGridCtrl::GetSelectedCellRange() const
{
    // Starts with the bounds reversed, so the first cell sets all four. Cells (1,4) and (3,2) give
    // rows 1 to 3, columns 2 to 4. An empty selection keeps the maxima at -1, which callers must
    // test for before using the range.
    GridCellRange range(m_nRowCount, m_nColumnCount, -1, -1);
    for (const GridCellPos& cell : m_selectedCellMap) {
        range.minRow = std::min(range.minRow, cell.row);
        range.minCol = std::min(range.minCol, cell.col);
        range.maxRow = std::max(range.maxRow, cell.row);
        range.maxCol = std::max(range.maxCol, cell.col);
    }
    return range;
}

// Drops the selection, the cells kept for a Ctrl selection, and the focus. Until a new focus cell
// is set, OnKeyDown ignores the keyboard.
void CGridCtrl::ResetSelectedRange()
{
    m_previousSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, false, true);
    SetFocusCell(-1, -1);
}

bool CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    return m_bSelectionEnabled && (GetItemState(nRow, nCol) & GRID_STATE_SELECTED);
}

void CGridCtrl::OnEditSelectAll()
{
    // The two notifications bracket the change: the first names the last pressed cell, the second
    // the focus cell.
    NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, GRID_NOTIFY_SELCHANGING);
    SelectAllCells();
    NotifyParent(m_focusCell.row, m_focusCell.col, GRID_NOTIFY_SELCHANGED);
}

void CGridCtrl::OnFixedRowClick(GridCellPos& cell)
{
    if (!IsValidCell(cell))
        return;
    if (m_bSortOnClick) {
        // Only a click on the column that is already sorted ascending gives a descending order;
        // another column, or one sorted descending, is sorted ascending.
        const bool ascending = !(cell.col == m_nSortColumn && m_bSortAscending);
        SortItems(cell.col, ascending);
        m_pHost->Invalidate(QRect());
    }
    if (m_bFixedRowSelection) {
        // A click in the corner, where fixed rows and fixed columns meet, selects everything
        // instead of one column.
        m_nMouseMode = cell.col < m_nFixedColumnCount ? MOUSE_SELECT_ALL : MOUSE_SELECT_COL;
        UpdateSelectionForMouseMode(cell);
    }
}

void CGridCtrl::OnFixedColumnClick(GridCellPos& cell)
{
    if (!IsValidCell(cell) || !m_bFixedColumnSelection)
        return;
    m_nMouseMode = cell.row < m_nFixedRowCount ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW;
    UpdateSelectionForMouseMode(cell);
}

// ---- dividers

bool CGridCtrl::MouseOverColumnResizeArea(QPoint point) const
{
    // Columns can be sized only from the fixed rows at the top.
    if (point.y() >= GetFixedRowHeight())
        return false;
    const GridCellPos cell = GetCellFromPt(point);
    QPoint origin;
    if (!IsValidCell(cell) || !GetCellOrigin(cell.row, cell.col, &origin))
        return false;
    const int width = GetMergedCellWidth(cell.row, cell.col);
    // Either edge of the cell counts, except the left edge of column 0, which has no column before
    // it. With a capture range of 5 and a cell from x = 100 that is 60 wide, x = 104 and x = 156
    // hit (distance 4 each) and x = 130 does not.
    return (point.x() - origin.x() < m_nResizeCaptureRange && cell.col != 0)
           || origin.x() + width - point.x() < m_nResizeCaptureRange;
}

bool CGridCtrl::MouseOverRowResizeArea(QPoint point) const
{
    // The counterpart for rows: only the fixed columns at the left offer row dividers, and the top
    // edge of row 0 is no divider.
    if (point.x() >= GetFixedColumnWidth())
        return false;
    const GridCellPos cell = GetCellFromPt(point);
    QPoint origin;
    if (!IsValidCell(cell) || !GetCellOrigin(cell.row, cell.col, &origin))
        return false;
    const int height = GetMergedCellHeight(cell.row, cell.col);
    return (point.y() - origin.y() < m_nResizeCaptureRange && cell.row != 0)
           || origin.y() + height - point.y() < m_nResizeCaptureRange;
}

void CGridCtrl::SetMouseCursor(Qt::CursorShape shape)
{
    m_pHost->SetCursorShape(shape);
}

// Works as a toggle: a new position moves the sizing band there, the current position removes it.
// The code that ends a sizing passes the band's own position for that purpose. A m_bandPos of -1
// means no band.
void CGridCtrl::InvertBand(int pos, bool vertical)
{
    // The band is painted over the cells by the paint event; it moves by repainting.
    auto bandRect = [this](int p, bool v) {
        return v ? QRect(p - 1, 0, 2, viewport()->height()) : QRect(0, p - 1, viewport()->width(), 2);
    };
    // The old strip must be repainted too, or the band would remain visible where it was.
    if (m_bandPos >= 0)
        m_pHost->Invalidate(bandRect(m_bandPos, m_bandVertical));
    if (pos == m_bandPos && vertical == m_bandVertical) {
        m_bandPos = -1;
        return;
    }
    m_bandPos = pos;
    m_bandVertical = vertical;
    m_pHost->Invalidate(bandRect(pos, vertical));
}

// The pointer cannot be held inside a range on every desktop, so the band's position
// is held there instead.
QPoint CGridCtrl::ClampBand(QPoint point) const
{
    QPoint origin;
    // The limits follow from the cell being sized, so m_leftClickDownCell must already name it
    // when this is called.
    if (!GetCellOrigin(std::max(m_leftClickDownCell.row, 0), std::max(m_leftClickDownCell.col, 0), &origin))
        return point;
    const QSize client = viewport()->size();
    if (m_nMouseMode == MOUSE_SIZING_COL) {
        const int first = origin.x() + 1;
        // With the column starting at 100, a client width of 500 and fixed columns of 40, x is
        // held between 101 and 561.
        const int last = first + (client.width() - GetFixedColumnWidth());
        // std::clamp needs its lower limit not to exceed the upper one. The inner std::max ensures
        // that even if the viewport is narrower than the fixed columns.
        return QPoint(std::clamp(point.x(), first, std::max(first, last)),
                      std::clamp(point.y(), 0, std::max(0, client.height() - 1)));
    }
    if (m_nMouseMode == MOUSE_SIZING_ROW) {
        const int first = origin.y() + 1;
        const int last = first + (client.height() - GetFixedRowHeight());
        return QPoint(std::clamp(point.x(), 0, std::max(0, client.width() - 1)),
                      std::clamp(point.y(), first, std::max(first, last)));
    }
    return point;
}

// Works out which column the pressed divider belongs to, stores it in m_leftClickDownCell for the
// rest of the drag, and shows the band.
void CGridCtrl::StartColumnSizing(QPoint point)
{
    m_nMouseMode = MOUSE_SIZING_COL;
    int col = m_leftClickDownCell.col;
    const int last = m_nColumnCount - 1;
    QRect visible;
    GetVisibleNonFixedCellRange(&visible);
    // A last column narrower than the capture range can hardly be hit itself, so a press close to
    // the right edge of the visible cells is taken to mean it.
    if (GetColumnWidth(last) < m_nResizeCaptureRange
        && std::abs(point.x() - visible.right()) < m_nResizeCaptureRange)
        col = last;
    QPoint origin;
    if (!GetCellOrigin(0, col, &origin)) {
        m_nMouseMode = MOUSE_NOTHING;
        return;
    }
    // A press just right of a divider lands in the next column, but the divider belongs to the one
    // before. With a capture range of 5 and column 3 starting at 200, x = 202 sizes column 2. A
    // narrow last column picked above is exempt, or it could never be widened again.
    if (point.x() - origin.x() < m_nResizeCaptureRange
        && (col != last || GetColumnWidth(last) >= m_nResizeCaptureRange) && col > 0)
        --col;
    // Must be stored before ClampBand, which measures from this column.
    m_leftClickDownCell.col = col;
    InvertBand(ClampBand(point).x(), true);
}

// The same choice for rows: a press just below a divider sizes the row above it, and a very low
// last row is picked by its closeness to the bottom of the visible cells.
void CGridCtrl::StartRowSizing(QPoint point)
{
    m_nMouseMode = MOUSE_SIZING_ROW;
    int row = m_leftClickDownCell.row;
    const int last = m_nRowCount - 1;
    QRect visible;
    GetVisibleNonFixedCellRange(&visible);
    if (GetRowHeight(last) < m_nResizeCaptureRange
        && std::abs(point.y() - visible.bottom()) < m_nResizeCaptureRange)
        row = last;
    QPoint origin;
    if (!GetCellOrigin(row, m_leftClickDownCell.col, &origin)) {
        m_nMouseMode = MOUSE_NOTHING;
        return;
    }
    if (point.y() - origin.y() < m_nResizeCaptureRange
        && (row != last || GetRowHeight(last) >= m_nResizeCaptureRange) && row > 0)
        --row;
    // ClampBand and FinishRowSizing both read the row from here.
    m_leftClickDownCell.row = row;
    InvertBand(ClampBand(point).y(), false);
}

void CGridCtrl::FinishColumnSizing(QPoint point)
{
    // Comes before the early returns, so the band is gone even when no size changes. Passing its
    // own position toggles it off.
    if (m_bandPos >= 0)
        InvertBand(m_bandPos, m_bandVertical);
    point = ClampBand(point);
    // A release where the press took place is a mere click and leaves the width alone.
    if (point == m_leftClickDownPoint || point == QPoint(0, 0))
        return;
    const GridCellPos cell = GetMergeTopLeftCell(m_leftClickDownCell.row, m_leftClickDownCell.col);
    QPoint origin;
    if (!GetCellOrigin(cell.row, cell.col, &origin))
        return;
    const int merged = GetMergedCellWidth(cell.row, cell.col);
    int width = point.x() - origin.x();
    if (!m_bAllowColHide)
        width = std::max(width, 1);
    width = std::max(width, 0);
    // The drag sets the width of the whole merged cell, but only its first column absorbs the
    // difference. If columns of 80 and 50 form a cell of 130 and it is dragged to 150, the first
    // becomes 150 + 80 - 130 = 100. Without a merge the last two terms cancel out.
    SetColumnWidth(cell.col, width + GetColumnWidth(cell.col) - merged);
    // The scroll ranges depend on the column widths, so they are recomputed before the repaint.
    ResetScrollBars();
    m_pHost->Invalidate(QRect());
}

void CGridCtrl::FinishRowSizing(QPoint point)
{
    // As for columns, the band is taken away before any return.
    if (m_bandPos >= 0)
        InvertBand(m_bandPos, m_bandVertical);
    point = ClampBand(point);
    if (point == m_leftClickDownPoint || point == QPoint(0, 0))
        return;
    const GridCellPos cell = GetMergeTopLeftCell(m_leftClickDownCell.row, m_leftClickDownCell.col);
    QPoint origin;
    if (!GetCellOrigin(cell.row, cell.col, &origin))
        return;
    const int merged = GetMergedCellHeight(cell.row, cell.col);
    int height = point.y() - origin.y();
    if (!m_bAllowRowHide)
        height = std::max(height, 1);
    height = std::max(height, 0);
    // For a merged cell the first row takes up the whole difference; otherwise this is simply the
    // new height.
    SetRowHeight(cell.row, height + GetRowHeight(cell.row) - merged);
    ResetScrollBars();
    m_pHost->Invalidate(QRect());
}

// ---- mouse

void CGridCtrl::OnLButtonDown(Qt::KeyboardModifiers nFlags, QPoint point)
{
    // A press settles the mouse mode that OnMouseMove and OnLButtonUp then act on: prepare an
    // edit, prepare a drag, size a divider, or select.
    setFocus(Qt::MouseFocusReason);
    m_leftClickDownPoint = point;
    m_bLMouseButtonDown = true;
    // Stored even when it is no valid cell, because OnMouseMove and OnLButtonUp test it to tell
    // whether the press hit the grid.
    m_leftClickDownCell = GetCellFromPt(point);
    if (!IsValidCell(m_leftClickDownCell))
        return;
    const bool shift = nFlags & Qt::ShiftModifier, ctrl = nFlags & Qt::ControlModifier;
    // Without Shift the pressed cell becomes the anchor of the selection; with Shift the old
    // anchor stays, and the focus cell stands in if there is none.
    if (!shift)
        m_selectionStartCell = m_leftClickDownCell;
    else if (!IsValidCell(m_selectionStartCell))
        m_selectionStartCell = m_focusCell;

    // Closes the editor of the focus cell, so it must happen before the focus moves below.
    EndEditing();
    CGridCellBase* pCell = GetCell(m_leftClickDownCell.row, m_leftClickDownCell.col);
    QPoint origin;
    GetCellOrigin(m_leftClickDownCell.row, m_leftClickDownCell.col, &origin);
    if (pCell)
        pCell->OnClickDown(point - origin);

    // A press on the text of the cell that already has the focus only prepares an edit. The editor
    // opens on release, and moving the mouse in between turns the press into a drag attempt.
    if (m_leftClickDownCell == m_focusCell && !ctrl && pCell && IsCellEditable(m_focusCell)) {
        QRect rect;
        if (GetCellRect(m_focusCell.row, m_focusCell.col, &rect) && pCell->GetTextRect(rect)
            && rect.contains(point)) {
            m_nMouseMode = MOUSE_PREPARE_EDIT;
            return;
        }
    }

    if (IsCellSelected(m_leftClickDownCell)) {
        // Ctrl on a selected cell takes it out of the selection again, or its row in list mode;
        // with Shift held too, the range from the anchor is taken out.
        if (ctrl) {
            SetFocusCell(m_leftClickDownCell);
            if (m_bListMode)
                SelectRows(m_leftClickDownCell, true, false);
            else
                SelectCells(m_leftClickDownCell, true, false);
            return;
        }
        // The selection has to survive the press in order to be dragged; if no drag follows,
        // OnLButtonUp resets it.
        if (m_bAllowDragAndDrop)
            m_nMouseMode = MOUSE_PREPARE_DRAG;
    } else if (m_nMouseMode != MOUSE_OVER_COL_DIVIDE && m_nMouseMode != MOUSE_OVER_ROW_DIVIDE) {
        const bool fixed = m_leftClickDownCell.row < m_nFixedRowCount
                           || m_leftClickDownCell.col < m_nFixedColumnCount;
        // A header cannot take the focus; (0,0) is moved by SetFocusCell to the first cell outside
        // the fixed rows and columns.
        SetFocusCell(fixed ? GridCellPos(0, 0) : m_leftClickDownCell);
    }

    m_bCapture = true;
    // Usually the preceding mouse move has found the divider already; this catches a press that
    // came without one.
    if (m_nMouseMode == MOUSE_NOTHING) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            SetMouseCursor(Qt::SizeHorCursor);
            m_nMouseMode = MOUSE_OVER_COL_DIVIDE;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            SetMouseCursor(Qt::SizeVerCursor);
            m_nMouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
    }

    // A press on a divider sizes; it does not also start a selection, which would
    // replace the sizing mode at once.
    if (m_nMouseMode == MOUSE_OVER_COL_DIVIDE) {
        StartColumnSizing(point);
    } else if (m_nMouseMode == MOUSE_OVER_ROW_DIVIDE) {
        StartRowSizing(point);
    } else if (m_nMouseMode != MOUSE_PREPARE_DRAG) {
        NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, GRID_NOTIFY_SELCHANGING);
        // Ctrl keeps a snapshot of the selection, which SetSelectedRange merges back on each step
        // of the drag. It must be taken before the first range is applied.
        m_previousSelectedCellMap.clear();
        if (ctrl)
            m_previousSelectedCellMap = m_selectedCellMap;
        // Rows are tested first, so the corner cell is handled as a header click there.
        if (m_leftClickDownCell.row < m_nFixedRowCount) {
            OnFixedRowClick(m_leftClickDownCell);
        } else if (m_leftClickDownCell.col < m_nFixedColumnCount) {
            OnFixedColumnClick(m_leftClickDownCell);
        } else {
            m_nMouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
            UpdateSelectionForMouseMode(m_leftClickDownCell);
            // Only a selection begun in the scrollable cells scrolls by itself when the pointer
            // leaves the grid.
            m_pHost->StartAutoScroll(m_nAutoScrollInterval);
        }
    }
    m_lastMousePoint = point;
}

void CGridCtrl::OnMouseMove(Qt::MouseButtons buttons, QPoint point)
{
    (void)buttons;
    const QRect client = viewport()->rect();
    // Outside the viewport the selection is carried on by OnTimerTick, not by mouse moves.
    if (!client.contains(point) && m_nMouseMode != MOUSE_DRAGGING)
        return;
    // With the button held the mode drives the action; otherwise the pointer is only hovering, and
    // the mode is worked out afresh from its position.
    if (m_bLMouseButtonDown && m_nMouseMode != MOUSE_NOTHING && IsValidCell(m_leftClickDownCell)) {
        switch (m_nMouseMode) {
        case MOUSE_SELECT_COL:
        case MOUSE_SELECT_ROW:
        case MOUSE_SELECT_CELLS: {
            const GridCellPos cell = GetCellFromPt(point);
            // The focus follows the drag, so further moves within the same cell cost nothing.
            if (!IsValidCell(cell) || cell == m_focusCell)
                break;
            UpdateSelectionForMouseMode(cell);
            // When cells are being selected, the focus does not follow onto a header; in row and
            // column selection it does, and SetFocusCell shifts it off the fixed cells.
            if ((cell.row >= m_nFixedRowCount && cell.col >= m_nFixedColumnCount)
                || m_nMouseMode != MOUSE_SELECT_CELLS)
                SetFocusCell(cell);
            break;
        }
        case MOUSE_SIZING_ROW:
            InvertBand(ClampBand(point).y(), false);
            break;
        case MOUSE_SIZING_COL:
            InvertBand(ClampBand(point).x(), true);
            break;
        case MOUSE_PREPARE_EDIT:
        case MOUSE_PREPARE_DRAG:
            // The first move after such a press tries to start a drag. Where dragging is off,
            // OnBeginDrag returns at once and the mode stays, so the release counts as a click and
            // opens no editor.
            m_nMouseMode = MOUSE_PREPARE_DRAG;
            OnBeginDrag();
            break;
        default:
            break;
        }
    } else {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            // The cursor is set only on entering the divider, not on every move along it.
            if (m_nMouseMode != MOUSE_OVER_COL_DIVIDE)
                SetMouseCursor(Qt::SizeHorCursor);
            m_nMouseMode = MOUSE_OVER_COL_DIVIDE;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            if (m_nMouseMode != MOUSE_OVER_ROW_DIVIDE)
                SetMouseCursor(Qt::SizeVerCursor);
            m_nMouseMode = MOUSE_OVER_ROW_DIVIDE;
        } else if (m_nMouseMode != MOUSE_NOTHING) {
            SetMouseCursor(Qt::ArrowCursor);
            m_nMouseMode = MOUSE_NOTHING;
        }
        // Over a divider the cell below gets no hover call and no title tip.
        if (m_nMouseMode == MOUSE_OVER_COL_DIVIDE || m_nMouseMode == MOUSE_OVER_ROW_DIVIDE) {
            m_lastMousePoint = point;
            return;
        }
        const GridCellPos cell = GetCellFromPt(point);
        if (CGridCellBase* pCell = GetCell(cell.row, cell.col)) {
            pCell->OnMouseOver();
            pCell->OnSetCursor();
            OfferTitleTip(cell);
        } else {
            SetMouseCursor(Qt::ArrowCursor);
        }
    }
    m_lastMousePoint = point;
}

void CGridCtrl::OnLButtonUp(QPoint point)
{
    m_bLMouseButtonDown = false;
    if (m_bCapture) {
        // Auto-scroll is stopped before the mode is handled, so no further tick extends the
        // selection.
        m_bCapture = false;
        m_pHost->StopAutoScroll();
    }
    switch (m_nMouseMode) {
    case MOUSE_PREPARE_EDIT: {
        QPoint origin;
        GetCellOrigin(m_focusCell.row, m_focusCell.col, &origin);
        // Opens the edit prepared by the press. The position is relative to the cell, and
        // GRID_VK_LBUTTON stands where a typed character would be.
        OnEditCell(m_focusCell.row, m_focusCell.col, point - origin, GRID_VK_LBUTTON);
        break;
    }
    case MOUSE_PREPARE_DRAG: {
        if (CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col))
            pCell->OnClick(point);
        NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, NM_CLICK);
        NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, GRID_NOTIFY_SELCHANGING);
        // A click on a selected cell that became no drag drops the selection. The focus goes with
        // it, so the notification that follows reports (-1,-1).
        ResetSelectedRange();
        NotifyParent(m_focusCell.row, m_focusCell.col, GRID_NOTIFY_SELCHANGED);
        break;
    }
    case MOUSE_SIZING_COL:
        FinishColumnSizing(point);
        break;
    case MOUSE_SIZING_ROW:
        FinishRowSizing(point);
        break;
    default: {
        NotifyParent(m_focusCell.row, m_focusCell.col, GRID_NOTIFY_SELCHANGED);
        // The cell is looked up after the notification, since the parent's handler may have
        // changed the focus.
        if (CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col)) {
            QPoint origin;
            GetCellOrigin(m_focusCell.row, m_focusCell.col, &origin);
            pCell->OnClick(point - origin);
        }
        NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, NM_CLICK);
        break;
    }
    }
    // Reset only after the switch has used it, and before the closing OnMouseMove, which may set a
    // divider mode again.
    m_nMouseMode = MOUSE_NOTHING;
    SetMouseCursor(Qt::ArrowCursor);
    if (IsValidCell(m_leftClickDownCell))
        m_pHost->PostCommand(m_nID);
    // Releasing the mouse is followed by a move over where it now rests, so a
    // double click on a divider finds the divider again.
    if (viewport()->rect().contains(point))
        OnMouseMove(Qt::NoButton, point);
}

void CGridCtrl::OnLButtonDblClk(QPoint point)
{
    const GridCellPos cell = GetCellFromPt(point);
    if (!IsValidCell(cell))
        return;
    // Relies on the mode left by the mouse move at the end of OnLButtonUp; the first click of the
    // pair would otherwise have cleared it.
    if (m_nMouseMode == MOUSE_OVER_COL_DIVIDE) {
        int col = cell.col;
        QPoint origin;
        GetCellOrigin(0, col, &origin);
        // The divider belongs to the column on its left, and hidden columns there are passed over.
        // If column 4 starts at 300 and column 3 is hidden, a double click at x = 302 goes from 4
        // to 3 and on to 2, which is then fitted to its content.
        if (point.x() - origin.x() < m_nResizeCaptureRange)
            --col;
        while (col >= 0 && GetColumnWidth(col) == 0)
            --col;
        if (col < 0)
            return;
        AutoSizeColumn(col, m_nAutoSizeStyle, true);
        m_pHost->Invalidate(QRect());
    } else if (m_nMouseMode == MOUSE_OVER_ROW_DIVIDE) {
        int row = cell.row;
        QPoint origin;
        GetCellOrigin(row, 0, &origin);
        // The same rule for rows: just below a divider means the nearest shown row above it.
        if (point.y() - origin.y() < m_nResizeCaptureRange)
            --row;
        while (row >= 0 && GetRowHeight(row) == 0)
            --row;
        if (row < 0)
            return;
        AutoSizeRow(row, true);
        m_pHost->Invalidate(QRect());
    } else if (m_nMouseMode == MOUSE_NOTHING) {
        QPoint origin;
        GetCellOrigin(cell.row, cell.col, &origin);
        const QPoint relative = point - origin;
        CGridCellBase* pCell = GetCell(cell.row, cell.col);
        QRect textRect;
        const bool inText = pCell && GetCellRect(cell.row, cell.col, &textRect)
                            && pCell->GetTextRect(textRect) && textRect.contains(point);
        const bool scrollable = cell.row >= m_nFixedRowCount && cell.col >= m_nFixedColumnCount;
        // Editing starts only on the text itself. In list mode the demand for a scrollable cell is
        // waived, though OnEditCell still refuses cells that are not editable.
        if (inText && ((scrollable && IsValidCell(m_leftClickDownCell)) || m_bListMode))
            OnEditCell(cell.row, cell.col, relative, GRID_VK_LBUTTON);
        // Looked up again because opening the editor runs parent code that may have replaced the
        // cell.
        if ((pCell = GetCell(cell.row, cell.col)))
            pCell->OnDoubleClick(relative);
        NotifyParent(cell.row, cell.col, NM_DBLCLK);
    }
}

void CGridCtrl::OnRButtonUp(QPoint point)
{
    m_bRMouseButtonDown = false;
    EndEditing();
    const GridCellPos cell = GetCellFromPt(point);
    if (!IsValidCell(cell)) {
        // A click beside the cells is reported as (-1,-1) and leaves the focus where it is.
        NotifyParent(-1, -1, NM_RCLICK);
        return;
    }
    // Clearing the focus first makes the next call a real change even for the cell that already
    // had it; SetFocusCell returns early when nothing differs.
    SetFocusCell(-1, -1);
    SetFocusCell(std::max(cell.row, m_nFixedRowCount), std::max(cell.col, m_nFixedColumnCount));
    if (CGridCellBase* pCell = GetCell(cell.row, cell.col)) {
        QPoint origin;
        GetCellOrigin(cell.row, cell.col, &origin);
        pCell->OnRightClick(point - origin);
    }
    // Names the cell really clicked, which may be a header although the focus went to a scrollable
    // cell.
    NotifyParent(cell.row, cell.col, NM_RCLICK);
}

// Keeps a drag selection going while the pointer rests outside the scrollable area: an arrow key
// scrolls and moves the focus, then the selection is extended to the nearest cell at the edge.
// FinishKeyMove leaves the selection alone here because the mouse mode is still a selecting one.
void CGridCtrl::OnTimerTick()
{
    const QPoint pos = m_pHost->CursorPos();
    const QRect client = viewport()->rect();
    const int FH = GetFixedRowHeight(), FW = GetFixedColumnWidth();
    const int right = client.width(), bottom = client.height();
    int x = pos.x(), y = pos.y();
    bool vertical = false;
    if (y > bottom) {
        OnKeyDown(Qt::Key_Down, Qt::NoModifier);
        y = bottom;
        vertical = true;
    } else if (y < FH) {
        OnKeyDown(Qt::Key_Up, Qt::NoModifier);
        y = FH + 1;
        vertical = true;
    }
    // The lookup point must lie inside the viewport. In a client 300 high, a pointer at y = 320 is
    // first set to 300 and then looked up at 299.
    if (vertical)
        UpdateSelectionForMouseMode(GetCellFromPt(QPoint(std::clamp(x, 0, right - 1), std::min(y, bottom - 1))));
    // Tested separately from the vertical part, so a pointer past a corner scrolls both ways in
    // one tick.
    bool horizontal = false;
    if (x > right) {
        OnKeyDown(Qt::Key_Right, Qt::NoModifier);
        x = right;
        horizontal = true;
    } else if (x < FW) {
        OnKeyDown(Qt::Key_Left, Qt::NoModifier);
        x = FW + 1;
        horizontal = true;
    }
    if (horizontal)
        UpdateSelectionForMouseMode(GetCellFromPt(QPoint(std::min(x, right - 1), std::clamp(y, 0, bottom - 1))));
}

void CGridCtrl::OnCaptureChanged()
{
    m_pHost->StopAutoScroll();
    if (m_nMouseMode == MOUSE_DRAGGING)
        m_nMouseMode = MOUSE_NOTHING;
}

void CGridCtrl::OnMouseWheel(int zDelta)
{
    // A setting of -1 asks for a page per wheel notch; 120 units make one notch.
    if (m_nWheelScrollLines == -1) {
        const int n = zDelta / 120;
        for (int i = 0; i < std::abs(n); ++i)
            OnVScroll(n > 0 ? SB_PAGEUP : SB_PAGEDOWN);
        return;
    }
    // Multiplying before dividing saves part of a notch: 40 units at 3 lines give one line, while
    // 40 / 120 alone would give 0. A delta of -240 gives -6, so six lines down.
    const int n = zDelta * m_nWheelScrollLines / 120;
    for (int i = 0; i < std::abs(n); ++i)
        OnVScroll(n > 0 ? SB_LINEUP : SB_LINEDOWN);
}

// ---- keyboard

namespace {
// Finds the first entry with a size above 0, beginning at from itself and never looking at
// stopBefore. In {20, 0, 0, 18}, going forward from 1 with stopBefore 4 gives 3; going back from 2
// with stopBefore 0 gives -1, as nothing shown lies between.
int NextShown(const std::vector<unsigned>& sizes, int from, int step, int stopBefore)
{
    for (int i = from; step > 0 ? i < stopBefore : i > stopBefore; i += step)
        if (sizes[i] > 0)
            return i;
    return -1;
}
}  // namespace

// Works out where a key moves the focus cell. False when the key does not move it.
bool CGridCtrl::KeyMoveFocus(int nKey, Qt::KeyboardModifiers modifiers, GridCellPos& next,
                             int& hScrolls, int& vScrolls)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int fixedRows = m_nFixedRowCount, fixedCols = m_nFixedColumnCount;
    const int lastRow = m_nRowCount - 1, lastCol = m_nColumnCount - 1;
    // True only when Tab or Backtab went over to another row. Whether the focus moves at all is
    // seen by the caller comparing next with m_focusCell.
    bool wrapped = false;
    switch (nKey) {
    case Qt::Key_Down: {
        // At the last shown row nothing is found, next stays as it was, and the key has no effect.
        const int row = NextShown(m_arRowHeights, next.row + 1, 1, m_nRowCount);
        if (row >= 0)
            next.row = row;
        break;
    }
    case Qt::Key_Up: {
        // The limit is exclusive, so fixedRows - 1 still allows the first scrollable row and keeps
        // the focus out of the headers.
        const int row = NextShown(m_arRowHeights, next.row - 1, -1, fixedRows - 1);
        if (row >= 0)
            next.row = row;
        break;
    }
    case Qt::Key_Right:
    case Qt::Key_Tab: {
        const int col = NextShown(m_arColWidths, next.col + 1, 1, m_nColumnCount);
        if (col >= 0) {
            next.col = col;
        } else if (nKey == Qt::Key_Tab) {
            const int row = NextShown(m_arRowHeights, next.row + 1, 1, m_nRowCount);
            const int first = NextShown(m_arColWidths, fixedCols, 1, m_nColumnCount);
            if (row >= 0 && first >= 0) {
                next = GridCellPos(row, first);
                wrapped = true;
            }
        }
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Backtab: {
        const int col = NextShown(m_arColWidths, next.col - 1, -1, fixedCols - 1);
        if (col >= 0) {
            next.col = col;
        } else if (nKey == Qt::Key_Backtab) {
            const int row = NextShown(m_arRowHeights, next.row - 1, -1, fixedRows - 1);
            const int last = NextShown(m_arColWidths, lastCol, -1, fixedCols - 1);
            if (row >= 0 && last >= 0) {
                next = GridCellPos(row, last);
                wrapped = true;
            }
        }
        break;
    }
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const bool down = nKey == Qt::Key_PageDown;
        // The view scrolls first, and the focus then moves by as many rows as the top row did, so
        // it keeps its place on the screen. If the top row goes from 10 to 30, a focus in row 14
        // goes to 34. When the view cannot scroll, the focus jumps to the last or first scrollable
        // row.
        const int before = GetFirstScrollableCell().row;
        OnVScroll(down ? SB_PAGEDOWN : SB_PAGEUP);
        ++vScrolls;
        const int after = GetFirstScrollableCell().row;
        if (after != before)
            next.row = std::clamp(next.row + (after - before), fixedRows, lastRow);
        else
            next.row = down ? lastRow : fixedRows;
        break;
    }
    case Qt::Key_Home: {
        if (ctrl) {
            OnVScroll(SB_TOP);
            ++vScrolls;
            next.row = fixedRows;
        }
        OnHScroll(SB_TOP);
        ++hScrolls;
        int col = fixedCols;
        // Stops at lastCol even if all columns are hidden, so the index stays within the grid.
        while (col < lastCol && GetColumnWidth(col) == 0)
            ++col;
        next.col = col;
        // Ctrl may have landed on a hidden first row, so the nearest shown row below is taken.
        while (next.row < lastRow && GetRowHeight(next.row) == 0)
            ++next.row;
        break;
    }
    case Qt::Key_End: {
        if (ctrl) {
            OnVScroll(SB_BOTTOM);
            ++vScrolls;
            next.row = lastRow;
        }
        OnHScroll(SB_BOTTOM);
        ++hScrolls;
        int col = lastCol;
        while (col > fixedCols && GetColumnWidth(col) == 0)
            --col;
        next.col = col;
        // After Ctrl+End the last row may be hidden; the search goes upwards, but not into the
        // fixed rows.
        while (next.row > fixedRows && GetRowHeight(next.row) == 0)
            --next.row;
        break;
    }
    default:
        break;
    }
    return wrapped;
}

void CGridCtrl::FinishKeyMove(int nKey, Qt::KeyboardModifiers modifiers, GridCellPos next,
                              bool wrapped, int hScrolls, int vScrolls)
{
    (void)hScrolls, (void)vScrolls;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool tab = nKey == Qt::Key_Tab || nKey == Qt::Key_Backtab;
    // During a mouse selection the caller extends the range itself, so this block is only for keys
    // pressed on their own.
    if (m_nMouseMode == MOUSE_NOTHING) {
        m_previousSelectedCellMap.clear();
        // The selecting mode is borrowed so that UpdateSelectionForMouseMode does the work, and is
        // put back to MOUSE_NOTHING straight after; left in place, it would make OnChar ignore
        // typing.
        m_nMouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        // Moving the anchor along reduces the selection to the new cell; Shift keeps the anchor
        // and extends. With the anchor at (2,2), Shift+Down from (4,2) selects rows 2 to 5.
        // Backtab comes with Shift held but must not extend, hence the test for tab.
        if (!shift || tab)
            m_selectionStartCell = next;
        NotifyParent(next.row, next.col, GRID_NOTIFY_SELCHANGING);
        UpdateSelectionForMouseMode(next);
        NotifyParent(next.row, next.col, GRID_NOTIFY_SELCHANGED);
        m_nMouseMode = MOUSE_NOTHING;
    }
    SetFocusCell(next);
    if (!IsCellVisible(next)) {
        switch (nKey) {
        case Qt::Key_Tab:
            // After a wrap the target lies one row on and at the other end of the columns, so both
            // bars move: the vertical one by a line, the horizontal one to its start.
            if (wrapped) {
                OnVScroll(SB_LINEDOWN);
                SetScrollPos32(SB_HORZ, 0);
            } else {
                OnHScroll(SB_LINEDOWN);
            }
            break;
        case Qt::Key_Backtab:
            if (wrapped) {
                OnVScroll(SB_LINEUP);
                // Backtab wraps to the end of the row above, so the horizontal bar goes to its
                // maximum.
                SetScrollPos32(SB_HORZ, m_nHScrollMax);
            } else {
                OnHScroll(SB_LINEUP);
            }
            break;
        case Qt::Key_Right: OnHScroll(SB_LINEDOWN); break;
        case Qt::Key_Left: OnHScroll(SB_LINEUP); break;
        case Qt::Key_Down: OnVScroll(SB_LINEDOWN); break;
        case Qt::Key_Up: OnVScroll(SB_LINEUP); break;
        default: break;
        }
        // One scroll step may not reach the target, for instance after hidden or very wide
        // columns; this covers the rest.
        EnsureVisible(next);
        m_pHost->Invalidate(QRect());
    }
    EnsureVisible(next);
}

void CGridCtrl::OnKeyDown(int nKey, Qt::KeyboardModifiers modifiers)
{
    // Without a focus cell no key has an effect, the clipboard shortcuts included.
    if (!IsValidCell(m_focusCell))
        return;
    const bool ctrl = modifiers & Qt::ControlModifier, shift = modifiers & Qt::ShiftModifier;
    // The keys reach the same virtual operations as the menu commands, so a derived
    // grid's rules hold for the keyboard too.
    if (ctrl) {
        switch (nKey) {
        case Qt::Key_Insert:
        case Qt::Key_C: OnEditCopy(); break;
        case Qt::Key_A: OnEditSelectAll(); break;
        case Qt::Key_V: OnEditPaste(); break;
        case Qt::Key_X: OnEditCut(); break;
        default: break;
        }
    }
    // The older shortcut for paste; Ctrl+Insert is a copy and was handled above.
    if (shift && !ctrl && nKey == Qt::Key_Insert) {
        OnEditPaste();
        return;
    }
    if (nKey == Qt::Key_Delete) {
        ClearSelectedText();
        return;
    }
    if (nKey == Qt::Key_F2) {
        // The point (-1,-1) says that no mouse position belongs to this edit.
        OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), GRID_VK_LBUTTON);
        return;
    }
    // The shortcuts are finished here. Other keys with Ctrl go on, since Ctrl+Home and Ctrl+End
    // are movements.
    if (ctrl && (nKey == Qt::Key_C || nKey == Qt::Key_A || nKey == Qt::Key_V || nKey == Qt::Key_X
                 || nKey == Qt::Key_Insert))
        return;
    GridCellPos next = m_focusCell;
    int hScrolls = 0, vScrolls = 0;
    const bool wrapped = KeyMoveFocus(nKey, modifiers, next, hScrolls, vScrolls);
    // Letters and other keys that move nothing leave next equal to the focus and cause no
    // notification or redraw.
    if (next != m_focusCell)
        FinishKeyMove(nKey, modifiers, next, wrapped, hScrolls, vScrolls);
}

void CGridCtrl::OnChar(const QString& text, Qt::KeyboardModifiers modifiers)
{
    // Text with Ctrl held belongs to a shortcut, and typing during a mouse action must not open an
    // editor.
    if (text.isEmpty() || (modifiers & Qt::ControlModifier) || m_nMouseMode != MOUSE_NOTHING)
        return;
    const unsigned ch = text.at(0).unicode();
    // Escape (27) never opens an editor, and a Tab (9) taken by the grid has already moved the
    // focus in OnKeyDown.
    if (ch == 27 || (ch == 9 && m_bHandleTabKey))
        return;
    // Of the control characters only backspace (8) and return (13) begin an edit; 127 is the
    // delete character.
    if ((ch < 32 && ch != 8 && ch != 13) || ch == 127)
        return;
    OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), ch);
}

// ---- Qt events

bool CGridCtrl::viewportEvent(QEvent* event)
{
    // A divider mode found while hovering would otherwise outlive the pointer's stay and be taken
    // up by the next press. While the button is down, the mode belongs to the running action.
    if (event->type() == QEvent::Leave && !m_bLMouseButtonDown && m_nMouseMode != MOUSE_NOTHING
        && m_nMouseMode != MOUSE_DRAGGING) {
        m_nMouseMode = MOUSE_NOTHING;
        SetMouseCursor(Qt::ArrowCursor);
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->modifiers(), event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        m_bRMouseButtonDown = true;
    event->accept();
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(event->buttons(), event->position().toPoint());
    event->accept();
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        m_bRMouseButtonDown = false;
    event->accept();
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Qt sends a double click in place of the second press, so OnLButtonDown does not run for
        // it and the button state is set here.
        m_bLMouseButtonDown = true;
        OnLButtonDblClk(event->position().toPoint());
    }
    event->accept();
}

void CGridCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu arrives on the press and swallows the release, so the right-click
    // focus move happens here; the event then goes on to the window's own menu.
    OnRButtonUp(event->reason() == QContextMenuEvent::Mouse ? event->pos()
                                                            : viewport()->mapFromGlobal(event->globalPos()));
    event->ignore();
}

void CGridCtrl::wheelEvent(QWheelEvent* event)
{
    OnMouseWheel(event->angleDelta().y());
    event->accept();
}

bool CGridCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // QWidget::event would use Tab to change the focus widget before keyPressEvent saw it, so
        // a Tab meant for the grid is passed on directly. Ctrl+Tab keeps its usual way.
        if (tab && m_bHandleTabKey && !(key->modifiers() & Qt::ControlModifier)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool CGridCtrl::focusNextPrevChild(bool next)
{
    // Returning false tells Qt that no other widget was given the focus, so it stays in the grid.
    if (m_bHandleTabKey)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Tab belongs to the focus chain unless the grid takes it.
    const bool wanted = !tab || (m_bHandleTabKey && !(event->modifiers() & Qt::ControlModifier));
    // Without a focus cell the base class gets the key, so the grid does not swallow keys it
    // cannot use.
    if (!IsValidCell(m_focusCell) || !wanted) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Movement and commands come first, text second: a letter passes through OnKeyDown without
    // effect, and OnChar then opens the editor with it.
    OnKeyDown(event->key(), event->modifiers());
    OnChar(event->text(), event->modifiers());
    event->accept();
}

void CGridCtrl::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed text arrives here without a key press, so this repeats the part of OnChar that
    // opens an editor. Only a committed string counts, and only its first UTF-16 unit is passed
    // on.
    const QString text = event->commitString();
    if (!text.isEmpty() && m_nMouseMode == MOUSE_NOTHING && text.at(0).unicode() != 27)
        OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), text.at(0).unicode());
    event->accept();
}

void CGridCtrl::timerEvent(QTimerEvent* event)
{
    // Only the grid's own timer drives auto-scroll; other timers go to the scroll area.
    if (event->timerId() == m_nTimerId.timerId())
        OnTimerTick();
    else
        QAbstractScrollArea::timerEvent(event);
}
