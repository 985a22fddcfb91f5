// The Menu Shortcut Keys page over a manager of its own.
#include "mainframe/ShortcutCommands.h"
#include "controls/widgets/TextLabel.h"
#include "mainframe/CommandRegistry.h"
#include "mainframe/CommandTable.h"
#include "mainframe/MenuShortCutPage.h"
#include "mainframe/ShortcutManager.h"
#include "resource.h"
#include "support/FakeServices.h"
#include "support/TempSettings.h"

#include <QKeySequenceEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Drives the shortcut page through its own widgets and handlers, then compares what its lists show
// with what the manager holds. The fixture creates the window's actions, connects the manager to
// them with the default table, registers the named commands and only then lets the page fill its
// lists. A fixture test usually picks a command by its text, puts a sequence in the key edit and
// assigns it, so the selected row decides who gets the key. Refusals show either in the affected
// label or as a message caught by the fake services.
class MenuShortCutPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry.CreateAll();
        // The last argument leaves saving off, so this manager writes no table to the store when
        // it goes away.
        manager.Connect(&registry, CommandTable::DefaultAccelerators(), false);
        RegisterShortcutCommands(manager, CommandTable::DefaultAccelerators());
        ASSERT_TRUE(page.OnInitDialog());
    }

    // Matches the whole text of the row. A failed assertion ends only this helper, so the calling
    // test runs on with the earlier selection.
    void SelectCommand(const char* name)
    {
        const auto found = page.m_listCommands->findItems(QLatin1String(name), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name;
        page.m_listCommands->setCurrentItem(found.first());
    }

    QStringList Keys() const
    {
        QStringList keys;
        for (int i = 0; i < page.m_listKeys->count(); ++i)
            keys << page.m_listKeys->item(i)->text();
        return keys;
    }

    // Members are destroyed in reverse order: the page goes before the manager it points to, and
    // the manager before the registry it was connected to.
    TempSettings ini;
    FakeServices fake;
    QWidget window;
    CCommandRegistry registry{&window};
    CShortcutManager manager;
    CMenuShortCutPage page{&manager};
};

}  // namespace

TEST(MenuShortCutPageAlone, WithoutAManagerItEndsAtOnceAndWithoutCommandsNothingEdits)
{
    CMenuShortCutPage none(nullptr);
    EXPECT_EQ(none.exec(), QDialog::Rejected);

    CShortcutManager empty;
    CMenuShortCutPage page(&empty);
    ASSERT_TRUE(page.OnInitDialog());
    EXPECT_FALSE(page.m_btnAssign->isEnabled());
    EXPECT_FALSE(page.m_btnRemove->isEnabled());
    EXPECT_FALSE(page.m_btnResetAll->isEnabled());
    EXPECT_FALSE(page.m_editKey->isEnabled());
}

TEST_F(MenuShortCutPageTest, CommandsAreListedSortedWithoutRegardToCaseAndTheFirstShowsItsKeys)
{
    ASSERT_EQ(page.m_listCommands->count(), manager.Commands().size());
    // Starts at 1 because each row is compared with the one before it; equal names pass.
    for (int i = 1; i < page.m_listCommands->count(); ++i)
        EXPECT_LE(QString::compare(page.m_listCommands->item(i - 1)->text(), page.m_listCommands->item(i)->text(),
                                   Qt::CaseInsensitive), 0) << i;
    EXPECT_EQ(page.m_listCommands->currentRow(), 0);
    SelectCommand("New TimeTable");
    EXPECT_EQ(Keys(), QStringList{QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText)});
}

TEST_F(MenuShortCutPageTest, AKeyAnotherCommandHoldsIsNamedInRedAndNotAssigned)
{
    SelectCommand("Help Topics");
    page.m_editKey->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_O));
    page.OnAssign();
    EXPECT_EQ(page.m_lblAffected->text(), QStringLiteral("Open TimeTable"));
    // Red sits in the low byte of this colour value, so 0x0000FF is full red and not blue.
    EXPECT_EQ(page.m_lblAffected->GetTextColor(), 0x0000FFu);
    EXPECT_TRUE(Keys().isEmpty());
    // The key stays with its holder: a refused assignment must not move it.
    EXPECT_EQ(manager.CommandOfKey(QKeySequence(Qt::CTRL | Qt::Key_O)), ID_OPEN_TIMETABLE);
}

