// Geometry, scrolling and drawing of the grid.
#include "controls/grid/GridCtrl.h"

#include "controls/grid/GridGeometry.h"
#include "controls/grid/GridPaint.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

using GridGeometry::Axis;
using GridPaint::SysColor;

// While a picture of the whole grid is drawn, nothing is scrolled and every cell is in view.
#define ROW_AXIS Axis{m_arRowHeights, m_nFixedRowCount, m_pictureExtent ? 0 : GetScrollPos32(SB_VERT), \
                      m_pictureExtent ? m_pictureExtent->height() : viewport()->height()}
// Being macros, both axes are built anew at each use, so they pick up the current scroll position,
// viewport size and picture extent.
#define COL_AXIS Axis{m_arColWidths, m_nFixedColumnCount, m_pictureExtent ? 0 : GetScrollPos32(SB_HORZ), \
                      m_pictureExtent ? m_pictureExtent->width() : viewport()->width()}

// ---- geometry

GridCellPos CGridCtrl::GetFirstScrollableCell() const
{
    // m_topLeftCell is a cache in which -1 means out of date. Code that changes sizes, the scroll
    // position or the picture extent must reset it, or cells are placed from the old corner.
    if (m_topLeftCell.row == -1 || m_topLeftCell.col == -1) {
        m_topLeftCell.row = GridGeometry::FirstScrollable(ROW_AXIS);
        m_topLeftCell.col = GridGeometry::FirstScrollable(COL_AXIS);
    }
    return m_topLeftCell;
}

bool CGridCtrl::GetCellOrigin(int nRow, int nCol, QPoint* p) const
{
    if (!IsValidCell(nRow, nCol) || !p)
        return false;
    // Both origins are measured from the same first scrollable cell, so they depend on the scroll
    // position and hold only until the next scroll.
    const GridCellPos tl = GetFirstScrollableCell();
    p->setX(GridGeometry::Origin(COL_AXIS, nCol, tl.col));
    p->setY(GridGeometry::Origin(ROW_AXIS, nRow, tl.row));
    return true;
}

bool CGridCtrl::GetCellRect(int nRow, int nCol, QRect* pRect) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    // A merged cell answers with the rectangle of its whole block, so invalidating it covers the
    // block too.
    if (pCell && pCell->IsMerged())
        return GetCellRangeRect(pCell->GetMergeRange(), pRect);
    QPoint origin;
    if (!pRect || !GetCellOrigin(nRow, nCol, &origin))
        return false;
    *pRect = QRect(origin.x(), origin.y(), GetColumnWidth(nCol), GetRowHeight(nRow));
    return true;
}

bool CGridCtrl::GetCellRangeRect(const GridCellRange& cellRange, QRect* lpRect) const
{
    QPoint minOrigin, maxOrigin;
    if (!lpRect || !GetCellOrigin(cellRange.minRow, cellRange.minCol, &minOrigin)
        || !GetCellOrigin(cellRange.maxRow, cellRange.maxCol, &maxOrigin))
        return false;
    lpRect->setLeft(minOrigin.x());
    lpRect->setTop(minOrigin.y());
    // QRect's right and bottom are the last pixels inside, hence the -1: a last column starting at
    // 100 and 50 wide ends at 149.
    lpRect->setRight(maxOrigin.x() + GetColumnWidth(cellRange.maxCol) - 1);
    lpRect->setBottom(maxOrigin.y() + GetRowHeight(cellRange.maxRow) - 1);
    return true;
}

GridCellPos CGridCtrl::GetCellFromPt(QPoint point, bool bAllowFixedCellCheck) const
{
    const GridCellPos tl = GetFirstScrollableCell();
    // Without a scrollable cell and with the fixed ones ruled out, there is nothing to hit.
    if (!bAllowFixedCellCheck && !IsValidCell(tl))
        return GridCellPos();
    GridCellPos cell(GridGeometry::IndexAt(ROW_AXIS, point.y(), tl.row, bAllowFixedCellCheck),
                     GridGeometry::IndexAt(COL_AXIS, point.x(), tl.col, bAllowFixedCellCheck));
    // A miss on one axis still keeps the index found on the other, so callers should test the
    // result with IsValidCell.
    if (!IsValidCell(cell))
        return GridCellPos(cell.row, cell.col);
    // A point over a covered cell is reported as the top-left cell of its merged block.
    return GetMergeTopLeftCell(cell.row, cell.col);
}

