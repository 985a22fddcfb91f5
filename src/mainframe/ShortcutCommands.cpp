#include "mainframe/ShortcutCommands.h"

#include "mainframe/ShortcutManager.h"
#include "resource.h"

namespace {

struct NamedCommand {
    int id;
    const char* name;
};

// Names are stored as written, two blanks and trailing blanks included.
const NamedCommand kWithKeys[] = {
    {ID_NEW_TIMETABLE, "New TimeTable"}, {ID_OPEN_TIMETABLE, "Open TimeTable"},
    {ID_RESTORE_DATA, "Restore Data..."}, {ID_BACKUP_DATA, "Backup  Data..."},
    {ID_FILE_PRINT, "Print..."},         {ID_TIMETABLE_CUT, "Cut"},
    {ID_TIMETABLE_COPY, "Copy"},         {ID_TIMETABLE_PASTE, "Paste"},
    {ID_SELECT_ALL, "Select All"},       {ID_EDIT_FIND, "Find"},
    {ID_EDIT_REPLACE, "Replace"},        {ID_CLEAR_SCREEN, "Clear Screen"},
    {ID_RESTORE_DATA, "Restore Data..."}, {ID_SHOW_CREATORS, "Show Creators"},
};

const NamedCommand kByName[] = {
    {ID_FILE_CLOSE, "Close TimeTable"},
    {ID_DELETE_TIMETABLE, "Delete Timetable"},
    {ID_SAVE_AS_WEB_PAGE, "Save as Web Page.."},
    {ID_SAVE_AS_IMAGE, "Save As Image.."},
    {ID_SAVE_AS_CSV, "Save as CSV.."},
    {ID_FILE_PRINT_PREVIEW, "Print Preview"},
    {ID_FILE_PRINT_SETUP, "Print Setup..."},
    {ID_EDIT_CLEAR, "Clear"},
    {ID_VIEW_TOOLBAR, "View Toolbar"},
    {ID_VIEW_STATUS_BAR, "View Status Bar"},
    {ID_DELETE_OLD_DATA, "Delete Old Data"},
    {ID_SETUP_WIZARD, "Setup Wizard "},
    {ID_TIMETABLE_FORMAT, "TimeTable Format"},
    {ID_SAME_SIZE_ROWS, "Same Size Rows"},
    {ID_SAME_SIZE_COLUMNS, "Same Size Columns"},
    {ID_LUNCH_COLUMN, "Define/Remove Lunch Column"},
    {ID_AUTO_FILL, "Auto Fill"},
    {ID_CAPACITY_REPORTS, "Capicaty Reports"},
    {ID_MANAGE_TUTORS, "Manage Tutors"},
    {ID_MANAGE_SUBJECTS, "Manage Subjects"},
    {ID_MANAGE_CLASS, "Manage Class"},
    {ID_MANAGE_ROOMS, "Manage Rooms"},
    {ID_PERIOD_CLEAR, "Clear"},
    {ID_PERIOD_LUNCH, "Lunch"},
    {ID_PERIOD_BREAK, "Break"},
    {ID_PERIOD_UNAVAILABLE, "Unavailable"},
    {ID_WINDOW_CASCADE, "Window Cascade"},
    {ID_WINDOW_TILE_HORZ, "Window Tile"},
    {ID_WINDOW_ARRANGE, "Window Arrange Icons"},
    {ID_HELP_TOPICS, "Help Topics"},
    {ID_MENU_SHORTCUT_KEYS, "Menu Shortcut Keys"},
    {ID_APP_ABOUT, "&About Skedra"},
};

}  // namespace

void RegisterShortcutCommands(CShortcutManager& manager, const QList<AccelEntry>& windowTable)
{
    for (const NamedCommand& c : kWithKeys)
        manager.RegisterCommand(c.id, QString::fromLatin1(c.name), windowTable);
    for (const NamedCommand& c : kByName)
        manager.RegisterCommand(c.id, QString::fromLatin1(c.name));
    manager.UpdateWindowTable();
    manager.CreateDefaultTable();
}
