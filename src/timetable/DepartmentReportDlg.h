#pragma once
// "Department TimeTable Report": asks for a department name and the tutors whose bookings
// make its timetable, then builds it. The last name built fills the name box next time.
#include "timetable/DepartmentReportRequest.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QListWidget;

class CDepartmentReportDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDepartmentReportDlg(QWidget* parent = nullptr);

    // The main window's Department Timetable command: the dialog, modally.
    static void Run(QWidget* parent);

    bool OnInitDialog();
    void FillTutorList();
    void OnSelectAll();
    void OnOK();

    static QString GetDefaultDepartmentName();
    static void SetDefaultDepartmentName(const QString& name);

    // The checked tutors in list order.
    QStringList CheckedTutors() const;

    QLineEdit* m_editDepartment;
    QListWidget* m_listTutors;
    QCheckBox* m_chkSelectAll;
};
