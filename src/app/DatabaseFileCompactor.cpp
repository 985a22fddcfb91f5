#include "app/DatabaseFileCompactor.h"

#include "app/DatabaseFileCopy.h"
#include "app/SkedraApp.h"
#include "data/AdoConnection.h"
#include "data/DbError.h"
#include "platform/PlatformServices.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <sqlite3.h>

namespace {

const char kAlias[] = "skedra_compact";

[[noreturn]] void Raise(sqlite3* db, int code)
{
    throw CDbError(code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

void Exec(sqlite3* db, const QByteArray& sql)
{
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Raise(db, rc);
}

int CountSchemaRows(sqlite3* db, const QByteArray& schema)
{
    const QByteArray sql = "SELECT count(*) FROM " + schema + ".sqlite_master";
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        Raise(db, rc);
    rc = sqlite3_step(stmt);
    const int count = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW)
        Raise(db, rc);
    return count;
}

// The file name and the key are bound, never placed in the statement's text.
void Attach(sqlite3* db, const QString& path, const QString& key)
{
    const QByteArray sql = QByteArray("ATTACH DATABASE ? AS ") + kAlias + " KEY ?";
    const QByteArray file = path.toUtf8();
    const QByteArray secret = key.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, file.constData(), static_cast<int>(file.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, secret.constData(), static_cast<int>(secret.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        throw CDbError(rc, error);
    }
    sqlite3_finalize(stmt);
}

}  // namespace

void CDatabaseFileCompactor::ExportTo(CAdoConnection& connection, const QString& path, const QString& key)
{
    sqlite3* db = connection.Handle();
    if (!db)
        throw CDbError(SQLITE_MISUSE, QStringLiteral("The database is not open"));
    Attach(db, path, key);
    try {
        Exec(db, QByteArray("SELECT sqlcipher_export('") + kAlias + "')");
        // An export that left out part of the schema is no copy of the database.
        if (CountSchemaRows(db, kAlias) != CountSchemaRows(db, "main"))
            throw CDbError(SQLITE_CORRUPT, QStringLiteral("The compacted copy of the database is incomplete"));
    } catch (...) {
        sqlite3_exec(db, (QByteArray("DETACH DATABASE ") + kAlias).constData(), nullptr, nullptr, nullptr);
        throw;
    }
    Exec(db, QByteArray("DETACH DATABASE ") + kAlias);
}

QString CDatabaseFileCompactor::CreateTemporaryFile(const QString& databasePath) const
{
    // A new file of a name of its own in the database's folder: never the database file,
    // and on the same file system, so putting it in place is a rename.
    QTemporaryFile file(QFileInfo(databasePath).absolutePath() + QStringLiteral("/Skedra-compact-XXXXXX.mdb"));
    file.setAutoRemove(false);
    if (!file.open()) {
        Show(QStringLiteral("Cannot create a temporary file in \"%1\": %2")
                 .arg(QFileInfo(databasePath).absolutePath(), file.errorString()));
        return {};
    }
    const QString path = file.fileName();
    file.close();
    return path;
}

void CDatabaseFileCompactor::ReopenWhenClosed()
{
    if (!m_app.m_Connection.IsOpen())
        m_app.OpenDatabase();
}

void CDatabaseFileCompactor::Show(const QString& text) const
{
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, m_app.MessageOwner());
}

bool CDatabaseFileCompactor::CompactDatabase()
{
    const QString databasePath = CAdoConnection::DataSourceOf(m_app.m_strConnection);
    QString temporary;
    try {
        if (!m_app.m_Connection.IsOpen() && !m_app.OpenDatabase())
            return false;
        temporary = CreateTemporaryFile(databasePath);
        if (temporary.isEmpty())
            return false;
        ExportTo(m_app.m_Connection, temporary, m_app.m_Settings.m_Credentials.m_strPassword);
        m_app.m_Connection.Close();
        if (!CDatabaseFileCopy::CopyDatabaseFile(temporary, databasePath, m_app.MessageOwner())) {
            Show(QStringLiteral("Failed to Backup File"));
            QFile::remove(temporary);
            ReopenWhenClosed();   // the database file was not touched
            return false;
        }
        if (!QFile::remove(temporary)) {
            Show(QStringLiteral("Failed to Delete the File"));
            ReopenWhenClosed();   // the database file is the whole compacted copy
            return false;
        }
        return m_app.OpenDatabase();
    } catch (const CDbError& error) {
        m_app.ShowDbDescription(error);
    } catch (const std::exception& error) {
        Show(QString::fromUtf8(error.what()).left(255));
    } catch (...) {
    }
    // Every step that can fail comes before the database file is replaced.
    if (!temporary.isEmpty())
        QFile::remove(temporary);
    ReopenWhenClosed();
    return false;
}
