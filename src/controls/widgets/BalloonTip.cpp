/*
 * Shows a balloon with text and an optional icon, its pointer touching an anchor point on the
 * screen. An application-wide event filter picks out mouse events in the owner's window; a move
 * over a registered control stores its text and icon, sets the anchor and restarts the show timer.
 * When that fires, the window is sized, masked and placed, and a second timer polls the pointer
 * and hides the balloon once it has left the anchor. Create must run first, as it installs the
 * filter.
 */
#include "controls/widgets/BalloonTip.h"

#include "platform/PlatformServices.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {
constexpr int kMarginX = 12;
constexpr int kMarginY = 10;
constexpr int kIconGap = 5;
// Equals kMarginY + kPointerTipY: the pointer starts 10 inside the body and reaches 15 below it.
constexpr int kPointerHeight = 25;
constexpr int kPointerTipX = 12;    // from the body's right edge
constexpr int kPointerTipY = 15;    // below the body's bottom edge
constexpr int kPointerWidth = 25;
constexpr int kCornerWidth = 12;
constexpr int kCornerHeight = 10;

// The region less everything within the given distance of its outside.
QRegion Eroded(const QRegion& region, int distance)
{
    // A point stays only if the points at that distance to its left, right, top and bottom are in
    // the region too. A run from 0 to 9 at distance 3 keeps 3 to 6.
    return region & region.translated(distance, 0) & region.translated(-distance, 0)
           & region.translated(0, distance) & region.translated(0, -distance);
}
}  // namespace

CBalloonTip::CBalloonTip() : m_font(QApplication::font()) {}

CBalloonTip::~CBalloonTip()
{
    m_showTimer.stop();
    m_hideTimer.stop();
    qApp->removeEventFilter(this);
}

bool CBalloonTip::Create(QWidget* owner)
{
    // The window flags keep the balloon a top-level window although it has a parent.
    setParent(owner, Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_owner = owner;
    m_font = QApplication::font();
    setFont(m_font);
    hide();
    qApp->installEventFilter(this);
    return true;
}

void CBalloonTip::AddTool(QWidget* control, const QString& text, const QPixmap& icon)
{
    if (!control)
        return;
    // Adding a control again only replaces its text and icon; the signal is connected once.
    if (!m_tools.contains(control)) {
        // Hover moves reach a control that does not track the mouse.
        control->setAttribute(Qt::WA_Hover);
        // By the time destroyed is emitted the widget part is gone, so the pointer serves only as
        // a key and must not be dereferenced.
        connect(control, &QObject::destroyed, this,
                [this](QObject* gone) { m_tools.remove(static_cast<QWidget*>(gone)); });
    }
    m_tools.insert(control, BalloonToolInfo{text, icon});
}

void CBalloonTip::SetTipIcon(const QPixmap& icon)
{
    m_icon = icon;
    m_sizeIcon = icon.isNull() ? QSize(0, 0) : icon.deviceIndependentSize().toSize();
    update();
}

void CBalloonTip::ShowTip(const QString& text, std::optional<QPoint> anchor)
{
    m_strText = text;
    // The anchor is fixed now, not when the timer fires; RelayEvent and OnHideTimer compare the
    // pointer with it.
    m_ptAnchor = anchor ? *anchor : CursorPos();
    // Starting a running timer restarts it, so the delay counts from the latest call.
    m_showTimer.start(m_nShowDelay, this);
}

void CBalloonTip::RelayEvent(QObject* target, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove: {
        const QPoint cursor = static_cast<QSinglePointEvent*>(event)->globalPosition().toPoint();
        // A mouse move and a hover move can report the same position; the repeat must not restart
        // the delay.
        if (cursor != m_ptAnchor) {
            auto* widget = qobject_cast<QWidget*>(target);
            const auto tool = m_tools.constFind(widget);
            if (tool != m_tools.constEnd()) {
                SetTipIcon(tool->icon);
                ShowTip(tool->text, cursor);
            }
        }
        // ShowTip has just set the anchor to the cursor, so this is true only for a move over
        // something without a tool.
        if (m_ptAnchor != cursor)
            HideTip();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton)
            HideTip();
        break;
    }
    default:
        break;
    }
}

void CBalloonTip::OnTimer(int id)
{
    if (id == kShowTimer)
        OnShowTimer();
    else if (id == kHideTimer)
        OnHideTimer();
}

bool CBalloonTip::IsTimerRunning(int id) const
{
    if (id == kShowTimer)
        return m_showTimer.isActive();
    if (id == kHideTimer)
        return m_hideTimer.isActive();
    return false;
}

