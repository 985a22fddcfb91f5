// Focus and selection of the grid.
#include "controls/grid/GridCtrl.h"

// ---- focus

void CGridCtrl::RedrawFixedCellsOf(int row, int col, bool rowChanged, bool colChanged)
{
    // Fixed cells follow the focus only while m_bTrackFocusCell is on. The col and row tests below
    // skip -1, which stands for no focus on that axis.
    if (!m_bTrackFocusCell)
        return;
    if (colChanged && col >= 0)
        for (int r = 0; r < m_nFixedRowCount; ++r)
            RedrawCell(r, col);
    if (rowChanged && row >= 0)
        for (int c = 0; c < m_nFixedColumnCount; ++c)
            RedrawCell(row, c);
}

// Moves the focus and returns the cell that really got it. -1 on an axis means no focus, while an
// index inside the fixed cells is raised to the first one past them: with 2 fixed rows, row 0
// becomes row 2. Callers should use the returned position, not the one they passed.
GridCellPos CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    if (GridCellPos(nRow, nCol) == m_focusCell)
        return m_focusCell;
    if (nRow != -1 && nRow < m_nFixedRowCount)
        nRow = m_nFixedRowCount;
    if (nCol != -1 && nCol < m_nFixedColumnCount)
        nCol = m_nFixedColumnCount;
    // The old position is kept because m_focusCell is overwritten before the old cell loses its
    // flag.
    const GridCellPos old = m_focusCell;
    m_focusCell = GridCellPos(nRow, nCol);
    const bool rowChanged = old.row != nRow, colChanged = old.col != nCol;
    // The old focus can be -1, or lie outside the grid if it has shrunk since, so it is tested
    // before its state is touched.
    if (IsValidCell(old)) {
        // Just the focus bit is cleared; a selected cell stays selected when the focus leaves it.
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

// With bSelectCells true the range replaces the current selection: the old cells are cleared, the
// cells in m_previousSelectedCellMap are selected again, then the range is added. With false the
// range is merely taken out of the selection. Passing -1 as a bound together with true clears
// without selecting anything.
void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol,
                                 bool bForceRepaint, bool bSelectCells)
{
    if (!m_bSelectionEnabled)
        return;
    const GridCellRange visible = GetVisibleNonFixedCellRange();
    // Negative bounds pass through unchanged because they mean "no range"; a bound inside the
    // headers moves to the first cell past them, so with 1 fixed row, rows 0 to 3 become 1 to 3.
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
        // The loop walks a copy because it removes entries from m_selectedCellMap as it goes.
        const auto selected = m_selectedCellMap;
        for (const GridCellPos& cell : selected) {
            if (IsValidCell(cell)) {
                SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GRID_STATE_SELECTED);
                // Cells inside the wanted range are not redrawn here; they have just lost their
                // flag, so the loop over the range selects and redraws them.
                if (!wanted.InRange(cell) && visible.InRange(cell))
                    RedrawOrInvalidate(cell.row, cell.col, bForceRepaint);
            } else {
                // A position outside the grid has no cell whose state could be cleared, so its
                // entry is dropped from the map directly.
                m_selectedCellMap.remove(SelectionKey(cell.row, cell.col));
            }
        }
        // Earlier cells come back only for a real range, and not when list mode allows a single
        // row, where they would leave a second row selected.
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
    // A range that runs past the last row or column is ignored as a whole, not clipped: in a grid
    // of 10 rows, nMaxRow 10 selects nothing.
    if (allBounds && nMaxRow < m_nRowCount && nMaxCol < m_nColumnCount && nMaxCol >= nMinCol) {
        for (int row = nMinRow; row <= nMaxRow; ++row)
            for (int col = nMinCol; col <= nMaxCol; ++col) {
                const uint32_t state = GetItemState(row, col);
                const bool isSelected = (state & GRID_STATE_SELECTED) != 0;
                // Cells already in the wanted state are passed over, which saves a repaint, as are
                // positions without a cell object.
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
    // In a grid with nothing but fixed rows, say 1 of 1, the last row 0 is raised to 1, fails the
    // test against the row count, and nothing is selected.
    SetSelectedRange(m_nFixedRowCount, m_nFixedColumnCount, m_nRowCount - 1, m_nColumnCount - 1,
                     false, true);
}

void CGridCtrl::SelectColumns(GridCellPos currentCell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bSelectionEnabled || !IsValidCell(currentCell) || currentCell.col < m_nFixedColumnCount)
        return;
    const int first = m_bSingleColSelection ? currentCell.col
                                            : std::min(m_selectionStartCell.col, currentCell.col);
    const int last = m_bSingleColSelection ? currentCell.col
                                           : std::max(m_selectionStartCell.col, currentCell.col);
    // With no anchor, first is -1; it is lifted to 0 because a negative bound would make
    // SetSelectedRange clear instead of select.
    SetSelectedRange(m_nFixedRowCount, std::max(first, 0), m_nRowCount - 1, last, bForceRedraw,
                     bSelectCells);
}

