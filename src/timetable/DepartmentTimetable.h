#pragma once
// The department timetable: the bookings of chosen tutors merged into one report window,
// laid out on the days and periods of the first of them with bookings and a timetable of
// their own (failing that, of the first chosen tutor with a timetable). A chosen tutor
// without a timetable of their own still shows their bookings, on those titles. Nothing of
// it is stored.
#include "app/AppRecords.h"
#include "timetable/DepartmentReportRequest.h"

#include <QString>

class CSkedraView;

class CDepartmentTimetable {
public:
    enum class Outcome { Built, Refused, Failed };

    // A new window holding the department timetable, in place of one built before for the
    // same department. Refused: no chosen tutor has a booking, or none with a booking has
    // a timetable to lay them out on (the new window is closed and the refusal shown); Failed: a database error
    // ("Unknown Error" shown).
    static Outcome OpenDepartmentTimetable(const DepartmentReportRequest& request);
    // Builds it in the view just created; returns the refusal when there is nothing to
    // lay out, else empty. A break, lunch or unavailable mark shows as "tutor,mark".
    static QString ShowDepartmentTimetable(CSkedraView& view, const DepartmentReportRequest& request);
    // Appends one "tutor,class,room,subject" line to a cell of the active window.
    static void AppendCellRecord(int row, int column, const CellItem& item);
    // "tutor,class,room,subject".
    static QString CellLine(const CellItem& item);
};
