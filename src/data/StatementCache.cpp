/*
 * Keeps idle prepared statements, which the cache owns until Take hands one out. The caller then
 * owns it and returns it through Keep, or must finalize it itself.
 */
#include "data/StatementCache.h"

#include <sqlite3.h>

#include <algorithm>

CStatementCache::CStatementCache(int capacity) : m_capacity(std::max(capacity, 0)) {}

CStatementCache::~CStatementCache()
{
    Clear();
}

sqlite3_stmt* CStatementCache::Take(const QByteArray& sql)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.sql == sql; });
    if (found == m_entries.end())
        return nullptr;
    // Read the pointer first: the last entry then fills the gap. Order in the vector is free, as
    // age lives in lastUse.
    sqlite3_stmt* statement = found->statement;
    *found = std::move(m_entries.back());
    m_entries.pop_back();
    return statement;
}

void CStatementCache::Keep(const QByteArray& sql, sqlite3_stmt* statement)
{
    if (!statement)
        return;
    // Reset and cleared, so the next user starts without old rows or bound values.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (m_capacity == 0) {
        sqlite3_finalize(statement);
        return;
    }
    if (static_cast<int>(m_entries.size()) >= m_capacity) {
        const auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        // Finalize before the entry is overwritten, or the statement would leak and keep the
        // connection from closing.
        sqlite3_finalize(oldest->statement);
        *oldest = std::move(m_entries.back());
        m_entries.pop_back();
    }
    m_entries.push_back({sql, statement, ++m_clock});
}

void CStatementCache::Clear()
{
    for (const Entry& entry : m_entries)
        sqlite3_finalize(entry.statement);
    m_entries.clear();
}