// The range covers scrollable cells only, but the rectangle starts at (0, 0) and so takes in the
// fixed strips as well. The drawing code treats its right and bottom as the first pixels past the
// last visible column and row.
GridCellRange CGridCtrl::GetVisibleNonFixedCellRange(QRect* pRect) const
{
    const GridCellPos tl = GetFirstScrollableCell();
    int bottom = 0, right = 0;
    const int maxRow = GridGeometry::LastVisible(ROW_AXIS, tl.row, &bottom);
    const int maxCol = GridGeometry::LastVisible(COL_AXIS, tl.col, &right);
    if (pRect)
        *pRect = QRect(QPoint(0, 0), QPoint(right, bottom));
    return GridCellRange(tl.row, tl.col, maxRow, maxCol);
}

bool CGridCtrl::IsCellVisible(int nRow, int nCol) const
{
    if (!IsValidCell(nRow, nCol))
        return false;
    const GridCellPos tl = GetFirstScrollableCell();
    // Scrollable cells before the top-left one are scrolled away; fixed cells never are, so they
    // skip this test.
    if ((nCol >= m_nFixedColumnCount && nCol < tl.col) || (nRow >= m_nFixedRowCount && nRow < tl.row))
        return false;
    QPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
        return false;
    // An origin inside the viewport is enough, so a cell cut off at the right or bottom edge
    // counts as visible.
    return origin.x() < viewport()->width() && origin.y() < viewport()->height();
}

bool CGridCtrl::InvalidateCellRect(int nRow, int nCol)
{
    QRect rect;
    if (!m_bAllowDraw || !IsValidCell(nRow, nCol) || !IsCellVisible(nRow, nCol)
        || !GetCellRect(nRow, nCol, &rect))
        return false;
    // The rectangle grows by one pixel to the right and below, so the edge shared with the
    // neighbouring cells is repainted too.
    m_pHost->Invalidate(rect.adjusted(0, 0, 1, 1));
    return true;
}

bool CGridCtrl::RedrawCell(int nRow, int nCol, QPainter* pDC)
{
    QRect rect;
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol) || !GetCellRect(nRow, nCol, &rect))
        return false;
    // Widgets paint only from their paint event, so without a painter the cell's
    // rectangle is invalidated and drawn in the next paint.
    if (!pDC) {
        m_pHost->Invalidate(rect.adjusted(0, 0, 1, 1));
        return true;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (!pCell)
        return false;
    // A cell is given its position before it draws, here and in DrawCellAt.
    pCell->SetCoords(nRow, nCol);
    const bool result = pCell->Draw(pDC, nRow, nCol, rect, true);
    // The lines are drawn after the cell so that they stay on top of it, along its last pixel
    // column and row, the same pixels OnDraw uses. Fixed cells get none here.
    if (nRow >= m_nFixedRowCount && nCol >= m_nFixedColumnCount) {
        if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH)
            GridPaint::LineExclusive(*pDC, rect.left(), rect.bottom(), rect.right() + 1, rect.bottom(),
                                     m_crGridLineColor);
        if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH)
            GridPaint::LineExclusive(*pDC, rect.right(), rect.top(), rect.right(), rect.bottom() + 1,
                                     m_crGridLineColor);
    }
    return result;
}

// ---- scroll bars

int CGridCtrl::ScrollBarExtent() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

