/*
 * Hands the print commands of a timetable view to the grid's printing routines. A view without a
 * grid is skipped, and the printing calls that return a result then give false.
 */
#include "timetable/TimetablePrint.h"

#include "controls/grid/GridPrintCommands.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"

bool CTimetablePrint::Print(CSkedraView& view)
{
    return view.Grid() && GridPrintCommands::Print(*view.Grid(), &view);
}

bool CTimetablePrint::DirectPrint(CSkedraView& view)
{
    return view.Grid() && GridPrintCommands::DirectPrint(*view.Grid());
}

void CTimetablePrint::Preview(CSkedraView& view)
{
    if (view.Grid())
        GridPrintCommands::Preview(*view.Grid(), &view);
}

bool CTimetablePrint::PrintSetup(QWidget* owner)
{
    return GridPrintCommands::PageSetup(owner);
}
