#pragma once
// Deletes every timetable at once (bookings, day titles, period titles and timetable
// rows) after a check box and a confirmation, and closes the timetable windows, whose
// timetables are gone. Master data, groups and settings stay.
#include <QDialog>

class QCheckBox;

class CDeleteOldDataDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeleteOldDataDlg(QWidget* parent = nullptr);

    // The Delete Old Data command: runs the dialog; when it ends with OK the main window's
    // timetable icon list is filled again from the database. TRUE when it ended with OK.
    static bool Run(QWidget* parent);

    void OnOK();
    // Empties the four timetable tables in turn; what ran before a failure stays done.
    bool DeleteAllTimetables();

    QCheckBox* m_chkDeleteAll;   // 1163
};
