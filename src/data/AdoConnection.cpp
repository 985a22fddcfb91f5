#include "data/AdoConnection.h"

#include "data/ConnectionRules.h"
#include "data/DbError.h"
#include "data/SchemaIndexes.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Reads the schema once: a wrong key, a plain-text or foreign file fails here, and a
// file without our tables (an empty file, say) is not a database of this program.
void CheckIsDatabase(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        CDbError::Raise(db, rc);
    rc = sqlite3_step(stmt);
    const int tables = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW)
        CDbError::Raise(db, rc);
    if (tables == 0)
        throw CDbError(SQLITE_NOTADB, QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB)));
}

}  // namespace

CAdoConnection::~CAdoConnection()
{
    m_statements.Clear();
    if (m_pConnection)
        sqlite3_close_v2(m_pConnection);
}

QString CAdoConnection::DataSourceOf(const QString& connectionString)
{
    static const QString key = QStringLiteral("Data Source=");
    const qsizetype at = connectionString.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    // The path is always the text's last part (the password never goes into the text), so
    // it runs to the end: a ";" in a folder's name is part of the path.
    return connectionString.mid(at + key.size()).trimmed();
}

long CAdoConnection::Open(const QString& connectionString, const QString& /*userName*/, const QString& password)
{
    Close();
    const QString path = DataSourceOf(connectionString);
    if (QFileInfo(path).isDir())
        throw CDbError(SQLITE_CANTOPEN, QStringLiteral("unable to open database file"));

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    try {
        if (rc != SQLITE_OK)
            CDbError::Raise(db, rc);
        if (!password.isEmpty()) {
            const QByteArray key = password.toUtf8();
            rc = sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
            if (rc != SQLITE_OK)
                CDbError::Raise(db, rc);
        }
        CheckIsDatabase(db);
        ConnectionRules::Install(db);
        // A rollback journal keeps a copy of the closed file whole; no WAL side files.
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        // Before the busy timeout: a file another program is writing opens without waiting.
        SchemaIndexes::Ensure(db);
        sqlite3_busy_timeout(db, 2000);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    m_pConnection = db;
    m_strFilePath = path;
    return 0;
}

long CAdoConnection::Close()
{
    if (!m_pConnection)
        return 0;
    // A statement left prepared would keep the file open past its close.
    m_statements.Clear();
    const int rc = sqlite3_close_v2(m_pConnection);
    m_pConnection = nullptr;
    m_strFilePath.clear();
    if (rc != SQLITE_OK)
        throw CDbError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    return 0;
}

void CAdoConnection::Compact()
{
    const int rc = sqlite3_exec(m_pConnection, "VACUUM", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        CDbError::Raise(m_pConnection, rc);
}
