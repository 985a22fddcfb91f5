#pragma once
// What the timetable, wizard and master-data windows ask of the main window, which installs
// these hooks. When a hook is not installed the step is skipped.
#include <QString>
#include <functional>

namespace TimetableHooks {

// The item bar offers the sections for this kind ("" shows every section).
void SetShowItemBarSections(std::function<void(const QString& viewBy)> hook);
void ShowItemBarSections(const QString& viewBy);

// Shows or hides the item bar.
void SetShowItemBar(std::function<void(bool show)> hook);
void ShowItemBar(bool show);

// The item bar lays its sections out again.
void SetRelayoutItemBar(std::function<void()> hook);
void RelayoutItemBar();

// Erases the selected cells of the active timetable (the view's Clear command).
void SetClearSelectedCells(std::function<void()> hook);
void ClearSelectedCells();

// Something changed that the main window's caption shows (activation, state, title).
void SetCaptionChanged(std::function<void()> hook);
void CaptionChanged();

// A command of the main window's table by its id (Find and Replace of the context menu).
void SetRunCommand(std::function<void(int id)> hook);
void RunCommand(int id);

// The main window reloads the list of saved timetables and its icons; false when there is
// no main window (nothing was done).
void SetReloadTimetableList(std::function<bool()> hook);
bool ReloadTimetableList();

// The main window's client area drops its timetable icons; false when there is no main
// window.
void SetClearTimetableIcons(std::function<bool()> hook);
bool ClearTimetableIcons();

// The main window's client area shows the application's list of saved timetables again.
void SetFillTimetableList(std::function<void()> hook);
void FillTimetableList();

// The main window gives the keyboard to the active timetable's grid (or, without one, to
// its timetable list or the item bar).
void SetFocusActiveGrid(std::function<void()> hook);
void FocusActiveGrid();

}  // namespace TimetableHooks
