#pragma once
// The master data: classes, tutors, rooms and subjects, and which subjects each tutor
// teaches. Row 1 of each master table is the placeholder that stands for none; the lists
// leave it out. Names compare without regard to case, as the tables store them. Every
// failure raises CDbError.
#include "model/TimetableKind.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class CAdoConnection;

enum class MasterTable { Class, Tutor, Room, Subject };

// How a write of a name went: a name another row already carries is refused as Duplicate,
// a row to change that no longer exists as Missing.
enum class MasterWrite { Done, Duplicate, Missing };

// What a rename changed, for the windows to follow: the row, its new name and the kind of
// timetable it owns (none for a subject, which owns none).
struct MasterRename {
    MasterWrite result = MasterWrite::Missing;
    int id = -1;
    QString newName;
    std::optional<TimetableKind> owner;
};

struct MasterRow {
    int id = 0;
    QString name;          // a stored NULL reads as empty
    bool named = true;     // false for a stored NULL
};

class MasterStore {
public:
    explicit MasterStore(CAdoConnection& connection) : m_connection(connection) {}

    // Every row but the placeholder, in stored order.
    QList<MasterRow> Rows(MasterTable table) const;
    // The names of Rows, in the same order.
    QStringList Names(MasterTable table) const;
    // The ID of the first row with this name; none when no row has it.
    std::optional<int> IdOf(MasterTable table, const QString& name) const;
    // The name of the row with this ID; none when there is no such row.
    std::optional<QString> NameOf(MasterTable table, int id) const;
    void Insert(MasterTable table, const QString& name) const;

    // The kind of timetable a row of the table owns; none for a subject.
    static std::optional<TimetableKind> OwnedKind(MasterTable table);

    // --- writes: each command is one change, stored whole or not at all ---
    // Inserts the name unless a row already carries it (Duplicate).
    MasterWrite Add(MasterTable table, const QString& name) const;
    // Renames the row called oldName: Duplicate when another row is already called newName
    // or the name is unchanged (a change of letter case alone is a rename), Missing when none
    // is called oldName. The row's own timetable (by kind and owner ID) takes the new name.
    MasterRename Rename(MasterTable table, const QString& oldName, const QString& newName) const;
    // Inserts the tutor and one taught-by row per subject found by name; Duplicate when a
    // tutor of that name exists (nothing is written).
    MasterWrite AddTutor(const QString& name, const QStringList& subjects) const;
    // Renames the tutor found by oldName, replaces its taught-by rows with the subjects
    // given and renames its own timetable; Missing when there is no such tutor.
    MasterRename EditTutor(const QString& oldName, const QString& newName, const QStringList& subjects) const;
    // Runs the delete cascade of the row: the first timetable it owns goes with its day and
    // period titles, a class's bookings are deleted and every other booking of the row is
    // re-pointed to the placeholder, its taught-by rows go, and the row goes last. Returns
    // the owned timetable that went with it. The placeholder row (ID 1) is never deleted.
    std::optional<int> Delete(MasterTable table, int id) const;

    // --- what the questions before a write tell ---
    // The bookings (not marks) of the row, and with a subject ID above 0 only those of that subject.
    int LessonCount(MasterTable table, int id, int subjectId = 0) const;
    // The first timetable whose owner column of the table holds this ID.
    std::optional<int> FirstOwnedTimetable(MasterTable table, int ownerId) const;
    // The names of the subjects the tutor teaches, in stored order; the placeholder and
    // missing subjects are left out.
    QStringList TaughtSubjectNames(int tutorId) const;
    // The subjects the tutor teaches now that are missing from `subjects`, each with the
    // number of the tutor's lessons of it; subjects without lessons are left out.
    QList<QPair<QString, int>> UntickedBookedSubjects(int tutorId, const QStringList& subjects) const;

    // IDs of the subjects the tutor teaches, in stored order.
    QList<int> SubjectsOfTutor(int tutorId) const;
    // IDs of the tutors who teach the subject, in stored order.
    QList<int> TutorsOfSubject(int subjectId) const;

private:
    bool OtherRowNamed(MasterTable table, const QString& name, int ownId) const;
    void RenameOwnTimetable(TimetableKind kind, int ownerId, const QString& newName) const;
    void InsertTaughtSubjects(int tutorId, const QStringList& subjects) const;
    void DeleteTimetable(int timetableId) const;
    void Run(const char* format, MasterTable table, int id) const;
    QList<int> TaughtColumn(const char* format, int id, const QString& column) const;

    CAdoConnection& m_connection;
};
