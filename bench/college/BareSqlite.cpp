/*
 * Replays SQL statements on a connection of its own and reads the process's peak memory from
 * Linux's /proc. A failed open or prepare becomes a std::runtime_error.
 */
#include "BareSqlite.h"

#include <QFile>
#include <sqlite3.h>

#include <stdexcept>

BareSqlite::BareSqlite(const QString& path)
{
    // Without SQLITE_OPEN_CREATE a missing file makes the open fail instead of giving an empty
    // database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
    sqlite3_exec(m_db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    // Waits up to 2000 ms for a lock held by another connection to the same file.
    sqlite3_busy_timeout(m_db, 2000);
}

BareSqlite::~BareSqlite() { sqlite3_close_v2(m_db); }

void BareSqlite::Run(const QList<QByteArray>& statements)
{
    for (const QByteArray& sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                sqlite3_column_text(stmt, c);
        sqlite3_finalize(stmt);
    }
}

void ResetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double PeakMemoryMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM: 204800 kB" gives 204800 / 1024 = 200; a result of 0 means that no
    // figure could be read.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
