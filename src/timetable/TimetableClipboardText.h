#pragma once
// The timetable windows' own clipboard text as pure functions over strings: one token per
// copied cell, each followed by a tab. A booked cell gives its text (lines separated by
// "\n"); an empty cell gives its background colour followed by "#bkclr". Also the two
// readings of the main window's caption that the clipboard commands rely on.
#include "platform/ColorRef.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace TimetableClipboardText {

inline const QString kColourMarker = QStringLiteral("#bkclr");

// The token of one cell, with its trailing tab.
QString CellToken(const QString& text, COLORREF background);

// The tokens of a pasted text: it ends at its first NUL, each token at a tab; a last piece
// without a tab is a token too. At most maxTokens of them when that is not negative.
QStringList SplitTokens(const QString& text, qsizetype maxTokens = -1);

// One pasted token: a colour token names its colour text ("#ff0000"); a text token its
// three lines, each trimmed, the first cut before its first tab or comma.
struct Token {
    bool isColour = false;
    QString colour;
    QString line1;
    QString line2;
    QString line3;
};
Token ParseToken(const QString& token);

// What pasting a colour token writes: the cell's background and the slot's special ID.
// A colour that names no mark frees the slot, and the cell shows as free.
inline constexpr COLORREF kFreeBackground = 0xFF000000;   // the default cell's colour
struct ColourMark {
    std::optional<COLORREF> background;
    int specialId = 1;
};
ColourMark MarkOfColour(const QString& colour);

// The active timetable window's title in the main window's caption: "Skedra - <title>" or,
// with the window maximised, "Skedra - [<title>]"; a caption without a hyphen is the title.
QString TitleOfCaption(const QString& caption);

// "Class", "Tutor" or "Room" when the caption holds "Time Table For <kind>" after its
// first character (tested in that order); empty otherwise.
QString KindOfCaption(const QString& caption);

}  // namespace TimetableClipboardText
