/*
 * Manages a row of coloured panes by index and counts their repaints. SetPaneCount must run first,
 * as there are no panes until then.
 */
#include "mainframe/ColorStatusBar.h"

CColorStatusBar::CColorStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

void CColorStatusBar::SetPaneCount(int count)
{
    for (CStatusPaneWidget* pane : m_panes) {
        // removeWidget only takes the pane off the bar, so it must be deleted as well.
        removeWidget(pane);
        delete pane;
    }
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        auto* pane = new CStatusPaneWidget(this);
        // Permanent widgets stay visible while a status message is shown.
        addPermanentWidget(pane, 1);
        m_panes.append(pane);
    }
}

bool CColorStatusBar::SetPaneText(int index, const QString& text, COLORREF color)
{
    if (index < 0 || index >= m_panes.size())
        return false;
    // SetPane's result tells whether to count a repaint; the return value below only says that the
    // pane exists.
    if (m_panes[index]->SetPane({text, color}))
        ++m_nRepaints;
    return true;
}

QString CColorStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < m_panes.size() ? m_panes[index]->Pane().text : QString();
}

COLORREF CColorStatusBar::GetPaneColor(int index) const
{
    return index >= 0 && index < m_panes.size() ? m_panes[index]->Pane().color : 0;
}
