#pragma once
// What the timetable windows ask of the main window, which installs these hooks. When a
// hook is not installed the step is skipped.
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

}  // namespace TimetableHooks
