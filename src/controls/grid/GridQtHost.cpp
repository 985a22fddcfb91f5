/*
 * Carries out the grid's host requests on its viewport, its timer and Qt's event queue.
 */
#include "controls/grid/GridQtHost.h"

#include "controls/grid/GridCtrl.h"
#include "platform/PlatformServices.h"

#include <QCursor>

void CGridQtHost::Invalidate(const QRect& rect)
{
    // An empty rectangle stands for the whole viewport.
    if (rect.isEmpty())
        m_grid.viewport()->update();
    else
        m_grid.viewport()->update(rect);
}

void CGridQtHost::SetCursorShape(Qt::CursorShape shape)
{
    m_grid.viewport()->setCursor(shape);
}

void CGridQtHost::StartAutoScroll(int msecs)
{
    m_grid.m_nTimerId.start(msecs, &m_grid);
}

void CGridQtHost::StopAutoScroll()
{
    m_grid.m_nTimerId.stop();
}

void CGridQtHost::PostCommand(int id)
{
    CGridCtrl* grid = &m_grid;
    // Queued, so the signal goes out from the event loop after the caller has returned. With the
    // grid as context, Qt drops the call if the grid is destroyed first.
    QMetaObject::invokeMethod(grid, [grid, id] { emit grid->GridCommand(id); }, Qt::QueuedConnection);
}

QPoint CGridQtHost::CursorPos()
{
    // The desktop seam answers first, so tests can hold the pointer anywhere.
    if (const auto cursor = Platform::Get().CursorPos())
        return m_grid.viewport()->mapFromGlobal(QPoint(cursor->first, cursor->second));
    return m_grid.viewport()->mapFromGlobal(QCursor::pos());
}
