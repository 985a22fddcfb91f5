// The user's keyboard shortcuts: fixed default keys, assignment, the stored table and the
// keys the window's actions carry.
#include "mainframe/ShortcutCommands.h"
#include "data/ProfileStore.h"
#include "mainframe/CommandRegistry.h"
#include "mainframe/CommandTable.h"
#include "mainframe/ShortcutManager.h"
#include "resource.h"
#include "support/TempSettings.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Checks the shortcut manager in three places that must agree: its own table, the actions of the
// window and the text kept in the profile store. The fixture connects a manager to a fresh set of
// actions and registers the commands, and the tests then assign, remove, reset or load keys.
// Assign answers 0 when the key was taken, the id of the command that already holds it, or a
// special value for keys no command may have. The loading tests put a table in the store first and
// then look at which entries survive, with the default keys winning over stored ones.
const QKeySequence kCtrlN(Qt::CTRL | Qt::Key_N);
const QKeySequence kCtrlO(Qt::CTRL | Qt::Key_O);
// No default entry uses F9 or Ctrl+comma, so assigning them succeeds, whereas Ctrl+N and Ctrl+O
// are default keys and serve for conflicts.
const QKeySequence kF9(Qt::Key_F9);
const QKeySequence kCtrlComma(Qt::CTRL | Qt::Key_Comma);

// Unlike a manager connected with false, this one has saving on. The temporary settings are
// declared first and so are destroyed last, which keeps them in place for anything the manager
// writes as it goes away.
class ShortcutManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry.CreateAll();
        manager.Connect(&registry, CommandTable::DefaultAccelerators(), true);
        RegisterShortcutCommands(manager, CommandTable::DefaultAccelerators());
    }

    TempSettings ini;
    QWidget window;
    CCommandRegistry registry{&window};
    CShortcutManager manager;
};

}  // namespace

// Names are compared exactly, so the double space, the trailing space and the ampersand must come
// through registration untouched.
TEST_F(ShortcutManagerTest, RegistersTheCommandsWithTheirNamesAsWritten)
{
    EXPECT_EQ(manager.NameOf(ID_BACKUP_DATA), QStringLiteral("Backup  Data..."));
    EXPECT_EQ(manager.NameOf(ID_SETUP_WIZARD), QStringLiteral("Setup Wizard "));
    EXPECT_EQ(manager.NameOf(ID_APP_ABOUT), QStringLiteral("&About Skedra"));
    int restore = 0;
    // The comparison adds 1 for a match and 0 otherwise, so the sum is the number of times the
    // command is listed.
    for (const auto& command : manager.Commands())
        restore += command.id == ID_RESTORE_DATA;
    EXPECT_EQ(restore, 1) << "a command registered twice is listed once";
    // The sum is 45 distinct commands; a new command has to be added to this number.
    EXPECT_EQ(manager.Commands().size(), 13 + 32);
    EXPECT_TRUE(manager.HasDefaultTable());
}

TEST_F(ShortcutManagerTest, TableKeysReachTheWindowsActions)
{
    EXPECT_EQ(registry.Action(ID_NEW_TIMETABLE)->shortcuts(), QList<QKeySequence>{kCtrlN});
    // One command may hold several keys, and its action carries all of them.
    EXPECT_EQ(registry.Action(ID_EDIT_UNDO)->shortcuts().size(), 2);
    // Keys of commands registered by name only still act.
    EXPECT_EQ(registry.Action(ID_SETUP_WIZARD)->shortcuts(),
              QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W)});
    ASSERT_EQ(manager.Assign(ID_HELP_TOPICS, kF9), 0);
    // After a change made by Assign, the test has the table put on the actions with this call
    // before it reads them.
    manager.UpdateWindowTable();
    EXPECT_EQ(registry.Action(ID_HELP_TOPICS)->shortcuts(), QList<QKeySequence>{kF9});
}

TEST_F(ShortcutManagerTest, AssignRefusesAKeyAnotherCommandHolds)
{
    // The answer is the holder's id, which lets a caller name the command in the way.
    EXPECT_EQ(manager.Assign(ID_HELP_TOPICS, kCtrlN), ID_NEW_TIMETABLE);
    EXPECT_EQ(manager.CommandOfKey(kCtrlN), ID_NEW_TIMETABLE);
    EXPECT_TRUE(manager.KeysOf(ID_HELP_TOPICS).isEmpty());
}

TEST_F(ShortcutManagerTest, DefaultKeysCannotBeRemovedOthersCan)
{
    // The refusal hangs on the key and not on the command: New TimeTable keeps its default Ctrl+N
    // here, yet gives up the F9 it was assigned below.
    EXPECT_FALSE(manager.Remove(ID_NEW_TIMETABLE, kCtrlN));
    EXPECT_EQ(manager.CommandOfKey(kCtrlN), ID_NEW_TIMETABLE);
    ASSERT_EQ(manager.Assign(ID_NEW_TIMETABLE, kF9), 0);
    EXPECT_TRUE(manager.Remove(ID_NEW_TIMETABLE, kF9));
    EXPECT_EQ(manager.CommandOfKey(kF9), 0);
}

