#pragma once
// A named savepoint on a connection: the statements run while it is held form one change.
// Unless released, it is rolled back when it goes, so a failed write leaves the stored
// rows as they were and the connection outside any transaction.
#include <QString>

class CAdoConnection;

class CSavepoint {
public:
    // Raises CDbError when the savepoint cannot be set.
    CSavepoint(CAdoConnection& db, const QString& name);
    ~CSavepoint();
    CSavepoint(const CSavepoint&) = delete;
    CSavepoint& operator=(const CSavepoint&) = delete;

    bool IsBegun() const { return m_bBegun; }
    // Keeps the change; true when the release ran. Raises CDbError when it fails.
    bool Release();

private:
    CAdoConnection& m_db;
    QString m_strName;
    bool m_bBegun = false;
};
