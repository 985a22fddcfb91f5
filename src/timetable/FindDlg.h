#pragma once
// "Find ": asks for the text the Find command looks for in the cells of a timetable.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class CFindDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFindDlg(QWidget* parent = nullptr);

    // The text to find, set by "Find".
    QString m_strFind;

    QLineEdit* FindEdit() const { return m_editFind; }
    QPushButton* FindButton() const { return m_btnFind; }

    void OnChangeFindText();
    void OnFind();

private:
    QLineEdit* m_editFind;
    QPushButton* m_btnFind;
};
