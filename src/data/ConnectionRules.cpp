/*
 * Replaces SQLite's NOCASE collation on a connection with one that folds case beyond A-Z, and adds
 * temporary triggers that refuse out-of-range numbers in SMALLINT columns. Install does both: the
 * collation hands its comparisons to CompareFolded, while the triggers come from a scan of the
 * schema. The scan sees the tables present at that moment, so a table created later on the same
 * connection has no guard until Install runs again. A failing SQLite call ends in CDbError.
 */
#include "data/ConnectionRules.h"

#include "data/DbError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <sqlite3.h>

namespace {

bool IsAscii(const unsigned char* text, int length)
{
    for (int i = 0; i < length; ++i)
        if (text[i] >= 0x80)
            return false;
    return true;
}

// The built-in NOCASE's own comparison, for the common all-ASCII case without any allocation.
int CompareAsciiNoCase(const unsigned char* a, int lengthA, const unsigned char* b, int lengthB)
{
    const int common = lengthA < lengthB ? lengthA : lengthB;
    for (int i = 0; i < common; ++i) {
        // Adding 32 turns A-Z into a-z: 'C' (67) becomes 99, so "abC" against "abd" gives 99 - 100
        // = -1.
        const int x = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
        const int y = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
        if (x != y)
            return x - y;
    }
    // With the common part equal, the shorter text sorts first: "ab" against "abc" gives 2 - 3 =
    // -1.
    return lengthA - lengthB;
}

int FoldedCollation(void*, int length1, const void* text1, int length2, const void* text2)
{
    return ConnectionRules::CompareFolded(length1, text1, length2, text2);
}

void InstallCollation(sqlite3* db)
{
    // Registering under the built-in name overrides it for this connection, so SQL that says
    // NOCASE needs no change.
    const int rc = sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, FoldedCollation);
    if (rc != SQLITE_OK)
        CDbError::Raise(db, rc);
}

struct SmallColumn {
    QByteArray table, column;
};

QByteArray Quoted(QByteArray text, char quote)
{
    // A quote inside the text is doubled so that it cannot end the literal early: O'Neil in single
    // quotes becomes 'O''Neil'.
    text.replace(quote, QByteArray(2, quote));
    return quote + text + quote;
}

// The rows of a statement, each as its first columns' texts.
QList<QList<QByteArray>> Rows(sqlite3* db, const QByteArray& sql, int columns)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        CDbError::Raise(db, rc);
    QList<QList<QByteArray>> rows;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QList<QByteArray> row;
        for (int i = 0; i < columns; ++i)
            row.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        rows.append(row);
    }
    // Finalized before the result is checked, so a failed step does not leave the statement open
    // when Raise throws.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        CDbError::Raise(db, rc);
    return rows;
}

QList<SmallColumn> SmallIntColumns(sqlite3* db)
{
    QList<SmallColumn> columns;
    for (const auto& table : Rows(db, "SELECT name FROM sqlite_master WHERE type = 'table'", 1)) {
        // PRAGMA table_info: cid, name, type, ...
        for (const auto& column : Rows(db, "PRAGMA table_info(" + Quoted(table[0], '"') + ")", 3))
            if (column[2].toUpper() == "SMALLINT")
                columns.append(SmallColumn{table[0], column[1]});
    }
    return columns;
}

// One guard per column and kind of change, so that the error names the column.
QByteArray RangeTrigger(const SmallColumn& c, const char* kind, const char* event)
{
    const QByteArray name = Quoted("skedra_range_" + c.table + '_' + c.column + '_' + kind, '"');
    const QByteArray column = "NEW." + Quoted(c.column, '"');
    const QByteArray message = "The value of " + c.table + '.' + c.column
        + " must be a number from -32768 to 32767";
    // BETWEEN includes both ends: 32767 passes, 32768 aborts the statement. The typeof test lets
    // NULL and text through, as only numbers are range-checked.
    return "CREATE TEMP TRIGGER IF NOT EXISTS " + name + ' ' + event + " ON main." + Quoted(c.table, '"')
        + " WHEN typeof(" + column + ") IN ('integer', 'real') AND " + column + " NOT BETWEEN -32768 AND 32767"
        + " BEGIN SELECT RAISE(ABORT, " + Quoted(message, '\'') + "); END";
}

void InstallRangeGuards(sqlite3* db)
{
    for (const SmallColumn& column : SmallIntColumns(db)) {
        // UPDATE OF fires only for statements that set this column, so other updates of the table
        // skip the check.
        const QByteArray update = "BEFORE UPDATE OF " + Quoted(column.column, '"');
        for (const QByteArray& sql : {RangeTrigger(column, "insert", "BEFORE INSERT"),
                                      RangeTrigger(column, "update", update.constData())}) {
            const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                CDbError::Raise(db, rc);
        }
    }
}

}  // namespace

int ConnectionRules::CompareFolded(int length1, const void* text1, int length2, const void* text2)
{
    const auto* a = static_cast<const unsigned char*>(text1);
    const auto* b = static_cast<const unsigned char*>(text2);
    // Both paths fold A-Z to a-z, so the shortcut orders ASCII texts as the slower path would. The
    // lengths are byte counts, and the texts need no terminating zero.
    if (IsAscii(a, length1) && IsAscii(b, length2))
        return CompareAsciiNoCase(a, length1, b, length2);
    const QString x = QString::fromUtf8(static_cast<const char*>(text1), length1).toCaseFolded();
    const QString y = QString::fromUtf8(static_cast<const char*>(text2), length2).toCaseFolded();
    return x.compare(y);
}

void ConnectionRules::Install(sqlite3* db)
{
    InstallCollation(db);
    InstallRangeGuards(db);
}
