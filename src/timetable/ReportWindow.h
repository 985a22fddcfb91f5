#pragma once
// A timetable window that shows a report (the capacity report, a department timetable):
// its cells are never stored, and while it has the focus the item bar stays hidden.
#include "timetable/SkedraView.h"
#include "timetable/TimetableHooks.h"

namespace ReportWindow {

inline void Mark(CSkedraView& view)
{
    view.m_bReportMode = true;
    TimetableHooks::ShowItemBar(false);
}

}  // namespace ReportWindow
