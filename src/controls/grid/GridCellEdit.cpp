/*
 * Runs one in-place edit, from the key or click that opened it to a single report to the grid. The
 * constructor places the box on the viewport and applies the opening key. Leaving keys and loss of
 * focus both lead to EndEdit, which sends the text and the last key and schedules the box for
 * deletion. The m_bEnding flag makes every later end request do nothing.
 */
#include "controls/grid/GridCellEdit.h"

#include "controls/grid/GridCtrl.h"

#include <QFocusEvent>
#include <QKeyEvent>

CGridCellEdit::CGridCellEdit(CGridCtrl* pParent, const QRect& rect, Qt::Alignment dwStyle, int nID,
                             int nRow, int nColumn, const QString& sInitText, unsigned nFirstChar)
    : QLineEdit(pParent ? pParent->viewport() : nullptr),
      m_pGrid(pParent),
      m_nID(nID),
      m_nRow(nRow),
      m_nColumn(nColumn),
      m_sInitText(sInitText),
      m_bExitOnArrows(nFirstChar != GRID_VK_LBUTTON),
      m_Rect(rect)
{
    setObjectName(QStringLiteral("GridCellEdit"));
    setAlignment(dwStyle | Qt::AlignVCenter);
    setGeometry(rect);
    // Uses the font of the grid's ordinary default cell, whatever font the edited cell has.
    if (pParent)
        setFont(pParent->GetDefaultCell(false, false)->GetFontObject());
    setText(sInitText);
    show();
    setFocus(Qt::OtherFocusReason);

    switch (nFirstChar) {
    case GRID_VK_LBUTTON:
    case 13:
        end(false);
        break;
    // The box opens with the last character of the old text already removed.
    case 8:
        end(false);
        backspace();
        break;
    case 9:
    case 32:
        selectAll();
        break;
    default:
        if (nFirstChar >= 33 && nFirstChar <= 40) {
            selectAll();
        } else {
            // A typed character replaces the whole text.
            selectAll();
            insert(QString(QChar(static_cast<char16_t>(nFirstChar))));
        }
        break;
    }
}

CGridCellEdit::~CGridCellEdit() = default;

// The key must be stored first: moving the focus to the grid can run focusOutEvent and so EndEdit,
// which reports the key. The direct call below then returns at once.
void CGridCellEdit::LeaveWith(unsigned key)
{
    m_nLastChar = key;
    if (m_pGrid)
        m_pGrid->setFocus(Qt::OtherFocusReason);
    EndEdit();
}

void CGridCellEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A box opened by the mouse keeps these keys for moving in the text; there they leave only
        // together with Ctrl.
        if (m_bExitOnArrows || ctrl) {
            LeaveWith(static_cast<unsigned>(key));
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        LeaveWith(static_cast<unsigned>(key));
        return;
    case Qt::Key_Escape:
        // The end still sends a report, so putting the old text back is what cancels the edit.
        setText(m_sInitText);
        LeaveWith(static_cast<unsigned>(key));
        return;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
    GrowToText();
}

void CGridCellEdit::GrowToText()
{
    // Two spaces of extra width leave room for the next characters. The box grows but does not
    // shrink when text is deleted.
    const int wanted = fontMetrics().horizontalAdvance(text() + QStringLiteral("  "));
    if (wanted <= width())
        return;
    // With left 100, wanted 80 and a viewport 150 wide, the right side is min(180, 149) = 149, so
    // the box stays inside the viewport.
    int right = m_Rect.left() + wanted;
    if (m_pGrid)
        right = std::min(right, m_pGrid->viewport()->width() - 1);
    m_Rect.setRight(right);
    setGeometry(m_Rect);
}

void CGridCellEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup of our own (the context menu of the box) keeps the edit open.
    if (event->reason() != Qt::PopupFocusReason)
        EndEdit();
}

bool CGridCellEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Alt with a character does nothing while editing.
        if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty())
            return true;
        // QWidget's own event handling would use Tab to move the focus, so the key is handed over
        // before that.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

// Marking the edit as ended turns the EndEdit of a later focus loss into a no-op.
void CGridCellEdit::Detach()
{
    m_bEnding = true;
    m_pGrid = nullptr;
}

void CGridCellEdit::EndEdit()
{
    if (m_bEnding)
        return;
    // Set before hide, because hiding takes the focus away and enters this method again.
    m_bEnding = true;
    GridDispInfo info;
    info.hdr.hwndFrom = this;
    info.hdr.idFrom = m_nID;
    info.hdr.code = GRID_NOTIFY_ENDEDIT;
    info.item.row = m_nRow;
    info.item.col = m_nColumn;
    info.item.mask = GRID_MASK_TEXT | GRID_MASK_DATA;
    info.item.strText = text();
    info.item.lParam = static_cast<intptr_t>(m_nLastChar);
    hide();
    // Deletion waits for the event loop, since a key or focus handler of this box may still be
    // running further up the call stack.
    deleteLater();
    if (m_pGrid)
        m_pGrid->OnEndInPlaceEdit(info);
}
