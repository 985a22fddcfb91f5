#pragma once
// What the Department TimeTable Report dialog hands to the department timetable.
#include <QString>
#include <QStringList>

struct DepartmentReportRequest {
    QString m_strDepartment;   // as typed
    QStringList m_arrTutors;   // the checked tutors, in list order
};
