#pragma once
// The tabs of the open timetables, drawn by ourselves: the selected tab's text blue, the
// others dark grey, a modified window's text red.
#include "platform/ColorRef.h"

#include <QTabBar>

class QMdiSubWindow;

class CViewTabCtrl : public QTabBar {
    Q_OBJECT
public:
    explicit CViewTabCtrl(QWidget* parent = nullptr);

    QMdiSubWindow* TabFrame(int index) const;
    int FindTab(const QMdiSubWindow* frame) const;
    // The colour the tab's text is drawn in.
    COLORREF TextColor(int index) const;

    bool m_bShowIcons = true;
    COLORREF m_crSelected = 0xFF0000;   // blue
    COLORREF m_crNormal = 0x323232;     // dark grey
    COLORREF m_crModified = 0x0000FF;   // red

signals:
    void TabActivated(QMdiSubWindow* frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QSize tabSizeHint(int index) const override;
};
