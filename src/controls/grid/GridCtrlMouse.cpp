// Mouse input of the grid: clicks, dividers and sizing, auto-scroll and the wheel.
#include "controls/grid/GridCtrl.h"

#include <QApplication>

// ---- dividers

bool CGridCtrl::MouseOverColumnResizeArea(QPoint point) const
{
    // Columns are sized from the fixed rows, so a point below them cannot be on a divider.
    if (point.y() >= GetFixedRowHeight())
        return false;
    const GridCellPos cell = GetCellFromPt(point);
    QPoint origin;
    if (!IsValidCell(cell) || !GetCellOrigin(cell.row, cell.col, &origin))
        return false;
    // The merged width makes a merged block count as one cell, with no divider inside it. With a
    // capture range of 3, an origin of 100 and a width of 50, x from 100 to 102 and from 148 on
    // count as a divider. Column 0 has no column before it, so its left edge is excluded.
    const int width = GetMergedCellWidth(cell.row, cell.col);
    return (point.x() - origin.x() < m_nResizeCaptureRange && cell.col != 0)
           || origin.x() + width - point.x() < m_nResizeCaptureRange;
}

bool CGridCtrl::MouseOverRowResizeArea(QPoint point) const
{
    if (point.x() >= GetFixedColumnWidth())
        return false;
    const GridCellPos cell = GetCellFromPt(point);
    QPoint origin;
    if (!IsValidCell(cell) || !GetCellOrigin(cell.row, cell.col, &origin))
        return false;
    // The same test as for columns, turned to the vertical axis: near the top edge, except in row
    // 0, or near the bottom edge.
    const int height = GetMergedCellHeight(cell.row, cell.col);
    return (point.y() - origin.y() < m_nResizeCaptureRange && cell.row != 0)
           || origin.y() + height - point.y() < m_nResizeCaptureRange;
}

void CGridCtrl::SetMouseCursor(Qt::CursorShape shape)
{
    m_pHost->SetCursorShape(shape);
}

// Moves the sizing band to pos, or takes it away when it is already there in the same direction.
// FinishSizing and OnCaptureChanged rely on this and pass the band's own position to remove it. A
// m_bandPos of -1 means that no band is shown.
void CGridCtrl::InvertBand(int pos, bool vertical)
{
    // The band is painted over the cells by the paint event; it moves by repainting.
    auto bandRect = [this](int p, bool v) {
        // Two pixels wide and centred on the position: for p = 50 it covers 49 and 50.
        return v ? QRect(p - 1, 0, 2, viewport()->height()) : QRect(0, p - 1, viewport()->width(), 2);
    };
    // The old place is repainted before the position changes, or the old band would stay on the
    // screen.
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
    // An index of -1 from a press outside the cells is raised to 0 before the origin is looked up.
    if (!GetCellOrigin(std::max(m_leftClickDownCell.row, 0), std::max(m_leftClickDownCell.col, 0), &origin))
        return point;
    const QSize client = viewport()->size();
    if (m_nMouseMode == MOUSE_SIZING_COL) {
        // The band stays at least one pixel past the start of the pressed column. With an origin
        // of 100, a client width of 400 and fixed columns of 40, x is held between 101 and 461, so
        // 80 becomes 101. The inner std::max keeps the upper bound from falling below the lower
        // one, which std::clamp requires, when the view is narrower than the fixed columns.
        const int first = origin.x() + 1;
        const int last = first + (client.width() - GetFixedColumnWidth());
        return QPoint(std::clamp(point.x(), first, std::max(first, last)),
                      std::clamp(point.y(), 0, std::max(0, client.height() - 1)));
    }
    if (m_nMouseMode == MOUSE_SIZING_ROW) {
        const int first = origin.y() + 1;
        const int last = first + (client.height() - GetFixedRowHeight());
        return QPoint(std::clamp(point.x(), 0, std::max(0, client.width() - 1)),
                      std::clamp(point.y(), first, std::max(first, last)));
    }
    // Outside the two sizing modes nothing is held, so callers must clamp while the mode is still
    // set.
    return point;
}

