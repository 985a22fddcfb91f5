#pragma once
// One write of the timetable editing commands (placement, marks, clear, cut, paste,
// replace, lunch column, same size), bound to the window it acts on: the active timetable
// window. The window edge of the model's editor: it hands the editor the window's own
// timetable and whether it is a report (a capacity report or department timetable is never
// written), and makes that timetable the current one, never one left behind by another
// window. When the outermost write ends, every open timetable window shows the slot rows
// as stored.
#include "model/TimetableEditor.h"
#include "model/TimetableRef.h"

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
    // The editor's guard, run once when this write began (the owner's timetable row was
    // looked up then; this reads nothing): editable, and that row existed. Otherwise shows
    // the guard's refusal, "Invalid TimeTable...Cannot be Updated" (a report window refuses
    // without a word).
    bool CheckTimetable() const;
    // The ID of the window's timetable, 0 when it has none.
    int TimetableId() const { return m_guard.timetableId; }
    // The window's timetable as the model's rules take it.
    const TimetableRef& Ref() const { return m_ref; }

private:
    QPointer<CSkedraView> m_view;
    TimetableRef m_ref;
    WriteGuard m_guard;
};
