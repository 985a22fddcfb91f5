#include "data/DbSavepoint.h"

#include "data/AdoRecordset.h"

CDbSavepoint::CDbSavepoint(const QString& name) : m_name(name)
{
    CAdoRecordset().OpenStatement(QStringLiteral("SAVEPOINT ") + m_name);
    m_open = true;
}

CDbSavepoint::~CDbSavepoint()
{
    if (!m_open)
        return;
    try {
        CAdoRecordset().OpenStatement(QStringLiteral("ROLLBACK TO ") + m_name);
        CAdoRecordset().OpenStatement(QStringLiteral("RELEASE ") + m_name);
    } catch (...) {
        // The connection is gone or broken: SQLite has then rolled the change back itself.
    }
}

void CDbSavepoint::Release()
{
    CAdoRecordset().OpenStatement(QStringLiteral("RELEASE ") + m_name);
    m_open = false;
}
