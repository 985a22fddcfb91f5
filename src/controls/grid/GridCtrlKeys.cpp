// Keyboard input of the grid and the Qt events that hand input to the grid.
#include "controls/grid/GridCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>

// ---- keyboard

namespace {
// Walks from `from` in the direction of step and returns the first index whose size is above 0, or
// -1 when there is none. The index stopBefore is not examined itself, so the upward searches pass
// the fixed count minus 1 and can still land on the first scrollable row or column. With sizes
// {20, 0, 0, 25}, from 1, step 1 and stopBefore 4, it passes the hidden 1 and 2 and returns 3. A
// start already at the stop gives -1 without reading the vector.
int NextShown(const std::vector<unsigned>& sizes, int from, int step, int stopBefore)
{
    for (int i = from; step > 0 ? i < stopBefore : i > stopBefore; i += step)
        if (sizes[i] > 0)
            return i;
    return -1;
}
}  // namespace

// Works out where a key moves the focus cell. False when the key does not move it.
bool CGridCtrl::KeyMoveFocus(int nKey, Qt::KeyboardModifiers modifiers, GridCellPos& next)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int fixedRows = m_nFixedRowCount, fixedCols = m_nFixedColumnCount;
    const int lastRow = m_nRowCount - 1, lastCol = m_nColumnCount - 1;
    // Becomes true when Tab or Backtab carries the focus into another row, and is the value
    // returned. The caller learns of the move itself by comparing next with the focus cell, so a
    // key that finds no target must leave next as it was.
    bool wrapped = false;
    switch (nKey) {
    case Qt::Key_Down: {
        const int row = NextShown(m_arRowHeights, next.row + 1, 1, m_nRowCount);
        if (row >= 0)
            next.row = row;
        break;
    }
    case Qt::Key_Up: {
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
            // Past the last shown column, Tab goes on to the first shown column of the next shown
            // row. Both must exist, or next stays put.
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
        // The view scrolls first, and the focus then moves by as many rows as the top row did,
        // which keeps its place on the screen. If the top row goes from 10 to 30, a focus on row
        // 12 lands on 32. When the view cannot scroll any further, the focus goes to the last or
        // the first scrollable row instead.
        const int before = GetFirstScrollableCell().row;
        OnVScroll(down ? SB_PAGEDOWN : SB_PAGEUP);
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
            next.row = fixedRows;
        }
        OnHScroll(SB_TOP);
        int col = fixedCols;
        // The bound keeps col a valid index even when all the scrollable columns are hidden.
        while (col < lastCol && GetColumnWidth(col) == 0)
            ++col;
        next.col = col;
        // After Ctrl+Home the first scrollable row may be hidden, so the focus moves down to a
        // shown one.
        while (next.row < lastRow && GetRowHeight(next.row) == 0)
            ++next.row;
        break;
    }
    case Qt::Key_End: {
        if (ctrl) {
            OnVScroll(SB_BOTTOM);
            next.row = lastRow;
        }
        OnHScroll(SB_BOTTOM);
        int col = lastCol;
        while (col > fixedCols && GetColumnWidth(col) == 0)
            --col;
        next.col = col;
        while (next.row > fixedRows && GetRowHeight(next.row) == 0)
            --next.row;
        break;
    }
    default:
        break;
    }
    return wrapped;
}

// Carries out a move that KeyMoveFocus worked out: the selection first, then the focus cell, then
// the scrolling.
void CGridCtrl::FinishKeyMove(int nKey, Qt::KeyboardModifiers modifiers, GridCellPos next,
                              bool wrapped)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool tab = nKey == Qt::Key_Tab || nKey == Qt::Key_Backtab;
    // During a mouse selection, when OnTimerTick sends arrow keys, the mode is already set and the
    // timer code updates the selection itself.
    if (m_nMouseMode == MOUSE_NOTHING) {
        m_previousSelectedCellMap.clear();
        // UpdateSelectionForMouseMode works by the current mode, so a selection mode is borrowed
        // for the call and put back after it. Left set, it would keep OnChar from starting an
        // edit.
        m_nMouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        // With Shift the old start cell stays, so the selection stretches from it. Shift with Tab
        // means going backwards and not extending, so it starts anew.
        if (!shift || tab)
            m_selectionStartCell = next;
        NotifyParent(next.row, next.col, GRID_NOTIFY_SELCHANGING);
        UpdateSelectionForMouseMode(next);
        NotifyParent(next.row, next.col, GRID_NOTIFY_SELCHANGED);
        m_nMouseMode = MOUSE_NOTHING;
    }
    SetFocusCell(next);
    if (!IsCellVisible(next)) {
        // One scroll step towards the new cell; the EnsureVisible after it covers whatever the
        // step does not reach. The page, Home and End keys have already scrolled in KeyMoveFocus
        // and take the default.
        switch (nKey) {
        case Qt::Key_Tab:
            // A wrapped Tab moves on a line and must also bring the columns back to the start; a
            // wrapped Backtab goes to their far end.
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
        EnsureVisible(next);
        m_pHost->Invalidate(QRect());
    }
    EnsureVisible(next);
}

