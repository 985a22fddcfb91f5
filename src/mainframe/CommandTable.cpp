/*
 * Holds the fixed data behind the main window's commands and answers questions about it: which row
 * belongs to an id, which texts and keys it has, and which keys a user may give it. The command
 * rows, accelerators, toolbar and menus are separate lists tied together by command id alone, so a
 * new command must be entered in each list where it should appear. The lists are local statics,
 * built on first use and handed out by const reference. Reserved keys are derived from the menu
 * titles. A key check needs both ReservedKeyOwner and UnassignableKeyReason, since neither asks
 * the other.
 */
#include "mainframe/CommandTable.h"

#include "resource.h"

#include <algorithm>

namespace CommandTable {

const QList<CommandInfo>& All()
{
    // The key after the tab is plain text here. The sequences themselves stand in
    // DefaultAccelerators, so a changed default key has to be changed in both places, and for New
    // and Open in MenuText as well.
    static const QList<CommandInfo> table = {
        {ID_NEW_TIMETABLE, "&New TimeTable\tCtrl+N", "Create a new time table", "Create a new time table",
         ":/toolbar/new.png"},
        {ID_OPEN_TIMETABLE, "&Open TimeTable...\tCtrl+O", "Open the selected time table",
         "Open the selected time table ", ":/toolbar/open.png"},
        {ID_FILE_CLOSE, "&Close TimeTable", "Close the active document", "", ""},
        {ID_RESTORE_DATA, "&Restore Data...\tCtrl+R", "Restore Database", "", ":/menu/restore.png"},
        {ID_BACKUP_DATA, "Backup  Data...\tCtrl+B", "Backup the database", "", ":/menu/backup.png"},
        {ID_DELETE_TIMETABLE, "Delete Timetable", "Delete Currently Opened Timetable ", "", ":/menu/delete.png"},
        {ID_SAVE_AS_WEB_PAGE, "Save as Web Page..", "Save as Web Page...", "", ":/menu/web.png"},
        {ID_SAVE_AS_IMAGE, "Save As Image..", "Save as Image", "", ":/menu/image.png"},
        {ID_SAVE_AS_CSV, "Save as CSV..", "Save as CSV", "", ":/menu/csv.png"},
        {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the active document", "", ":/menu/print.png"},
        {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages", "", ":/menu/preview.png"},
        {ID_FILE_PRINT_SETUP, "P&rint Setup...", "Change the printer and printing options", "", ""},
        {ID_APP_EXIT, "E&xit", "Quit the application", "", ""},
        {ID_TIMETABLE_CUT, "Cu&t\tCtrl+X", "Cuts the selection and Moves it to the Clipborad", "",
         ":/menu/cut.png"},
        {ID_TIMETABLE_COPY, "&Copy\tCtrl+C", "Copies the selection to the Clipboard", "", ":/menu/copy.png"},
        {ID_TIMETABLE_PASTE, "&Paste\tCtrl+V", "Inserts the Clipboard contents at  the insertion point.", "",
         ":/menu/paste.png"},
        {ID_EDIT_CLEAR, "Clear", "Erase the selection", "", ""},
        {ID_SELECT_ALL, "&Select All\tCtrl+A", "Selects the entire document.", "", ""},
        {ID_EDIT_FIND, "&Find\tCtrl+F", "Find the specified text", "", ":/menu/find.png"},
        {ID_EDIT_REPLACE, "Replace\tAlt+Ctrl+R", "Replace specific text with different text", "",
         ":/menu/replace.png"},
        {ID_VIEW_TOOLBAR, "&Toolbar", "Show or hide the toolbar", "", "", true},
        {ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar", "", "", true},
        {ID_CLEAR_SCREEN, "&Clear Screen\tAlt+S", "Clear The Screen", "", ""},
        {ID_MANAGE_TUTORS, "Manage Tutors...", "Manage Tutors...", "Manage Tutors", ":/toolbar/tutor.png"},
        {ID_MANAGE_SUBJECTS, "Manage Subjects...", "Manage Subjects...", "Manage Subjects", ":/toolbar/subject.png"},
        {ID_MANAGE_CLASS, "Manage Class...", "Manage Class", "Manage Class", ":/toolbar/class.png"},
        {ID_MANAGE_ROOMS, "Manage Rooms...", "Manage Rooms", "Manage Rooms", ":/toolbar/room.png"},
        {ID_DELETE_OLD_DATA, "Delete Old Data", "Delete Old Datas", "", ""},
        {ID_DEFAULT_SETTINGS, "&Default Settings", "Set the default Settings", "Default Settings",
         ":/toolbar/settings.png"},
        {ID_SETUP_WIZARD, "Setup Wizard  >>\tAlt+Ctrl+W", "Invoke the setup wizard", "Setup Wizard",
         ":/menu/wizard.png"},
        {ID_TIMETABLE_FORMAT, "TimeTable Format", "Setting timetable format.", "", ":/menu/format.png"},
        {ID_SAME_SIZE_ROWS, "Same Size Rows", "Set All Rows to same Height", "", ""},
        {ID_SAME_SIZE_COLUMNS, "Same Size Columns", "Set all Column to same Width", "", ""},
        {ID_LUNCH_COLUMN, "Define/Remove Lunch Column", "Define /Remove Lunch Column", "", ""},
        {ID_AUTO_FILL, "Auto Fill...", "Timetable filling for Automatically", "", ":/menu/autofill.png"},
        {ID_CAPACITY_REPORTS, "Capicaty Reports...", "Tutor Capacity Report", "", ":/menu/report.png"},
        {ID_DEPARTMENT_TIMETABLE, "&Department Timetable", "Generate Department TimeTable",
         "Generate Department TimeTable", ":/toolbar/department.png"},
        {ID_PERIOD_CLEAR, "Clear...", "Clear Selected Periods", "", ""},
        {ID_PERIOD_LUNCH, "Lunch...", "Selected Periods are allocated for Lunch Time", "", ""},
        {ID_PERIOD_BREAK, "Break...", "Selected Periods are allocated for Break time", "", ""},
        {ID_PERIOD_UNAVAILABLE, "Unavailable", "Selected Periods are allocated for Unavaliable ", "", ""},
        {ID_WINDOW_CASCADE, "&Cascade", "Arrange windows so they overlap", "", ""},
        {ID_WINDOW_TILE_HORZ, "&Tile", "Arrange windows as non-overlapping tiles", "", ""},
        {ID_WINDOW_ARRANGE, "&Arrange Icons", "Arrange icons at the bottom of the window", "", ""},
        {ID_HELP_TOPICS, "&Help Topics", "Help Topics", "Help Topics", ":/toolbar/help.png"},
        {ID_VIDEO_TUTORIALS, "Video Tutorials", "Go To Skedra Video Tutorials Web Site",
         "Goto Skedra How to Video Tutorials Website", ":/toolbar/video.png"},
        {ID_MENU_SHORTCUT_KEYS, "&Menu Shortcut Keys...", "Assign your own keys to the commands", "",
         ":/menu/keyboard.png"},
        {ID_APP_ABOUT, "&About Skedra...", "Display program information, version number and copyright",
         "About Skedra", ":/toolbar/about.png"},
        {ID_TIP_OF_THE_DAY, "Ti&p of the Day...", "Displays a Tip of the Day.", "", ":/menu/tip.png"},
        // Reached by key only.
        {ID_SHOW_CREATORS, "Show Creators", "", "", ""},
        {ID_FILE_SAVE, "&Save", "Save the active document", "", ""},
        {ID_EDIT_UNDO, "&Undo", "Undo the last action", "", ""},
        {ID_EDIT_CUT, "Cu&t", "Cut the selection and put it on the Clipboard", "", ""},
        {ID_NEXT_PANE, "Next Pane", "Switch to the next window pane", "", ""},
        {ID_PREV_PANE, "Previous Pane", "Switch back to the previous window pane", "", ""},
    };
    return table;
}

// Null when no row has the id, so callers must test the result as Prompt does. If two rows shared
// an id, the first would win.
const CommandInfo* Find(int id)
{
    const auto& table = All();
    const auto it = std::find_if(table.begin(), table.end(), [id](const CommandInfo& c) { return c.id == id; });
    // The pointer leads into the static list, which never changes after it is built, so it stays
    // valid for callers to keep.
    return it == table.end() ? nullptr : &*it;
}

// Keeps the mnemonic mark: "&New TimeTable\tCtrl+N" gives "&New TimeTable". A text without a tab
// comes back whole.
QString MenuLabel(const char* menuText)
{
    const QString text = QString::fromLatin1(menuText);
    const int tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
}

// Empty both for an unknown id and for a row whose prompt is empty, such as ID_SHOW_CREATORS; the
// caller cannot tell the two apart.
QString Prompt(int id)
{
    const CommandInfo* info = Find(id);
    return info ? QString::fromLatin1(info->prompt) : QString();
}

// A command may have several rows, as ID_EDIT_UNDO has, but a key sequence must appear only once:
// Qt treats the same shortcut on two enabled actions of a window as ambiguous and triggers
// neither.
const QList<AccelEntry>& DefaultAccelerators()
{
    static const QList<AccelEntry> table = {
        {QKeySequence(Qt::CTRL | Qt::Key_A), ID_SELECT_ALL},
        {QKeySequence(Qt::CTRL | Qt::Key_B), ID_BACKUP_DATA},
        {QKeySequence(Qt::CTRL | Qt::Key_C), ID_TIMETABLE_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_F), ID_EDIT_FIND},
        {QKeySequence(Qt::CTRL | Qt::Key_N), ID_NEW_TIMETABLE},
        {QKeySequence(Qt::CTRL | Qt::Key_O), ID_OPEN_TIMETABLE},
        {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT},
        {QKeySequence(Qt::CTRL | Qt::Key_R), ID_RESTORE_DATA},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), ID_EDIT_REPLACE},
        {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
        {QKeySequence(Qt::ALT | Qt::Key_S), ID_CLEAR_SCREEN},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), ID_SHOW_CREATORS},
        {QKeySequence(Qt::CTRL | Qt::Key_V), ID_TIMETABLE_PASTE},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
        {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W), ID_SETUP_WIZARD},
        {QKeySequence(Qt::CTRL | Qt::Key_X), ID_TIMETABLE_CUT},
    };
    return table;
}

