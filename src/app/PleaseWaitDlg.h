#pragma once
// The small always-on-top window that names each step while the program starts.
#include <QDialog>

class CTextLabel;

class CPleaseWaitDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPleaseWaitDlg(QWidget* parent = nullptr);

    // Shows the step and paints it at once (the start-up runs before the event loop).
    void SetMessage(const QString& text);
    QString Message() const;
    // Keeps the window above the others, at its present place and size, and shows it.
    void ShowTopmost();

    CTextLabel* m_lblProgress = nullptr;
};