void CGridCtrl::SelectRows(GridCellPos currentCell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bSelectionEnabled || !IsValidCell(currentCell) || currentCell.row < m_nFixedRowCount)
        return;
    // A single row needs both flags here, while SelectColumns looks at m_bSingleColSelection
    // alone.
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
    // The anchor may lie on any side of the current cell: anchor (5,2) and current cell (3,4) give
    // rows 3 to 5 and columns 2 to 4.
    SetSelectedRange(std::min(anchor.row, currentCell.row), std::min(anchor.col, currentCell.col),
                     std::max(anchor.row, currentCell.row), std::max(anchor.col, currentCell.col),
                     bForceRedraw, bSelectCells);
}

void CGridCtrl::UpdateSelectionForMouseMode(GridCellPos cell)
{
    if (!m_bSelectionEnabled)
        return;
    // The header click handlers set m_nMouseMode before they call this; in any other mode the
    // selection is left alone.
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
    // The start values are inverted so that the first cell replaces them. With nothing selected
    // they are returned as they are, with maxRow and maxCol at -1. Otherwise the result is a
    // bounding box, which can hold unselected cells: (2,5) and (7,1) give rows 2 to 7, columns 1
    // to 5.
    GridCellRange range(m_nRowCount, m_nColumnCount, -1, -1);
    for (const GridCellPos& cell : m_selectedCellMap) {
        range.minRow = std::min(range.minRow, cell.row);
        range.minCol = std::min(range.minCol, cell.col);
        range.maxRow = std::max(range.maxRow, cell.row);
        range.maxCol = std::max(range.maxCol, cell.col);
    }
    return range;
}

void CGridCtrl::ResetSelectedRange()
{
    // Without this, the next SetSelectedRange with a real range would bring the earlier cells
    // back.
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
    NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, GRID_NOTIFY_SELCHANGING);
    SelectAllCells();
    NotifyParent(m_focusCell.row, m_focusCell.col, GRID_NOTIFY_SELCHANGED);
}

bool CGridCtrl::IsTitleBanner(const GridCellPos& cell) const
{
    if (cell.row >= m_nFixedRowCount || cell.col >= m_nFixedColumnCount)
        return false;
    const CGridCellBase* pCell = GetCell(cell.row, cell.col);
    if (!pCell || !pCell->IsMerged())
        return false;
    const GridCellRange block = pCell->GetMergeRange();
    // A block that stays within the corner is an ordinary header. With 1 fixed row and 1 fixed
    // column, a block over columns 0 to 5 of row 0 reaches column 5 and counts as a title.
    return block.maxCol >= m_nFixedColumnCount || block.maxRow >= m_nFixedRowCount;
}

void CGridCtrl::OnFixedRowClick(GridCellPos& cell)
{
    if (!IsValidCell(cell))
        return;
    // A title merged over the headers begins at the corner but stands for no cell: a click
    // on it leaves nothing selected (and nothing to clear by accident).
    if (IsTitleBanner(cell)) {
        ResetSelectedRange();
        return;
    }
    if (m_bSortOnClick) {
        // A click on the column already sorted ascending turns the order round; any other click
        // sorts ascending.
        const bool ascending = !(cell.col == m_nSortColumn && m_bSortAscending);
        SortItems(cell.col, ascending);
        m_pHost->Invalidate(QRect());
    }
    if (m_bFixedRowSelection) {
        // A click in the corner, which belongs to both header strips, selects the whole grid.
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
