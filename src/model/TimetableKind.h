#pragma once
// The three kinds of timetable. The database stores the kind as text in the timetable row's
// ViewBy column ("Class", "Tutor", "Room"); the text is converted only where it is read or
// written.
#include <QString>
#include <optional>

enum class TimetableKind { Class, Tutor, Room };

// The stored text of the kind.
QString TimetableKindText(TimetableKind kind);
// The kind a stored text names, compared as the ViewBy column compares (NOCASE); none for
// any other text, a department timetable's "Department" among them.
std::optional<TimetableKind> TimetableKindFromText(const QString& text);
