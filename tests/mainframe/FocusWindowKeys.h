#pragma once
// Keys as the keyboard gives them: to the window that has the focus, not to a widget the
// test picks, so that they act only where the user's keys would.
#include <QApplication>
#include <QTest>
#include <QWindow>

// False when no window has the keyboard.
inline bool PressOnFocusWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus)
        return false;
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
    return true;
}
