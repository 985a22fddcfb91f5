/*
 * Paints a push button by hand as three layers: paintEvent lays down the frame, then the colour
 * swatch, then the caption if there is one. The setters only store a value and ask for a repaint;
 * the drawing methods read that state when the paint event comes. The order matters, since the
 * frame first fills the whole button and each later layer covers part of the one before.
 */
#include "controls/widgets/ColorButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

CColorButton::CColorButton(QWidget* parent) : CColorButton(QString(), parent) {}

CColorButton::CColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CColorButton::SetColor(COLORREF color)
{
    m_crColor = color;
    update();
}

void CColorButton::SetBorder(bool border)
{
    m_nBorder = border ? 1 : 0;
    update();
}

// The 5 pixels are a 2 pixel gap, the 1 pixel outline and the 2 pixel button edge that DrawFrame
// paints. A 75 by 23 button has a 65 by 13 swatch.
QRect CColorButton::SwatchRect() const { return rect().adjusted(5, 5, -5, -5); }

void CColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    DrawFrame(painter, client);
    DrawSwatch(painter);
    if (!text().isEmpty())
        DrawCaption(painter, client);
}

void CColorButton::DrawFrame(QPainter& painter, const QRect& client) const
{
    const QPalette& pal = palette();
    painter.fillRect(client, pal.color(QPalette::Button));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = client;
        focus.backgroundColor = pal.color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    const QRect outline = client.adjusted(2, 2, -2, -2);
    painter.setPen(pal.color(m_nBorder ? QPalette::Shadow : QPalette::Button));
    painter.setBrush(Qt::NoBrush);
    // A rectangle drawn with a 1 pixel pen covers one pixel more than its size to the right and
    // below, hence the reduction.
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
    qDrawWinButton(&painter, outline.adjusted(1, 1, -1, -1), pal, isDown(), nullptr);
}

void CColorButton::DrawSwatch(QPainter& painter) const
{
    const QRect swatch = SwatchRect();
    painter.fillRect(swatch, ToQColor(m_crColor));
    if (isEnabled())
        return;
    // A disabled button shows its colour through a checker of the face colour.
    painter.setPen(palette().color(QPalette::Button));
    // Each row starts on the column that makes x + y even, so the dots alternate: with left 5, row
    // 5 starts at x 5 and row 6 at x 6.
    for (int y = swatch.top(); y <= swatch.bottom(); ++y)
        for (int x = swatch.left() + ((swatch.left() + y) & 1); x <= swatch.right(); x += 2)
            painter.drawPoint(x, y);
}

void CColorButton::DrawCaption(QPainter& painter, const QRect& client) const
{
    QRect textRect = client;
    // Growing the rectangle by 2 on the right and bottom moves the centred text 1 pixel right and
    // down, so the caption follows the press.
    if (isDown())
        textRect.adjust(0, 0, 2, 2);
    painter.setFont(font());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width());
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const QPalette& pal = palette();
    if (isEnabled()) {
        painter.setPen(pal.color(QPalette::ButtonText));
        painter.drawText(textRect, flags, shown);
        return;
    }
    // The light copy goes first, one pixel lower and to the right, so the grey text on top looks
    // engraved.
    painter.setPen(pal.color(QPalette::Light));
    painter.drawText(textRect.translated(1, 1), flags, shown);
    painter.setPen(pal.color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, shown);
}
