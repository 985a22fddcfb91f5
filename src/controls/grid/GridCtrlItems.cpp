// Sizes, items, merged blocks, auto-sizing and sorting of the grid.
#include "controls/grid/GridCtrl.h"

#include "controls/grid/GridPaint.h"

#include <algorithm>
#include <utility>

// ---- sizes

int CGridCtrl::GetRowHeight(int nRow) const
{
    // Heights are kept unsigned, so -1 can stand for a row outside the grid without clashing with
    // 0, which the auto-sizing code treats as a row to leave alone. The stored value is returned
    // as it is: an auto-size still waiting in a batch is not run first.
    if (nRow < 0 || nRow >= m_nRowCount)
        return -1;
    return static_cast<int>(m_arRowHeights[nRow]);
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    if (nCol < 0 || nCol >= m_nColumnCount)
        return -1;
    return static_cast<int>(m_arColWidths[nCol]);
}

// Stores an explicit height and updates the scroll bars. A height of 0 is accepted and has a
// lasting effect: AutoSize and AutoSizeRow skip such a row until it is given a height again.
bool CGridCtrl::SetRowHeight(int nRow, int height)
{
    // A waiting auto-size must run before the new height is stored. Left until the end of the
    // batch, it would measure the row again and overwrite this value.
    RunPendingAutoSize();
    if (nRow < 0 || nRow >= m_nRowCount || height < 0)
        return false;
    m_arRowHeights[nRow] = static_cast<unsigned>(height);
    ResetScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int nCol, int width)
{
    // Same order as in SetRowHeight: the waiting auto-size goes first, so that the width set here
    // outlives the batch.
    RunPendingAutoSize();
    if (nCol < 0 || nCol >= m_nColumnCount || width < 0)
        return false;
    m_arColWidths[nCol] = static_cast<unsigned>(width);
    ResetScrollBars();
    return true;
}

// Adds up the rows from 0 to the fixed count. That count must not exceed the row count, because
// GetRowHeight gives -1 for a missing row and the sum would come out short.
int CGridCtrl::GetFixedRowHeight() const
{
    int height = 0;
    for (int i = 0; i < m_nFixedRowCount; ++i)
        height += GetRowHeight(i);
    return height;
}

int CGridCtrl::GetFixedColumnWidth() const
{
    int width = 0;
    for (int i = 0; i < m_nFixedColumnCount; ++i)
        width += GetColumnWidth(i);
    return width;
}

// Sums all rows, the fixed ones included, and gives 0 for a grid without rows.
int CGridCtrl::GetVirtualHeight() const
{
    int height = 0;
    for (unsigned h : m_arRowHeights)
        height += static_cast<int>(h);
    return height;
}

int CGridCtrl::GetVirtualWidth() const
{
    int width = 0;
    for (unsigned w : m_arColWidths)
        width += static_cast<int>(w);
    return width;
}

// ---- items

bool CGridCtrl::SetItem(const GridItem* pItem)
{
    // The cells are not written in virtual mode, so an item is refused there just as a null
    // pointer or a missing cell is.
    if (!pItem || m_bVirtualMode)
        return false;
    CGridCellBase* pCell = GetCell(pItem->row, pItem->col);
    if (!pCell)
        return false;
    // Besides marking the cell and the grid as modified, this drops the sort mark when the cell
    // lies in the sorted column, since its new content may no longer fit the order.
    SetModified(true, pItem->row, pItem->col);
    if (pItem->mask & GRID_MASK_TEXT)
        pCell->SetText(pItem->strText);
    if (pItem->mask & GRID_MASK_DATA)
        pCell->SetData(pItem->lParam);
    if (pItem->mask & GRID_MASK_IMAGE)
        pCell->SetImage(pItem->iImage);
    // The state goes through SetItemState rather than straight to the cell, so that the map of
    // selected cells follows the selected bit.
    if (pItem->mask & GRID_MASK_STATE)
        SetItemState(pItem->row, pItem->col, pItem->nState);
    if (pItem->mask & GRID_MASK_FORMAT)
        pCell->SetFormat(pItem->nFormat);
    if (pItem->mask & GRID_MASK_BACKCOLOR)
        pCell->SetBackColor(pItem->crBkClr);
    if (pItem->mask & GRID_MASK_TEXTCOLOR)
        pCell->SetTextColor(pItem->crFgClr);
    if (pItem->mask & GRID_MASK_FONT)
        pCell->SetFont(&pItem->lfFont);
    if (pItem->mask & GRID_MASK_MARGIN)
        pCell->SetMargin(pItem->nMargin);
    return true;
}

