/*
 * Shows one piece of coloured text inside a thin sunken frame. SetPane stores the content and asks
 * for a repaint, and paintEvent later draws whatever m_pane holds at that moment.
 */
#include "mainframe/StatusPane.h"

#include <QFont>
#include <QPainter>
#include <QStyleOption>

namespace {

QFont PaneFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

}  // namespace

CStatusPaneWidget::CStatusPaneWidget(QWidget* parent) : QWidget(parent)
{
    // The ignored width lets a layout make the pane any width, so the text never widens the
    // window; the height stays at the hint's 20 pixels.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

bool CStatusPaneWidget::SetPane(const StatusPane& pane)
{
    if (pane.text == m_pane.text && pane.color == m_pane.color)
        return false;
    m_pane = pane;
    update();
    return true;
}

QSize CStatusPaneWidget::sizeHint() const { return {40, 20}; }

void CStatusPaneWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A sunken frame as the status control draws around each pane.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    if (m_pane.text.isEmpty())
        return;
    painter.setFont(PaneFont());
    painter.setPen(ToQColor(m_pane.color));
    // Keeps the text off the frame: a pane of 100 x 20 leaves an area of 94 x 18 starting at (4,
    // 1).
    const QRect area = rect().adjusted(2 + 2, 1, -2, -1);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_pane.text);
}
