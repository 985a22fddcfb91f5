/*
 * Declares the gate between a window's drag events and the grid, with the registration state that
 * decides whether events pass.
 */
#pragma once
// Hands drag-and-drop events over the grid to the grid's own handlers.
#include <QPoint>
#include <Qt>

class CGridCtrl;
class QMimeData;
class QObject;

class CGridDropTarget {
public:
    CGridDropTarget() = default;
    virtual ~CGridDropTarget();

    bool Register(QObject* pGridCtrl);
    virtual void Revoke();
    bool IsRegistered() const { return m_bRegistered; }

    Qt::DropAction OnDragEnter(QObject* pWnd, const QMimeData* pDataObject,
                               Qt::KeyboardModifiers keys, QPoint point);
    Qt::DropAction OnDragOver(QObject* pWnd, const QMimeData* pDataObject,
                              Qt::KeyboardModifiers keys, QPoint point);
    void OnDragLeave(QObject* pWnd);
    bool OnDrop(QObject* pWnd, const QMimeData* pDataObject, Qt::DropAction dropEffect, QPoint point);
    Qt::DropAction OnDragScroll(QObject* pWnd, Qt::KeyboardModifiers keys);

private:
    // Not owned: the destructor leaves the grid alone. The grid must stay alive while registered,
    // because the handlers call straight through this pointer.
    CGridCtrl* m_pGridCtrl = nullptr;
    bool m_bRegistered = false;
    bool m_bRegistering = false;
};