// Keeps the table's order, so ID_EDIT_UNDO gives Alt+Backspace, then Ctrl+Z. That order counts
// when the list goes to a QAction, whose first shortcut is the primary one. Empty when the command
// has no default key.
QList<QKeySequence> DefaultKeysOf(int id)
{
    QList<QKeySequence> keys;
    for (const AccelEntry& entry : DefaultAccelerators())
        if (entry.id == id)
            keys.append(entry.keys);
    return keys;
}

const QList<int>& ToolbarButtons()
{
    // Each id here also needs an image in its command row and an entry in ToolbarCaptions.
    static const QList<int> buttons = {ID_NEW_TIMETABLE, ID_OPEN_TIMETABLE, 0, ID_DEFAULT_SETTINGS, 0,
                                       ID_MANAGE_SUBJECTS, ID_MANAGE_TUTORS, ID_MANAGE_ROOMS, ID_MANAGE_CLASS, 0,
                                       ID_DEPARTMENT_TIMETABLE, 0, ID_HELP_TOPICS, ID_VIDEO_TUTORIALS, 0,
                                       ID_APP_ABOUT};
    return buttons;
}

const QList<ToolbarCaption>& ToolbarCaptions()
{
    // The order differs from ToolbarButtons, where Department comes before Help, so a caption must
    // be matched to its button by id and not by position.
    static const QList<ToolbarCaption> captions = {
        {ID_NEW_TIMETABLE, "New"},        {ID_OPEN_TIMETABLE, "Open"},     {ID_DEFAULT_SETTINGS, "Settings"},
        {ID_MANAGE_SUBJECTS, "Subject"},  {ID_MANAGE_TUTORS, "Tutor"},     {ID_MANAGE_ROOMS, "Room"},
        {ID_MANAGE_CLASS, "Class"},       {ID_HELP_TOPICS, "Help"},        {ID_APP_ABOUT, "About"},
        {ID_VIDEO_TUTORIALS, "Video"},    {ID_DEPARTMENT_TIMETABLE, "Department"},
    };
    return captions;
}

