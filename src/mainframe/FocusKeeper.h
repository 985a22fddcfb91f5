#pragma once
// Gives the keyboard focus back to the window and the control that had it when a dialog
// or a message box closes. A window manager does this for a dialog with an owner; without
// one, or for a box without an owner, the focus would stay nowhere and the main window's
// keys would not act until the user clicks into it.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

class CFocusKeeper : public QObject {
    Q_OBJECT
public:
    // Watches every dialog of the application while it lives.
    explicit CFocusKeeper(QObject* parent = nullptr);
    ~CFocusKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FocusReturn {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    void OnDialogShown(QWidget* dialog);
    void OnDialogHidden(QWidget* dialog);
    void OnDialogDestroyed(QObject* dialog);
    FocusReturn CurrentFocus(const QWidget* dialog) const;

    QHash<QWidget*, FocusReturn> m_returns;   // by the dialog shown
    FocusReturn m_lastReturn;                  // where the last closed dialog sent the focus
};
