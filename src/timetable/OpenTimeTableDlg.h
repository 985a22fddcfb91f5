#pragma once
// "Open Time Table": lists every saved timetable (name and kind) and opens the chosen one.
#include <QDialog>
#include <QString>

class CListCtrlEx;

class COpenTimeTableDlg : public QDialog {
    Q_OBJECT
public:
    explicit COpenTimeTableDlg(QWidget* parent = nullptr);

    bool OnInitDialog();
    void ListSavedTimetables();
    void OnOK();
    void OnDblclkTimetableList();

    QString m_strTimetableName;
    QString m_strTimetableKind;

    CListCtrlEx* List() const { return m_listTimetables; }

private:
    CListCtrlEx* m_listTimetables;
};
