#pragma once
// The frame's command table: one entry per command id with its menu text, status prompt,
// tooltip and toolbar image, and the two menus built from it. Menus, toolbar, status
// prompts, accelerators and the shortcut list all read this one table.
#include <QKeySequence>
#include <QList>
#include <QString>

struct CommandInfo {
    int id;
    const char* menuText;   // as the menu shows it ("\t" and the key follow the label)
    const char* prompt;     // status-bar prompt; empty when the framework's own text applies
    const char* tooltip;    // toolbar tooltip; empty when none
    const char* image;      // toolbar and menu image in the resources; empty when none
    bool checkable = false;
};

// One accelerator: the keys and the command they send.
struct AccelEntry {
    QKeySequence keys;
    int id;
};

namespace CommandTable {

const QList<CommandInfo>& All();
const CommandInfo* Find(int id);
// The label part of a menu text: what comes before the tab that names the key.
QString MenuLabel(const char* menuText);
// The status prompt of a command (the string-table text before "\n").
QString Prompt(int id);
// Accelerator table 128, in its order.
const QList<AccelEntry>& DefaultAccelerators();
QList<QKeySequence> DefaultKeysOf(int id);

// The toolbar of resource 128: command ids in order, 0 marks a separator.
const QList<int>& ToolbarButtons();
// Captions written under the toolbar images, in the order they are set.
struct ToolbarCaption {
    int id;
    const char* caption;
};
const QList<ToolbarCaption>& ToolbarCaptions();

// A menu of the frame: a top-level popup with its items; 0 marks a separator.
struct MenuPopup {
    const char* title;
    QList<int> items;
};
const QList<MenuPopup>& FrameMenu();       // menu 128, no timetable window open
const QList<MenuPopup>& TimetableMenu();   // menu 138, a timetable window open
// The menu text of a command in menu 128 or 138: a few items read differently in the two.
const char* MenuText(const CommandInfo& info, bool timetableMenu);

// A key the shortcut table cannot give a command, because something else answers it first.
struct ReservedKey {
    QKeySequence keys;
    QString owner;   // named to the user
};
// F1 (Help Topics) and the Alt keys that open the top-level menus of either menu.
const QList<ReservedKey>& ReservedKeys();
// Who owns the keys when they are reserved; empty otherwise.
QString ReservedKeyOwner(const QKeySequence& keys);
// Why the keys cannot be given to a command, for the user; empty when they can. A key
// without Ctrl or Alt moves, types or edits in the grids and the item bar (function keys
// excepted), and some chords are kept by the desktop and never reach the program.
QString UnassignableKeyReason(const QKeySequence& keys);

}  // namespace CommandTable
