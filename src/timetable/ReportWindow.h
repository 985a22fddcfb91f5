#pragma once
// A timetable window that shows a report (the capacity report, a department timetable):
// its cells are never stored, and while it has the focus the item bar stays hidden.
#include "controls/grid/GridCtrl.h"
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

// A report cell: its text, wrapped at word breaks.
inline void SetWrappedText(CGridCtrl& grid, int row, int column, const QString& text)
{
    GridItem item;
    item.row = row;
    item.col = column;
    item.mask = GRID_MASK_TEXT | GRID_MASK_FORMAT;
    item.strText = text;
    item.nFormat = DT_WORDBREAK;
    grid.SetItem(&item);
}

// Closes the view's window (a report that could not be drawn, or was refused).
inline void Close(CSkedraView& view)
{
    if (QMdiSubWindow* frame = CTimetableWindows::FrameOf(&view))
        frame->close();
}

}  // namespace ReportWindow
