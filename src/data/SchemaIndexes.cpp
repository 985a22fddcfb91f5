/*
 * Compares the index names in a database with a fixed list and creates those that are absent in a
 * single transaction. Failures are swallowed, since indexes affect speed and not content, so
 * Ensure gives its caller no result.
 */
#include "data/SchemaIndexes.h"

#include <QByteArray>
#include <QSet>
#include <sqlite3.h>

namespace {

QSet<QByteArray> ExistingIndexes(sqlite3* db)
{
    QSet<QByteArray> names;
    sqlite3_stmt* stmt = nullptr;
    // On failure the empty set makes every index look missing; IF NOT EXISTS then keeps the
    // statements harmless.
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'index'", -1, &stmt, nullptr) != SQLITE_OK)
        return names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.insert(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    return names;
}

bool Exec(sqlite3* db, const QByteArray& sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

const QList<SchemaIndexes::Index>& SchemaIndexes::All()
{
    // Column order matters: an index on ClassID, StartTime, DOW serves a search by ClassID but not
    // one by StartTime alone, which has its own index.
    static const QList<Index> indexes = {
        {"QX_TT_TAUGHT_TUTOR_IX", "QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB", "TutorID"},
        {"QX_TT_VIEW_CLASS_IX", "QX_TT_TIMETABLEVIEW_TB", "ClassID"},
        {"QX_TT_VIEW_TUTOR_IX", "QX_TT_TIMETABLEVIEW_TB", "TutorID"},
        {"QX_TT_VIEW_ROOM_IX", "QX_TT_TIMETABLEVIEW_TB", "RoomID"},
        {"QX_TT_XTITLE_VIEW_IX", "QX_TT_XTITLE_TB", "TimeTableViewID"},
        {"QX_TT_YTITLE_VIEW_IX", "QX_TT_YTITLE_TB", "TimeTableViewID"},
        {"QX_TT_SLOT_CLASS_IX", "QX_TT_SLOT_TB", "ClassID, StartTime, DOW"},
        {"QX_TT_SLOT_TUTOR_IX", "QX_TT_SLOT_TB", "TutorID, StartTime, DOW"},
        {"QX_TT_SLOT_ROOM_IX", "QX_TT_SLOT_TB", "RoomID, StartTime, DOW"},
        {"QX_TT_SLOT_TIME_IX", "QX_TT_SLOT_TB", "StartTime, DOW"},
    };
    return indexes;
}

void SchemaIndexes::Ensure(sqlite3* db)
{
    if (sqlite3_db_readonly(db, "main") != 0)
        return;
    const QSet<QByteArray> existing = ExistingIndexes(db);
    QList<QByteArray> missing;
    for (const Index& index : All()) {
        if (!existing.contains(index.name))
            missing << QByteArray("CREATE INDEX IF NOT EXISTS ") + index.name + " ON " + index.table + " ("
                           + index.columns + ")";
    }
    // A complete file takes no lock. BEGIN IMMEDIATE claims the write lock at once, so a busy file
    // is given up before anything needs undoing.
    if (missing.isEmpty() || !Exec(db, "BEGIN IMMEDIATE"))
        return;
    for (const QByteArray& statement : missing) {
        if (!Exec(db, statement)) {
            Exec(db, "ROLLBACK");
            return;
        }
    }
    // A COMMIT refused as busy leaves the transaction open; the rollback ends it so that later
    // statements do not run inside it.
    if (!Exec(db, "COMMIT"))
        Exec(db, "ROLLBACK");
}
