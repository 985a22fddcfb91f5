/*
 * Turns a text label into a link by tracking the mouse itself. Hover and visited flags choose one
 * of three colours, and ApplyColor puts the result into the palette after each change. A click is
 * a left press followed by a left release inside the label; it either emits LinkNotify or opens
 * the address. The tip is a separate popup owned by the label, shown on the tooltip event and
 * hidden on press, leave and hide.
 */
#include "controls/widgets/LinkLabel.h"

#include "controls/widgets/LinkToolTip.h"
#include "controls/widgets/WebAddress.h"

#include <QHelpEvent>
#include <QMouseEvent>

namespace {
// Where the tip appears relative to the pointer, below the cursor's body.
constexpr QPoint kTipOffset(2, 20);
}  // namespace

CLinkLabel::CLinkLabel(QWidget* parent) : CLinkLabel(QString(), parent) {}

CLinkLabel::CLinkLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Set before the text, so that markup characters in it are shown as typed and not interpreted.
    setTextFormat(Qt::PlainText);
    setText(text);
    SetUp();
}

CLinkLabel::~CLinkLabel() = default;

void CLinkLabel::SetUp()
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not set
    // the hover colour.
    setMouseTracking(true);
    SetLinkCursor(QCursor(Qt::PointingHandCursor));
    m_toolTip = new CLinkToolTip(this);
    ApplyColor();
}

void CLinkLabel::SetLinkCursor(const QCursor& cursor)
{
    m_hCursor = cursor;
    setCursor(m_hCursor);
}

void CLinkLabel::SetLinkColor(COLORREF color)
{
    m_crLink = color;
    ApplyColor();
}

void CLinkLabel::SetHoverColor(COLORREF color)
{
    m_crHover = color;
    ApplyColor();
}

void CLinkLabel::SetVisitedColor(COLORREF color)
{
    m_crVisited = color;
    ApplyColor();
}

void CLinkLabel::SetUrl(const QString& url) { m_strUrl = url; }

void CLinkLabel::EnableLinkToolTip(bool enable)
{
    m_bToolTipEnabled = enable;
    if (!enable)
        m_toolTip->hide();
}

void CLinkLabel::SetLinkToolTipText(const QString& text)
{
    if (m_bToolTipEnabled)
        m_toolTip->SetTipText(text);
}

QString CLinkLabel::GetLinkToolTipText() const { return m_toolTip->text(); }

void CLinkLabel::SetToolTipTextColor(COLORREF color) { m_toolTip->SetTipTextColor(color); }

void CLinkLabel::SetToolTipBkColor(COLORREF color) { m_toolTip->SetTipBkColor(color); }

bool CLinkLabel::OpenUrl(const QString& url) { return WebAddress::Open(url); }

COLORREF CLinkLabel::CurrentTextColor() const
{
    // Visited wins over hover, so a link once clicked no longer changes colour under the pointer.
    if (m_bVisited)
        return m_crVisited;
    return m_bHover ? m_crHover : m_crLink;
}

bool CLinkLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // The standard tip is never shown: this label draws its own in its own colours.
        if (m_bToolTipEnabled)
            m_toolTip->ShowAt(static_cast<QHelpEvent*>(event)->globalPos() + kTipOffset);
        return true;
    }
    return QLabel::event(event);
}

void CLinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // While a button is held the label keeps receiving moves from outside its area, so the
    // position is tested and the hover colour goes as soon as the pointer is dragged off.
    const bool inside = rect().contains(event->position().toPoint());
    if (!m_bHover && inside)
        SetHover(true);
    else if (m_bHover && !inside)
        SetHover(false);
}

void CLinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_toolTip->hide();
    m_bPressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the label before the release cancels the click. The flag is read here because
    // the next line clears it for the next press.
    const bool clicked = m_bPressed && event->button() == Qt::LeftButton
                         && rect().contains(event->position().toPoint());
    m_bPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (clicked)
        OnClicked();
}

void CLinkLabel::leaveEvent(QEvent* event)
{
    m_toolTip->hide();
    SetHover(false);
    QLabel::leaveEvent(event);
}

void CLinkLabel::hideEvent(QHideEvent* event)
{
    m_toolTip->hide();
    QLabel::hideEvent(event);
}

void CLinkLabel::SetHover(bool hover)
{
    // Mouse moves come in quick succession; the palette is touched only when the state really
    // changes.
    if (m_bHover == hover)
        return;
    m_bHover = hover;
    ApplyColor();
}

void CLinkLabel::OnClicked()
{
    if (m_nNotifyParent)
        emit LinkNotify(m_nControlId);
    else
        OpenUrl(m_strUrl);
    // The link counts as visited after any click, whether it was reported or opened; OpenUrl's
    // result is not consulted.
    m_bVisited = true;
    ApplyColor();
}

void CLinkLabel::ApplyColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(CurrentTextColor()));
    setPalette(pal);
    update();
}