// Works out which bars are needed and their ranges from the grid's total size. The cached top-left
// cell is dropped before the early returns, so callers can rely on that even when drawing is off
// or the viewport is still empty.
void CGridCtrl::ResetScrollBars()
{
    m_topLeftCell = GridCellPos();
    if (!m_bAllowDraw || m_bResizing)
        return;
    const QSize client = viewport()->size();
    if (client.width() <= 0 || client.height() <= 0)
        return;
    // Showing or hiding a bar resizes the viewport; while this flag is set, resizeEvent stops
    // early instead of coming back here.
    m_bResizing = true;
    const int bar = ScrollBarExtent();
    // The plan starts from the size without bars, so the room taken by those now shown is added
    // back: a viewport 300 wide beside a 17 pixel vertical bar counts as 317. Bit 0x2 is the
    // vertical bar and bit 0x1 the horizontal one.
    const int width = client.width() + ((m_nBarState & 0x2) ? bar : 0);
    const int height = client.height() + ((m_nBarState & 0x1) ? bar : 0);
    const GridGeometry::ScrollPlan plan = GridGeometry::PlanScrollBars(
        GetVirtualWidth(), GetVirtualHeight(), GetFixedColumnWidth(), GetFixedRowHeight(), width,
        height, bar);
    EnableScrollBars(SB_VERT, plan.showV);
    EnableScrollBars(SB_HORZ, plan.showH);
    m_nVScrollMax = plan.vMax;
    m_nHScrollMax = plan.hMax;
    auto apply = [](QScrollBar* sb, int max, int page) {
        // The bar's positions run to the last one that still fills a page.
        sb->setPageStep(std::max(page, 1));
        // With max 999 and a page of 200 the range ends at 800, where the view covers 800 to 999.
        sb->setRange(0, std::max(0, max - std::max(page, 1) + 1));
    };
    apply(horizontalScrollBar(), m_nHScrollMax, plan.hPage);
    apply(verticalScrollBar(), m_nVScrollMax, plan.vPage);
    m_bResizing = false;
    // Changing a range can move a bar and so run scrollContentsBy, which fills the cache while the
    // other bar may not be set yet; it is dropped again here.
    m_topLeftCell = GridCellPos();
}

void CGridCtrl::EnableScrollBars(int nBar, bool bEnable)
{
    auto set = [this, bEnable](unsigned bit, bool horizontal) {
        const bool shown = (m_nBarState & bit) != 0;
        // An unchanged bar is left alone, which avoids a needless new layout.
        if (shown == bEnable)
            return;
        // The state is updated before the policy, because the policy change can resize the
        // viewport and ResetScrollBars reads the state to work out the full size.
        m_nBarState = bEnable ? (m_nBarState | bit) : (m_nBarState & ~bit);
        const Qt::ScrollBarPolicy policy = bEnable ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        horizontal ? setHorizontalScrollBarPolicy(policy) : setVerticalScrollBarPolicy(policy);
    };
    if (nBar == SB_HORZ || nBar == SB_BOTH)
        set(0x1, true);
    if (nBar == SB_VERT || nBar == SB_BOTH)
        set(0x2, false);
}

int CGridCtrl::GetScrollPos32(int nBar, bool bGetTrackPos) const
{
    const QScrollBar* sb = nBar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    // sliderPosition follows the handle during a drag; value can lag behind it when tracking is
    // off.
    return bGetTrackPos ? sb->sliderPosition() : sb->value();
}

// Moves one bar; a position outside its range is clamped by the bar. True is returned even if
// nothing moved, so a caller that needs to know must compare positions, as EnsureVisible does.
bool CGridCtrl::SetScrollPos32(int nBar, int nPos, bool)
{
    // With the cache empty beforehand, scrollContentsBy sees no earlier cell and repaints without
    // comparing.
    m_topLeftCell = GridCellPos();
    QScrollBar* sb = nBar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    sb->setValue(nPos);
    m_topLeftCell = GridCellPos();
    return true;
}

void CGridCtrl::scrollContentsBy(int, int)
{
    // The grid redraws from its top-left cell instead of moving pixels.
    const GridCellPos before = m_topLeftCell;
    m_topLeftCell = GridCellPos();
    // The view is laid out from the start of the first scrollable cell, so a move that leaves this
    // cell the same changes nothing on screen and needs no repaint.
    if (GetFirstScrollableCell() != before || before.row == -1)
        m_pHost->Invalidate(QRect());
}