// Sizing works the same on both axes; `columns` picks which one.
int CGridCtrl::SizeOf(bool columns, int index) const
{
    return columns ? GetColumnWidth(index) : GetRowHeight(index);
}

// Begins a resize from a press on a divider: it settles which column or row is to be sized, leaves
// that in m_leftClickDownCell for ClampBand and FinishSizing, and shows the band.
void CGridCtrl::StartSizing(bool columns, QPoint point)
{
    auto along = [columns](QPoint p) { return columns ? p.x() : p.y(); };
    m_nMouseMode = columns ? MOUSE_SIZING_COL : MOUSE_SIZING_ROW;
    // A reference, so the corrections below change the stored cell itself.
    int& index = columns ? m_leftClickDownCell.col : m_leftClickDownCell.row;
    const int last = (columns ? m_nColumnCount : m_nRowCount) - 1;
    QRect visible;
    GetVisibleNonFixedCellRange(&visible);
    const int visibleEnd = columns ? visible.right() : visible.bottom();
    // A hidden last row or column is grabbed at the end of the cells, to unhide it.
    if (SizeOf(columns, last) < m_nResizeCaptureRange
        && std::abs(along(point) - visibleEnd) < m_nResizeCaptureRange)
        index = last;
    QPoint origin;
    if (!GetCellOrigin(columns ? 0 : index, columns ? index : m_leftClickDownCell.col, &origin)) {
        m_nMouseMode = MOUSE_NOTHING;
        return;
    }
    // The divider on the leading edge belongs to the row or column before.
    if (along(point) - along(origin) < m_nResizeCaptureRange
        && (index != last || SizeOf(columns, last) >= m_nResizeCaptureRange) && index > 0)
        --index;
    // The mode and the index must both be final here, as ClampBand reads them.
    InvertBand(along(ClampBand(point)), columns);
}

void CGridCtrl::FinishSizing(bool columns, QPoint point)
{
    auto along = [columns](QPoint p) { return columns ? p.x() : p.y(); };
    // The band goes first, so that the early returns below leave none on the screen.
    if (m_bandPos >= 0)
        InvertBand(m_bandPos, m_bandVertical);
    point = ClampBand(point);
    // A press and release at the same point is a click, not a sizing, and leaves the sizes alone.
    if (point == m_leftClickDownPoint || point == QPoint(0, 0))
        return;
    // The size is measured from the start of a merged block, even if the press fell on a later
    // cell of it.
    const GridCellPos cell = GetMergeTopLeftCell(m_leftClickDownCell.row, m_leftClickDownCell.col);
    QPoint origin;
    if (!GetCellOrigin(cell.row, cell.col, &origin))
        return;
    const int merged = columns ? GetMergedCellWidth(cell.row, cell.col)
                               : GetMergedCellHeight(cell.row, cell.col);
    int size = along(point) - along(origin);
    if (!(columns ? m_bAllowColHide : m_bAllowRowHide))
        size = std::max(size, 1);
    size = std::max(size, 0);
    // A merged block's first row or column takes the whole difference.
    const int first = columns ? cell.col : cell.row;
    // For a block of columns 60 and 40 wide dragged to 150, the first becomes 150 + 60 - 100 =
    // 110, and 110 + 40 gives the 150. For a single cell merged equals its own size, and newSize
    // is simply size.
    const int newSize = size + SizeOf(columns, first) - merged;
    columns ? SetColumnWidth(first, newSize) : SetRowHeight(first, newSize);
    ResetScrollBars();
    m_pHost->Invalidate(QRect());
}