bool CGridCtrl::SetItemText(int nRow, int nCol, const QString& str)
{
    if (m_bVirtualMode)
        return false;
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (!pCell)
        return false;
    pCell->SetText(str);
    SetModified(true, nRow, nCol);
    return true;
}

QString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->GetText() : QString();
}

bool CGridCtrl::SetItemBackColor(int nRow, int nCol, COLORREF cr)
{
    // Virtual mode is handled as if there were no cell, so the caller gets false and nothing is
    // coloured.
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!pCell)
        return false;
    pCell->SetBackColor(cr);
    return true;
}

bool CGridCtrl::SetItemTextColor(int nRow, int nCol, COLORREF cr)
{
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!pCell)
        return false;
    pCell->SetTextColor(cr);
    return true;
}

// Keeps two records in step: the map of selected cells and the state held by the cell itself. The
// map changes only when the selected bit differs from what it holds, so repeating a call does no
// harm.
bool CGridCtrl::SetItemState(int nRow, int nCol, uint32_t state)
{
    if (!IsValidCell(nRow, nCol))
        return false;
    // The selection is kept here in virtual mode too: there it is all the state there is.
    const uint32_t key = SelectionKey(nRow, nCol);
    const bool inMap = m_selectedCellMap.contains(key);
    if ((state & GRID_STATE_SELECTED) && !inMap)
        m_selectedCellMap.insert(key, GridCellPos(nRow, nCol));
    else if (!(state & GRID_STATE_SELECTED) && inMap)
        m_selectedCellMap.remove(key);
    // In virtual mode the result is false even though the selection was recorded above; false here
    // means that no cell took the state.
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!pCell)
        return false;
    pCell->SetState(state);
    return true;
}

uint32_t CGridCtrl::GetItemState(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->GetState() : 0;
}

// Three conditions must hold together: editing is allowed for the grid, the cell exists and it is
// not read-only.
bool CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    return m_bAllowEdit && pCell && !pCell->IsReadOnly();
}

bool CGridCtrl::IsItemEditing(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell && pCell->IsEditing();
}

// Changes just the modified bit and keeps the others, so the cells can be written directly: the
// selected bit stays as it was and the selection map needs no update.
void CGridCtrl::SetModifiedBitsAll(bool bModified)
{
    for (int row = 0; row < m_nRowCount; ++row)
        for (int col = 0; col < m_nColumnCount; ++col) {
            CGridCellBase* pCell = GetCell(row, col);
            if (!pCell)
                continue;
            const uint32_t state = pCell->GetState();
            pCell->SetState(bModified ? state | GRID_STATE_MODIFIED : state & ~GRID_STATE_MODIFIED);
        }
}

// A negative row or column addresses the grid's own flag, otherwise one cell. Marking a cell also
// marks the grid, but clearing a cell leaves the grid's flag set, even if no other cell is
// modified. The result is the grid's flag after the call, not the cell's.
bool CGridCtrl::SetModified(bool bModified, int nRow, int nCol)
{
    // A negative column means that any column may have changed, so the sort mark goes then too.
    // The header cell is invalidated before the column number is lost.
    if (nCol < 0 || nCol == m_nSortColumn) {
        if (m_nSortColumn >= 0)
            InvalidateCellRect(0, m_nSortColumn);
        m_nSortColumn = -1;
    }
    if (nRow < 0 || nCol < 0) {
        m_bModified = bModified;
    } else if (CGridCellBase* pCell = GetCell(nRow, nCol)) {
        const uint32_t state = pCell->GetState();
        if (bModified) {
            pCell->SetState(state | GRID_STATE_MODIFIED);
            m_bModified = true;
        } else {
            pCell->SetState(state & ~GRID_STATE_MODIFIED);
        }
    }
    // An unmodified grid holds no modified cells: SetModified(false, -1, -1) clears the flag above
    // and then the bit in each cell here.
    if (!m_bModified)
        SetModifiedBitsAll(false);
    return m_bModified;
}

bool CGridCtrl::GetModified(int nRow, int nCol) const
{
    if (nRow >= 0 && nCol >= 0)
        return (GetItemState(nRow, nCol) & GRID_STATE_MODIFIED) != 0;
    return m_bModified;
}

void CGridCtrl::Refresh()
{
    if (m_bAllowDraw)
        m_pHost->Invalidate(QRect());
}

// ---- merged blocks

