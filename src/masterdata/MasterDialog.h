#pragma once
// What the two add and edit dialogs share: OK and Cancel buttons, OK running OnOK (which
// closes the dialog only when the database was changed), and OnInitDialog run once, the
// first time the dialog is shown.
#include <QDialog>
#include <QDialogButtonBox>

class QPushButton;

class CMasterDialog : public QDialog {
    Q_OBJECT
public:
    explicit CMasterDialog(const QString& caption, QWidget* parent = nullptr);
    ~CMasterDialog() override;

    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() = 0;

    QPushButton* OkButton() const { return m_btnOk; }
    QPushButton* CancelButton() const { return m_btnCancel; }

protected:
    // The button row, made by the constructor, for the subclass's layout.
    QDialogButtonBox* ButtonRow() const { return m_buttons; }
    void showEvent(QShowEvent* event) override;

private:
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    bool m_bInitialised = false;
};