bool CGridCtrl::AutoSizeAtDivider(bool columns, GridCellPos cell, QPoint point)
{
    int index = columns ? cell.col : cell.row;
    QPoint origin;
    GetCellOrigin(columns ? 0 : index, columns ? index : 0, &origin);
    // Near the leading edge the divider belongs to the one before, as in StartSizing. Hidden ones
    // are then passed over: with widths 50, 0 and 80, a double click at the left of column 2 sizes
    // column 0. False means that no shown column or row lies before the divider.
    if ((columns ? point.x() - origin.x() : point.y() - origin.y()) < m_nResizeCaptureRange)
        --index;
    while (index >= 0 && SizeOf(columns, index) == 0)
        --index;
    if (index < 0)
        return false;
    if (columns)
        AutoSizeColumn(index, m_nAutoSizeStyle, true);
    else
        AutoSizeRow(index, true);
    m_pHost->Invalidate(QRect());
    return true;
}

// ---- mouse

void CGridCtrl::OnLButtonDown(Qt::KeyboardModifiers nFlags, QPoint point)
{
    setFocus(Qt::MouseFocusReason);
    m_leftClickDownPoint = point;
    m_bLMouseButtonDown = true;
    m_leftClickDownCell = GetCellFromPt(point);
    // The button flag is already set, but with an invalid pressed cell OnMouseMove treats later
    // moves as hovering and OnLButtonUp posts no command.
    if (!IsValidCell(m_leftClickDownCell))
        return;
    const bool shift = nFlags & Qt::ShiftModifier, ctrl = nFlags & Qt::ControlModifier;
    // Shift keeps the start of the earlier selection so that it can be extended; when there is
    // none, the focus cell stands in.
    if (!shift)
        m_selectionStartCell = m_leftClickDownCell;
    else if (!IsValidCell(m_selectionStartCell))
        m_selectionStartCell = m_focusCell;

    // Done before the cell is fetched, so that pCell is looked up in the state the ended edit
    // leaves behind.
    EndEditing();
    CGridCellBase* pCell = GetCell(m_leftClickDownCell.row, m_leftClickDownCell.col);
    QPoint origin;
    GetCellOrigin(m_leftClickDownCell.row, m_leftClickDownCell.col, &origin);
    if (pCell)
        pCell->OnClickDown(point - origin);

    // A press on the text of the cell that already has the focus prepares an edit. OnLButtonUp
    // opens the editor if the mouse stays still, while a move turns the press into a drag.
    // GetTextRect narrows rect from the cell to its text before the point is tested.
    if (m_leftClickDownCell == m_focusCell && !ctrl && pCell && IsCellEditable(m_focusCell)) {
        QRect rect;
        if (GetCellRect(m_focusCell.row, m_focusCell.col, &rect) && pCell->GetTextRect(rect)
            && rect.contains(point)) {
            m_nMouseMode = MOUSE_PREPARE_EDIT;
            return;
        }
    }

    const bool selected = IsCellSelected(m_leftClickDownCell);
    // Ctrl on a selected cell is settled on the press; this path starts neither a selection mode
    // nor auto-scroll.
    if (selected && ctrl) {
        SetFocusCell(m_leftClickDownCell);
        if (m_bListMode)
            SelectRows(m_leftClickDownCell, true, false);
        else
            SelectCells(m_leftClickDownCell, true, false);
        return;
    }
    // The selection is kept for now, because it may be what gets dragged. If no drag follows,
    // OnLButtonUp resets it.
    if (selected && m_bAllowDragAndDrop)
        m_nMouseMode = MOUSE_PREPARE_DRAG;
    // The focus goes where the user clicked, a selected cell too, since what is placed next
    // goes to the focus cell. A header gives the first scrollable cell of its column or row
    // (SetFocusCell moves a fixed row or column there).
    if (m_nMouseMode != MOUSE_OVER_COL_DIVIDE && m_nMouseMode != MOUSE_OVER_ROW_DIVIDE)
        SetFocusCell(m_leftClickDownCell);

    m_bCapture = true;
    // A hover normally has set the divider mode by now; this covers a press that no move came
    // before.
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
    if (m_nMouseMode == MOUSE_OVER_COL_DIVIDE || m_nMouseMode == MOUSE_OVER_ROW_DIVIDE) {
        StartSizing(m_nMouseMode == MOUSE_OVER_COL_DIVIDE, point);
    } else if (m_nMouseMode != MOUSE_PREPARE_DRAG) {
        NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, GRID_NOTIFY_SELCHANGING);
        m_previousSelectedCellMap.clear();
        // With Ctrl the present selection is remembered before the new one is built; without it
        // the map stays empty and nothing earlier is carried along.
        if (ctrl)
            m_previousSelectedCellMap = m_selectedCellMap;
        // Rows are tested first, so the corner where fixed rows and columns meet counts as a row
        // header.
        if (m_leftClickDownCell.row < m_nFixedRowCount) {
            OnFixedRowClick(m_leftClickDownCell);
        } else if (m_leftClickDownCell.col < m_nFixedColumnCount) {
            OnFixedColumnClick(m_leftClickDownCell);
        } else {
            m_nMouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
            UpdateSelectionForMouseMode(m_leftClickDownCell);
            // Auto-scroll belongs to a selection begun in the scrollable cells; OnLButtonUp and
            // OnCaptureChanged stop it.
            m_pHost->StartAutoScroll(m_nAutoScrollInterval);
        }
    }
    m_lastMousePoint = point;
}

