#pragma once
// A whole world for one test: a fresh database, temporary settings, a recording fake of
// the dialogs and an application object connected to the database.
#include "app/SkedraApp.h"
#include "support/FakeServices.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>
#include <memory>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempSettings ini;
    TempDatabase db;
    FakeServices fake;
    std::unique_ptr<CSkedraApp> app;
};
