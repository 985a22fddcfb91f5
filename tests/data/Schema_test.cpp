// The delivered schema read as a tool without the program's collation reads it.
#include "support/TempDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Every row of a statement, each column as text.
QList<QStringList> Rows(sqlite3* db, const QString& sql)
{
    QList<QStringList> rows;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        rows << row;
    }
    sqlite3_finalize(stmt);
    return rows;
}

}  // namespace

// The program folds NOCASE beyond ASCII; an index ordered by that rule would look out of
// order, that is damaged, to the integrity check of any other tool.
TEST(Schema, NoIndexOrdersByANoCaseColumn)
{
    TempDatabase file;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.Path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const QList<QStringList> indexes = Rows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    EXPECT_FALSE(indexes.isEmpty());
    QStringList underNoCase;
    for (const QStringList& index : indexes) {
        // PRAGMA index_xinfo: seqno, cid, name, desc, coll, key
        for (const QStringList& column : Rows(db, QStringLiteral("PRAGMA index_xinfo(\"%1\")").arg(index[0])))
            if (column[5] == QLatin1String("1") && column[4].compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0)
                underNoCase << index[0] + QLatin1Char('.') + column[2];
    }
    sqlite3_close_v2(db);
    EXPECT_TRUE(underNoCase.isEmpty()) << underNoCase.join(QStringLiteral(", ")).toStdString();
}
