#pragma once
// Adding and renaming the rows of the class, subject, room and tutor tables, with the
// timetables that follow a renamed owner. Every text goes between quotes quote-doubled;
// each statement runs on its own, so a failure leaves what already ran. Database failures
// raise CDbError for the dialogs to report.
#include "timetable/ItemBarSection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace MasterNames {

enum class Result { Done, Duplicate, Missing };

// The master table of a kind ("QX_TT_CLASS_TB" ...) and the word the messages use.
QString TableOf(ItemBarSection kind);
QString KindWord(ItemBarSection kind);

// ID of the first row of the kind's table with this name; -1 when there is none.
int FindId(ItemBarSection kind, const QString& name);
// The name of the row with this ID; empty for the placeholder row or a missing row.
QString NameOf(ItemBarSection kind, int id);

// Inserts the name unless a row already carries it (Duplicate).
Result AddName(ItemBarSection kind, const QString& name);
// Renames the row called oldName: Duplicate when another row is already called newName or
// the name is unchanged (a change of letter case alone is a rename), Missing when none is
// called oldName. The class's or room's own timetable (by kind and owner ID) takes the new
// name too.
Result RenameName(ItemBarSection kind, const QString& oldName, const QString& newName);

// The bookings (not marks) whose column ("ClassID", "TutorID", "RoomID", "SubjectID")
// holds the ID, and with a subject ID above 0 only those of that subject.
int LessonCount(const char* column, int id, int subjectId = 0);
// The subjects the tutor teaches now that are missing from `subjects`, each with the
// number of the tutor's lessons of it; subjects without lessons are left out.
QList<QPair<QString, int>> UntickedBookedSubjects(int tutorId, const QStringList& subjects);

// The subjects a tutor teaches, as names (in the order the taught-by rows are read).
QStringList TaughtSubjects(int tutorId);
// Inserts the tutor and one taught-by row per subject found by name; Duplicate when a
// tutor of that name exists (nothing is written).
Result AddTutor(const QString& name, const QStringList& subjects);
// Renames the tutor found by oldName, replaces its taught-by rows with the subjects
// given and renames its own timetable (by tutor ID); Missing when there is no such tutor.
Result EditTutor(const QString& oldName, const QString& newName, const QStringList& subjects);

}  // namespace MasterNames