void CGridCtrl::OnMouseMove(Qt::MouseButtons buttons, QPoint point)
{
    (void)buttons;
    const QRect client = viewport()->rect();
    // Outside the viewport the auto-scroll timer carries on the selection.
    if (!client.contains(point) && m_nMouseMode != MOUSE_DRAGGING)
        return;
    if (m_bLMouseButtonDown && m_nMouseMode != MOUSE_NOTHING && IsValidCell(m_leftClickDownCell)) {
        switch (m_nMouseMode) {
        case MOUSE_SELECT_COL:
        case MOUSE_SELECT_ROW:
        case MOUSE_SELECT_CELLS: {
            const GridCellPos cell = GetCellFromPt(point);
            // Movement within the focus cell changes nothing, so the selection is not rebuilt for
            // each pixel.
            if (!IsValidCell(cell) || cell == m_focusCell)
                break;
            UpdateSelectionForMouseMode(cell);
            // While cells are being selected, the focus does not follow the pointer into the
            // headers.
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
            // The first move gives up the pending edit. The mode is set before OnBeginDrag, so
            // that a release without a drag is handled as an ordinary press on a selected cell.
            m_nMouseMode = MOUSE_PREPARE_DRAG;
            OnBeginDrag();
            break;
        default:
            break;
        }
    } else {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            // The cursor is set on entering the divider, not again on each move along it.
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
        // Returning here keeps the cell under the pointer from replacing the sizing cursor through
        // OnSetCursor.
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
    // Cleared first, so that the OnMouseMove at the end takes the hovering branch.
    m_bLMouseButtonDown = false;
    if (m_bCapture) {
        m_bCapture = false;
        m_pHost->StopAutoScroll();
    }
    switch (m_nMouseMode) {
    case MOUSE_PREPARE_EDIT: {
        QPoint origin;
        GetCellOrigin(m_focusCell.row, m_focusCell.col, &origin);
        OnEditCell(m_focusCell.row, m_focusCell.col, point - origin, GRID_VK_LBUTTON);
        break;
    }
    // The press fell on the selection but no drag came of it, so it counts as a click and the
    // selection is given up now.
    case MOUSE_PREPARE_DRAG: {
        if (CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col))
            pCell->OnClick(point);
        NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, NM_CLICK);
        NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, GRID_NOTIFY_SELCHANGING);
        ResetSelectedRange();
        NotifyParent(m_focusCell.row, m_focusCell.col, GRID_NOTIFY_SELCHANGED);
        break;
    }
    case MOUSE_SIZING_COL:
    case MOUSE_SIZING_ROW:
        // Must run before the mode is reset below, since ClampBand holds the point according to
        // the mode.
        FinishSizing(m_nMouseMode == MOUSE_SIZING_COL, point);
        break;
    default: {
        NotifyParent(m_focusCell.row, m_focusCell.col, GRID_NOTIFY_SELCHANGED);
        if (CGridCellBase* pCell = GetCell(m_focusCell.row, m_focusCell.col)) {
            QPoint origin;
            GetCellOrigin(m_focusCell.row, m_focusCell.col, &origin);
            pCell->OnClick(point - origin);
        }
        NotifyParent(m_leftClickDownCell.row, m_leftClickDownCell.col, NM_CLICK);
        break;
    }
    }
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
    // The divider mode comes from the OnMouseMove that OnLButtonUp makes after the first click.
    if (m_nMouseMode == MOUSE_OVER_COL_DIVIDE || m_nMouseMode == MOUSE_OVER_ROW_DIVIDE) {
        AutoSizeAtDivider(m_nMouseMode == MOUSE_OVER_COL_DIVIDE, cell, point);
    } else if (m_nMouseMode == MOUSE_NOTHING) {
        QPoint origin;
        GetCellOrigin(cell.row, cell.col, &origin);
        const QPoint relative = point - origin;
        CGridCellBase* pCell = GetCell(cell.row, cell.col);
        QRect textRect;
        // textRect starts as the whole cell and is narrowed by GetTextRect, so an edit needs a
        // double click on the text itself.
        const bool inText = pCell && GetCellRect(cell.row, cell.col, &textRect)
                            && pCell->GetTextRect(textRect) && textRect.contains(point);
        const bool scrollable = cell.row >= m_nFixedRowCount && cell.col >= m_nFixedColumnCount;
        if (inText && ((scrollable && IsValidCell(m_leftClickDownCell)) || m_bListMode))
            OnEditCell(cell.row, cell.col, relative, GRID_VK_LBUTTON);
        // Looked up again, because OnEditCell has run in between and the earlier pointer may no
        // longer be the cell's.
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
        NotifyParent(-1, -1, NM_RCLICK);
        return;
    }
    if (IsTitleBanner(cell)) {
        ResetSelectedRange();   // the title stands for no cell, as for the left button
    } else {
        // With one fixed row and one fixed column, a click on header (0, 4) gives target (1, 4),
        // and the corner (0, 0) gives (1, 1).
        const GridCellPos target(std::max(cell.row, m_nFixedRowCount), std::max(cell.col, m_nFixedColumnCount));
        // Clearing the focus first makes the next call a real change, even when target already had
        // the focus.
        SetFocusCell(-1, -1);
        SetFocusCell(target);
        SelectForMenu(cell, target);
    }
    if (CGridCellBase* pCell = GetCell(cell.row, cell.col)) {
        QPoint origin;
        GetCellOrigin(cell.row, cell.col, &origin);
        pCell->OnRightClick(point - origin);
    }
    NotifyParent(cell.row, cell.col, NM_RCLICK);
}