QSize CBalloonTip::BodySize() const
{
    // The empty rectangle and zero flags measure the text without wrapping, keeping its own line
    // breaks. Text of 100 by 16 with a 16 by 16 icon gives 145 by 36: 100 + 24 + 16 + 5 wide and
    // 16 + 20 high.
    const QRect text = QFontMetrics(m_font).boundingRect(QRect(0, 0, 0, 0), 0, m_strText);
    int width = text.width() + 2 * kMarginX;
    int height = text.height() + 2 * kMarginY;
    if (!m_sizeIcon.isEmpty()) {
        width += m_sizeIcon.width() + kIconGap;
        height = std::max(height, m_sizeIcon.height());
    }
    return {width, height};
}

QRegion CBalloonTip::BuildRegion() const
{
    const QSize body = BodySize();
    const int w = body.width();
    const int h = body.height();
    QPainterPath shape;
    // The corner constants are full ellipse sizes, while the call takes radii, hence the halves.
    shape.addRoundedRect(QRectF(0, 0, w, h), kCornerWidth / 2.0, kCornerHeight / 2.0);
    // For a 145 by 36 body the corners are (133, 26), (133, 51) and (108, 26). The top edge lies
    // inside the body, so the union has no gap.
    const QPolygon pointer({QPoint(w - kPointerTipX, h - kMarginY),
                            QPoint(w - kPointerTipX, h + kPointerTipY),
                            QPoint(w - kPointerTipX - kPointerWidth, h - kMarginY)});
    return QRegion(shape.toFillPolygon().toPolygon()) | QRegion(pointer);
}

bool CBalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The filter sees the whole application, so the balloon's own events and other windows are
        // left out. Events are only observed and still reach their targets.
        if (watched != this && BelongsToOwner(watched))
            RelayEvent(watched, event);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CBalloonTip::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_showTimer.timerId())
        OnTimer(kShowTimer);
    else if (event->timerId() == m_hideTimer.timerId())
        OnTimer(kHideTimer);
    else
        QWidget::timerEvent(event);
}

void CBalloonTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRegion shape = BuildRegion();
    const QPalette& pal = palette();
    painter.setClipRegion(shape);
    painter.fillRect(rect(), pal.color(QPalette::Base));
    // The wide band goes first and the one-pixel line over its outer edge, leaving two pixels of
    // the band visible. Both follow the pointer as well as the body.
    const QRegion outer = shape - Eroded(shape, 3);
    for (const QRect& r : outer)
        painter.fillRect(r, pal.color(QPalette::Mid));
    const QRegion line = shape - Eroded(shape, 1);
    for (const QRect& r : line)
        painter.fillRect(r, pal.color(QPalette::WindowText));
    QRect textRect = rect().adjusted(kMarginX, kMarginY, 0, 0);
    if (!m_sizeIcon.isEmpty()) {
        // Uses the same margins and gap as BodySize; the two must change together or the text no
        // longer fits.
        textRect.setLeft(textRect.left() + m_sizeIcon.width() + kIconGap);
        painter.drawPixmap(QRect(QPoint(kMarginX, kMarginY), m_sizeIcon), m_icon);
    }
    painter.setFont(m_font);
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(textRect, 0, m_strText);
}

void CBalloonTip::HideTip()
{
    m_hideTimer.stop();
    hide();
}

void CBalloonTip::OnShowTimer()
{
    // A basic timer repeats until stopped, so this makes the delay fire once.
    m_showTimer.stop();
    const QSize body = BodySize();
    const QRegion shape = BuildRegion();
    resize(body.width(), body.height() + kPointerHeight);
    setMask(shape);
    // Puts the pointer's tip on the anchor. With anchor (500, 300) and a 145 by 36 body the window
    // goes to (367, 249), and its tip at (133, 51) lands on (500, 300).
    move(m_ptAnchor.x() - body.width() + kPointerTipX,
         m_ptAnchor.y() - (body.height() + kPointerHeight) + kMarginY);
    show();
    update();
    // Left repeating, so the pointer is checked until HideTip stops it.
    m_hideTimer.start(kHidePoll, this);
}

void CBalloonTip::OnHideTimer()
{
    if (CursorPos() != m_ptAnchor)
        HideTip();
}

QPoint CBalloonTip::CursorPos() const
{
    if (const auto pos = Platform::Get().CursorPos())
        return QPoint(pos->first, pos->second);
    return QCursor::pos();
}

bool CBalloonTip::BelongsToOwner(QObject* target) const
{
    auto* widget = qobject_cast<QWidget*>(target);
    // Comparing top-level windows takes in children at any depth but not the owner's separate
    // dialogs.
    return m_owner && widget && widget->window() == m_owner->window();
}
