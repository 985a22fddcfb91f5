// When the frame's commands may run, decided from the state of the windows.
#include "mainframe/CommandRules.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

// Checks CommandRules::IsEnabled, which decides from a command identifier and a plain
// CommandContext, so no frame or window is built here. NoWindow and Window make the contexts, and
// the tests pass them in with the expected answer. The cases cover three inputs that can turn a
// command off: the lack of a window, the kind or report nature of the active one, and a refusal
// from the view.
CommandContext NoWindow() { return {}; }

// Kind, caption and report flag are separate arguments so that a case can make them disagree. The
// view's own answer is not set here and keeps its default.
CommandContext Window(const QString& kind, const QString& caption, bool report = false)
{
    CommandContext c;
    c.anyWindow = true;
    c.activeView = true;
    c.activeKind = kind;
    c.caption = caption;
    c.reportWindow = report;
    return c;
}

struct Case {
    // Printed when a row fails, since the loop shares one expectation between all rows.
    const char* name;
    int id;
    CommandContext context;
    bool enabled;
};

}  // namespace

TEST(CommandRules, EnableRulesOfTheCommandTable)
{
    const QString classCaption = QStringLiteral("Skedra - Time Table For Class 1A");
    // Rows with misleading captions matter most. "Room staff" occurs in a class caption, where
    // auto fill stays on because the kind is Class, and in a department caption, where delete is
    // off because the report flag is set. The capacity report appears with and without brackets,
    // since a maximised child window's title is shown in brackets in the main title.
    const Case cases[] = {
        {"auto fill without a window", ID_AUTO_FILL, NoWindow(), false},
        {"auto fill on a class timetable", ID_AUTO_FILL, Window("Class", classCaption), true},
        {"auto fill on a tutor timetable", ID_AUTO_FILL, Window("Tutor", "Skedra - Time Table For Tutor Ann"), false},
        {"auto fill on a room timetable", ID_AUTO_FILL, Window("Room", "Skedra - Time Table For Room R1"), false},
        // A department named "Room staff" reads like a room in the caption; the view decides.
        {"auto fill on a class whose caption says Room", ID_AUTO_FILL,
         Window("Class", "Skedra - Time Table For Class Room staff"), true},
        {"auto fill on a department window", ID_AUTO_FILL, Window("Tutor", "Skedra - Time Table For Staff ", true),
         false},
        // The department "Room staff" reads like a room timetable in the caption; it is a report.
        {"delete on the department Room staff", ID_DELETE_TIMETABLE,
         Window("Tutor", "Skedra - Time Table For Room staff ", true), false},
        {"delete on a class timetable", ID_DELETE_TIMETABLE, Window("Class", classCaption), true},
        {"delete on the capacity report", ID_DELETE_TIMETABLE,
         Window("Tutor", "Skedra - Tutor Capacity Report", true), false},
        {"delete on the maximised capacity report", ID_DELETE_TIMETABLE,
         Window("Tutor", "Skedra - [Tutor Capacity Report]", true), false},
        {"lunch column on the capacity report caption", ID_LUNCH_COLUMN,
         Window("", "Skedra - Tutor Capacity Report"), false},
        {"lunch column on a department window", ID_LUNCH_COLUMN, Window("Tutor", "Skedra - Time Table For X ", true),
         false},
        {"lunch column on a room timetable", ID_LUNCH_COLUMN, Window("Room", "Skedra - Time Table For Room R1"), true},
        {"copy without a window", ID_TIMETABLE_COPY, NoWindow(), false},
        {"copy with a view", ID_TIMETABLE_COPY, Window("Class", classCaption), true},
        {"framework cut always off", ID_EDIT_CUT, Window("Class", classCaption), false},
        {"find without a window", ID_EDIT_FIND, NoWindow(), true},
        {"close without a window", ID_FILE_CLOSE, NoWindow(), false},
        {"cascade with a window", ID_WINDOW_CASCADE, Window("Class", classCaption), true},
        {"new timetable always", ID_NEW_TIMETABLE, NoWindow(), true},
        {"backup always", ID_BACKUP_DATA, NoWindow(), true},
        {"setup wizard always", ID_SETUP_WIZARD, NoWindow(), true},
    };
    // A failed expectation does not end the loop, so one run reports every wrong row.
    for (const Case& c : cases)
        EXPECT_EQ(CommandRules::IsEnabled(c.id, c.context), c.enabled) << c.name;
}

TEST(CommandRules, CommandsThatWriteAreOffInReportWindows)
{
    const int writes[] = {ID_TIMETABLE_CUT,      ID_TIMETABLE_PASTE, ID_EDIT_CLEAR,         ID_PERIOD_CLEAR,
                          ID_PERIOD_BREAK,       ID_PERIOD_LUNCH,    ID_PERIOD_UNAVAILABLE, ID_SAME_SIZE_ROWS,
                          ID_SAME_SIZE_COLUMNS,  ID_LUNCH_COLUMN};
    // Both report contexts have the kind Tutor, so the kind alone cannot tell them from a tutor's
    // timetable.
    const CommandContext department = Window("Tutor", "Skedra - Time Table For Sales ", true);
    const CommandContext capacity = Window("Tutor", "Skedra - [Tutor Capacity Report]", true);
    const CommandContext timetable = Window("Class", "Skedra - Time Table For Class 1A");
    for (const int id : writes) {
        EXPECT_FALSE(CommandRules::IsEnabled(id, department)) << id;
        EXPECT_FALSE(CommandRules::IsEnabled(id, capacity)) << id;
        EXPECT_FALSE(CommandRules::IsEnabled(id, NoWindow())) << id;
        // Without this check, a rule that turned these commands off everywhere would pass the
        // three above.
        EXPECT_TRUE(CommandRules::IsEnabled(id, timetable)) << id;
    }
    // Reading a report stays possible.
    EXPECT_TRUE(CommandRules::IsEnabled(ID_TIMETABLE_COPY, department));
}

TEST(CommandRules, ViewSaysNoDisablesItsCommand)
{
    CommandContext context = Window("Class", "Skedra - Time Table For Class 1A");
    // A refusal from the view wins over the other rules: Find is enabled even without a window in
    // the table above, yet it is off here. With the answer left unset, Paste was enabled on the
    // same kind of window, so unset does not count as no.
    context.viewState = false;
    EXPECT_FALSE(CommandRules::IsEnabled(ID_TIMETABLE_PASTE, context));
    EXPECT_FALSE(CommandRules::IsEnabled(ID_EDIT_FIND, context));
    // Only this value changes, which shows that it alone had turned Paste off.
    context.viewState = true;
    EXPECT_TRUE(CommandRules::IsEnabled(ID_TIMETABLE_PASTE, context));
}
