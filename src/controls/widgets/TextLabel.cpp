/*
 * Draws a plain-text label whose colours and font are held in members and pushed into the widget
 * after a change. The colour setter goes through ApplyColors and the font setters through
 * RecreateFont; both then call RedrawNow. Each setter returns the label itself, so calls can be
 * chained in any order.
 */
#include "controls/widgets/TextLabel.h"

#include "controls/widgets/WebAddress.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

CTextLabel::CTextLabel(QWidget* parent) : CTextLabel(QString(), parent) {}

CTextLabel::CTextLabel(const QString& text, QWidget* parent)
    : QLabel(parent),
      m_crText(FromQColor(QApplication::palette().color(QPalette::WindowText))),
      m_background(QApplication::palette().color(QPalette::Button)),
      m_logFont(QApplication::font())
{
    setTextFormat(Qt::PlainText);
    // Without this the label would not fill its area, and the Window colour set by ApplyColors
    // would not show.
    setAutoFillBackground(true);
    setText(text);
    ApplyColors();
    setFont(m_logFont);
}

CTextLabel& CTextLabel::SetText(const QString& text)
{
    setText(text);
    return *this;
}

CTextLabel& CTextLabel::SetTextColor(COLORREF color)
{
    m_crText = color;
    ApplyColors();
    RedrawNow();
    return *this;
}

CTextLabel& CTextLabel::SetFontBold(bool bold)
{
    m_logFont.setWeight(bold ? QFont::Bold : QFont::Normal);
    RecreateFont();
    RedrawNow();
    return *this;
}

CTextLabel& CTextLabel::SetFontSize(int size)
{
    // Zero or a negative size keeps the previous one, since a pixel size must be above 0.
    if (size > 0)
        m_logFont.setPixelSize(size);
    RecreateFont();
    RedrawNow();
    return *this;
}

CTextLabel& CTextLabel::SetFontName(const QString& face)
{
    m_logFont.setFamily(face);
    RecreateFont();
    RedrawNow();
    return *this;
}

CTextLabel& CTextLabel::RecreateFont()
{
    setFont(m_logFont);
    return *this;
}

CTextLabel& CTextLabel::SetOpensLink(bool opens)
{
    m_bOpensLink = opens;
    return *this;
}

void CTextLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_bOpensLink && event->button() == Qt::LeftButton)
        WebAddress::Open(text());
    QLabel::mousePressEvent(event);
}

void CTextLabel::ApplyColors()
{
    // Starts from the current palette so that its other roles keep their values.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(m_crText));
    pal.setColor(QPalette::Window, m_background);
    setPalette(pal);
}

void CTextLabel::RedrawNow()
{
    // A visible label is painted before the setter returns, without waiting for the event loop; a
    // hidden one only gets a paint request.
    if (isVisible())
        repaint();
    else
        update();
}