// The menu that follows a right-click acts on the selection, so it must be what was clicked:
// a cell outside the selection becomes the selection, a header whose first cell is not
// selected leaves nothing selected; a click inside the selection keeps it.
void CGridCtrl::SelectForMenu(const GridCellPos& clicked, const GridCellPos& focus)
{
    if (IsCellSelected(focus))
        return;
    NotifyParent(clicked.row, clicked.col, GRID_NOTIFY_SELCHANGING);
    // Cells remembered from an earlier Ctrl click must not come back into the new selection.
    m_previousSelectedCellMap.clear();
    if (clicked == focus) {
        m_selectionStartCell = clicked;
        SetSelectedRange(clicked.row, clicked.col, clicked.row, clicked.col);
    } else {
        SetSelectedRange(-1, -1, -1, -1);
    }
    NotifyParent(m_focusCell.row, m_focusCell.col, GRID_NOTIFY_SELCHANGED);
}

// Scrolls a mouse selection on while the pointer rests outside the scrollable cells. The position
// is asked for, since OnMouseMove ignores points outside the viewport. Each tick moves the focus
// by an arrow key, and then updates the selection from the pointer pulled back inside. Both axes
// can act in one tick: in a client of 400 by 300, a pointer at (500, 350) sends Down and then
// Right, and selects to the cell at (399, 299) after each.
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
    if (vertical)
        UpdateSelectionForMouseMode(GetCellFromPt(QPoint(std::clamp(x, 0, right - 1), std::min(y, bottom - 1))));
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