// One scroll step along an axis; the sizes and counts come from the axis.
static int ScrollTarget(int code, int pos, int maxPos, const std::vector<unsigned>& sizes,
                        int firstScrollable, int fixedCount, int fixedExtent, int clientExtent)
{
    const int count = static_cast<int>(sizes.size());
    switch (code) {
    // A step down is as long as the first scrollable cell. Hidden cells of size 0 are passed over,
    // so with sizes 0 and 25 from there on, the position grows by 25. The result may exceed the
    // range; the bar clamps it.
    case SB_LINEDOWN: {
        if (pos >= maxPos || firstScrollable < 0 || firstScrollable >= count)
            return pos;
        int index = firstScrollable;
        while (index < count - 1 && sizes[index] == 0)
            ++index;
        return pos + static_cast<int>(sizes[index]);
    }
    case SB_LINEUP: {
        // At the first cell after the fixed ones there is nothing to go back to. This also covers
        // -1, so the index below stays within the sizes.
        if (pos <= 0 || firstScrollable <= fixedCount)
            return pos;
        int index = firstScrollable - 1;
        while (index > fixedCount && sizes[index] == 0)
            --index;
        return std::max(0, pos - static_cast<int>(sizes[index]));
    }
    case SB_PAGEDOWN:
        // A page is the room left beside the fixed cells: 400 pixels with 40 fixed move the view
        // by 360.
        return pos < maxPos ? std::min(maxPos, pos + clientExtent - fixedExtent) : pos;
    case SB_PAGEUP:
        return pos > 0 ? std::max(0, pos - (clientExtent - fixedExtent)) : pos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        // maxPos lies beyond the bar's own end when a page is longer than one pixel, so the bar
        // clamps this to the last full page.
        return maxPos;
    default:
        return pos;
    }
}

void CGridCtrl::OnHScroll(int nSBCode)
{
    // The editor is closed and the tip hidden before the move, since both belong to a cell that is
    // about to change place.
    EndEditing();
    m_titleTip.Hide();
    const GridCellPos tl = GetFirstScrollableCell();
    const int pos = GetScrollPos32(SB_HORZ);
    const int target = ScrollTarget(nSBCode, pos, m_nHScrollMax, m_arColWidths, tl.col,
                                    m_nFixedColumnCount, GetFixedColumnWidth(), viewport()->width());
    // A drag of the handle moves the bar itself and reaches the grid through scrollContentsBy, so
    // there is nothing to set here.
    if (nSBCode != SB_THUMBTRACK && target != pos)
        SetScrollPos32(SB_HORZ, target);
}

void CGridCtrl::OnVScroll(int nSBCode)
{
    // The same steps as OnHScroll, with row heights and the vertical bar.
    EndEditing();
    m_titleTip.Hide();
    const GridCellPos tl = GetFirstScrollableCell();
    const int pos = GetScrollPos32(SB_VERT);
    const int target = ScrollTarget(nSBCode, pos, m_nVScrollMax, m_arRowHeights, tl.row,
                                    m_nFixedRowCount, GetFixedRowHeight(), viewport()->height());
    if (nSBCode != SB_THUMBTRACK && target != pos)
        SetScrollPos32(SB_VERT, target);
}

// Scrolls in line steps, first until the cell comes into view and then until its far edge fits.
// False means that drawing is off or the cell does not exist; true does not promise that the whole
// cell fits.
bool CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    // Pending sizing runs first because it can change the widths and heights from which the
    // visible range is worked out.
    RunPendingAutoSize();
    if (!m_bAllowDraw || !IsValidCell(nRow, nCol))
        return false;
    QWidget* focused = QApplication::focusWidget();
    const GridCellRange visible = GetVisibleNonFixedCellRange();
    // Each step is taken only while it still moves the view, so a grid that cannot
    // scroll further never loops.
    auto step = [this](bool horizontal, int code) {
        // Positions are compared, not targets: at the bar's end ScrollTarget can still return a
        // larger value, which the bar clamps back to where it was.
        const int before = GetScrollPos32(horizontal ? SB_HORZ : SB_VERT);
        horizontal ? OnHScroll(code) : OnVScroll(code);
        return GetScrollPos32(horizontal ? SB_HORZ : SB_VERT) != before;
    };
    // Fixed columns do not scroll, so there is no step to take for them.
    if (nCol >= m_nFixedColumnCount) {
        // The range was read before any step, so the loop counts the columns still missing: with
        // column 6 the last visible and 9 wanted, up to three steps follow. Hidden columns take
        // none, as a line step already passes over them.
        for (int col = visible.maxCol + 1; col <= nCol; ++col)
            if (GetColumnWidth(col) > 0 && !step(true, SB_LINEDOWN))
                break;
        for (int col = visible.minCol - 1; col >= nCol; --col)
            if (GetColumnWidth(col) > 0 && !step(true, SB_LINEUP))
                break;
    }
    if (nRow >= m_nFixedRowCount) {
        for (int row = visible.maxRow + 1; row <= nRow; ++row)
            if (GetRowHeight(row) > 0 && !step(false, SB_LINEDOWN))
                break;
        for (int row = visible.minRow - 1; row >= nRow; --row)
            if (GetRowHeight(row) > 0 && !step(false, SB_LINEUP))
                break;
    }
    QRect rect;
    // The last column may be cut off, so the view moves on until its right edge fits. It stops
    // once the cell touches the fixed columns, since a cell wider than the view can never fit and
    // would otherwise be scrolled out.
    while (GetCellRect(nRow, nCol, &rect) && rect.right() >= viewport()->width()
           && rect.left() > GetFixedColumnWidth())
        if (!step(true, SB_LINEDOWN))
            break;
    // The same for the bottom edge of a row that is cut off.
    while (GetCellRect(nRow, nCol, &rect) && rect.bottom() >= viewport()->height()
           && rect.top() > GetFixedRowHeight())
        if (!step(false, SB_LINEDOWN))
            break;
    if (focused && focused != QApplication::focusWidget())
        focused->setFocus();
    return true;
}

