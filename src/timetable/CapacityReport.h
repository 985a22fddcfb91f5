#pragma once
// The tutor capacity report: every tutor with the total minutes of all the tutor's
// bookings, drawn into a new report window.
#include <QList>
#include <QString>

class CGridCtrl;
class CSkedraView;
class QWidget;

struct TutorCapacity {
    QString m_strName;
    int m_nMinutes = 0;
};

class CCapacityReport {
public:
    // The main window's Capacity Reports command.
    static void OnCapacityReports(QWidget* owner);
    // A new window holding the report.
    static void OpenCapacityReport();
    // Fills the view's grid with the report and marks the window as a report.
    static void ShowTutorCapacityReport(CSkedraView& view);

    // Every tutor but the placeholder, in query order, with the sum of the durations of
    // every slot row of the tutor (whatever its special ID).
    static QList<TutorCapacity> ReadTutorCapacities();
    // Title row, heading row and one row per tutor.
    static void FillCapacityGrid(CGridCtrl& grid, const QList<TutorCapacity>& tutors);
};
