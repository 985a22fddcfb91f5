#include "mainframe/CommandRules.h"

#include "resource.h"

namespace CommandRules {

namespace {

bool IsCapacityReportCaption(const QString& caption)
{
    return caption == QLatin1String("Skedra - Tutor Capacity Report")
        || caption == QLatin1String("Skedra - [Tutor Capacity Report]");
}

}  // namespace

bool IsViewCommand(int id)
{
    switch (id) {
    case ID_SAVE_AS_WEB_PAGE:
    case ID_SAVE_AS_IMAGE:
    case ID_SAVE_AS_CSV:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_TIMETABLE_CUT:
    case ID_TIMETABLE_COPY:
    case ID_TIMETABLE_PASTE:
    case ID_SELECT_ALL:
    case ID_EDIT_FIND:
    case ID_EDIT_REPLACE:
    case ID_CLEAR_SCREEN:
    case ID_EDIT_CLEAR:
    case ID_EDIT_UNDO:
    case ID_EDIT_CUT:
        return true;
    default:
        return false;
    }
}

bool IsEnabled(int id, const CommandContext& context)
{
    switch (id) {
    case ID_DELETE_TIMETABLE:
    case ID_LUNCH_COLUMN:
        // A report window is never a stored timetable, whatever the caption says.
        return context.activeView && !context.reportWindow && !IsCapacityReportCaption(context.caption);
    case ID_TIMETABLE_CUT:
    case ID_TIMETABLE_PASTE:
    case ID_EDIT_CLEAR:
    case ID_PERIOD_CLEAR:
    case ID_PERIOD_BREAK:
    case ID_PERIOD_LUNCH:
    case ID_PERIOD_UNAVAILABLE:
    case ID_SAME_SIZE_ROWS:
    case ID_SAME_SIZE_COLUMNS:
        // These write the active timetable; a report's cells are never stored.
        return context.activeView && !context.reportWindow && context.viewState.value_or(true);
    case ID_AUTO_FILL:
        return context.activeView && !context.reportWindow && context.activeKind == QLatin1String("Class");
    case ID_EDIT_FIND:
    case ID_EDIT_REPLACE:
        // The frame answers both when no view takes them.
        return context.viewState.value_or(true);
    case ID_EDIT_CUT:
        return false;   // the timetable grid keeps the framework's Cut disabled
    case ID_FILE_CLOSE:
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_ARRANGE:
    case ID_NEXT_PANE:
    case ID_PREV_PANE:
        return context.anyWindow;
    default:
        break;
    }
    if (IsViewCommand(id))
        return context.activeView && context.viewState.value_or(true);
    return true;
}

}  // namespace CommandRules
