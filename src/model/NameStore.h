#pragma once
// The names that the cells of a timetable show, read by ID from the master tables and the
// special periods. Row 1 of each table is the placeholder that stands for none. Every call
// runs on the given connection and raises CDbError as the recordset does.
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

class CAdoConnection;

enum class NameTable { Room, Class, Subject, Tutor, Special };

class CNameStore {
public:
    using Key = QPair<int, int>;   // (NameTable, ID)
    static Key KeyOf(NameTable table, int id) { return {static_cast<int>(table), id}; }

    explicit CNameStore(CAdoConnection& db) : m_db(db) {}

    // The names of the rows with these IDs, of every table asked for, in one statement. An ID
    // without a row, a row without a name and the placeholder are left out.
    QHash<Key, QString> NamesOf(const QHash<NameTable, QSet<int>>& ids) const;
    // The name of the row with this ID; raises CDbError when there is no such row (the
    // placeholder among them).
    QString NameOf(NameTable table, int id) const;

private:
    CAdoConnection& m_db;
};
