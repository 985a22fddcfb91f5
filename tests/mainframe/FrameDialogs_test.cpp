// The main window's menus, window commands and file dialogs, driven by clicks and keys.
#include "mainframe/FocusWindowKeys.h"
#include "mainframe/FrameFixture.h"
#include "mainframe/FrameCommands.h"
#include "mainframe/MenuShortCutPage.h"
#include "controls/widgets/TextLabel.h"
#include "resource.h"

#include <QDir>
#include <QFile>
#include <QKeySequenceEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

// Reaches the frame's commands the way a user does, by clicks on menus and toolbar buttons and by
// keys sent to the window that has the focus. A test first queues the answers that the fake gives
// to file and folder dialogs, then triggers the command, then checks the messages, addresses and
// starting folders the fake recorded. Answers must be queued before the key, because the dialog
// asks for them at once. The shortcut page is a real modal dialog, so a timer works it while the
// menu click is still waiting.
class FrameDialogsTest : public FrameFixture {
protected:
    // Opens a top-level menu with a click on its title.
    QMenu* OpenMenu(const char* title)
    {
        QMenuBar* bar = frame->menuBar();
        // Titles are compared with their ampersand, so callers pass "&File", not "File".
        for (QAction* action : bar->actions())
            if (action->text() == QLatin1String(title)) {
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
                QApplication::processEvents();
                return action->menu();
            }
        // A fatal assertion can be used only in a function that returns void, so this records the
        // failure and callers must check for null.
        ADD_FAILURE() << "no menu " << title;
        return nullptr;
    }

    // A failed assertion in here leaves only this helper; the calling test carries on.
    void ChooseItem(const char* title, int id)
    {
        QMenu* menu = OpenMenu(title);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible()) << title;
        QAction* item = frame->CommandAction(id);
        // An action of another menu has no rectangle in this one, so the click would land on
        // nothing useful.
        ASSERT_TRUE(menu->actions().contains(item)) << title << " " << id;
        // When the command opens a modal dialog, this call does not return until that dialog has
        // closed.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
        QApplication::processEvents();
    }

    void PressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(PressOnFocusWindow(key, modifiers)) << "no window has the keyboard";
    }

    // Joins an item's text and its shortcut with a tab, in the portable key format so the result
    // is the same on each platform. Items are matched by the command identifier in their data; a
    // null string comes back when the menu has none.
    static QString Label(int id, const QMenu* menu)
    {
        for (QAction* action : menu->actions())
            if (action->data().toInt() == id)
                return action->text() + QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
        return QString();
    }
};

}  // namespace

TEST_F(FrameDialogsTest, NewAndOpenReadAsTheirOwnMenuGivesThem)
{
    struct Expected {
        const char* open;
        const char* create;
    };
    const auto check = [this](const Expected& wanted, const char* name) {
        QMenu* file = OpenMenu("&File");
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->isVisible()) << name;
        EXPECT_EQ(Label(ID_OPEN_TIMETABLE, file), QLatin1String(wanted.open)) << name;
        EXPECT_EQ(Label(ID_NEW_TIMETABLE, file), QLatin1String(wanted.create)) << name;
        // Left open, the menu would be closed by the next click on its title instead of opened.
        file->close();
    };
    // The trailing space after TimeTable is part of the expected text and is compared exactly; the
    // menu used while a window is open has the dots on the other item and no such space.
    check({"&Open TimeTable\tCtrl+O", "&New TimeTable \tCtrl+N"}, "menu 128");
    ASSERT_NE(Open("Form 1", "Class", 2), nullptr);
    check({"&Open TimeTable...\tCtrl+O", "&New TimeTable\tCtrl+N"}, "menu 138");
    CloseAll();
    check({"&Open TimeTable\tCtrl+O", "&New TimeTable \tCtrl+N"}, "menu 128 again");
}

TEST_F(FrameDialogsTest, ArrangeIconsLinesUpTheMinimisedWindowsAndLeavesTheOthers)
{
    ASSERT_NE(Open("Form 1", "Class", 2), nullptr);
    ASSERT_NE(Open("Lab", "Room", 2), nullptr);
    ASSERT_NE(Open("Ann Lee", "Tutor", 2), nullptr);
    // The list is in order of creation, so entry 0 is Form 1 and entries 1 and 2 are the windows
    // to be minimised.
    const QList<QMdiSubWindow*> windows = frame->m_wndMDIClient->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    QMdiSubWindow* normal = windows[0];
    normal->showNormal();
    normal->setGeometry(30, 40, 420, 300);
    for (QMdiSubWindow* icon : {windows[1], windows[2]}) {
        icon->showMinimized();
        QApplication::processEvents();
        // The two icons go to y = 100 and y = 140, off the bottom row and apart from each other,
        // so arranging has to move both.
        icon->move(250, 60 + 40 * windows.indexOf(icon));   // dragged away from the bottom
    }
    // Taken after the others are minimised, so that a difference later can come only from the
    // arrange command.
    const QRect before = normal->geometry();

    ChooseItem("&Window", ID_WINDOW_ARRANGE);

    EXPECT_EQ(normal->geometry(), before) << "a normal window keeps its place and size";
    EXPECT_FALSE(normal->isMinimized());
    const QSize area = frame->m_wndMDIClient->viewport()->size();
    // The first icon sits in the bottom left corner and the second starts where the first ends.
    EXPECT_EQ(windows[1]->pos(), QPoint(0, area.height() - windows[1]->height()));
    EXPECT_EQ(windows[2]->pos(), QPoint(windows[1]->width(), area.height() - windows[2]->height()));
    EXPECT_TRUE(windows[1]->isMinimized() && windows[2]->isMinimized());
}