void CGridCtrl::OnKeyDown(int nKey, Qt::KeyboardModifiers modifiers)
{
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
    if (shift && !ctrl && nKey == Qt::Key_Insert) {
        OnEditPaste();
        return;
    }
    // Tested without looking at the modifiers, so Ctrl+Delete clears the selected text too.
    if (nKey == Qt::Key_Delete) {
        ClearSelectedText();
        return;
    }
    if (nKey == Qt::Key_F2) {
        OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), GRID_VK_LBUTTON);
        return;
    }
    // The clipboard and select-all keys are finished here. Other Ctrl keys, such as Ctrl+Home, go
    // on to move the focus.
    if (ctrl && (nKey == Qt::Key_C || nKey == Qt::Key_A || nKey == Qt::Key_V || nKey == Qt::Key_X
                 || nKey == Qt::Key_Insert))
        return;
    // The move is worked out on a copy; the focus cell itself stays unchanged until FinishKeyMove.
    GridCellPos next = m_focusCell;
    const bool wrapped = KeyMoveFocus(nKey, modifiers, next);
    if (next != m_focusCell)
        FinishKeyMove(nKey, modifiers, next, wrapped);
}

void CGridCtrl::OnChar(const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (text.isEmpty() || (modifiers & Qt::ControlModifier) || m_nMouseMode != MOUSE_NOTHING)
        return;
    const unsigned ch = text.at(0).unicode();
    if (ch == 27 || (ch == 9 && m_bHandleTabKey))
        return;
    // Of the control characters, Backspace (8) and Enter (13) pass and reach OnEditCell as the
    // starting key. The Delete key's 127 is dropped, since OnKeyDown has already cleared the text.
    if ((ch < 32 && ch != 8 && ch != 13) || ch == 127)
        return;
    OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), ch);
}

// ---- Qt events

bool CGridCtrl::viewportEvent(QEvent* event)
{
    // Without a button held, a mode still set here comes from hovering over a divider. It has to
    // end with the pointer's leaving, as OnMouseMove ignores points outside the viewport.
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
    // A move without the button the grid saw go down: its release went elsewhere.
    if (m_bLMouseButtonDown && !(event->buttons() & Qt::LeftButton))
        OnCaptureChanged();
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
        // Qt delivers the second press of a double click as this event, so OnLButtonDown does not
        // run for it and the flag is set by hand. The cell recorded by the first press stays in
        // force.
        m_bLMouseButtonDown = true;
        OnLButtonDblClk(event->position().toPoint());
    }
    event->accept();
}

void CGridCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu arrives on the press and swallows the release, so the right-click's focus
    // and selection move happen here; the event then goes on to the window's own menu. A
    // menu asked for from the keyboard acts on the cells the keyboard chose.
    if (event->reason() == QContextMenuEvent::Mouse)
        OnRButtonUp(event->pos());
    event->ignore();
}

void CGridCtrl::wheelEvent(QWheelEvent* event)
{
    OnMouseWheel(event->angleDelta().y());
    WheelScroll(true, event->angleDelta().x());
    event->accept();
}

// The bars' own wheel handling moves by pixels, which leaves a row cut at the top; the grid
// scrolls by whole rows and columns over its bars too (the horizontal bar turns the wheel
// into columns).
bool CGridCtrl::eventFilter(QObject* watched, QEvent* event)
{
    const bool horizontalBar = watched == horizontalScrollBar();
    if (event->type() == QEvent::Wheel && (horizontalBar || watched == verticalScrollBar())) {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        if (horizontalBar) {
            // A plain wheel reports its turn in y, which is used here for columns; x serves
            // devices that report sideways movement alone.
            WheelScroll(true, delta.y() != 0 ? delta.y() : delta.x());
        } else {
            OnMouseWheel(delta.y());
            WheelScroll(true, delta.x());
        }
        event->accept();
        // Returning true keeps the event from the bar, which would otherwise scroll a second time.
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CGridCtrl::focusOutEvent(QFocusEvent* event)
{
    OnCaptureChanged();
    m_titleTip.Hide();
    QAbstractScrollArea::focusOutEvent(event);
}

bool CGridCtrl::event(QEvent* event)
{
    // A key hides the title tip, also one that a shortcut takes before the grid sees it.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        m_titleTip.Hide();
    // Deactivation reaches the grid even when it does not hold the keyboard focus and so gets no
    // focusOutEvent. If both arrive, the second OnCaptureChanged finds no button down and returns
    // early.
    if (event->type() == QEvent::WindowDeactivate) {
        OnCaptureChanged();
        m_titleTip.Hide();
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Handed over directly, because the base class would first try Tab as a change of focus
        // between widgets. Ctrl+Tab still goes the usual way.
        if (tab && m_bHandleTabKey && !(key->modifiers() & Qt::ControlModifier)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool CGridCtrl::focusNextPrevChild(bool next)
{
    if (m_bHandleTabKey)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Tab belongs to the focus chain unless the grid takes it.
    const bool wanted = !tab || (m_bHandleTabKey && !(event->modifiers() & Qt::ControlModifier));
    if (!IsValidCell(m_focusCell) || !wanted) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // The order matters: the key may move the focus cell or run a command first, and the text then
    // goes to the cell that has the focus. An arrow key has no text, so OnChar returns at once; a
    // letter moves nothing and opens the editor.
    OnKeyDown(event->key(), event->modifiers());
    OnChar(event->text(), event->modifiers());
    event->accept();
}

void CGridCtrl::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed is left aside; committed text starts an edit with its first
    // character code, as a typed character does in OnChar.
    const QString text = event->commitString();
    if (!text.isEmpty() && m_nMouseMode == MOUSE_NOTHING && text.at(0).unicode() != 27)
        OnEditCell(m_focusCell.row, m_focusCell.col, QPoint(-1, -1), text.at(0).unicode());
    event->accept();
}

void CGridCtrl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimerId.timerId())
        OnTimerTick();
    else
        QAbstractScrollArea::timerEvent(event);
}
