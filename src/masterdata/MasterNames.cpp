#include "masterdata/MasterNames.h"

#include "data/AdoRecordset.h"
#include "data/DbTransaction.h"
#include "data/SqlText.h"
#include "timetable/CellText.h"

namespace MasterNames {

namespace {

bool AnyRowNamed(const QString& table, const QString& name)
{
    CAdoRecordset rs;
    rs.Open("select * from %s where Name='%s'", table, QuoteSqlString(name));
    return !rs.IsEOF();
}

int FirstId(CAdoRecordset& rs)
{
    return rs.IsEOF() ? -1 : rs.GetInt(QStringLiteral("ID"));
}

int FindTutorId(const QString& name) { return FindId(ItemBarSection::Tutor, name); }

// A second row of the same name could never be told apart by the lookups by name; the
// row's own name in another letter case is no second row.
bool OtherRowNamed(ItemBarSection kind, const QString& name, int ownId)
{
    CAdoRecordset rs;
    rs.Open("select ID from %s where Name='%s' and ID<>%d", TableOf(kind), QuoteSqlString(name), ownId);
    return !rs.IsEOF();
}

// Only the owner's own timetable carries its name: one of another kind or owner that
// happens to share the old name keeps it.
void RenameOwnTimetable(ItemBarSection kind, int ownerId, const QString& newName)
{
    const QString viewBy = KindWord(kind);
    CAdoRecordset timetables;
    timetables.Open("Update QX_TT_TIMETABLEVIEW_TB set Name='%s' where ViewBy='%s' and %s=%d", QuoteSqlString(newName),
                    viewBy, CellText::OwnerColumn(viewBy), ownerId);
}

void InsertTaughtSubjects(int tutorId, const QStringList& subjects)
{
    if (tutorId < 0)
        return;
    for (const QString& subject : subjects) {
        const int subjectId = FindId(ItemBarSection::Subject, subject);
        if (subjectId < 0)
            continue;
        CAdoRecordset insert;
        insert.Open("Insert into QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) values (%d, %d)",
                    tutorId, subjectId);
    }
}

}  // namespace

QString TableOf(ItemBarSection kind)
{
    return QString::fromUtf8(ItemBarSectionOf(kind).table);
}

QString KindWord(ItemBarSection kind)
{
    switch (kind) {
    case ItemBarSection::Class: return QStringLiteral("Class");
    case ItemBarSection::Room: return QStringLiteral("Room");
    case ItemBarSection::Tutor: return QStringLiteral("Tutor");
    case ItemBarSection::Subject: break;
    }
    return QStringLiteral("Subject");
}

int FindId(ItemBarSection kind, const QString& name)
{
    CAdoRecordset rs;
    rs.Open("select * from %s where Name='%s'", TableOf(kind), QuoteSqlString(name));
    return FirstId(rs);
}

QString NameOf(ItemBarSection kind, int id)
{
    if (id == 1)
        return {};
    CAdoRecordset rs;
    rs.Open("select Name from %s where ID=%d", TableOf(kind), id);
    return rs.IsEOF() ? QString() : rs.GetString(QStringLiteral("Name"));
}

Result AddName(ItemBarSection kind, const QString& name)
{
    if (AnyRowNamed(TableOf(kind), name))
        return Result::Duplicate;
    CAdoRecordset insert;
    insert.Open("Insert into %s (Name) values ('%s')", TableOf(kind), QuoteSqlString(name));
    return Result::Done;
}

Result RenameName(ItemBarSection kind, const QString& oldName, const QString& newName)
{
    const int id = FindId(kind, oldName);
    // Confirming the unchanged name renames nothing and is refused as taken.
    if (newName == oldName || OtherRowNamed(kind, newName, id))
        return Result::Duplicate;
    if (id < 0)
        return Result::Missing;

    // The row and its timetable's name change together or not at all.
    CDbTransaction change;
    CAdoRecordset update;
    update.Open("Update %s set Name='%s' where ID=%d", TableOf(kind), QuoteSqlString(newName), id);
    // Timetables are named after their class, tutor or room, never after a subject.
    if (kind == ItemBarSection::Class || kind == ItemBarSection::Room)
        RenameOwnTimetable(kind, id, newName);
    change.Commit();
    return Result::Done;
}

int LessonCount(const char* column, int id, int subjectId)
{
    CAdoRecordset rs;
    if (subjectId > 0)
        rs.Open("select count(*) as N from QX_TT_SLOT_TB where %s=%d and SubjectID=%d and SpecialID=5", column, id,
                subjectId);
    else
        rs.Open("select count(*) as N from QX_TT_SLOT_TB where %s=%d and SpecialID=5", column, id);
    return rs.IsEOF() ? 0 : rs.GetInt(QStringLiteral("N"));
}

QList<QPair<QString, int>> UntickedBookedSubjects(int tutorId, const QStringList& subjects)
{
    QList<QPair<QString, int>> kept;
    for (const QString& subject : TaughtSubjects(tutorId)) {
        if (subjects.contains(subject))
            continue;
        const int lessons = LessonCount("TutorID", tutorId, FindId(ItemBarSection::Subject, subject));
        if (lessons > 0)
            kept.append({subject, lessons});
    }
    return kept;
}

QStringList TaughtSubjects(int tutorId)
{
    QStringList names;
    CAdoRecordset rs;
    rs.Open("select * from QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID=%d", tutorId);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString name = NameOf(ItemBarSection::Subject, rs.GetInt(QStringLiteral("SubjectID")));
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

Result AddTutor(const QString& name, const QStringList& subjects)
{
    if (AnyRowNamed(TableOf(ItemBarSection::Tutor), name))
        return Result::Duplicate;
    CDbTransaction change;
    CAdoRecordset insert;
    insert.Open("Insert into QX_TT_TUTOR_TB (Name) values ('%s')", QuoteSqlString(name));
    InsertTaughtSubjects(FindTutorId(name), subjects);
    change.Commit();
    return Result::Done;
}

Result EditTutor(const QString& oldName, const QString& newName, const QStringList& subjects)
{
    const int id = FindTutorId(oldName);
    if (id < 0)
        return Result::Missing;
    if (OtherRowNamed(ItemBarSection::Tutor, newName, id))
        return Result::Duplicate;

    CDbTransaction change;
    CAdoRecordset rename;
    rename.Open("Update QX_TT_TUTOR_TB set Name='%s' where ID=%d", QuoteSqlString(newName), id);
    CAdoRecordset clear;
    clear.Open("Delete from QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID=%d", id);
    RenameOwnTimetable(ItemBarSection::Tutor, id, newName);
    InsertTaughtSubjects(id, subjects);
    change.Commit();
    return Result::Done;
}

}  // namespace MasterNames
