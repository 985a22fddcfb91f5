/*
 * Builds a database file by running a whole schema script in one go, and leaves no file behind if
 * a step fails.
 */
#include "SchemaBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

QString SchemaBuilder::Create(const QString& scriptPath, const QString& path, const QString& key)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(scriptPath);
    // Must come before opening, since the failure path below deletes the file at this path.
    if (QFileInfo::exists(path))
        return QStringLiteral("%1 exists already").arg(path);
    const QByteArray sql = script.readAll();

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString error;
    // The key has to be set before the first statement touches the file.
    if (rc == SQLITE_OK && !key.isEmpty()) {
        const QByteArray k = key.toUtf8();
        rc = sqlite3_key(db, k.constData(), static_cast<int>(k.size()));
    }
    char* message = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        error = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_free(message);
    sqlite3_close_v2(db);
    // Removed after closing, so a retry isn't refused because of a half-built file.
    if (!error.isEmpty())
        QFile::remove(path);
    return error;
}
