#pragma once
// What the main window asks of the timetable windows: the active view and its kind, the
// routing of the view's own commands, opening a saved timetable and the open-title list.
// The frame reaches the timetable subsystem only through these few calls.
#include <QString>
#include <optional>

class QWidget;

namespace TimetableLink {

// The view of the active timetable window, or none.
QWidget* ActiveView();
// The stored kind ("Class", "Room", "Tutor") of the active window's view; empty when none.
QString ActiveViewKind();
// Whether the active window is a capacity report or a department timetable.
bool ActiveViewIsReport();
// Hands a command to the active view; false when no view takes it.
bool RouteToView(int id);
// Whether the active view takes the command, and then whether it is enabled.
std::optional<bool> ViewCommandState(int id);

// Opens a saved timetable; false when nothing opened (or its open window came forward).
bool OpenTimetable(const QString& name, const QString& kind, int ownerId);
// Removes a closed window's title from the open-title list.
void RemoveOpenTitle(const QString& title);
// Shows the item-bar sections that fit the kind (through the main frame).
void ShowItemBarSections(const QString& kind);
// The main window's caption for the client area's present state.
QString ComposeCaption();
// Gives the focus to the active timetable's grid with its first ordinary cell (2, 1)
// selected and focused; false when no timetable window is active.
bool FocusActiveGrid();
// Rebuilds the application's list of saved timetables.
bool LoadTimetableList();

}  // namespace TimetableLink
