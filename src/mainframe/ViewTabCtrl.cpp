/*
 * Draws the tabs itself and reports clicks as windows instead of indices. TabFrame turns a tab's
 * data back into its window, and the search, the text colour and both mouse buttons rely on it.
 * The data is a plain pointer, so a tab has to be removed before its window is destroyed.
 */
#include "mainframe/ViewTabCtrl.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

CViewTabCtrl::CViewTabCtrl(QWidget* parent) : QTabBar(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideRight);
    setIconSize(QSize(16, 16));
    setUsesScrollButtons(true);
    setFixedHeight(26);
    // This signal comes for a click on the current tab too, and not for setCurrentIndex calls from
    // code. A click beside the tabs gives index -1, for which TabFrame returns null.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (QMdiSubWindow* frame = TabFrame(index))
            emit TabActivated(frame);
    });
}

QMdiSubWindow* CViewTabCtrl::TabFrame(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return qobject_cast<QMdiSubWindow*>(tabData(index).value<QObject*>());
}

int CViewTabCtrl::FindTab(const QMdiSubWindow* frame) const
{
    for (int i = 0; i < count(); ++i)
        if (TabFrame(i) == frame)
            return i;
    return -1;
}

COLORREF CViewTabCtrl::TextColor(int index) const
{
    const QMdiSubWindow* frame = TabFrame(index);
    // The modified colour is tested first, so it wins even on the selected tab.
    if (frame && frame->widget() && frame->widget()->isWindowModified())
        return m_crModified;
    return index == currentIndex() ? m_crSelected : m_crNormal;
}

QSize CViewTabCtrl::tabSizeHint(int index) const
{
    const QSize base = QTabBar::tabSizeHint(index);
    // A tab that Qt would make 80 pixels wide becomes 92; the height of 24 fits the bar's fixed
    // 26.
    return {base.width() + 12, 24};
}

void CViewTabCtrl::mousePressEvent(QMouseEvent* event)
{
    // The right button selects the tab under it and activates its window, as the left does.
    if (event->button() == Qt::RightButton) {
        const int index = tabAt(event->position().toPoint());
        if (index >= 0) {
            setCurrentIndex(index);
            if (QMdiSubWindow* frame = TabFrame(index))
                emit TabActivated(frame);
        }
        return;
    }
    QTabBar::mousePressEvent(event);
}

void CViewTabCtrl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    for (int i = 0; i < count(); ++i) {
        QRect area = tabRect(i).normalized().adjusted(1, 1, -1, -1);
        const bool selected = i == currentIndex();
        // Unselected tabs start 2 pixels lower, so the selected one stands out: in a tab of 24
        // pixels their box is 20 high, the selected one's 22.
        area.setTop(area.top() + (selected ? 0 : 2));
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(selected ? QColor(0xF2, 0xF2, 0xF2) : face);
        painter.drawRoundedRect(area, 3, 3);
        QRect textArea = area.adjusted(4, 0, -4, 0);
        if (m_bShowIcons && !tabIcon(i).isNull()) {
            const QRect iconRect(textArea.left(), area.center().y() - 8, 16, 16);
            tabIcon(i).paint(&painter, iconRect);
            // With the tab at x 0 the icon covers 5 to 20 and the text starts at 25, leaving 4
            // pixels between them.
            textArea.setLeft(iconRect.right() + 5);
        }
        painter.setPen(ToQColor(TextColor(i)));
        // The text is shortened to the room left after the icon; centred text that is too long
        // would otherwise be cut at both ends.
        const QString text = fontMetrics().elidedText(tabText(i), Qt::ElideRight, textArea.width());
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}
