#pragma once
// A timetable window that shows a report (the capacity report, a department timetable):
// its cells are never stored, and while it has the focus the item bar stays hidden.
#include "timetable/SkedraView.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableWindows.h"

#include <QMdiSubWindow>

namespace ReportWindow {

inline void Mark(CSkedraView& view)
{
    view.m_bReportMode = true;
    TimetableHooks::ShowItemBar(false);
}

// Closes the view's window (a report that could not be drawn, or was refused).
inline void Close(CSkedraView& view)
{
    if (QMdiSubWindow* frame = CTimetableWindows::FrameOf(&view))
        frame->close();
}

}  // namespace ReportWindow
