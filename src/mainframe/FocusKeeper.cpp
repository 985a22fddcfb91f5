#include "mainframe/FocusKeeper.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace {

bool IsDialogWindow(QObject* object)
{
    auto* dialog = qobject_cast<QDialog*>(object);
    return dialog && dialog->isWindow();
}

bool IsShown(const QWidget* widget) { return widget && widget->isVisible(); }

}  // namespace

CFocusKeeper::CFocusKeeper(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

CFocusKeeper::~CFocusKeeper()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool CFocusKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && IsDialogWindow(watched)) {
        if (type == QEvent::Show)
            OnDialogShown(static_cast<QWidget*>(watched));
        else
            OnDialogHidden(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

CFocusKeeper::FocusReturn CFocusKeeper::CurrentFocus(const QWidget* dialog) const
{
    QWidget* window = QApplication::activeWindow();
    if (!IsShown(window)) {
        // Between two boxes no window is active yet: the focus belongs where the first one
        // sent it. A box that comes up before the main window's first activation (at start-up)
        // gives the focus to its owner, or to the main window.
        if (IsShown(m_lastReturn.window))
            return m_lastReturn;
        window = dialog->parentWidget() ? dialog->parentWidget()->window() : qobject_cast<QWidget*>(parent());
        if (!IsShown(window))
            return {};
        return {window, window->focusWidget()};
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window->focusWidget();
    return {window, focus};
}

void CFocusKeeper::OnDialogShown(QWidget* dialog)
{
    FocusReturn focus = CurrentFocus(dialog);
    if (focus.window == dialog)
        return;
    m_returns.insert(dialog, focus);
    connect(dialog, &QObject::destroyed, this, &CFocusKeeper::OnDialogDestroyed, Qt::UniqueConnection);
}

void CFocusKeeper::OnDialogDestroyed(QObject* dialog) { m_returns.remove(static_cast<QWidget*>(dialog)); }

void CFocusKeeper::OnDialogHidden(QWidget* dialog)
{
    const FocusReturn back = m_returns.take(dialog);
    if (!IsShown(back.window))
        return;
    // A window the user went to meanwhile keeps the focus. The window that had it asks
    // again even while it still seems active: the dialog's own activation may yet arrive.
    QWidget* active = QApplication::activeWindow();
    if (active && active != dialog && active != back.window)
        return;
    m_lastReturn = back;
    back.window->activateWindow();
    // A control the dialog itself gave the focus to (the tip's Close hands it to the item
    // bar) keeps it; the recorded one stands in only when the window lost its focus child.
    if (!IsShown(back.window->focusWidget()) && IsShown(back.focus) && back.focus->window() == back.window)
        back.focus->setFocus(Qt::ActiveWindowFocusReason);
}