// ---- painting

void CGridCtrl::paintEvent(QPaintEvent* event)
{
    // The backing store already paints off screen, so no bitmap of our own is needed.
    QPainter painter(viewport());
    // Drawing is limited to the damaged rectangle; OnDraw reads this clip back to skip cells
    // outside it.
    painter.setClipRect(event->rect());
    OnDraw(&painter);
    if (m_bandPos >= 0) {
        // The sizing band inverts what lies under it.
        const QRect band = m_bandVertical ? QRect(m_bandPos - 1, 0, 2, viewport()->height())
                                          : QRect(0, m_bandPos - 1, viewport()->width(), 2);
        // The band comes after OnDraw because it inverts finished pixels; drawn earlier, it would
        // be painted over.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(band, Qt::white);
    }
}

static QRect ClipBoxOf(QPainter* pDC)
{
    // Without a clip the whole device counts: one of 100 by 50 gives a box from (0, 0) to (100,
    // 50). As the far edges lie past the box, use right() and bottom() of the result, not width()
    // and height(), which come out one too large.
    QRect clip = pDC->hasClipping() ? pDC->clipBoundingRect().toAlignedRect()
                                    : QRect(QPoint(0, 0), QSize(pDC->device()->width(),
                                                                pDC->device()->height()));
    // Right and bottom become the first pixels past the box.
    return QRect(clip.topLeft(), QPoint(clip.right() + 1, clip.bottom() + 1));
}

void CGridCtrl::EraseBkgnd(QPainter* pDC, const QRect& clip)
{
    const int FW = GetFixedColumnWidth(), FH = GetFixedRowHeight();
    QRect V;
    GetVisibleNonFixedCellRange(&V);
    QPainter& p = *pDC;
    const QRect& C = clip;
    auto fill = [&](int l, int t, int r, int b, COLORREF color) {
        GridPaint::FillExclusive(p, QRect(QPoint(l, t), QPoint(r, b)), color);
    };
    // Corner, fixed columns, fixed rows, scrollable cells and the empty rest are filled one after
    // another, each cut to the clip. Right and bottom edges are exclusive throughout.
    if (C.left() < FW && C.top() < FH)
        fill(C.left(), C.top(), FW, FH, m_defaultFixedCell.GetBackColor());
    if (C.left() < FW && std::max(C.top(), FH) < V.bottom())
        fill(C.left(), std::max(C.top(), FH), FW, V.bottom(), m_defaultFixedColumnCell.GetBackColor());
    if (C.top() < FH && FW < C.right() && C.left() < V.right())
        fill(FW - 1, C.top(), V.right(), FH, m_defaultFixedRowCell.GetBackColor());
    // V starts at (0, 0), so FW and FH are what keep this fill off the fixed strips.
    fill(std::max(std::max(V.left(), C.left()), FW), std::max(std::max(V.top(), C.top()), FH),
         std::min(V.right(), C.right()), std::min(V.bottom(), C.bottom()), m_defaultCell.GetBackColor());
    if (V.right() < C.right())
        fill(V.right(), C.top(), C.right(), C.bottom(), m_crGridBackColor);
    // The fill stops at V.right() because the one above has already covered the strip to the right
    // over the full height of the clip.
    if (V.bottom() < C.bottom() && C.left() < V.right())
        fill(C.left(), V.bottom(), V.right(), C.bottom(), m_crGridBackColor);
}

