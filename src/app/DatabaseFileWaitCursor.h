#pragma once
// The wait cursor for the length of a database-file command.
#include <QCursor>
#include <QGuiApplication>

class CDatabaseFileWaitCursor {
public:
    CDatabaseFileWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CDatabaseFileWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    CDatabaseFileWaitCursor(const CDatabaseFileWaitCursor&) = delete;
    CDatabaseFileWaitCursor& operator=(const CDatabaseFileWaitCursor&) = delete;
};
