#pragma once
// Display settings of one timetable window, named after the timetable row's columns.
#include "timetable/CellText.h"

#include <QString>
#include <optional>

struct TimetableViewSettings {
    QString ViewBy;   // "Class", "Tutor" or "Room"
    QString Name;
    int ID = 1;       // the timetable row's ID once the loader opened it
    int RoomId = 1;
    int ClassId = 1;
    int TutorId = 1;
    int SubjectId = 1;
    int FixedRowHeight = 50;
    int FixedColWidth = 50;
    QString TitleFont;
    int TitleFontSize = 8;
    QString TitleForeground;
    QString ColHeadFont;
    int ColHeadFontSize = 8;
    QString ColHeadForeground;
    QString RowHeadFont;
    int RowHeadFontSize = 8;
    QString RowHeadForeground;
    QString PeriodFont;
    int PeriodFontSize = 8;
    QString PeriodForeground;
    QString UnavailableBackground;
    QString UnavailableForeground;

    // The kind ViewBy names; none for any other text.
    std::optional<TimetableKind> Kind() const { return CellText::KindOf(ViewBy); }
    // The ID of the timetable's owner: its class, room or tutor (the tutor for another kind).
    int OwnerId() const
    {
        switch (Kind().value_or(TimetableKind::Tutor)) {
        case TimetableKind::Class: return ClassId;
        case TimetableKind::Room: return RoomId;
        case TimetableKind::Tutor: break;
        }
        return TutorId;
    }
};
