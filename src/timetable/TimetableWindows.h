#pragma once
// The timetable windows of the main window's client area: creating and titling them (one
// window per timetable), the open-title list, the current timetable following the active
// window, the saved-timetable list, the main window's caption and the operations that
// read the active timetable window.
//
// The active timetable window is the client area's current subwindow (activeSubWindow()
// is null while a dialog has the focus); it holds a CSkedraView.
#include "controls/grid/GridRecords.h"
#include "timetable/TimetableTitles.h"
#include "timetable/TimetableViewSettings.h"

#include <QList>
#include <QString>

class CGridCellBase;
class CSkedraView;
class QMdiArea;
class QMdiSubWindow;

class CTimetableWindows {
public:
    // A new timetable window in the client area, shown and made current, whose view holds
    // the placeholder grid. Null when there is no client area.
    static CSkedraView* CreateTimetableWindow();
    // Titles and fills the window just created; false (and the new window closed, the
    // open one brought forward) when a window with that title is already open.
    static bool OpenTimetableWindow(const TimetableTitles& titles);
    // Removes the title of a closed window (the client area reports each destroyed window);
    // with none left every item-bar section shows.
    static bool RemoveOpenTitle(const QString& title);
    // Rebuilds the application's list of saved timetables.
    static bool LoadTimetableList();

    // The view of the current subwindow, or null (also for a window that is closing).
    static CSkedraView* GetActiveTimetableView();
    // Every open timetable and report window, leaving out those that are closing.
    static QList<CSkedraView*> OpenViews();
    // The subwindow that holds a view.
    static QMdiSubWindow* FrameOf(const CSkedraView* view);
    // The current subwindow is a capacity report or department timetable.
    static bool IsReportActive();
    // Makes the view's timetable the current timetable (when its settings name its kind),
    // as its owner's row now stands; a view created before its timetable takes it here.
    static void FollowActiveView(CSkedraView& view);
    // Every open timetable's heading takes the college name now stored (the reports have none).
    static void ShowCollegeName();

    // "Skedra", "Skedra - <title>" or "Skedra - [<title>]" with the current child maximised.
    static QString ComposeMainCaption(const QMdiArea* area);
    // The caption for the application's client area.
    static QString MainCaption();

    // --- the active timetable window (values given when there is none) ---
    static int GetFocusRow();                     // 1
    static int GetFocusColumn();                  // 0
    static QString GetCellFirstLine(int row, int column);
    static QString GetCellSecondLine(int row, int column);
    static QString GetCellThirdLine(int row, int column);
    static QString GetDayTitle(int row);
    static QString GetPeriodTitle(int column);
    static QString GetClassAtCell(int row, int column);
    static QString GetRowHeaderText(int row);
    static QString GetColumnHeaderText(int column);
    static TimetableViewSettings GetViewSettings();   // defaults when there is none
    static GridCellRange GetSelectedRange();           // empty when there is none
    static CGridCellBase* GetActiveCell(int row, int column);   // null when there is none
    static bool IsCellSelected(int row, int column);
    static void RedrawActiveGrid();

    // --- windows that follow a change of the stored timetables (each returns the windows changed) ---
    // Closes every timetable and report window: all timetables are gone.
    static int CloseAllTimetableWindows();
    // Closes the windows of the owner's timetable (kind "Class", "Room" or "Tutor").
    static int CloseOwnerWindows(const QString& kind, int ownerId);
    // Closes every window with this title but `keep`: one left on a timetable that is gone.
    static int CloseWindowsTitled(const QString& title, const CSkedraView* keep);
    // The owner's open window takes the owner's new name: its title, heading and settings.
    static int RenameOwnerWindows(const QString& kind, int ownerId, const QString& newName);
};