TEST(IconPlaces, RowsFillFromTheBottomLeftAndWrapUpwards)
{
    // Two icons of 160 need 320 of the 350 pixels; a third would reach 480, so it starts a new
    // row. The rows lie at 500 - 30 = 470 and then 470 - 30 = 440.
    const QList<QPoint> places = CMDIClientWnd::IconPlaces(QSize(350, 500), {{160, 30}, {160, 30}, {160, 30}});
    EXPECT_EQ(places, (QList<QPoint>{{0, 470}, {160, 470}, {0, 440}}));
    EXPECT_TRUE(CMDIClientWnd::IconPlaces(QSize(350, 500), {}).isEmpty());
    // An area narrower than one icon still gives each icon a row of its own.
    EXPECT_EQ(CMDIClientWnd::IconPlaces(QSize(100, 500), {{160, 30}, {160, 30}}),
              (QList<QPoint>{{0, 470}, {0, 440}}));
}

TEST_F(FrameDialogsTest, VideoTutorialsThatCannotOpenTheirPageSaySoAsHelpDoes)
{
    // Makes the fake report that an address could not be opened; the address is recorded all the
    // same.
    fake.urlOpens = false;
    QWidget* video = frame->m_wndToolBar->widgetForAction(frame->CommandAction(ID_VIDEO_TUTORIALS));
    ASSERT_NE(video, nullptr);
    QTest::mouseClick(video, Qt::LeftButton);
    EXPECT_EQ(fake.openedUrls, QStringList{CFrameCommands::VideoTutorialsAddress()});
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("The video tutorials page could not be opened.")});
    PressKeys(Qt::Key_F1);
    // The messages add up, so two means that each command showed exactly one.
    EXPECT_EQ(fake.Texts().size(), 2) << "Help Topics says so the same way";

    fake.Clear();
    fake.urlOpens = true;
    QTest::mouseClick(video, Qt::LeftButton);
    EXPECT_TRUE(fake.messages.isEmpty());
}

// The folder dialogs of Backup Data: the backup folder of the settings when one is set,
// else the folder chosen last time, else the home folder; never the program's folder.
TEST_F(FrameDialogsTest, BackupOpensInTheBackupFolderOrTheOneLastUsed)
{
    QTemporaryDir chosen;
    QTemporaryDir configured;
    app->m_Settings.m_strBackupPath.clear();
    // Only the first dialog gets an answer; the later ones find none queued and count as
    // cancelled.
    fake.folders.push_back({2, chosen.path()});
    PressKeys(Qt::Key_B, Qt::ControlModifier);
    PressKeys(Qt::Key_B, Qt::ControlModifier);   // cancelled
    app->m_Settings.m_strBackupPath = configured.path();
    PressKeys(Qt::Key_B, Qt::ControlModifier);
    // A configured folder that does not exist is passed over in favour of the folder last used.
    app->m_Settings.m_strBackupPath = configured.path() + QStringLiteral("/gone");
    PressKeys(Qt::Key_B, Qt::ControlModifier);
    // The first start is the home folder, as nothing is configured or remembered. The last is the
    // chosen folder again, which shows that the cancelled dialog in the configured folder did not
    // replace the remembered one.
    EXPECT_EQ(fake.folderStarts,
              (QStringList{QDir::homePath(), chosen.path(), configured.path(), chosen.path()}));
    EXPECT_TRUE(QFile::exists(chosen.path() + QStringLiteral("/Skedra.mdb")));
}

