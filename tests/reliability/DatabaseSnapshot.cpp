/*
 * Reads a whole SQLite file into strings and compares two such readings. Each reading opens its
 * own ReadConnection, collects the rows as text and closes the connection on return, so nothing is
 * held open between snapshots. A file that cannot be opened, or a query that cannot be prepared,
 * is thrown as std::runtime_error. ChangedTables works on two finished snapshots and touches no
 * file.
 */
#include "reliability/DatabaseSnapshot.h"

#include <sqlite3.h>

#include <stdexcept>

namespace reliability_test {

namespace {

class ReadConnection {
public:
    // SQLITE_OPEN_CREATE is left out, so a missing file throws instead of appearing as an empty
    // database.
    explicit ReadConnection(const QString& path)
    {
        // Read-write, as the program opens it: a journal left by a killed writer is rolled back.
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path.toStdString());
    }
    ~ReadConnection() { sqlite3_close_v2(m_db); }

    // Every row of the query, each as its column texts; NULL reads as "<null>".
    QList<QStringList> Rows(const QString& sql) const
    {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        QList<QStringList> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                    row << QStringLiteral("<null>");
                    continue;
                }
                // SQLite turns a number into its text here, so 60 reads as "60". The type is
                // tested first because such a conversion may change it, and the length is asked
                // for after the pointer so that it fits the converted value.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, c));
                row << QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, c));
            }
            rows << row;
        }
        sqlite3_finalize(stmt);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
};

}  // namespace

DatabaseRows ReadAllRows(const QString& path)
{
    const ReadConnection db(path);
    DatabaseRows all;
    for (const QStringList& table : db.Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        const QString name = table.at(0);
        QStringList rows;
        // The quotes allow table names with spaces, and the fixed order makes equal contents
        // compare equal.
        for (const QStringList& row : db.Rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name)))
            rows << row.join(QChar(0x1f));
        all.insert(name, rows);
    }
    return all;
}

QString IntegrityCheck(const QString& path)
{
    const ReadConnection db(path);
    QStringList lines;
    for (const QStringList& row : db.Rows(QStringLiteral("PRAGMA integrity_check")))
        lines << row.join(QLatin1Char(' '));
    return lines.join(QLatin1Char('\n'));
}

QStringList ChangedTables(const DatabaseRows& before, const DatabaseRows& after)
{
    QStringList changed;
    // Names from both snapshots are joined so that a table present in only one is compared too. It
    // reads as empty in the other, so it is listed only if it has rows.
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    // AUTOINCREMENT's counters move with every insert, even one taken back.
    names.removeAll(QStringLiteral("sqlite_sequence"));
    for (const QString& name : names)
        if (before.value(name) != after.value(name))
            changed << name;
    return changed;
}

}  // namespace reliability_test