TEST_F(ShortcutManagerTest, ResetAllRestoresTheDefaultTable)
{
    ASSERT_EQ(manager.Assign(ID_HELP_TOPICS, kF9), 0);
    manager.ResetAll();
    EXPECT_EQ(manager.CommandOfKey(kF9), 0);
    // A reset drops the added keys but must leave the default ones working.
    EXPECT_EQ(manager.CommandOfKey(kCtrlO), ID_OPEN_TIMETABLE);
}

TEST_F(ShortcutManagerTest, KeysSavedAtTheEndComeBackAtTheNextStart)
{
    ASSERT_TRUE(manager.Load(QStringLiteral("Settings"))) << "no stored value: the defaults stay";
    ASSERT_EQ(manager.Assign(ID_HELP_TOPICS, kCtrlComma), 0);
    {
        // A manager that goes away connected with saving on writes its table.
        CShortcutManager ending;
        ending.Connect(&registry, CommandTable::DefaultAccelerators(), true);
        ending = manager;
        ASSERT_TRUE(ending.Load(QStringLiteral("Settings")));
        // The key has to be in this table before the closing brace, because the table is written
        // when the object is destroyed there.
        ASSERT_EQ(ending.Assign(ID_HELP_TOPICS, kCtrlComma), 0);
    }
    // Read while the fixture's manager is still alive, right after the inner one has gone.
    EXPECT_TRUE(GetProfileStore().Contains(QStringLiteral("Settings"), QStringLiteral("Keyboard")));

    // A second window with its own registry starts without the keys set above, so what its actions
    // carry later comes from the stored table or the defaults.
    QWidget otherWindow;
    CCommandRegistry otherRegistry(&otherWindow);
    otherRegistry.CreateAll();
    CShortcutManager next;
    next.Connect(&otherRegistry, CommandTable::DefaultAccelerators(), false);
    RegisterShortcutCommands(next, CommandTable::DefaultAccelerators());
    ASSERT_TRUE(next.Load(QStringLiteral("Settings")));
    EXPECT_EQ(next.CommandOfKey(kCtrlComma), ID_HELP_TOPICS);
    // Load puts the keys on the actions itself: there is no UpdateWindowTable call in between.
    EXPECT_EQ(otherRegistry.Action(ID_HELP_TOPICS)->shortcuts(), QList<QKeySequence>{kCtrlComma});
    EXPECT_EQ(next.CommandOfKey(kCtrlN), ID_NEW_TIMETABLE);
}

TEST_F(ShortcutManagerTest, AnUnreadableStoredTableFailsAndKeepsTheDefaults)
{
    GetProfileStore().WriteString(QStringLiteral("Settings"), QStringLiteral("Keyboard"), QStringLiteral("garbage;;x"));
    // Text that cannot be parsed gives false, while a value that is absent gives true; both leave
    // the default keys in force.
    EXPECT_FALSE(manager.Load(QStringLiteral("Settings")));
    EXPECT_EQ(manager.CommandOfKey(kCtrlN), ID_NEW_TIMETABLE);
    EXPECT_EQ(registry.Action(ID_NEW_TIMETABLE)->shortcuts(), QList<QKeySequence>{kCtrlN});
}

TEST_F(ShortcutManagerTest, AStoredTableNeverTakesADefaultKeyAway)
{
    // Ctrl+N stored for another command: the default key stays with New TimeTable.
    const QString stored = CShortcutManager::Serialize({{kCtrlN, ID_HELP_TOPICS}});
    GetProfileStore().WriteString(QStringLiteral("Settings"), QStringLiteral("Keyboard"), stored);
    // A conflict with a default key does not make the load fail; the entry just has no effect.
    ASSERT_TRUE(manager.Load(QStringLiteral("Settings")));
    EXPECT_EQ(manager.CommandOfKey(kCtrlN), ID_NEW_TIMETABLE);
}

