/*
 * Builds a database file in a temporary folder and lets tests change and query it from outside the
 * application. Exec and Scalar each open a connection and close it on return, so they see just
 * what the application has committed, and no transaction or temporary table lasts from one call to
 * the next. Errors are recorded as test failures without stopping the test.
 */
#include "support/TempDatabase.h"

#include "SchemaBuilder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
struct Db {
    sqlite3* db = nullptr;
    Db(const QString& path, const QString& key)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (!key.isEmpty()) {
            const QByteArray k = key.toUtf8();
            // The key has to be set before the first statement touches the file; an empty key
            // skips this step.
            sqlite3_key(db, k.constData(), static_cast<int>(k.size()));
        }
    }
    ~Db() { sqlite3_close_v2(db); }
};
}  // namespace

TempDatabase::TempDatabase(const QString& key) : m_key(key)
{
    m_path = m_dir.path() + QStringLiteral("/Skedra.mdb");
    const QString error = SchemaBuilder::Create(QStringLiteral(SKEDRA_SCHEMA_PATH), m_path, key);
    if (!error.isEmpty())
        ADD_FAILURE() << "cannot build the test database: " << error.toStdString();
}

QString TempDatabase::ConnectionString() const
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + m_path;
}

void TempDatabase::Exec(const QString& sql) const
{
    Db d(m_path, m_key);
    char* message = nullptr;
    if (sqlite3_exec(d.db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << "statement failed: " << sql.toStdString() << ": " << (message ? message : "");
    sqlite3_free(message);
}

QVariant TempDatabase::Scalar(const QString& sql) const
{
    Db d(m_path, m_key);
    sqlite3_stmt* stmt = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(d.db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_INTEGER: value = static_cast<qlonglong>(sqlite3_column_int64(stmt, 0)); break;
        case SQLITE_FLOAT: value = sqlite3_column_double(stmt, 0); break;
        // SQL NULL leaves the value invalid without a test failure, so max(ID) on an empty table
        // becomes 0 through toInt().
        case SQLITE_NULL: break;
        default: value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
    } else {
        ADD_FAILURE() << "query failed: " << sql.toStdString() << ": " << sqlite3_errmsg(d.db);
    }
    // Runs before d closes the connection at the end of the scope, and does nothing if preparing
    // failed and stmt is still null.
    sqlite3_finalize(stmt);
    return value;
}

int TempDatabase::Count(const QString& tableAndCondition) const
{
    return Scalar(QStringLiteral("SELECT count(*) FROM ") + tableAndCondition).toInt();
}
