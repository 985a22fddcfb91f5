/*
 * Passes drag events on to one registered grid. Register must succeed first; after that the enter,
 * over, leave and drop calls compare the window they are given with the stored grid and forward
 * only on a match. A call that is turned away answers with the ignore action or false, which the
 * caller can treat as a refused drop.
 */
#include "controls/grid/GridDropTarget.h"

#include "controls/grid/GridCtrl.h"

CGridDropTarget::~CGridDropTarget() = default;

bool CGridDropTarget::Register(QObject* pGridCtrl)
{
    if (m_bRegistered || m_bRegistering || !pGridCtrl)
        return false;
    // The cast gives null for an object that is not a grid, so registering fails before any field
    // has changed.
    auto* grid = qobject_cast<CGridCtrl*>(pGridCtrl);
    if (!grid)
        return false;
    m_bRegistering = true;
    m_pGridCtrl = grid;
    m_bRegistered = true;
    m_bRegistering = false;
    return true;
}

void CGridDropTarget::Revoke()
{
    m_bRegistered = false;
}

Qt::DropAction CGridDropTarget::OnDragEnter(QObject* pWnd, const QMimeData* pDataObject,
                                            Qt::KeyboardModifiers keys, QPoint point)
{
    if (!m_bRegistered || pWnd != m_pGridCtrl)
        return Qt::IgnoreAction;
    return m_pGridCtrl->OnDragEnter(pDataObject, keys, point);
}

Qt::DropAction CGridDropTarget::OnDragOver(QObject* pWnd, const QMimeData* pDataObject,
                                           Qt::KeyboardModifiers keys, QPoint point)
{
    if (!m_bRegistered || pWnd != m_pGridCtrl)
        return Qt::IgnoreAction;
    return m_pGridCtrl->OnDragOver(pDataObject, keys, point);
}

void CGridDropTarget::OnDragLeave(QObject* pWnd)
{
    if (m_bRegistered && pWnd == m_pGridCtrl)
        m_pGridCtrl->OnDragLeave();
}

bool CGridDropTarget::OnDrop(QObject* pWnd, const QMimeData* pDataObject, Qt::DropAction dropEffect,
                             QPoint point)
{
    if (!m_bRegistered || pWnd != m_pGridCtrl)
        return false;
    return m_pGridCtrl->OnDrop(pDataObject, dropEffect, point);
}

Qt::DropAction CGridDropTarget::OnDragScroll(QObject* pWnd, Qt::KeyboardModifiers keys)
{
    if (pWnd != m_pGridCtrl)
        return Qt::IgnoreAction;
    // Holding Ctrl while scrolling means copy; otherwise the drag is a move.
    return (keys & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
}
