#pragma once
// The same statements run straight on SQLite, without the program's layers: each is
// prepared, stepped through every row with every column read (as the recordset reads a
// whole result), and finalized. Autocommit, as the program runs them.
#include <QByteArray>
#include <QList>
#include <QString>

struct sqlite3;

class BareSqlite {
public:
    explicit BareSqlite(const QString& path);
    ~BareSqlite();
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    void Run(const QList<QByteArray>& statements);
    sqlite3* Handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// Peak memory of the process: reset the high-water mark, then read it (MB).
void ResetPeakMemory();
double PeakMemoryMB();
