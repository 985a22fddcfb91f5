#pragma once
// When a command of the frame may run. The state is gathered from the windows first, so the
// rules run and are tested without a screen.
#include <QString>
#include <optional>

struct CommandContext {
    bool anyWindow = false;        // at least one timetable window is open
    bool activeView = false;       // a timetable window is active and holds a view
    QString activeKind;            // the stored kind of the active view
    bool reportWindow = false;     // the active window is a capacity report or department timetable
    QString caption;               // the main window's caption
    std::optional<bool> viewState; // what the active view says of the command, when it takes it
};

namespace CommandRules {

bool IsEnabled(int id, const CommandContext& context);
// Commands the active timetable view handles itself before the frame does.
bool IsViewCommand(int id);

}  // namespace CommandRules