const QList<MenuPopup>& FrameMenu()
{
    // The letter after "&" in a title must be unique within the menu. It also becomes a reserved
    // Alt key through AddMenuKeys, so a new or renamed title can take a key away from the
    // commands.
    static const QList<MenuPopup> menu = {
        {"&File", {ID_NEW_TIMETABLE, ID_OPEN_TIMETABLE, 0, ID_RESTORE_DATA, ID_BACKUP_DATA, 0, ID_FILE_PRINT_SETUP,
                   0, ID_APP_EXIT}},
        {"&View", {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        // "Set&up": Alt+S belongs to Clear Screen, and a mnemonic on the same letter would block it.
        {"Set&up", {ID_DEFAULT_SETTINGS, ID_SETUP_WIZARD, 0, ID_MANAGE_TUTORS, ID_MANAGE_SUBJECTS, ID_MANAGE_CLASS,
                    ID_MANAGE_ROOMS, 0, ID_DELETE_OLD_DATA}},
        {"&Tools", {ID_CAPACITY_REPORTS, ID_DEPARTMENT_TIMETABLE, 0, ID_MENU_SHORTCUT_KEYS}},
        {"&Help", {ID_HELP_TOPICS, ID_VIDEO_TUTORIALS, 0, ID_APP_ABOUT}},
    };
    return menu;
}

const QList<MenuPopup>& TimetableMenu()
{
    // "F&ormat" marks the o because Alt+F already opens File. The Edit popup uses the
    // ID_TIMETABLE_ ids for cut, copy and paste; ID_EDIT_CUT is a different command that no menu
    // lists.
    static const QList<MenuPopup> menu = {
        {"&File", {ID_NEW_TIMETABLE, ID_OPEN_TIMETABLE, ID_FILE_CLOSE, 0, ID_RESTORE_DATA, ID_BACKUP_DATA, 0,
                   ID_DELETE_TIMETABLE, 0, ID_SAVE_AS_WEB_PAGE, ID_SAVE_AS_IMAGE, ID_SAVE_AS_CSV, 0, ID_FILE_PRINT,
                   ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0, ID_APP_EXIT}},
        {"&Edit", {ID_TIMETABLE_CUT, ID_TIMETABLE_COPY, ID_TIMETABLE_PASTE, ID_EDIT_CLEAR, 0, ID_SELECT_ALL, 0,
                   ID_EDIT_FIND, ID_EDIT_REPLACE}},
        {"&View", {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, 0, ID_CLEAR_SCREEN}},
        {"Set&up", {ID_DEFAULT_SETTINGS, ID_SETUP_WIZARD, 0, ID_MANAGE_TUTORS, ID_MANAGE_SUBJECTS, ID_MANAGE_CLASS,
                    ID_MANAGE_ROOMS, 0, ID_DELETE_OLD_DATA}},
        {"F&ormat", {ID_TIMETABLE_FORMAT, 0, ID_SAME_SIZE_ROWS, ID_SAME_SIZE_COLUMNS, 0, ID_LUNCH_COLUMN}},
        {"&Tools", {ID_AUTO_FILL, 0, ID_CAPACITY_REPORTS, ID_DEPARTMENT_TIMETABLE, 0, ID_MENU_SHORTCUT_KEYS}},
        {"&Period", {ID_PERIOD_CLEAR, ID_PERIOD_LUNCH, ID_PERIOD_BREAK, ID_PERIOD_UNAVAILABLE}},
        {"&Window", {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE}},
        {"&Help", {ID_HELP_TOPICS, ID_VIDEO_TUTORIALS, 0, ID_APP_ABOUT}},
    };
    return menu;
}

// The command row holds the wording of the timetable menu, and only New and Open are replaced for
// the other one. The results are string literals, so the caller never frees them.
const char* MenuText(const CommandInfo& info, bool timetableMenu)
{
    // Menu 128 offers Open without the dots and New with a blank before its key.
    if (!timetableMenu) {
        if (info.id == ID_NEW_TIMETABLE)
            return "&New TimeTable \tCtrl+N";
        if (info.id == ID_OPEN_TIMETABLE)
            return "&Open TimeTable\tCtrl+O";
    }
    return info.menuText;
}

namespace {

// Adds one Alt key per popup title and skips those already in the list, so titles shared by both
// menus, such as "&File", are entered once.
void AddMenuKeys(QList<ReservedKey>& keys, const QList<MenuPopup>& menu)
{
    for (const MenuPopup& popup : menu) {
        const QString title = QString::fromLatin1(popup.title);
        const int amp = title.indexOf(QLatin1Char('&'));
        // A title without a mnemonic opens by no Alt key, and an "&" at the very end has no letter
        // after it to read.
        if (amp < 0 || amp + 1 >= title.size())
            continue;
        // Qt's letter key codes equal the upper-case character codes, hence toUpper. For "Set&up"
        // the mark is at 3, the letter at 4 is "u", and the result is Alt+U, owned by "Setup
        // menu".
        const QKeySequence alt(QKeyCombination(Qt::AltModifier, Qt::Key(title.at(amp + 1).toUpper().unicode())));
        const bool known = std::any_of(keys.begin(), keys.end(), [&](const ReservedKey& k) { return k.keys == alt; });
        if (!known)
            keys.append({alt, QString(title).remove(QLatin1Char('&')) + QStringLiteral(" menu")});
    }
}

}  // namespace

const QList<ReservedKey>& ReservedKeys()
{
    // Built once, in the order F1, then Alt with F, V, U, T and H from the first menu, then E, O,
    // P and W, which only the timetable menu adds.
    static const QList<ReservedKey> keys = [] {
        QList<ReservedKey> all = {{QKeySequence(Qt::Key_F1), QStringLiteral("Help Topics")}};
        AddMenuKeys(all, FrameMenu());
        AddMenuKeys(all, TimetableMenu());
        return all;
    }();
    return keys;
}

// Compares whole sequences: Alt+F gives "File menu", while Alt+S gives an empty string because no
// title marks an s.
QString ReservedKeyOwner(const QKeySequence& keys)
{
    for (const ReservedKey& reserved : ReservedKeys())
        if (reserved.keys == keys)
            return reserved.owner;
    return QString();
}

namespace {

// The order of the tests matters. Ctrl+Alt must come before the single modifiers, or
// Ctrl+Alt+Delete would be judged by the Alt list, which lacks Delete, and pass. Shift is not
// looked at, so Ctrl+Shift+Escape counts like Ctrl+Escape.
bool IsDesktopChord(Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    if (modifiers & Qt::MetaModifier)
        return true;   // the desktop's own key
    // The comparison with ctrlAlt demands both bits; a bare "&" would also be true for Ctrl or Alt
    // alone.
    if ((modifiers & ctrlAlt) == ctrlAlt)
        return key == Qt::Key_Delete || key == Qt::Key_Backspace || (key >= Qt::Key_F1 && key <= Qt::Key_F12)
               || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Backtab is listed beside Tab because Qt reports Shift+Tab under that key code.
    if (modifiers & Qt::AltModifier)
        return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || key == Qt::Key_Space
               || key == Qt::Key_F4;
    if (modifiers & Qt::ControlModifier)
        return key == Qt::Key_Escape;
    return false;
}

}  // namespace

// Does not look at the reserved keys: F1 and Alt+F give an empty reason here, and only
// ReservedKeyOwner reports them.
QString UnassignableKeyReason(const QKeySequence& keys)
{
    // An empty sequence means no key at all, which is allowed. Without this exit it would fall
    // through to the last refusal with a blank name.
    if (keys.isEmpty())
        return QString();
    // Only the first chord of a sequence is judged.
    const QKeyCombination chord = keys[0];
    const Qt::KeyboardModifiers modifiers = chord.keyboardModifiers() & ~Qt::KeypadModifier;
    const Qt::Key key = chord.key();
    const QString name = keys.toString(QKeySequence::NativeText);
    // Must come before the function-key test, which would let a chord such as Meta+F5 through.
    if (IsDesktopChord(modifiers, key))
        return QStringLiteral("%1 is kept by the desktop and never reaches Skedra.\nPlease choose another key.").arg(name);
    const bool functionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    // Shift alone does not count as a modifier here: Shift+A is refused, while Shift+F6 passes as
    // a function key.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)) && !functionKey)
        return QStringLiteral("%1 moves, types or edits in the timetables and the item bar, so it cannot start a "
                              "command.\nPlease use it with Ctrl or Alt, or choose a function key.")
            .arg(name);
    return QString();
}

}  // namespace CommandTable
