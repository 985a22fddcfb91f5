#pragma once
// Drives the item bar as a user does: typed keys, Enter, Tab and double-clicks, delivered
// as real events to the widget that has them.
#include "timetable/ItemBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMouseEvent>
#include <QToolBar>
#include <memory>

namespace itembar_test {

inline void Key(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

inline void Type(QLineEdit* edit, const QString& text)
{
    for (const QChar ch : text)
        Key(edit, ch.isLetter() ? int(ch.toUpper().unicode()) : int(ch.unicode()), QString(ch));
}

inline void Enter(QWidget* target) { Key(target, Qt::Key_Return); }

// Tab as the application delivers it: to the widget that has the keyboard focus.
inline QWidget* TabFromFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus)
        Key(focus, Qt::Key_Tab);
    return QApplication::focusWidget();
}

inline void Click(QWidget* viewport, QPoint at, QEvent::Type type, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// A double-click with the left button on the list row that shows `row`.
inline void DoubleClickRow(QListWidget* list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QWidget* viewport = list->viewport();
    Click(viewport, at, QEvent::MouseButtonPress, Qt::LeftButton);
    Click(viewport, at, QEvent::MouseButtonRelease, Qt::NoButton);
    Click(viewport, at, QEvent::MouseButtonDblClick, Qt::LeftButton);
    Click(viewport, at, QEvent::MouseButtonRelease, Qt::NoButton);
}

inline QStringList Names(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// A shown, active window that docks the bar beside a client area for timetable windows,
// so that focus and geometry are real.
struct DockedBar {
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    CItemBar* bar = new CItemBar(window.get());
    QMdiArea* mdi = new QMdiArea;
    // Takes Tab focus like the frame's other controls: a Tab the bar lets through lands here.
    QLineEdit* elsewhere = new QLineEdit;

    explicit DockedBar(QSize size = QSize(700, 500))
    {
        window->addDockWidget(Qt::LeftDockWidgetArea, bar);
        window->setCentralWidget(mdi);
        window->addToolBar(QStringLiteral("tools"))->addWidget(elsewhere);
        window->resize(size);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }
};

}  // namespace itembar_test
