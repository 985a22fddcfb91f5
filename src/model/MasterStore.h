#pragma once
// The master data: classes, tutors, rooms and subjects, and which subjects each tutor
// teaches. Row 1 of each master table is the placeholder that stands for none; the lists
// leave it out. Names compare without regard to case, as the tables store them. Every
// failure raises CDbError.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CAdoConnection;

enum class MasterTable { Class, Tutor, Room, Subject };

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

    // IDs of the subjects the tutor teaches, in stored order.
    QList<int> SubjectsOfTutor(int tutorId) const;
    // IDs of the tutors who teach the subject, in stored order.
    QList<int> TutorsOfSubject(int subjectId) const;

private:
    QList<int> TaughtColumn(const char* format, int id, const QString& column) const;

    CAdoConnection& m_connection;
};
