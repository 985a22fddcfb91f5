/*
 * Runs one SQL statement to its end and keeps the whole result in memory, so moving and reading
 * afterwards need no live SQLite statement. OpenStatement translates the text, borrows a prepared
 * statement from the connection's cache or makes one, steps through it and hands it back. The
 * field getters then read the row at m_nRow, finding columns by name. Engine errors, unknown
 * fields and reads past the end raise CDbError.
 */
#include "data/AdoRecordset.h"

#include "data/AdoConnection.h"
#include "data/DbError.h"
#include "data/JetSql.h"

#include <sqlite3.h>

#include <memory>

namespace {

CAdoConnection* g_defaultConnection = nullptr;
// Raised before the statement is prepared, so statements that then fail are counted too.
long long g_statements = 0;

bool IsBlankTail(const char* tail)
{
    // Semicolons and blanks may follow the statement; a trailing comment counts as further text.
    for (; tail && *tail; ++tail) {
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n')
            return false;
    }
    return true;
}

// Values as the columns' declared types give them: 16-bit columns as 16-bit values,
// yes/no as -1 or 0.
QVariant ColumnValue(sqlite3_stmt* stmt, int col)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
        // An expression such as count(*) has no declared type; the name is then empty and the
        // value's size alone picks the type.
        const QByteArray decl = QByteArray(sqlite3_column_decltype(stmt, col)).toUpper();
        if (decl == "YESNO")
            return QVariant::fromValue<short>(v != 0 ? -1 : 0);
        if (decl == "SMALLINT")
            return QVariant::fromValue<short>(static_cast<short>(v));
        // Larger values keep 64 bits: 3000000000 comes back as a qlonglong.
        if (v >= INT32_MIN && v <= INT32_MAX)
            return QVariant(static_cast<int>(v));
        return QVariant(static_cast<qlonglong>(v));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, col));
    default: {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change its length. Blobs take this path too and are read as UTF-8.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, col)));
    }
    }
}

// A new statement of the text; raises unless the text is exactly one statement.
sqlite3_stmt* Prepare(sqlite3* db, const QByteArray& text)
{
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        CDbError::Raise(db, rc);
    // SQLite reports success with a null statement for text that is blank or only a comment.
    if (!stmt)
        throw CDbError(SQLITE_MISUSE, QStringLiteral("The statement is empty."));
    // SQLite compiles just the first statement, so without this check the second half of "SELECT
    // 1; SELECT 2" would be dropped silently.
    if (!IsBlankTail(tail)) {
        sqlite3_finalize(stmt);
        throw CDbError(SQLITE_MISUSE, QStringLiteral("Characters found after end of SQL statement."));
    }
    return stmt;
}

}  // namespace

// The default is copied here; changing it later does not reach recordsets that already exist. The
// recordset does not own the connection.
CAdoRecordset::CAdoRecordset() : m_pConnection(g_defaultConnection) {}

CAdoRecordset::CAdoRecordset(CAdoConnection& connection) : m_pConnection(&connection) {}

void CAdoRecordset::SetDefaultConnection(CAdoConnection* connection) { g_defaultConnection = connection; }

CAdoConnection* CAdoRecordset::DefaultConnection() { return g_defaultConnection; }

long long CAdoRecordset::StatementCount() { return g_statements; }

bool CAdoRecordset::OpenStatement(const QString& statement)
{
    // An open recordset keeps its rows, and the new statement is not run; Close must come first.
    if (IsOpen())
        return false;
    sqlite3* db = m_pConnection ? m_pConnection->Handle() : nullptr;
    if (!db)
        throw CDbError(SQLITE_MISUSE, QStringLiteral("Operation is not allowed when the object is closed."));

    // The translated text is the cache key for both Take and Keep.
    const QByteArray text = JetSql::Translate(statement).toUtf8();
    CStatementCache& kept = m_pConnection->Statements();
    ++g_statements;
    sqlite3_stmt* stmt = kept.Take(text);
    if (!stmt)
        stmt = Prepare(db, text);
    // Finalized on every way out but the one that hands it back to the cache.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(stmt, sqlite3_finalize);

    // The columns are read after the first step: a kept statement is prepared again there
    // when the schema changed since, and may then have other columns.
    int rc = sqlite3_step(stmt);
    const int columns = sqlite3_column_count(stmt);
    QStringList fields;
    std::vector<std::vector<QVariant>> rows;
    for (int c = 0; c < columns; ++c)
        fields << QString::fromUtf8(sqlite3_column_name(stmt, c));
    // The first step is already done, so the loop starts by storing its row and then steps on.
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
        std::vector<QVariant> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.push_back(ColumnValue(stmt, c));
        rows.push_back(std::move(row));
    }
    // A failed statement is finalized, not put back in the cache. The rows so far are in locals,
    // so the recordset stays closed and unchanged.
    if (rc != SQLITE_DONE) {
        owned.reset();
        CDbError::Raise(db, rc);
    }
    // release gives up ownership here; otherwise the statement would be finalized while the cache
    // holds it.
    kept.Keep(text, owned.release());

    // A statement without columns, such as an INSERT, returns true but leaves the recordset
    // closed. A SELECT that finds nothing still opens it, with field names and zero rows.
    if (columns > 0) {
        m_fields = fields;
        m_rows = std::move(rows);
        m_nRow = 0;
        m_bOpen = true;
    }
    return true;
}

bool CAdoRecordset::Close()
{
    if (!m_bOpen)
        return false;
    m_bOpen = false;
    m_fields.clear();
    m_rows.clear();
    m_nRow = 0;
    return true;
}

bool CAdoRecordset::MoveNext()
{
    if (!m_bOpen)
        return false;
    if (IsEOF())
        throw CDbError(SQLITE_RANGE, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    ++m_nRow;
    return true;
}

int CAdoRecordset::FieldIndex(const QString& name) const
{
    // When a join yields two columns of the same name, the leftmost one is found.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool CAdoRecordset::GetFieldValue(const QString& name, QVariant& value) const
{
    if (!m_bOpen || name.isEmpty())
        return false;
    const int index = FieldIndex(name);
    // The name is checked before the row, so an unknown field raises its own error even on an
    // empty result.
    if (index < 0)
        throw CDbError(SQLITE_ERROR, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    if (IsEOF())
        throw CDbError(SQLITE_RANGE, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    value = m_rows[static_cast<size_t>(m_nRow)][static_cast<size_t>(index)];
    return true;
}

QVariant CAdoRecordset::GetField(const QString& name) const
{
    QVariant value;
    // Turns the quiet false of GetFieldValue into an exception, so the typed getters below need no
    // check of their own.
    if (!GetFieldValue(name, value))
        throw CDbError(SQLITE_MISUSE, QStringLiteral("Operation is not allowed when the object is closed."));
    return value;
}

QString CAdoRecordset::GetString(const QString& name) const
{
    const QVariant v = GetField(name);
    return v.isNull() ? QString() : v.toString();
}

// NULL reads as 0, and a set yes/no column as -1, so test it against 0 and not for 1.
int CAdoRecordset::GetInt(const QString& name) const { return GetField(name).toInt(); }

short CAdoRecordset::GetShort(const QString& name) const { return static_cast<short>(GetField(name).toInt()); }
