// The delivered schema's indexes: none on a NOCASE name, and a file made before one of them
// gets it as it is opened, except where the file cannot be written, which still opens.
#include "data/AdoConnection.h"
#include "data/SchemaIndexes.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The rows of a statement on a connection of its own, each as its column texts.
QList<QStringList> Rows(const TempDatabase& db, const QByteArray& sql)
{
    QList<QStringList> rows;
    sqlite3* handle = nullptr;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_open_v2(db.Path().toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    if (sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sql.constData() << ": " << sqlite3_errmsg(handle);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
        rows << row;
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(handle);
    return rows;
}

// The key columns of an index with the collation of each: "ClassID BINARY, DOW BINARY".
QString KeyColumns(const TempDatabase& db, const QString& index)
{
    QStringList columns;
    for (const QStringList& row : Rows(db, "PRAGMA index_xinfo('" + index.toUtf8() + "')")) {
        if (row.value(5) == QLatin1String("1"))   // a key column, not the row ID
            columns << row.value(2) + QLatin1Char(' ') + row.value(4);
    }
    return columns.join(QStringLiteral(", "));
}

QString Binary(const char* columns)
{
    return QString::fromLatin1(columns).split(QStringLiteral(", ")).join(QStringLiteral(" BINARY, "))
           + QStringLiteral(" BINARY");
}

int MissingIndexes(const TempDatabase& db)
{
    int missing = 0;
    for (const SchemaIndexes::Index& index : SchemaIndexes::All())
        missing += db.Count(QStringLiteral("sqlite_master WHERE type = 'index' AND name = '%1'")
                                .arg(QLatin1String(index.name)))
                   == 0;
    return missing;
}

QString Tables(const TempDatabase& db)
{
    return db.Scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master WHERE type = 'table'")).toString();
}

// A file as it was written before the indexes were added, with a booking in it.
void MakeOld(const TempDatabase& db)
{
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, TutorID, StartTime, DOW) VALUES (2, 3, '09:00', 'Mon')"));
    for (const SchemaIndexes::Index& index : SchemaIndexes::All())
        db.Exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index.name)));
}

}  // namespace

TEST(SchemaIndexes, TheDeliveredSchemaHasEachOnItsColumnsAndNoneOnANocaseColumn)
{
    const TempDatabase db;
    for (const SchemaIndexes::Index& index : SchemaIndexes::All()) {
        SCOPED_TRACE(index.name);
        EXPECT_EQ(db.Count(QStringLiteral("sqlite_master WHERE type = 'index' AND name = '%1' AND tbl_name = '%2'")
                               .arg(QLatin1String(index.name), QLatin1String(index.table))),
                  1);
        EXPECT_EQ(KeyColumns(db, QLatin1String(index.name)), Binary(index.columns));
    }
    // Every index of the file, the delivered ones and any other, on exact columns only.
    const QList<QStringList> indexes = Rows(db, "SELECT name FROM sqlite_master WHERE type = 'index'");
    EXPECT_EQ(indexes.size(), SchemaIndexes::All().size());
    for (const QStringList& index : indexes)
        EXPECT_FALSE(KeyColumns(db, index.value(0)).contains(QStringLiteral("NOCASE"))) << index.value(0).toStdString();
}

TEST(SchemaIndexes, AFileMadeBeforeGetsThemOnOpeningAndKeepsItsTablesAndRows)
{
    const TempDatabase db;
    MakeOld(db);
    const QString tables = Tables(db);
    ASSERT_EQ(MissingIndexes(db), SchemaIndexes::All().size());
    CAdoConnection connection;
    connection.Open(db.ConnectionString(), QStringLiteral("admin"), QString());
    connection.Close();
    EXPECT_EQ(MissingIndexes(db), 0);
    EXPECT_EQ(Tables(db), tables);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE ClassID = 2 AND TutorID = 3")), 1);
    EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST(SchemaIndexes, AFileThatCannotTakeThemIsLeftAsItIsAndStillOpens)
{
    const TempDatabase db;
    MakeOld(db);
    {
        // Opened read-only.
        sqlite3* readOnly = nullptr;
        ASSERT_EQ(sqlite3_open_v2(db.Path().toUtf8().constData(), &readOnly, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        SchemaIndexes::Ensure(readOnly);
        sqlite3_close_v2(readOnly);
        EXPECT_EQ(MissingIndexes(db), SchemaIndexes::All().size());
    }
    {
        // Another program is writing it: the open does not wait for it.
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open_v2(db.Path().toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        CAdoConnection connection;
        EXPECT_NO_THROW(connection.Open(db.ConnectionString(), QStringLiteral("admin"), QString()));
        EXPECT_TRUE(connection.IsOpen());
        connection.Close();
        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(writer);
        EXPECT_EQ(MissingIndexes(db), SchemaIndexes::All().size());
    }
}
