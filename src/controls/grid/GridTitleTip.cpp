/*
 * Shows a cell's text in a pop-up when the cell is too narrow, and gets out of the way on the next
 * input. Show measures the text, places the window over the cell and grabs the mouse, so moves
 * outside the tip reach it too. Leaving the hover rectangle, a press or a key hides the tip, and
 * the event is then posted to the window below or to the parent.
 */
#include "controls/grid/GridTitleTip.h"

#include "controls/grid/GridCtrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

CGridTitleTip::CGridTitleTip()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_dwDblClickMsecs(QGuiApplication::styleHints()->mouseDoubleClickInterval())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Every move counts while the tip is up, not only moves with a button held.
    setMouseTracking(true);
    setObjectName(QStringLiteral("SkedraTitleTip"));
}

CGridTitleTip::~CGridTitleTip() = default;

// Only records the parent; the native window comes with the first show(). A second call keeps the
// first parent until DestroyWindow.
bool CGridTitleTip::Create(QWidget* pParentWnd)
{
    if (m_bCreated)
        return true;
    m_pParentWnd = pParentWnd;
    m_bCreated = pParentWnd != nullptr;
    return m_bCreated;
}

bool CGridTitleTip::DestroyWindow()
{
    m_bCreated = false;
    Hide();
    return true;
}

// Cell rectangles are relative to the grid's viewport, not to the grid widget with its frame and
// scroll bars.
static QWidget* ClientOf(QWidget* parent)
{
    if (auto* grid = qobject_cast<CGridCtrl*>(parent))
        return grid->viewport();
    return parent;
}

void CGridTitleTip::Show(QRect rectTitle, const QString& strTitle, int xoffset,
                         const QRect* lpHoverRect, const LOGFONT* lpLogFont, COLORREF crTextClr,
                         COLORREF crBackClr)
{
    // After DestroyWindow the parent is still known, so this creates the tip again; without a
    // parent nothing is shown.
    if (!m_bCreated && !Create(m_pParentWnd))
        return;
    // A visible tip is not replaced: Hide must come before a Show for another cell.
    if (rectTitle.isEmpty() || isVisible())
        return;
    m_rectHover = lpHoverRect ? *lpHoverRect : rectTitle;
    // Grows the hover area by one pixel at the right and bottom: 100 by 20 becomes 101 by 21.
    m_rectHover.adjust(0, 0, 1, 1);
    // Only while the program is active.
    if (!QApplication::activeWindow() && !QApplication::focusWidget())
        return;
    QWidget* client = ClientOf(m_pParentWnd);
    const QPoint topLeft = client->mapToGlobal(rectTitle.topLeft());
    // The padding spaces are part of the measured width below.
    m_strText = QLatin1Char(' ') + strTitle + QLatin1Char(' ');
    m_font = lpLogFont ? FontFromLogFont(*lpLogFont) : m_pParentWnd->font();
    const int width = QFontMetrics(m_font).horizontalAdvance(m_strText);
    // Goes on only if the text does not fit. With left 0, right 99 and offset 0, a width of 99
    // returns and 100 shows the tip; with offset 5 the tip shows from a width of 85.
    if (!(rectTitle.right() - xoffset < rectTitle.left() + xoffset + width + xoffset))
        return;
    m_crText = crTextClr;
    m_crBack = crBackClr;
    m_rectTitle = rectTitle;
    setGeometry(topLeft.x() + xoffset, topLeft.y(), width + xoffset, rectTitle.height());
    show();
    raise();
    grabMouse();
}

void CGridTitleTip::Hide()
{
    if (!isVisible())
        return;
    // Releases the grab only if the tip still holds it, so another widget's grab is left alone.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    hide();
}

void CGridTitleTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_crBack != CLR_DEFAULT ? ToQColor(m_crBack)
                                               : palette().color(QPalette::ToolTipBase));
    p.setPen(m_crText != CLR_DEFAULT ? ToQColor(m_crText) : palette().color(QPalette::ToolTipText));
    p.setFont(m_font);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_strText);
}

// Hands a mouse event on the tip to the window under it, as if the tip were not there.
void CGridTitleTip::ForwardMouse(QMouseEvent* event, bool doubleClick)
{
    const QPoint global = event->globalPosition().toPoint();
    QWidget* target = QApplication::widgetAt(global);
    // Callers hide the tip first so that widgetAt finds what lies below; if it finds nothing, the
    // parent's client area gets the event.
    if (!target || target == this)
        target = ClientOf(m_pParentWnd);
    if (!target)
        return;
    QEvent::Type type = event->type();
    if (doubleClick)
        type = QEvent::MouseButtonDblClick;
    const QPointF local = target->mapFromGlobal(event->globalPosition());
    // The event queue takes ownership and delivers later, so a new heap event is needed; the one
    // being handled belongs to Qt.
    QApplication::postEvent(target, new QMouseEvent(type, local, event->globalPosition(),
                                                    event->button(), event->buttons(),
                                                    event->modifiers()));
}

void CGridTitleTip::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* client = ClientOf(m_pParentWnd);
    const QPoint inClient = client->mapFromGlobal(event->globalPosition().toPoint());
    if (m_rectHover.contains(inClient))
        return;
    Hide();
    ForwardMouse(event, false);
}

void CGridTitleTip::mousePressEvent(QMouseEvent* event)
{
    Hide();
    bool doubleClick = false;
    if (event->button() == Qt::LeftButton) {
        const unsigned now = static_cast<unsigned>(event->timestamp());
        // The tip takes the first press of a pair, so it works out double clicks itself. Presses
        // at 1000 and 1300 with an interval of 400 make one. 0xFFFFFFFF means no press so far, and
        // unsigned subtraction stays right when the clock wraps.
        doubleClick = m_dwLastLButtonDown != 0xFFFFFFFFu
                      && now - m_dwLastLButtonDown <= static_cast<unsigned>(m_dwDblClickMsecs);
        m_dwLastLButtonDown = now;
    }
    ForwardMouse(event, doubleClick);
}

void CGridTitleTip::keyPressEvent(QKeyEvent* event)
{
    Hide();
    if (m_pParentWnd)
        QApplication::postEvent(m_pParentWnd, new QKeyEvent(event->type(), event->key(),
                                                            event->modifiers(), event->text()));
}
