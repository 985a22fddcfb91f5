#pragma once
// The master-data commands at the window edge: the item bar's kinds turned into the model's
// master tables, the store on the program's connection, and the open windows that follow a
// rename. The statements and their transactions live in MasterStore; database failures raise
// CDbError for the dialogs to report.
#include "model/MasterStore.h"
#include "timetable/ItemBarSection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace MasterNames {

using Result = MasterWrite;

// The master table of a kind, its name ("QX_TT_CLASS_TB" ...) and the word the messages use.
MasterTable MasterOf(ItemBarSection kind);
QString TableOf(ItemBarSection kind);
QString KindWord(ItemBarSection kind);
// The store on the program's connection.
MasterStore Store();

// ID of the first row of the kind's table with this name; -1 when there is none.
int FindId(ItemBarSection kind, const QString& name);
// The name of the row with this ID; empty for the placeholder row or a missing row.
QString NameOf(ItemBarSection kind, int id);

// Inserts the name unless a row already carries it (Duplicate).
Result AddName(ItemBarSection kind, const QString& name);
// See MasterStore::Rename.
MasterRename RenameName(ItemBarSection kind, const QString& oldName, const QString& newName);

// See MasterStore::UntickedBookedSubjects.
QList<QPair<QString, int>> UntickedBookedSubjects(int tutorId, const QStringList& subjects);
// The subjects a tutor teaches, as names (in the order the taught-by rows are read).
QStringList TaughtSubjects(int tutorId);
// See MasterStore::AddTutor and MasterStore::EditTutor.
Result AddTutor(const QString& name, const QStringList& subjects);
MasterRename EditTutor(const QString& oldName, const QString& newName, const QStringList& subjects);

// After a stored rename: the owner's open window takes the new name, and every open window
// that shows the name in a cell shows the new one.
void FollowRename(const MasterRename& rename);

}  // namespace MasterNames
