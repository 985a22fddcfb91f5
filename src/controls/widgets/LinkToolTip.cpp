/*
 * Shows a plain-text label as a small borderless popup in colours of its own. The text colour goes
 * to the palette's WindowText role and the background to Window, which the widget fills
 * automatically. An empty text keeps the popup hidden or hides it.
 */
#include "controls/widgets/LinkToolTip.h"

#include <QApplication>
#include <QPalette>

CLinkToolTip::CLinkToolTip(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint),
      m_crText(FromQColor(QApplication::palette().color(QPalette::ToolTipText))),
      m_crBack(FromQColor(QApplication::palette().color(QPalette::ToolTipBase)))
{
    setTextFormat(Qt::PlainText);
    // Showing the tip must not take the activation from the window the link is in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    ApplyColors();
    hide();
}

void CLinkToolTip::SetTipText(const QString& text)
{
    setText(text);
    adjustSize();
    if (text.isEmpty())
        hide();
}

void CLinkToolTip::SetTipTextColor(COLORREF color)
{
    m_crText = color;
    ApplyColors();
}

void CLinkToolTip::SetTipBkColor(COLORREF color)
{
    m_crBack = color;
    ApplyColors();
}

void CLinkToolTip::ShowAt(const QPoint& globalPos)
{
    if (text().isEmpty())
        return;
    // The size is refreshed before the popup is moved and shown, so it fits the current text.
    adjustSize();
    move(globalPos);
    show();
}

void CLinkToolTip::ApplyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(m_crText));
    pal.setColor(QPalette::Window, ToQColor(m_crBack));
    setPalette(pal);
    update();
}