TEST_F(FrameDialogsTest, RestoreOpensInTheFolderLastUsedForADatabase)
{
    QTemporaryDir elsewhere;
    const QString notADatabase = elsewhere.filePath(QStringLiteral("Skedra.mdb"));
    QFile file(notADatabase);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name is right but the content is not, so the restore has to refuse the file by what it
    // holds.
    file.write("not a database");
    file.close();
    fake.openFiles.push_back(notADatabase);
    PressKeys(Qt::Key_R, Qt::ControlModifier);
    PressKeys(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(fake.fileRequests.size(), 2);
    EXPECT_EQ(fake.fileRequests[0].initialPath, QDir::homePath());
    // The folder is remembered even though the file picked there was refused.
    EXPECT_EQ(fake.fileRequests[1].initialPath, elsewhere.path());
    EXPECT_EQ(app->m_DbRegistry.m_strDbPath, db.Path()) << "the refused file is not taken";
}

// Keys that something else answers first would never reach a command: the page names
// their owner and assigns nothing; a key it does list acts once the page is saved.
TEST_F(FrameDialogsTest, TheShortcutPageRefusesKeysThatCannotActAndWhatItListsActs)
{
    ASSERT_NE(Open("Form 1", "Class", 2), nullptr);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* owner;   // empty when the key is given
    };
    const Case cases[] = {
        {Qt::Key_F1, Qt::NoModifier, "Help Topics"},
        {Qt::Key_F, Qt::AltModifier, "File menu"},
        {Qt::Key_E, Qt::AltModifier, "Edit menu"},        // a menu of open timetables only
        {Qt::Key_U, Qt::AltModifier, "Setup menu"},
        {Qt::Key_N, Qt::ControlModifier, "New TimeTable"},
        {Qt::Key_F6, Qt::NoModifier, "Next Pane"},
        {Qt::Key_F9, Qt::NoModifier, ""},
    };
    // Filled while the page is open and checked after it has closed, when its list can no longer
    // be read.
    QStringList keysShown;
    QTimer waiter;   // the menu's own loop runs first: wait for the page
    QObject::connect(&waiter, &QTimer::timeout, [&] {
        auto* page = qobject_cast<CMenuShortCutPage*>(QApplication::activeModalWidget());
        // Ticks that come before the page is up do nothing and the timer tries again.
        if (!page)
            return;
        // Stopped before the clicks below, so that a later tick cannot start the same work twice.
        waiter.stop();
        const auto found = page->m_listCommands->findItems(QStringLiteral("Video Tutorials"), Qt::MatchExactly);
        const auto help = page->m_listCommands->findItems(QStringLiteral("Help Topics"), Qt::MatchExactly);
        ASSERT_TRUE(found.isEmpty()) << "not a listed command";
        ASSERT_FALSE(help.isEmpty());
        // The click below uses the item's rectangle in the viewport, so the item has to be
        // scrolled into view first.
        page->m_listCommands->scrollToItem(help.first());
        QTest::mouseClick(page->m_listCommands->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page->m_listCommands->visualItemRect(help.first()).center());
        for (const Case& c : cases) {
            QTest::mouseClick(page->m_editKey, Qt::LeftButton);
            // Drops the key of the previous case, so each assignment sees only its own.
            page->m_editKey->clear();
            QTest::keyClick(page->m_editKey, c.key, c.modifiers);
            QTest::mouseClick(page->m_btnAssign, Qt::LeftButton);
            // The label names whoever already owns the key and stays empty when the key is given.
            EXPECT_EQ(page->m_lblAffected->text(), QLatin1String(c.owner)) << c.owner;
        }
        for (int i = 0; i < page->m_listKeys->count(); ++i)
            keysShown << page->m_listKeys->item(i)->text();
        QPushButton* save = nullptr;
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("&Save"))
                save = button;
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
    });
    // Started before the menu is opened, because ChooseItem does not return until the page has
    // closed.
    waiter.start(10);
    ChooseItem("&Tools", ID_MENU_SHORTCUT_KEYS);
    ASSERT_FALSE(waiter.isActive()) << "the page did not open";
    // Of the seven keys tried, the six with an owner leave no trace in the list.
    EXPECT_EQ(keysShown, QStringList{QKeySequence(Qt::Key_F9).toString(QKeySequence::NativeText)});
    CShortcutManager& manager = frame->ShortcutManager();
    EXPECT_EQ(manager.CommandOfKey(QKeySequence(Qt::Key_F9)), ID_HELP_TOPICS);
    // The manager gives 0 for a key it holds no command for. Ctrl+N and F6 are left out of this
    // check; the other four refused keys must give 0.
    for (const Case& c : cases)
        if (*c.owner && c.key != Qt::Key_N && c.key != Qt::Key_F6)
            EXPECT_EQ(manager.CommandOfKey(QKeySequence(c.key | c.modifiers)), 0) << c.owner;

    // What the page listed acts; the refused keys still do their own work.
    QApplication::processEvents();
    PressKeys(Qt::Key_F9);
    // The addresses add up, so F9 makes one and F1 after it makes two.
    EXPECT_EQ(fake.openedUrls.size(), 1) << "F9 opens Help Topics";
    PressKeys(Qt::Key_F1);
    EXPECT_EQ(fake.openedUrls.size(), 2) << "F1 still opens Help Topics";
    PressKeys(Qt::Key_F, Qt::AltModifier);
    QMenu* file = Menu("&File");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isVisible()) << "Alt+F still opens the File menu";
    file->close();
}
