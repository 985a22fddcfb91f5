#include "model/MasterStore.h"

#include "data/AdoRecordset.h"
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
