#pragma once
// Statements that belong together, made one change: what runs between construction and
// Commit() is kept only when Commit() succeeds; a refusal, a failure, an exception or a kill
// leaves the file as it was before. Built on a savepoint, so it nests inside an open
// transaction or another change (a paste cell inside a whole paste, a command's change
// inside another's). The one way the program groups statements, on any connection.
#include <QString>

class CAdoConnection;

class CDbTransaction {
public:
    // Begins on the default connection; raises CDbError when it cannot begin.
    CDbTransaction();
    explicit CDbTransaction(CAdoConnection& connection);
    // Undoes everything since the start unless Commit() succeeded.
    ~CDbTransaction();
    CDbTransaction(const CDbTransaction&) = delete;
    CDbTransaction& operator=(const CDbTransaction&) = delete;

    // Keeps the change; raises CDbError (and undoes it) when that fails.
    void Commit();

private:
    void Run(const QString& statement);
    void RollBack() noexcept;

    CAdoConnection* m_pConnection;
    bool m_bOpen = false;
};
