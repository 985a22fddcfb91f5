#pragma once
// The grid's own host: repaints, cursors, the auto-scroll timer and the posted
// command through Qt.
#include "controls/grid/GridHost.h"

class CGridCtrl;

class CGridQtHost final : public CGridHost {
public:
    explicit CGridQtHost(CGridCtrl& grid) : m_grid(grid) {}

    void Invalidate(const QRect& rect) override;
    void SetCursorShape(Qt::CursorShape shape) override;
    void StartAutoScroll(int msecs) override;
    void StopAutoScroll() override;
    void PostCommand(int id) override;
    QPoint CursorPos() override;

private:
    CGridCtrl& m_grid;
};
