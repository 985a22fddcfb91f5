#pragma once
// A store's world: a fresh database from the delivered schema with a connection of its own
// for the store under test; the database's helpers look inside it through another connection.
#include "data/AdoConnection.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

class StoreWorld : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(connection.Open(db.ConnectionString(), QStringLiteral("admin"), QString()), 0); }

    // The values of a column over the rows of a query, joined by "|".
    QString Joined(const QString& column, const QString& tableAndCondition) const
    {
        return db.Scalar(QStringLiteral("SELECT group_concat(%1, '|') FROM (SELECT %1 FROM %2)")
                             .arg(column, tableAndCondition))
            .toString();
    }

    TempDatabase db;
    CAdoConnection connection;
};