// The release of a press goes elsewhere when the mouse, the keyboard focus or the activation
// is taken away (a pop-up, a dialog, another window). What the press began ends here, or the
// grid would go on selecting, sizing or scrolling under a mouse with no button held.
void CGridCtrl::OnCaptureChanged()
{
    m_pHost->StopAutoScroll();
    m_bCapture = false;
    // Kept before the flag is cleared, because it decides below whether there was a press to end.
    const bool wasDown = m_bLMouseButtonDown;
    m_bLMouseButtonDown = false;
    if (m_bandPos >= 0)
        InvertBand(m_bandPos, m_bandVertical);   // the sizing is given up
    const int mode = m_nMouseMode;
    // Without a press or a drag the mode can be a mere hover over a divider, which stays as it is.
    if (mode != MOUSE_DRAGGING && !wasDown)
        return;
    // Reset before the notification, so that a parent that calls back finds the grid idle.
    m_nMouseMode = MOUSE_NOTHING;
    if (mode == MOUSE_SIZING_COL || mode == MOUSE_SIZING_ROW)
        SetMouseCursor(Qt::ArrowCursor);
    const bool selecting = mode == MOUSE_SELECT_ALL || mode == MOUSE_SELECT_COL
                           || mode == MOUSE_SELECT_ROW || mode == MOUSE_SELECT_CELLS;
    // Closes the GRID_NOTIFY_SELCHANGING sent on the press, as the release would have done.
    if (selecting)
        NotifyParent(m_focusCell.row, m_focusCell.col, GRID_NOTIFY_SELCHANGED);
}

// Wheels and touchpads that report less than a notch per event add up to whole steps; a
// turn the other way starts afresh.
static int WheelSteps(int& rest, int delta, int perNotch)
{
    if (delta == 0)
        return 0;
    // A leftover of 60 followed by a delta of -30 is dropped, so the new direction does not first
    // have to work it off.
    if ((rest < 0) != (delta < 0))
        rest = 0;
    // Qt reports 120 for one notch of a common wheel. With 3 lines per notch, a delta of 30 gives
    // 90 and no step; the next 30 makes 180, which is one step with 60 left over. Multiplying
    // before the division is what keeps these fractions. The division cuts towards zero, so both
    // directions behave alike.
    rest += delta * perNotch;
    const int steps = rest / 120;
    rest -= steps * 120;
    return steps;
}

void CGridCtrl::WheelScroll(bool horizontal, int delta)
{
    // A line count of -1 stands for scrolling by pages, one page for each notch.
    const bool pages = m_nWheelScrollLines == -1;
    // Each axis has its own leftover, so a slanted touchpad movement does not mix the two.
    const int n = WheelSteps(horizontal ? m_nWheelRestH : m_nWheelRestV, delta,
                             pages ? 1 : m_nWheelScrollLines);
    // A positive count scrolls up or left. For 0 the loop does not run, so the code chosen here
    // has no effect.
    const int code = n > 0 ? (pages ? SB_PAGEUP : SB_LINEUP) : (pages ? SB_PAGEDOWN : SB_LINEDOWN);
    for (int i = 0; i < std::abs(n); ++i)
        horizontal ? OnHScroll(code) : OnVScroll(code);
}

void CGridCtrl::OnMouseWheel(int zDelta)
{
    WheelScroll(false, zDelta);
}
