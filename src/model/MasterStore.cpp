/*
 * Carries the master-data commands down to SQL, mapping each MasterTable value to its table name
 * and to the column that refers to it from slots and timetables. Look-ups by name go through
 * MasterNameIndex, look-ups by ID straight to the table. Rename, AddTutor, EditTutor and Delete
 * make their checks first and then put all their statements in one transaction, so an early return
 * writes nothing and an exception before Commit leaves the data as it was. The private helpers
 * open no transaction of their own and rely on the calling command's.
 */
#include "model/MasterStore.h"

#include "data/AdoRecordset.h"
#include "data/DbTransaction.h"
#include "data/SqlText.h"
#include "model/MasterNameIndex.h"
#include "model/NamedRows.h"

namespace {

const char* MasterTableName(MasterTable table)
{
    switch (table) {
    case MasterTable::Class:
        return "QX_TT_CLASS_TB";
    case MasterTable::Tutor:
        return "QX_TT_TUTOR_TB";
    case MasterTable::Room:
        return "QX_TT_ROOM_TB";
    case MasterTable::Subject:
        break;
    }
    return "QX_TT_SUBJECT_TB";
}

// The column that holds a row of the table, in the timetable and slot tables alike.
const char* OwnerColumn(MasterTable table)
{
    switch (table) {
    case MasterTable::Class:
        return "ClassID";
    case MasterTable::Tutor:
        return "TutorID";
    case MasterTable::Room:
        return "RoomID";
    case MasterTable::Subject:
        break;
    }
    return "SubjectID";
}

// The reverse of OwnedKind. Subject never comes out of it, because no timetable kind belongs to a
// subject.
MasterTable MasterTableOf(TimetableKind kind)
{
    switch (kind) {
    case TimetableKind::Class:
        return MasterTable::Class;
    case TimetableKind::Tutor:
        return MasterTable::Tutor;
    case TimetableKind::Room:
        break;
    }
    return MasterTable::Room;
}

}  // namespace

QList<MasterRow> MasterStore::Rows(MasterTable table) const
{
    QList<MasterRow> rows;
    CAdoRecordset rs(m_connection);
    rs.Open("Select * from %s where ID <> 1", MasterTableName(table));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const bool named = !rs.GetField(QStringLiteral("Name")).isNull();
        rows.append({rs.GetInt(QStringLiteral("ID")), rs.GetString(QStringLiteral("Name")), named});
    }
    return rows;
}

QStringList MasterStore::Names(MasterTable table) const
{
    QStringList names;
    for (const MasterRow& row : Rows(table))
        names << row.name;
    return names;
}

std::optional<int> MasterStore::IdOf(MasterTable table, const QString& name) const
{
    return MasterNameIndex::IdOf(m_connection, MasterTableName(table), name);
}

// Unlike Rows, this does not leave out the placeholder: ID 1 gives that row's stored name, so
// callers that want real rows must filter it themselves.
std::optional<QString> MasterStore::NameOf(MasterTable table, int id) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("Select * from %s where ID = %d", MasterTableName(table), id);
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetString(QStringLiteral("Name"));
}

void MasterStore::Insert(MasterTable table, const QString& name) const
{
    NamedRows::Insert(m_connection, MasterTableName(table), name);
}

// The format must hold exactly one %d, which takes the ID of the known side; the column names the
// other side, whose IDs are collected.
QList<int> MasterStore::TaughtColumn(const char* format, int id, const QString& column) const
{
    QList<int> ids;
    CAdoRecordset rs(m_connection);
    rs.Open(format, id);
    for (; !rs.IsEOF(); rs.MoveNext())
        ids << rs.GetInt(column);
    return ids;
}

QList<int> MasterStore::SubjectsOfTutor(int tutorId) const
{
    return TaughtColumn("select * from QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID=%d", tutorId,
                        QStringLiteral("SubjectID"));
}

QList<int> MasterStore::TutorsOfSubject(int subjectId) const
{
    return TaughtColumn("select * from QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where SubjectID=%d", subjectId,
                        QStringLiteral("TutorID"));
}

// An empty result is what makes Rename skip the timetable's name and Delete skip the timetable
// cascade for subjects.
std::optional<TimetableKind> MasterStore::OwnedKind(MasterTable table)
{
    switch (table) {
    case MasterTable::Class:
        return TimetableKind::Class;
    case MasterTable::Tutor:
        return TimetableKind::Tutor;
    case MasterTable::Room:
        return TimetableKind::Room;
    case MasterTable::Subject:
        break;
    }
    return std::nullopt;
}

// --- master-data writes ---

// A second row of the same name could never be told apart by the look-ups by name; the
// row's own name in another letter case is no second row.
bool MasterStore::OtherRowNamed(MasterTable table, const QString& name, int ownId) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("select ID from %s where Name='%s' and ID<>%d", MasterTableName(table), QuoteSqlString(name), ownId);
    return !rs.IsEOF();
}