void CGridCtrl::MergeCells(int nStartRow, int nStartCol, int nEndRow, int nEndCol)
{
    // The start corner must not lie below or right of the end corner, or the loops do nothing. The
    // top left cell stores the range and the others store its position: merging (0,1) to (0,3)
    // gives (0,1) the range, while (0,2) and (0,3) name (0,1) as owner.
    for (int row = nStartRow; row <= nEndRow; ++row)
        for (int col = nStartCol; col <= nEndCol; ++col) {
            CGridCellBase* pCell = GetCell(row, col);
            if (!pCell)
                continue;
            pCell->SetShown(false);
            if (row == nStartRow && col == nStartCol)
                pCell->SetMergeRange(nStartRow, nStartCol, nEndRow, nEndCol);
            else
                pCell->SetMergeOwner(nStartRow, nStartCol);
        }
    m_pHost->Invalidate(QRect());
}

// Maps a covered cell to the owner of its block. An owner, an unmerged cell or a position without
// a cell comes back unchanged.
GridCellPos CGridCtrl::GetMergeTopLeftCell(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell && pCell->IsMergedIntoOther())
        return pCell->GetMergeOwner();
    return GridCellPos(nRow, nCol);
}

// Any cell of a block gives the width of the whole block, because the owner is looked up first;
// outside a block it is the plain column width.
int CGridCtrl::GetMergedCellWidth(int nRow, int nCol) const
{
    const GridCellPos owner = GetMergeTopLeftCell(nRow, nCol);
    const CGridCellBase* pCell = GetCell(owner.row, owner.col);
    if (!pCell || !pCell->IsMerged())
        return GetColumnWidth(nCol);
    const GridCellRange range = pCell->GetMergeRange();
    int width = 0;
    // The stored range may reach past the last column, so the loop stops at the grid's edge;
    // otherwise GetColumnWidth would add -1 for each missing column.
    for (int col = range.minCol; col <= range.maxCol && col < m_nColumnCount; ++col)
        width += GetColumnWidth(col);
    return width;
}

int CGridCtrl::GetMergedCellHeight(int nRow, int nCol) const
{
    const GridCellPos owner = GetMergeTopLeftCell(nRow, nCol);
    const CGridCellBase* pCell = GetCell(owner.row, owner.col);
    if (!pCell || !pCell->IsMerged())
        return GetRowHeight(nRow);
    const GridCellRange range = pCell->GetMergeRange();
    int height = 0;
    for (int row = range.minRow; row <= range.maxRow && row < m_nRowCount; ++row)
        height += GetRowHeight(row);
    return height;
}

// ---- auto-sizing

static void MeasuredRows(int style, int fixedRows, int rowCount, int& first, int& last)
{
    // With 2 fixed rows of 10, GVS_HEADER alone gives rows 0 to 1, GVS_DATA alone 2 to 9 and both
    // 0 to 9. With neither bit the result is 2 to 1, an empty range that the callers' loops pass
    // over.
    first = (style & GVS_HEADER) ? 0 : fixedRows;
    last = (style & GVS_DATA) ? rowCount - 1 : fixedRows - 1;
}

bool CGridCtrl::AutoSizeColumn(int nCol, int nAutoSizeStyle, bool bResetScroll)
{
    RunPendingAutoSize();
    if (nCol < 0 || nCol >= m_nColumnCount || GetColumnWidth(nCol) == 0)
        return false;
    int first, last;
    // A style of 0 stands for the grid's own default style.
    MeasuredRows(nAutoSizeStyle ? nAutoSizeStyle : m_nAutoSizeStyle, m_nFixedRowCount,
                 m_nRowCount, first, last);
    // A merged block spreads over its columns (a title over the whole timetable) and says
    // nothing of one column's width, so it is not measured.
    int width = 0;
    for (int row = first; row <= last; ++row) {
        CGridCellBase* pCell = GetCell(row, nCol);
        if (pCell && !pCell->IsMerged() && !pCell->IsMergedIntoOther())
            width = std::max(width, pCell->GetCellExtent(nullptr).width());
    }
    m_arColWidths[nCol] = static_cast<unsigned>(width);
    if (bResetScroll)
        ResetScrollBars();
    return true;
}

// Takes the tallest cell of the row, then lets merged blocks that start here add what their
// wrapped text lacks. A row of height 0 is refused, so sizing does not bring it back.
bool CGridCtrl::AutoSizeRow(int nRow, bool bResetScroll)
{
    RunPendingAutoSize();
    if (nRow < 0 || nRow >= m_nRowCount || GetRowHeight(nRow) == 0)
        return false;
    int height = 0;
    for (int col = 0; col < m_nColumnCount; ++col)
        if (CGridCellBase* pCell = GetCell(nRow, col))
            height = std::max(height, pCell->GetCellExtent(nullptr).height());
    m_arRowHeights[nRow] = static_cast<unsigned>(height);
    FitMergedBlockHeights(nRow, nRow);
    if (bResetScroll)
        ResetScrollBars();
    return true;
}

