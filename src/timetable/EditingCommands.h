#pragma once
// The main window's commands that change the current timetable in its active window:
// the break, lunch and unavailable marks of the selected cells, the lunch column, evening
// out row heights and column widths, erasing cells and deleting the timetable. Each is one
// call; the frame's handler only forwards to it.
#include <QString>

class CEditingCommands {
public:
    // Runs the command of this id when it is one of these; false for any other id.
    static bool Execute(int id);

    // Period menu.
    static void OnBreakPeriods();
    static void OnLunchPeriods();
    static void OnUnavailablePeriods();
    static void OnClearPeriods();
    // Format menu.
    static void OnLunchColumn();
    static void OnSameSizeColumns();
    static void OnSameSizeRows();
    // Edit menu's Clear and File menu's Delete Timetable.
    static void OnEditClear();
    static void OnDeleteTimetable();

    // Marks every selected cell with the special period of this name ("Break", "Lunch",
    // "Unavailable"); nothing when the database has no period of that name.
    static void MarkSelectedPeriods(const QString& name);
};
