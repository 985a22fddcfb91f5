#pragma once
// The tutor capacity report: every tutor with the total minutes of all the tutor's
// bookings, drawn into a new report window.
#include "model/ReportStore.h"

#include <QList>

class CGridCtrl;
class CSkedraView;
class QWidget;

class CCapacityReport {
public:
    // The main window's Capacity Reports command.
    static void OnCapacityReports(QWidget* owner);
    // A new window holding the report.
    static void OpenCapacityReport();
    // Fills the view's grid with the report and marks the window as a report.
    static void ShowTutorCapacityReport(CSkedraView& view);

    // Title row, heading row and one row per tutor.
    static void FillCapacityGrid(CGridCtrl& grid, const QList<TutorCapacity>& tutors);
};