// Only the owner's own timetable carries its name: one of another kind or owner that
// happens to share the old name keeps it.
void MasterStore::RenameOwnTimetable(TimetableKind kind, int ownerId, const QString& newName) const
{
    CAdoRecordset rs(m_connection);
    // Matches by kind and owner ID, not by the old name. Renaming tutor 7 touches the tutor
    // timetables with TutorID=7 and no others, even if a room's timetable has the same name.
    rs.Open("Update QX_TT_TIMETABLEVIEW_TB set Name='%s' where ViewBy='%s' and %s=%d", QuoteSqlString(newName),
            TimetableKindText(kind), OwnerColumn(MasterTableOf(kind)), ownerId);
}

void MasterStore::InsertTaughtSubjects(int tutorId, const QStringList& subjects) const
{
    for (const QString& subject : subjects) {
        // A subject name that no row carries is passed over without an error, so the tutor may end
        // up with fewer taught-by rows than names given.
        const std::optional<int> subjectId = IdOf(MasterTable::Subject, subject);
        if (!subjectId)
            continue;
        CAdoRecordset rs(m_connection);
        rs.Open("Insert into QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) values (%d, %d)", tutorId,
                *subjectId);
    }
}

MasterWrite MasterStore::Add(MasterTable table, const QString& name) const
{
    // The look-up sees the placeholder row too, so its name is refused as taken although Names
    // does not list it.
    if (IdOf(table, name))
        return MasterWrite::Duplicate;
    Insert(table, name);
    return MasterWrite::Done;
}

MasterRename MasterStore::Rename(MasterTable table, const QString& oldName, const QString& newName) const
{
    // With no row called oldName the ID is -1, and the check below then excludes no row. A new
    // name that is already taken is therefore reported as Duplicate even when the old one is
    // missing. Changing row 4 from "ann" to "Ann" passes: the two strings differ, and the only row
    // matching without regard to case is row 4 itself.
    MasterRename rename{MasterWrite::Duplicate, IdOf(table, oldName).value_or(-1), newName, OwnedKind(table)};
    // Confirming the unchanged name renames nothing and is refused as taken.
    if (newName == oldName || OtherRowNamed(table, newName, rename.id))
        return rename;
    // The result is set ahead of each check, so that an early return already carries the right
    // verdict.
    rename.result = MasterWrite::Missing;
    if (rename.id < 0)
        return rename;

    // The row and its timetable's name change together or not at all.
    CDbTransaction change(m_connection);
    CAdoRecordset rs(m_connection);
    rs.Open("Update %s set Name='%s' where ID=%d", MasterTableName(table), QuoteSqlString(newName), rename.id);
    if (rename.owner)
        RenameOwnTimetable(*rename.owner, rename.id, newName);
    change.Commit();
    rename.result = MasterWrite::Done;
    return rename;
}

MasterWrite MasterStore::AddTutor(const QString& name, const QStringList& subjects) const
{
    if (IdOf(MasterTable::Tutor, name))
        return MasterWrite::Duplicate;
    CDbTransaction change(m_connection);
    Insert(MasterTable::Tutor, name);
    // The ID is found by name, which is unambiguous because the name was free a moment ago. The
    // insert is not yet committed, and in that state the name index asks the table itself, so the
    // new row is found.
    if (const std::optional<int> id = IdOf(MasterTable::Tutor, name))
        InsertTaughtSubjects(*id, subjects);
    change.Commit();
    return MasterWrite::Done;
}

MasterRename MasterStore::EditTutor(const QString& oldName, const QString& newName, const QStringList& subjects) const
{
    // Here a missing tutor is reported before a taken name, the opposite order to Rename. An
    // unchanged name is also accepted, since the subjects alone may have changed.
    MasterRename rename{MasterWrite::Missing, IdOf(MasterTable::Tutor, oldName).value_or(-1), newName,
                        TimetableKind::Tutor};
    if (rename.id < 0)
        return rename;
    rename.result = MasterWrite::Duplicate;
    if (OtherRowNamed(MasterTable::Tutor, newName, rename.id))
        return rename;

    CDbTransaction change(m_connection);
    CAdoRecordset update(m_connection);
    update.Open("Update QX_TT_TUTOR_TB set Name='%s' where ID=%d", QuoteSqlString(newName), rename.id);
    CAdoRecordset clear(m_connection);
    // The old taught-by rows must go before InsertTaughtSubjects runs, because this statement
    // removes every row of the tutor and would take the new ones too.
    clear.Open("Delete from QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID=%d", rename.id);
    RenameOwnTimetable(TimetableKind::Tutor, rename.id, newName);
    InsertTaughtSubjects(rename.id, subjects);
    change.Commit();
    rename.result = MasterWrite::Done;
    return rename;
}