void CGridCtrl::DrawCellAt(QPainter* pDC, int row, int col, const QRect& rect)
{
    CGridCellBase* pCell = GetCell(row, col);
    if (!pCell)
        return;
    // A merged block is drawn whole from any of its cells, so a block whose owner is
    // scrolled away still shows through its covered cells.
    GridCellPos owner(row, col);
    CGridCellBase* pOwner = pCell;
    // A covered cell hands over to its owner, so one block may be drawn several times in a paint,
    // once for each of its cells that is reached.
    if (pCell->IsMergedIntoOther()) {
        owner = pCell->GetMergeOwner();
        pOwner = GetCell(owner.row, owner.col);
        if (!pOwner)
            return;
    }
    if (pOwner->IsMerged()) {
        QRect block;
        if (!GetCellRangeRect(pOwner->GetMergeRange(), &block))
            return;
        // The block is one pixel smaller on the right and at the bottom, where OnDraw has already
        // drawn the grid lines.
        block.adjust(0, 0, -1, -1);
        pOwner->SetCoords(owner.row, owner.col);
        pOwner->Draw(pDC, owner.row, owner.col, block, true);
        return;
    }
    pCell->SetCoords(row, col);
    pCell->Draw(pDC, row, col, rect, false);
}

// Draws a block of cells starting at pixel (left, top), adding up sizes on the way. The clip here
// is inclusive, unlike the box from ClipBoxOf. Without clipTests each cell of the block that has a
// size is drawn.
void CGridCtrl::DrawArea(QPainter* pDC, int firstRow, int lastRow, int top, int firstCol,
                         int lastCol, int left, const QRect& clip, bool clipTests)
{
    int rowTop = top;
    for (int row = firstRow; row <= lastRow; ++row) {
        const int height = GetRowHeight(row);
        // Hidden rows take no room, so rowTop stays where it is.
        if (height <= 0)
            continue;
        // With rowTop 20 and a height of 18 the row ends at 37 and the next starts at 38.
        const int rowBottom = rowTop + height - 1;
        const int nextTop = rowBottom + 1;
        if (clipTests && rowTop > clip.bottom())
            break;
        // A row above the clip is not drawn, but rowTop must still move on below, or the later
        // rows would land too high.
        if (!(clipTests && rowBottom < clip.top())) {
            int colLeft = left;
            for (int col = firstCol; col <= lastCol; ++col) {
                const int width = GetColumnWidth(col);
                if (width <= 0)
                    continue;
                const int colRight = colLeft + width - 1;
                if (clipTests && colLeft > clip.right())
                    break;
                if (!(clipTests && colRight < clip.left()))
                    DrawCellAt(pDC, row, col, QRect(QPoint(colLeft, rowTop), QPoint(colRight, rowBottom)));
                colLeft = colRight + 1;
            }
        }
        rowTop = nextTop;
    }
}

void CGridCtrl::OnDraw(QPainter* pDC)
{
    if (!m_bAllowDraw || !pDC)
        return;
    // This comes before any geometry is read, since new sizes would make the visible range and the
    // fixed extents below wrong.
    RunPendingAutoSize();
    const QRect clip = ClipBoxOf(pDC);
    EraseBkgnd(pDC, clip);
    const int FH = GetFixedRowHeight(), FW = GetFixedColumnWidth();
    QRect V;
    const GridCellRange visible = GetVisibleNonFixedCellRange(&V);
    const int r0 = visible.minRow, c0 = visible.minCol, r1 = visible.maxRow, c1 = visible.maxCol;

    if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
        int x = FW;
        for (int col = c0; col <= c1; ++col) {
            if (GetColumnWidth(col) <= 0)
                continue;
            x += GetColumnWidth(col);
            // The line lies on the column's last pixel: with FW 40 and a width of 60, x becomes
            // 100 and the line is drawn at 99.
            GridPaint::LineExclusive(*pDC, x - 1, FH, x - 1, V.bottom(), m_crGridLineColor);
        }
    }
    if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
        int y = FH;
        for (int row = r0; row <= r1; ++row) {
            if (GetRowHeight(row) <= 0)
                continue;
            y += GetRowHeight(row);
            GridPaint::LineExclusive(*pDC, FW, y - 1, V.right(), y - 1, m_crGridLineColor);
        }
    }
    // Clip tests compare with the box's last pixels.
    const QRect clipIn(clip.topLeft(), QPoint(clip.right() - 1, clip.bottom() - 1));
    // The scrollable cells come first and the fixed ones after them, so a merged block whose start
    // is scrolled away, and which therefore reaches under the headers, is covered by them again.
    DrawArea(pDC, r0, r1, FH, c0, c1, FW, clipIn, true);
    DrawArea(pDC, r0, r1, FH, 0, m_nFixedColumnCount - 1, 0, clipIn, true);
    DrawArea(pDC, 0, m_nFixedRowCount - 1, 0, c0, c1, FW, clipIn, true);
    // The corner is last and skips the clip tests, so a title merged from the corner across the
    // headers is drawn over the fixed cells painted before it. The painter's own clip still limits
    // the pixels.
    DrawArea(pDC, 0, m_nFixedRowCount - 1, 0, 0, m_nFixedColumnCount - 1, 0, clipIn, false);
}

