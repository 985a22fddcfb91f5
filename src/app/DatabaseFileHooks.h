#pragma once
// What the backup, restore and compaction code asks of the windows, set by the main window
// so that this code needs no frame (and runs without one in tests).
#include <QString>
#include <functional>

struct DatabaseFileHooks {
    // The main window's message line ("Closing the database", ...).
    std::function<void(const QString& text)> setMessageLine;
    // The item bar refills its four lists; when unset, the application's item bar does.
    std::function<bool()> reloadAllLists;
    // The main window reloads the timetable icon list.
    std::function<bool()> reloadTimetableList;
};
