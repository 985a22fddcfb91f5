#pragma once
// The pure rules of a timetable cell and window: which names a cell shows by kind, how its
// text splits into lines, its background by special ID, the grid line colour of a style,
// the owner column of a kind and the texts that title a window.
#include "app/AppRecords.h"
#include "model/TimetableKind.h"
#include "platform/ColorRef.h"

#include <QString>
#include <optional>

namespace CellText {

inline constexpr COLORREF kDefaultColour = 0xFF000000;   // the default cell's colour
inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kGreen = 0x00FF00;
inline constexpr COLORREF kBlue = 0xFF0000;

// The kind a window's settings name: exactly "Class", "Tutor" or "Room"; none for any other
// text (a department timetable's "Department", a window still being set up).
std::optional<TimetableKind> KindOf(const QString& viewBy);

// The three lines of the kind joined by "\n": tutor, subject, room in a class's window;
// class, subject, room in a tutor's; tutor, subject, class in a room's.
QString Compose(const CellItem& item, TimetableKind kind);
// The same by the kind's text; empty for any other text.
QString Compose(const CellItem& item, const QString& viewBy);

struct Lines {
    QString first;
    QString second;
    QString third;
};
// Missing line breaks leave the first lines empty: "A" gives ("", "", "A").
Lines Split(const QString& text);

// 2 red, 3 green, 4 blue, any other the default colour.
COLORREF BackgroundOfKind(int specialId);

// What a cell shows: its text and its background.
struct Shown {
    QString text;
    COLORREF background = kDefaultColour;
};
// The cell of the kind for its item: its three lines and the background of its special ID.
// Every window composes its cells by this, whether it opens or follows a write.
Shown ShownOf(const CellItem& item, TimetableKind kind);

// The grid line colour of one of the three styles; none for any other name.
std::optional<COLORREF> LineColourOfStyle(const QString& style);

// "ClassID", "RoomID" or "TutorID"; empty for any other kind.
QString OwnerColumn(const QString& viewBy);
// The master table of the owners of a kind: QX_TT_CLASS_TB, QX_TT_ROOM_TB, QX_TT_TUTOR_TB.
QString OwnerTable(const QString& viewBy);
bool IsTimetableKind(const QString& viewBy);   // "Class", "Room" or "Tutor"

// "Time Table For Class 1A"; the department window's "Time Table For Sales ".
QString WindowTitle(const QString& viewBy, const QString& name);
// The merged title cell: college, a line break and the kind and name.
QString Heading(const QString& college, const QString& viewBy, const QString& name);

}  // namespace CellText
