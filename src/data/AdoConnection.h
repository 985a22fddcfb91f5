#pragma once
// The application's one connection to the database file. The connection string names
// the file after "Data Source="; the provider part is kept for the settings but has no
// meaning here. A non-empty password keys the file (real encryption).
#include "data/StatementCache.h"

#include <QString>

struct sqlite3;

class CAdoConnection {
public:
    CAdoConnection() = default;
    virtual ~CAdoConnection();
    CAdoConnection(const CAdoConnection&) = delete;
    CAdoConnection& operator=(const CAdoConnection&) = delete;

    // 0 on success; raises CDbError when the file cannot be opened as a database
    // (missing, empty, foreign, wrongly keyed). A missing file is never created.
    long Open(const QString& connectionString, const QString& userName, const QString& password);
    bool IsOpen() const { return m_pConnection != nullptr; }
    long Close();

    // The file named by a connection string: everything after "Data Source=", which comes
    // last; empty when there is none.
    static QString DataSourceOf(const QString& connectionString);
    // The open file's path; empty when closed.
    const QString& FilePath() const { return m_strFilePath; }
    sqlite3* Handle() const { return m_pConnection; }
    // Rebuilds the open file's pages inside the file itself (VACUUM), under its own journal
    // and key; raises CDbError with the engine's words when it cannot (another connection in
    // the middle of a change, say).
    void Compact();
    // The statements kept prepared on this connection; emptied when it closes.
    CStatementCache& Statements() { return m_statements; }

private:
    sqlite3* m_pConnection = nullptr;
    CStatementCache m_statements;
    QString m_strFilePath;
};
