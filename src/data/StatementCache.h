#pragma once
// Prepared statements kept by their text for one connection. The program runs the same
// texts again and again (a placement's lookups, the period style read for each cell
// written), and preparing a statement costs about as much as running a small one. Only
// finished statements are kept (reset, so they hold no lock); the least recently used one
// goes when the cache is full.
#include <QByteArray>

#include <vector>

struct sqlite3_stmt;

class CStatementCache {
public:
    explicit CStatementCache(int capacity = 64);
    ~CStatementCache();
    CStatementCache(const CStatementCache&) = delete;
    CStatementCache& operator=(const CStatementCache&) = delete;

    // The kept statement of exactly this text, handed over to the caller; null when none.
    sqlite3_stmt* Take(const QByteArray& sql);
    // Takes back a statement the caller has run to its end, for its text.
    void Keep(const QByteArray& sql, sqlite3_stmt* statement);
    // Finalizes every kept statement (before the connection closes).
    void Clear();
    int Size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        QByteArray sql;
        sqlite3_stmt* statement = nullptr;
        unsigned long long lastUse = 0;
    };

    int m_capacity;
    unsigned long long m_clock = 0;
    std::vector<Entry> m_entries;
};