// F1 and the Alt keys of the top-level menus are answered before any command: a table
// stored with them would give keys that never act.
TEST_F(ShortcutManagerTest, KeysThatOthersAnswerFirstAreNeitherAssignedNorLoaded)
{
    const QKeySequence altF(Qt::ALT | Qt::Key_F);
    const QKeySequence altW(Qt::ALT | Qt::Key_W);   // the Window menu of an open timetable
    const QKeySequence f1(Qt::Key_F1);
    // The special value tells a key that is answered elsewhere from one that another command
    // holds, for which Assign returns that command's id.
    for (const QKeySequence& keys : {f1, altF, altW})
        EXPECT_EQ(manager.Assign(ID_SAVE_AS_CSV, keys), CShortcutManager::kReservedKeys) << keys.toString().toStdString();
    EXPECT_EQ(CommandTable::ReservedKeyOwner(f1), QStringLiteral("Help Topics"));
    EXPECT_EQ(CommandTable::ReservedKeyOwner(altW), QStringLiteral("Window menu"));
    EXPECT_TRUE(CommandTable::ReservedKeyOwner(QKeySequence(Qt::ALT | Qt::Key_S)).isEmpty()) << "Clear Screen's";
    EXPECT_TRUE(manager.KeysOf(ID_SAVE_AS_CSV).isEmpty());

    // Two reserved entries stand before a good one, so the load must skip them one by one and
    // still reach F9 instead of rejecting the whole table.
    const QString stored = CShortcutManager::Serialize({{altF, ID_SAVE_AS_CSV}, {f1, ID_APP_ABOUT}, {kF9, ID_APP_ABOUT}});
    GetProfileStore().WriteString(QStringLiteral("Settings"), QStringLiteral("Keyboard"), stored);
    ASSERT_TRUE(manager.Load(QStringLiteral("Settings")));
    EXPECT_EQ(manager.CommandOfKey(altF), 0);
    EXPECT_EQ(manager.CommandOfKey(f1), 0);
    EXPECT_EQ(manager.CommandOfKey(kF9), ID_APP_ABOUT);
}

// A stored table that gave a command a grid's own key (Left) or a desktop chord is read
// without them; the built-in bare keys (F6, Shift+Delete) stay with their commands.
TEST_F(ShortcutManagerTest, StoredNavigationAndDesktopKeysAreDropped)
{
    const QKeySequence left(Qt::Key_Left);
    const QKeySequence altTab(Qt::ALT | Qt::Key_Tab);
    // Left gets a different answer from F1 or Alt+F: it is unfit for any command, not reserved by
    // a named owner.
    EXPECT_EQ(manager.Assign(ID_SAVE_AS_CSV, left), CShortcutManager::kUnassignableKeys);
    // Of these five entries the first two are to be dropped and the last three kept. Shift+Delete
    // and F6 have neither Ctrl nor Alt, so the filter must let the built-in pairs through.
    const QString stored = CShortcutManager::Serialize({{left, ID_SAVE_AS_CSV},
                                                          {altTab, ID_APP_ABOUT},
                                                          {kF9, ID_APP_ABOUT},
                                                          {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
                                                          {QKeySequence(Qt::Key_F6), ID_NEXT_PANE}});
    GetProfileStore().WriteString(QStringLiteral("Settings"), QStringLiteral("Keyboard"), stored);
    ASSERT_TRUE(manager.Load(QStringLiteral("Settings")));
    EXPECT_EQ(manager.CommandOfKey(left), 0);
    EXPECT_EQ(manager.CommandOfKey(altTab), 0);
    EXPECT_EQ(manager.CommandOfKey(kF9), ID_APP_ABOUT);
    EXPECT_EQ(manager.CommandOfKey(QKeySequence(Qt::SHIFT | Qt::Key_Delete)), ID_EDIT_CUT);
    EXPECT_EQ(manager.CommandOfKey(QKeySequence(Qt::Key_F6)), ID_NEXT_PANE);
}

TEST(ShortcutTableText, ParsesOnlyWhatSerializeWrites)
{
    const QList<AccelEntry> table = {{kCtrlComma, ID_HELP_TOPICS}, {kCtrlN, ID_NEW_TIMETABLE}};
    // A round trip must keep both the pairs and their order, as the checks by index show.
    const auto back = CShortcutManager::Parse(CShortcutManager::Serialize(table));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2);
    EXPECT_EQ((*back)[0].keys, kCtrlComma);
    EXPECT_EQ((*back)[1].id, ID_NEW_TIMETABLE);
    // An entry is the command's number, an equals sign and the key's number; here the key part
    // holds only the Ctrl bit.
    const QString ctrlAlone = QStringLiteral("32823=%1").arg(int(Qt::ControlModifier));
    EXPECT_FALSE(CShortcutManager::Parse(ctrlAlone).has_value()) << "a modifier alone is no key";
    // The cases are a missing key, a missing command, parts that are not numbers, no equals sign,
    // a key of 0 and a negative command.
    for (const char* bad : {"1=", "=5", "a=b", "32823", "32823=0", "-1=5"})
        EXPECT_FALSE(CShortcutManager::Parse(QString::fromLatin1(bad)).has_value()) << bad;
    // Empty text is a valid table with no entries, not a failure.
    EXPECT_TRUE(CShortcutManager::Parse(QString())->isEmpty());
}