// Draws the grid at its full size into an image through the same OnDraw as the window. The result
// is a null image when the grid has no extent or the image cannot be allocated, so callers must
// test for that.
QImage CGridCtrl::RenderWhole()
{
    const QSize whole(GetVirtualWidth(), GetVirtualHeight());
    if (whole.isEmpty())
        return QImage();
    QImage picture(whole, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    picture.fill(ToQColor(m_crGridBackColor));
    // The first scrollable cell is cached for the scroll position; it is worked out afresh
    // for the picture and again for the window.
    struct Extent {
        CGridCtrl& grid;
        Extent(CGridCtrl& g, QSize size) : grid(g) { Set(size); }
        // The destructor restores window geometry on whichever path the function is left; a
        // leftover extent would make later paints ignore the scroll position.
        ~Extent() { Set(std::nullopt); }
        void Set(std::optional<QSize> size)
        {
            // Both members must change together: the extent switches the axes to scroll position 0
            // and full size, and the cached cell still belongs to the previous geometry.
            grid.m_pictureExtent = size;
            grid.m_topLeftCell = GridCellPos(-1, -1);
        }
    } extent(*this, whole);
    QPainter painter(&picture);
    OnDraw(&painter);
    return picture;
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // This resize was caused by ResetScrollBars showing or hiding a bar, and that call finishes
    // the work itself.
    if (m_bResizing)
        return;
    m_dropTarget.Register(this);
    EndEditing();
    ResetScrollBars();
}

void CGridCtrl::OnSysColorChange()
{
    const COLORREF text = GridPaint::GetSysColor(SysColor::WindowText);
    const COLORREF window = GridPaint::GetSysColor(SysColor::Window);
    CGridDefaultCell* cells[] = {&m_defaultCell, &m_defaultFixedRowCell, &m_defaultFixedColumnCell,
                                 &m_defaultFixedCell};
    for (CGridDefaultCell* cell : cells) {
        // A colour follows the system only while it still equals the remembered system colour. If
        // the window colour goes from white to black, a white default cell turns black and a
        // yellow one stays yellow.
        if (cell->GetTextColor() == m_crWindowText)
            cell->SetTextColor(text);
        if (cell->GetBackColor() == m_crWindow)
            cell->SetBackColor(window);
    }
    if (m_crGridBackColor == m_crShadow)
        m_crGridBackColor = GridPaint::GetSysColor(SysColor::Shadow);
    // The remembered colours are replaced only after the comparisons above, which need the old
    // values.
    m_crWindowText = text;
    m_crWindow = window;
    m_cr3DFace = GridPaint::GetSysColor(SysColor::Face3D);
    m_crShadow = GridPaint::GetSysColor(SysColor::Shadow);
}

void CGridCtrl::OnSetFont(const QFont& font)
{
    const LOGFONT lf = LogFontFromFont(font);
    CGridDefaultCell* cells[] = {&m_defaultCell, &m_defaultFixedRowCell, &m_defaultFixedColumnCell,
                                 &m_defaultFixedCell};
    for (CGridDefaultCell* cell : cells)
        cell->SetFont(&lf);
    // The refresh comes after the loop, once all four default cells have the new font.
    Refresh();
}

void CGridCtrl::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Palette and font changes arrive here as Qt events and are passed to the two handlers above;
    // font() already returns the new font by then.
    if (event->type() == QEvent::PaletteChange)
        OnSysColorChange();
    else if (event->type() == QEvent::FontChange)
        OnSetFont(font());
}