// A block's extent measures its text at the longest line, but the text is drawn wrapped in the
// block's width, which may be narrower: a timetable's title over few periods wraps once more,
// and that line must not be cut off. The width left for text is the block less its grid line,
// the raised edge of a fixed cell and the margins on both sides.
int CGridCtrl::MergedBlockTextHeight(CGridCellBase& owner, int row, int col) const
{
    const uint32_t format = owner.GetFormat();
    const QString text = owner.GetText();
    // A result of 0 means that the block asks for no extra height. Text that cannot wrap needs no
    // more lines than its extent already counted.
    if (text.isEmpty() || !(format & DT_WORDBREAK) || (format & DT_SINGLELINE))
        return 0;
    const LOGFONT* plf = owner.GetFont();
    // Escapement is in tenths of a degree, so these are fonts turned by 90 degrees, whose lines do
    // not run along the block's width.
    if (plf && (plf->lfEscapement == 900 || plf->lfEscapement == -900))
        return 0;
    const int margin = static_cast<int>(owner.GetMargin());
    // A block 100 wide with a margin of 3 leaves 100 - 4 - 6 = 90 for the text.
    const int width = GetMergedCellWidth(row, col) - 4 - 2 * margin;
    if (width <= 0)
        return 0;
    const int height = GridPaint::LaidOutHeight(owner.GetFontObject(), text, format, width) + 2 * margin;
    // Adds a sixth on top: text laid out 30 high with margins of 3 makes 36, and the result is 42.
    return height + height / 6;
}

// Once the columns have their widths, each merged block in the rows gets the height its
// wrapped text needs; the block's first row takes what is missing.
void CGridCtrl::FitMergedBlockHeights(int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        // A row of height 0 must stay at 0, so a block starting in it is not fitted.
        if (m_arRowHeights[row] == 0)
            continue;
        for (int col = 0; col < m_nColumnCount; ++col) {
            CGridCellBase* pCell = GetCell(row, col);
            if (!pCell || !pCell->IsMerged() || pCell->IsMergedIntoOther())
                continue;
            // The block's height is read afresh for each block, so growth caused by one further
            // left already counts. A block over two rows of 20 that needs 42 lacks 2, and its
            // first row becomes 22.
            const int missing = MergedBlockTextHeight(*pCell, row, col) - GetMergedCellHeight(row, col);
            if (missing > 0)
                m_arRowHeights[row] += static_cast<unsigned>(missing);
        }
    }
}

void CGridCtrl::AutoSize(int nAutoSizeStyle)
{
    if (m_nSizingBatches > 0) {
        // An auto-size measures everything again, so of several in a row only the last
        // counts; one of another style first runs the one pending.
        if (m_bAutoSizePending && m_nPendingAutoSizeStyle != nAutoSizeStyle)
            RunPendingAutoSize();
        m_bAutoSizePending = true;
        m_nPendingAutoSizeStyle = nAutoSizeStyle;
        return;
    }
    // Outside a batch the sizing runs in one pass over the cells: each visit widens the column and
    // heightens the row. Merged blocks come last, as their wrapping depends on the final widths.
    int first, last;
    MeasuredRows(nAutoSizeStyle ? nAutoSizeStyle : m_nAutoSizeStyle, m_nFixedRowCount,
                 m_nRowCount, first, last);
    // Rows restart from 1 rather than 0, because 0 marks a row to be skipped and the loop below
    // would then measure nothing. Rows already at 0 keep it.
    for (int row = first; row <= last; ++row)
        if (m_arRowHeights[row] > 0)
            m_arRowHeights[row] = 1;
    for (int col = 0; col < m_nColumnCount; ++col) {
        if (m_arColWidths[col] == 0)
            continue;
        // Starting from 0 lets a column shrink as well as grow. The test for a skipped column has
        // already been made at this point.
        m_arColWidths[col] = 0;
        for (int row = first; row <= last; ++row) {
            if (m_arRowHeights[row] == 0)
                continue;
            CGridCellBase* pCell = GetCell(row, col);
            if (!pCell)
                continue;
            const QSize size = pCell->GetCellExtent(nullptr);
            // A merged block's width spreads over its columns; only its height counts here.
            if (!pCell->IsMerged())
                m_arColWidths[col] = std::max<unsigned>(m_arColWidths[col], size.width());
            m_arRowHeights[row] = std::max<unsigned>(m_arRowHeights[row], size.height());
        }
    }
    FitMergedBlockHeights(first, last);
    ResetScrollBars();
    Refresh();
}

