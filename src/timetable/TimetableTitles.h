#pragma once
// What a new timetable window is titled and headed with: kind, name, style and the day and
// period titles in row and column order.
#include <QString>
#include <QStringList>

struct TimetableTitles {
    QString m_strStyle;    // empty when the loader builds the record
    QString m_strViewBy;   // "Class", "Tutor", "Room" or "Department"
    QString m_strName;
    QStringList m_arrDayTitles;
    QStringList m_arrPeriodTitles;
};
