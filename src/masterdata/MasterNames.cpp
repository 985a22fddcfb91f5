/*
 * Translates item bar kinds into master tables and passes each request to a MasterStore made for
 * that call. Empty results become -1 or an empty string. After a rename, the caller hands the
 * result to FollowRename to bring the open windows up to date.
 */
#include "masterdata/MasterNames.h"

#include "data/AdoRecordset.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"

namespace MasterNames {

MasterTable MasterOf(ItemBarSection kind)
{
    switch (kind) {
    case ItemBarSection::Class: return MasterTable::Class;
    case ItemBarSection::Room: return MasterTable::Room;
    case ItemBarSection::Tutor: return MasterTable::Tutor;
    // Falls to the return below, as would a value outside the four kinds.
    case ItemBarSection::Subject: break;
    }
    return MasterTable::Subject;
}

QString TableOf(ItemBarSection kind)
{
    return QString::fromUtf8(ItemBarSectionOf(kind).table);
}

QString KindWord(ItemBarSection kind)
{
    const std::optional<TimetableKind> owner = MasterStore::OwnedKind(MasterOf(kind));
    // A table with no timetable kind of its own falls back to the word "Subject".
    return owner ? TimetableKindText(*owner) : QStringLiteral("Subject");
}

MasterStore Store()
{
    // The connection is dereferenced at once, so it must exist before any function here that uses
    // the store.
    return MasterStore(*CAdoRecordset::DefaultConnection());
}

int FindId(ItemBarSection kind, const QString& name)
{
    return Store().IdOf(MasterOf(kind), name).value_or(-1);
}

QString NameOf(ItemBarSection kind, int id)
{
    // The placeholder is answered without reading the database.
    if (id == 1)
        return {};
    return Store().NameOf(MasterOf(kind), id).value_or(QString());
}

Result AddName(ItemBarSection kind, const QString& name)
{
    return Store().Add(MasterOf(kind), name);
}

MasterRename RenameName(ItemBarSection kind, const QString& oldName, const QString& newName)
{
    return Store().Rename(MasterOf(kind), oldName, newName);
}

QList<QPair<QString, int>> UntickedBookedSubjects(int tutorId, const QStringList& subjects)
{
    return Store().UntickedBookedSubjects(tutorId, subjects);
}

QStringList TaughtSubjects(int tutorId)
{
    return Store().TaughtSubjectNames(tutorId);
}

Result AddTutor(const QString& name, const QStringList& subjects)
{
    return Store().AddTutor(name, subjects);
}

MasterRename EditTutor(const QString& oldName, const QString& newName, const QStringList& subjects)
{
    return Store().EditTutor(oldName, newName, subjects);
}

void FollowRename(const MasterRename& rename)
{
    if (rename.result != MasterWrite::Done)
        return;
    // With no owner kind there is no owner window to rename, but cells may still show the old
    // name, so the refresh below runs in both cases.
    if (rename.owner)
        CTimetableWindows::RenameOwnerWindows(TimetableKindText(*rename.owner), rename.id, rename.newName);
    CTimetableRefresh::RefreshOpenWindows();
}

}  // namespace MasterNames