// Batches nest by counting. While the count is above 0, AutoSize just notes its style and returns.
void CGridCtrl::BeginSizingBatch()
{
    ++m_nSizingBatches;
}

void CGridCtrl::EndSizingBatch()
{
    // An End without a Begin is ignored, which keeps the count from going below 0. With two
    // batches open, the first End leaves 1 and returns, and the second reaches 0 and runs the
    // sizing.
    if (m_nSizingBatches == 0 || --m_nSizingBatches > 0)
        return;
    RunPendingAutoSize();
}

void CGridCtrl::RunPendingAutoSize()
{
    if (!m_bAutoSizePending)
        return;
    // The flag is cleared before the work, so a call that comes back here during the sizing
    // returns at once.
    m_bAutoSizePending = false;
    // The batch count is set to 0 for the moment, as AutoSize would otherwise just defer itself
    // again. It is restored afterwards, so the batches still open go on.
    const int batches = std::exchange(m_nSizingBatches, 0);
    AutoSize(m_nPendingAutoSizeStyle);
    m_nSizingBatches = batches;
}

// ---- sorting (kept for completeness; nothing switches sort-on-click on)

void CGridCtrl::SortItems(int nCol, bool bAscending, intptr_t data)
{
    // Both header cells are invalidated, the one losing the sort mark here and the one gaining it
    // below.
    if (m_nSortColumn >= 0)
        InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = nCol;
    m_bSortAscending = bAscending;
    InvalidateCellRect(0, nCol);
    // The selection is kept by row and column, so it would point at other content once the rows
    // have moved.
    ResetSelectedRange();
    // In virtual mode the rows belong to whoever answers for the cells.
    if (m_bVirtualMode || nCol < 0 || nCol >= m_nColumnCount || m_nFixedRowCount >= m_nRowCount)
        return;
    // Holds old row numbers in their new order; fixed rows take no part. With one fixed row and
    // the texts C, A, B in rows 1 to 3, ascending order turns 1, 2, 3 into 2, 3, 1.
    std::vector<int> order(m_nRowCount - m_nFixedRowCount);
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = m_nFixedRowCount + static_cast<int>(i);
    auto less = [&](int a, int b) {
        const CGridCellBase* ca = GetCell(a, nCol);
        const CGridCellBase* cb = GetCell(b, nCol);
        int c = 0;
        if (m_pfnCompare)
            c = m_pfnCompare(ca, cb, data);
        else if (ca && cb)
            c = QString::compare(ca->GetText(), cb->GetText());
        // Both directions compare strictly, so equal rows count as less in neither and the stable
        // sort keeps their present order. Negating the ascending result instead would break that.
        return bAscending ? c < 0 : c > 0;
    };
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<std::vector<CGridCellBase*>> rows;
    std::vector<unsigned> heights;
    // All rows are taken out before any is put back, because the target places are the same rows
    // that are still to be read. Heights travel with their rows.
    for (int row : order) {
        rows.push_back(std::move(m_rowData[row]));
        heights.push_back(m_arRowHeights[row]);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        const int row = m_nFixedRowCount + static_cast<int>(i);
        m_rowData[row] = std::move(rows[i]);
        m_arRowHeights[row] = heights[i];
        // Each cell carries its own coordinates, which must be set again to match the row it now
        // lies in.
        for (int col = 0; col < m_nColumnCount; ++col)
            if (CGridCellBase* pCell = m_rowData[row][col])
                pCell->SetCoords(row, col);
    }
}

void CGridCtrl::SetPrintMargins(int nHeaderHeight, int nFooterHeight, int nLeftMargin,
                                int nRightMargin, int nTopMargin, int nBottomMargin, int nGap)
{
    // A negative value leaves the field as it is, so a caller can change one margin by passing -1
    // for the others; 0 is a real setting.
    auto keep = [](int& field, int value) {
        if (value >= 0)
            field = value;
    };
    keep(m_nHeaderHeight, nHeaderHeight);
    keep(m_nFooterHeight, nFooterHeight);
    keep(m_nLeftMargin, nLeftMargin);
    keep(m_nRightMargin, nRightMargin);
    keep(m_nTopMargin, nTopMargin);
    keep(m_nBottomMargin, nBottomMargin);
    keep(m_nGap, nGap);
}


void CGridCtrl::SetGridLines(int nWhichLines)
{
    m_nGridLines = nWhichLines;
    Refresh();
}