TEST_F(MenuShortCutPageTest, AssignRemoveAndResetAll)
{
    const QKeySequence f9(Qt::Key_F9);
    SelectCommand("Help Topics");
    page.m_editKey->setKeySequence(f9);
    page.OnAssign();
    EXPECT_EQ(Keys(), QStringList{f9.toString(QKeySequence::NativeText)});
    EXPECT_EQ(manager.CommandOfKey(f9), ID_HELP_TOPICS);
    // OnRemove takes the key from the current row of the key list, so a row is chosen first.
    page.m_listKeys->setCurrentRow(0);
    page.OnRemove();
    EXPECT_TRUE(Keys().isEmpty());
    EXPECT_EQ(manager.CommandOfKey(f9), 0);

    // F9 is assigned again so that the reset has a user's key to clear.
    page.m_editKey->setKeySequence(f9);
    page.OnAssign();
    page.OnResetAll();
    EXPECT_EQ(manager.CommandOfKey(f9), 0) << "Reset All restores the default table";
    EXPECT_EQ(page.m_listCommands->currentItem()->text(), QStringLiteral("Help Topics"));
}

TEST_F(MenuShortCutPageTest, ADefaultKeyCannotBeRemoved)
{
    SelectCommand("Copy");
    // Copy holds one default key, Ctrl+C; the assertion also makes sure that row 0 exists before
    // it is selected.
    ASSERT_EQ(Keys().size(), 1);
    page.m_listKeys->setCurrentRow(0);
    page.OnRemove();
    EXPECT_EQ(Keys().size(), 1);
    EXPECT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(manager.CommandOfKey(QKeySequence(Qt::CTRL | Qt::Key_C)), ID_TIMETABLE_COPY);
}

// Keys the grids and the item bar move, type or edit with, and chords the desktop keeps,
// would never reach a command or would take their own work from them.
TEST_F(MenuShortCutPageTest, NavigationEditingAndDesktopKeysAreRefusedWithTheReason)
{
    struct Case {
        QKeySequence keys;
        bool refused;
        const char* why;   // a word of the reason
    };
    // Shift does not count as Ctrl or Alt, so Shift+A fails like A, while F9 and Shift+F10 pass
    // without either. Ctrl+Left passes though Left alone fails, and Alt+F4 fails in spite of its
    // Alt.
    const Case cases[] = {
        {QKeySequence(Qt::Key_A), true, "Ctrl or Alt"},
        {QKeySequence(Qt::SHIFT | Qt::Key_A), true, "Ctrl or Alt"},
        {QKeySequence(Qt::Key_Left), true, "Ctrl or Alt"},
        {QKeySequence(Qt::Key_Return), true, "Ctrl or Alt"},
        {QKeySequence(Qt::Key_Tab), true, "Ctrl or Alt"},
        {QKeySequence(Qt::Key_Escape), true, "Ctrl or Alt"},
        {QKeySequence(Qt::Key_Space), true, "Ctrl or Alt"},
        {QKeySequence(Qt::Key_Delete), true, "Ctrl or Alt"},
        {QKeySequence(Qt::ALT | Qt::Key_Tab), true, "desktop"},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Delete), true, "desktop"},
        {QKeySequence(Qt::ALT | Qt::Key_F4), true, "desktop"},
        {QKeySequence(Qt::CTRL | Qt::Key_K), false, ""},
        {QKeySequence(Qt::ALT | Qt::Key_K), false, ""},
        {QKeySequence(Qt::CTRL | Qt::Key_Left), false, ""},
        {QKeySequence(Qt::Key_F9), false, ""},
        {QKeySequence(Qt::SHIFT | Qt::Key_F10), false, ""},
    };
    page.show();
    SelectCommand("Help Topics");
    for (const Case& c : cases) {
        const std::string name = c.keys.toString().toStdString();
        // Without this, the message count below would include the refusals of earlier cases.
        fake.Clear();
        page.m_editKey->setKeySequence(c.keys);
        QTest::mouseClick(page.m_btnAssign, Qt::LeftButton);
        // Accepted keys pile up on Help Topics, as nothing removes them between cases, so a
        // sequence may stand in the table only once.
        EXPECT_EQ(manager.CommandOfKey(c.keys), c.refused ? 0 : ID_HELP_TOPICS) << name;
        if (c.refused) {
            ASSERT_EQ(fake.messages.size(), 1) << name;
            EXPECT_TRUE(fake.LastText().contains(QLatin1String(c.why))) << name << fake.LastText().toStdString();
            EXPECT_TRUE(fake.LastText().startsWith(c.keys.toString(QKeySequence::NativeText))) << name;
        } else {
            EXPECT_TRUE(fake.messages.isEmpty()) << name;
        }
    }
}
