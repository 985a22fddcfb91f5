/*
 * Checks that the settings table holds at most one row after a save and that a load gives that row
 * back. The store writes through connection, while db seeds the table and counts its rows from
 * outside, so the tests see what was really stored. A save that fails must raise and leave the
 * earlier row in place, and a closed connection raises on load and save alike.
 */
#include "data/DbError.h"
#include "model/DefaultSettingsStore.h"
#include "StoreWorld.h"

namespace {

class DefaultSettingsStoreTest : public StoreWorld {
protected:
    CDefaultSettingsStore store{connection};
};

TEST_F(DefaultSettingsStoreTest, AnEmptyTableHasNoRow)
{
    EXPECT_FALSE(store.Load());
}

TEST_F(DefaultSettingsStoreTest, SaveReplacesEveryRowByOne)
{
    // Two rows are stored first, so the first save has to remove more than one. Each later case
    // replaces the row of the case before it.
    db.Exec("insert into QX_TT_DEFAULT_SETTINGS_TB values (0, 'a', 0, 'b'), (-1, 'c', -1, 'd')");
    struct Case { const char* name; DefaultSettingsRow row; int autoBackup; int compact; };
    const Case cases[] = {
        {"yes reads back as -1", {1, "/srv/O'Brien's backups/%s", 1, "x'y"}, -1, -1},
        {"no", {0, "", 0, ""}, 0, 0},
        {"mixed", {0, "/b", -1, "pic.bmp"}, 0, -1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store.Save(c.row)) << c.name;
        EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB"), 1) << c.name;
        const std::optional<DefaultSettingsRow> loaded = store.Load();
        ASSERT_TRUE(loaded) << c.name;
        // Any yes is stored as -1: the 1 of the first case and the -1 of the third both read back
        // as -1, and 0 stays 0.
        EXPECT_EQ(loaded->m_bAutoBackup, c.autoBackup) << c.name;
        EXPECT_EQ(loaded->m_bCompactDatabase, c.compact) << c.name;
        EXPECT_EQ(loaded->m_strBackupPath, c.row.m_strBackupPath) << c.name;
        EXPECT_EQ(loaded->m_strImagePath, c.row.m_strImagePath) << c.name;
    }
}

TEST_F(DefaultSettingsStoreTest, AFailedSaveKeepsTheStoredRowAndRaises)
{
    db.Exec("insert into QX_TT_DEFAULT_SETTINGS_TB values (-1, '/srv/backups', 0, 'pic.bmp')");
    // The trigger stops only the insert. Rows that the save removed before it must therefore come
    // back for the old path to be found below.
    db.Exec("CREATE TRIGGER refuse_settings BEFORE INSERT ON QX_TT_DEFAULT_SETTINGS_TB "
            "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    try {
        store.Save({0, "/elsewhere", 0, ""});
        // Reached only when the save returns without raising.
        ADD_FAILURE() << "the failure is not reported";
    } catch (const CDbError& e) {
        EXPECT_EQ(e.Description(), "the disk is full");
    }
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB where Backup_Path = '/srv/backups'"), 1);
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB"), 1);

    // Nothing is left open on the connection: the next save goes through whole.
    db.Exec("DROP TRIGGER refuse_settings");
    ASSERT_TRUE(store.Save({0, "/elsewhere", 0, ""}));
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB where Backup_Path = '/elsewhere'"), 1);
    EXPECT_EQ(db.Count("QX_TT_DEFAULT_SETTINGS_TB"), 1);
}

TEST_F(DefaultSettingsStoreTest, AClosedConnectionRaises)
{
    connection.Close();
    EXPECT_THROW(store.Load(), CDbError);
    EXPECT_THROW(store.Save({}), CDbError);
}

}  // namespace
