#pragma once
// No benchmark may wait on a dialog: while a guard exists, every modal dialog (a tip, a
// wizard, a box that bypassed the quiet services) is rejected as soon as it shows, and
// its title is remembered so that the figure it spoiled is reported as an error and the
// program fails.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QStringList>

#include <cstdio>

class DialogGuard final : public QObject {
public:
    DialogGuard()
    {
        s_guard = this;
        qApp->installEventFilter(this);
    }
    ~DialogGuard() override
    {
        qApp->removeEventFilter(this);
        s_guard = nullptr;
    }

    // The titles of the dialogs closed so far (none without a guard).
    static QStringList Shown() { return s_guard ? s_guard->m_shown : QStringList(); }

    // The program's exit code: 1 after any dialog, with their titles on stderr.
    static int ExitCode()
    {
        const QStringList shown = Shown();
        if (shown.isEmpty())
            return 0;
        std::fprintf(stderr, "dialogs shown while measuring: %s\n", qPrintable(shown.join(QStringLiteral(" | "))));
        return 1;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(object);
            if (dialog && dialog->isModal()) {
                m_shown << (dialog->windowTitle().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                            : dialog->windowTitle());
                // Queued: the dialog's own loop runs it and returns.
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(object, event);
    }

private:
    static inline DialogGuard* s_guard = nullptr;
    QStringList m_shown;
};
