#pragma once
// One write of the timetable editing commands (placement, marks, clear, cut, paste,
// replace, lunch column, same size), bound to the window it acts on: the active timetable
// window. Its own timetable becomes the current timetable, never one left behind by
// another window. A report window (capacity report, department timetable) is never
// written. When the outermost write ends, every open timetable window shows the slot rows
// as stored.
#include <QPointer>

class CSkedraView;

class CTimetableWrite {
public:
    CTimetableWrite();
    ~CTimetableWrite();
    CTimetableWrite(const CTimetableWrite&) = delete;
    CTimetableWrite& operator=(const CTimetableWrite&) = delete;

    // The window written: null when none is active.
    CSkedraView* View() const { return m_view.data(); }
    // A timetable window is active and it is no report.
    bool IsEditable() const;
    // Editable, and the window's owner had a timetable row when this write began: the
    // constructor looks the row up once, this reads nothing. Without one says "Invalid
    // TimeTable...Cannot be Updated" (a report window refuses without a word).
    bool CheckTimetable() const;
    // The ID of the window's timetable, 0 when it has none.
    int TimetableId() const { return m_timetableId; }

private:
    QPointer<CSkedraView> m_view;
    int m_timetableId = 0;
};
