// A database file the user who runs the program may not write is told at once, at start-up
// and by Restore Data, rather than opened read-only to fail on every edit. The checks run
// as another user than the files' owner.
#include "app/DatabaseFileRights.h"
#include "data/AdoRecordset.h"
#include "data/MachineStore.h"
#include "support/AppFixture.h"
#include "DatabaseFileTestFiles.h"

using namespace DatabaseFileTest;

namespace {

class DatabaseFileRights : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(MachineStore::Write("ConStrg", app->m_strProvider));
        ASSERT_TRUE(MachineStore::Write("DBPath", db.Path()));
        ASSERT_TRUE(OpenToAll({ini.Folder() + "/machine", ini.Folder() + "/user", db.Folder()}));
        if (!ReachableByOthers(ini.Folder()) || !ReachableByOthers(db.Folder()))
            GTEST_SKIP() << "the temporary folders cannot be reached by another user";
    }

    // Runs body as another user, or skips the test when it cannot change user.
    bool AsAnotherUser(const std::function<bool()>& body)
    {
        const std::optional<bool> result = InChildAsAnotherUser(body);
        if (!result)
            return skipped = true;
        return *result;
    }

    bool skipped = false;
};

}  // namespace

TEST_F(DatabaseFileRights, AFileOfAnotherUserOrInAFolderOfAnotherUserIsNamed)
{
    EXPECT_TRUE(CDatabaseFileRights::WriteProblem(db.Path()).isEmpty()) << "the owner may write it";
    struct Case {
        const char* name;
        mode_t file, folder;
        bool writable;
    };
    const Case cases[] = {
        {"file and folder the owner's only", 0644, 0755, false},
        {"file open to all, folder not (no journal)", 0666, 0755, false},
        {"file and folder open to all", 0666, 0777, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SetMode(db.Path(), c.file) && SetMode(db.Folder(), c.folder));
        EXPECT_TRUE(AsAnotherUser([&] {
            const QString problem = CDatabaseFileRights::WriteProblem(db.Path());
            return c.writable ? problem.isEmpty() : problem.contains(db.Path());
        }));
        if (skipped)
            GTEST_SKIP() << "needs root to act as another user";
    }
}

TEST_F(DatabaseFileRights, StartUpTellsTheUserWhoMayNotWriteTheFile)
{
    EXPECT_TRUE(AsAnotherUser([&] {
        fake.Clear();
        return !app->CheckDatabaseSettings() && fake.Texts().size() == 1 && fake.LastText().contains(db.Path());
    }));
    if (skipped)
        GTEST_SKIP() << "needs root to act as another user";

    // The same user starts and saves once the file and its folder are open to all users.
    ASSERT_TRUE(SetMode(db.Path(), 0666) && SetMode(db.Folder(), 0777));
    EXPECT_TRUE(AsAnotherUser([&] {
        fake.Clear();
        if (!app->CheckDatabaseSettings() || !app->OpenDatabase())
            return false;
        CAdoRecordset rs;
        return rs.Open("Insert into QX_TT_ROOM_TB (Name) values ('Lab')") && fake.messages.isEmpty();
    }));
    EXPECT_EQ(db.Count("QX_TT_ROOM_TB where Name = 'Lab'"), 1);
}
