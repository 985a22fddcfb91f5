/*
 * Ties a savepoint to a scope; m_bBegun tells whether the destructor still owes a rollback.
 */
#include "model/Savepoint.h"

#include "data/AdoRecordset.h"

CSavepoint::CSavepoint(CAdoConnection& db, const QString& name) : m_db(db), m_strName(name)
{
    CAdoRecordset rs(m_db);
    m_bBegun = rs.OpenStatement(QStringLiteral("SAVEPOINT ") + m_strName);
}

CSavepoint::~CSavepoint()
{
    if (!m_bBegun)
        return;
    try {
        CAdoRecordset rs(m_db);
        rs.OpenStatement(QStringLiteral("ROLLBACK TO ") + m_strName);
        // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE ends it.
        rs.OpenStatement(QStringLiteral("RELEASE ") + m_strName);
    } catch (...) {
    }
}

bool CSavepoint::Release()
{
    if (!m_bBegun)
        return false;
    CAdoRecordset rs(m_db);
    if (!rs.OpenStatement(QStringLiteral("RELEASE ") + m_strName))
        return false;
    // Cleared only now, so the destructor still rolls back after a failed release.
    m_bBegun = false;
    return true;
}
