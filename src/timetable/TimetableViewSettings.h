#pragma once
// Display settings of one timetable window, named after the timetable row's columns.
#include <QString>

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

    // The ID of the timetable's owner: its class, room or tutor.
    int OwnerId() const
    {
        if (ViewBy == QLatin1String("Class"))
            return ClassId;
        if (ViewBy == QLatin1String("Room"))
            return RoomId;
        return TutorId;
    }
};