// Runs a statement whose table and owner column follow the master table.
void MasterStore::Run(const char* format, MasterTable table, int id) const
{
    CAdoRecordset rs(m_connection);
    // The format needs one %s for the owner column followed by one %d for the ID, in that order;
    // the table to act on is written out in the format.
    rs.Open(format, OwnerColumn(table), id);
}

// Leaves slot rows alone, as those hang on the class and not on the timetable; Delete deals with
// them separately.
void MasterStore::DeleteTimetable(int timetableId) const
{
    CAdoRecordset periods(m_connection);
    periods.Open("Delete from QX_TT_XTITLE_TB where TimeTableViewID=%d", timetableId);
    CAdoRecordset days(m_connection);
    days.Open("Delete from QX_TT_YTITLE_TB where TimeTableViewID=%d", timetableId);
    CAdoRecordset view(m_connection);
    view.Open("Delete from QX_TT_TIMETABLEVIEW_TB where ID=%d", timetableId);
}

std::optional<int> MasterStore::Delete(MasterTable table, int id) const
{
    // Every slot and timetable points at the placeholder for what it does not fill.
    if (id <= 1)
        return std::nullopt;
    // The row goes with its whole cascade or not at all.
    CDbTransaction change(m_connection);
    // Taught-by rows link a tutor and a subject, so they go when either side does: by TutorID for
    // a tutor, by SubjectID for a subject. Classes and rooms have none.
    if (table == MasterTable::Tutor || table == MasterTable::Subject)
        Run("Delete from QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where %s=%d", table, id);
    // The ID is kept for the return value, since the timetable can no longer be looked up once it
    // is deleted.
    const std::optional<int> timetable = OwnedKind(table) ? FirstOwnedTimetable(table, id) : std::nullopt;
    if (timetable)
        DeleteTimetable(*timetable);
    // A slot row belongs to its class and goes with it, marks included. For the other tables the
    // class keeps its slot: deleting room 7 turns RoomID=7 into RoomID=1 and leaves the slot's
    // tutor and subject as they are.
    if (table == MasterTable::Class) {
        Run("Delete from QX_TT_SLOT_TB where %s=%d", table, id);
    } else {
        CAdoRecordset rs(m_connection);
        rs.Open("Update QX_TT_SLOT_TB set %s=1 where %s=%d", OwnerColumn(table), OwnerColumn(table), id);
    }
    CAdoRecordset row(m_connection);
    row.Open("Delete from %s where ID=%d", MasterTableName(table), id);
    change.Commit();
    return timetable;
}

// --- what the questions before a write tell ---

int MasterStore::LessonCount(MasterTable table, int id, int subjectId) const
{
    CAdoRecordset rs(m_connection);
    // The SpecialID condition in both forms is what leaves the marks out. For tutor 7 and subject
    // 3 the first form counts rows with TutorID=7 and SubjectID=3; with the default 0 the second
    // counts all of tutor 7's bookings.
    if (subjectId > 0)
        rs.Open("select count(*) as N from QX_TT_SLOT_TB where %s=%d and SubjectID=%d and SpecialID=5",
                OwnerColumn(table), id, subjectId);
    else
        rs.Open("select count(*) as N from QX_TT_SLOT_TB where %s=%d and SpecialID=5", OwnerColumn(table), id);
    return rs.IsEOF() ? 0 : rs.GetInt(QStringLiteral("N"));
}

std::optional<int> MasterStore::FirstOwnedTimetable(MasterTable table, int ownerId) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("Select ID from QX_TT_TIMETABLEVIEW_TB where %s=%d", OwnerColumn(table), ownerId);
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("ID"));
}

QStringList MasterStore::TaughtSubjectNames(int tutorId) const
{
    QStringList names;
    for (int subjectId : SubjectsOfTutor(tutorId)) {
        // The placeholder does have a row, so it is ruled out by ID before the look-up. A
        // taught-by row whose subject is gone gives an empty name and is dropped by the same test
        // as a nameless subject.
        const QString name = subjectId == 1 ? QString() : NameOf(MasterTable::Subject, subjectId).value_or(QString());
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QList<QPair<QString, int>> MasterStore::UntickedBookedSubjects(int tutorId, const QStringList& subjects) const
{
    QList<QPair<QString, int>> kept;
    for (const QString& subject : TaughtSubjectNames(tutorId)) {
        // This comparison does regard letter case, unlike the look-ups by name, so the caller must
        // pass the names spelled as they are stored.
        if (subjects.contains(subject))
            continue;
        const int lessons = LessonCount(MasterTable::Tutor, tutorId, IdOf(MasterTable::Subject, subject).value_or(-1));
        // If a tutor teaches Maths with 4 lessons and Art with none, and both are missing from the
        // list given, only Maths with 4 is returned.
        if (lessons > 0)
            kept.append({subject, lessons});
    }
    return kept;
}
