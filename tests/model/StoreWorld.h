#pragma once
// A store's world: a fresh database from the delivered schema and a connection of its own.
#include "data/AdoConnection.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

class StoreWorld : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(connection.Open(db.ConnectionString(), QStringLiteral("admin"), QString()), 0); }

    TempDatabase db;
    CAdoConnection connection;
};
