#pragma once
// The main window's status bar: every pane shows a text in a colour of its own.
#include "mainframe/StatusPane.h"

#include <QList>
#include <QStatusBar>

class CColorStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CColorStatusBar(QWidget* parent = nullptr);

    // Makes the bar have count panes, all empty and black, sharing the width.
    void SetPaneCount(int count);
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    // False when index is not a pane; otherwise stores text and colour and repaints the
    // pane when either changed.
    bool SetPaneText(int index, const QString& text, COLORREF color);
    QString GetPaneText(int index) const;
    COLORREF GetPaneColor(int index) const;
    // How many times a pane was repainted because its text or colour changed.
    int RepaintCount() const { return m_nRepaints; }

private:
    QList<CStatusPaneWidget*> m_panes;
    int m_nRepaints = 0;
};
