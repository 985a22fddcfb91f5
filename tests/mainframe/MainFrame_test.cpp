// The main window driven through its commands, keys and windows.
#include "mainframe/FrameFixture.h"
#include "mainframe/FrameCommands.h"
#include "mainframe/MenuShortCutPage.h"
#include "mainframe/TimeTableListCtrl.h"
#include "mainframe/ViewManager.h"
#include "mainframe/ViewTabCtrl.h"
#include "resource.h"
#include "controls/widgets/ListCtrlEx.h"
#include "timetable/OpenTimeTableDlg.h"
#include "timetable/TimetableGrid.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFile>
#include <QKeySequenceEdit>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Adds nothing to the shared fixture but a name for the group. Each test starts with a new frame,
// three saved timetables, none of them open, and no messages.
class MainFrameTest : public FrameFixture {};

}  // namespace

TEST_F(MainFrameTest, CreationBuildsTheBarsOfTheFrame)
{
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Skedra"));
    EXPECT_EQ(frame->m_wndStatusBar->GetPaneCount(), 4);
    EXPECT_EQ(frame->m_wndToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QStringList captions;
    // Separators are actions of the toolbar too, so they are passed over before the captions are
    // compared.
    for (QAction* action : frame->m_wndToolBar->actions())
        if (!action->isSeparator())
            captions << action->iconText();
    EXPECT_EQ(captions, (QStringList{"New", "Open", "Settings", "Subject", "Tutor", "Room", "Class", "Department",
                                     "Help", "Video", "About"}));
    ASSERT_NE(app->m_pItemBar, nullptr);
    // The frame and the application must point to the same item bar, since the tests and the
    // window reach it by either way.
    EXPECT_EQ(frame->m_wndItemBar, app->m_pItemBar.data());
    EXPECT_EQ(frame->m_wndItemBar->windowTitle(), QStringLiteral("TimeTable Bar"));
    EXPECT_EQ(frame->dockWidgetArea(frame->m_wndItemBar), Qt::LeftDockWidgetArea);
    EXPECT_EQ(app->m_pMdiArea.data(), frame->m_wndMDIClient);
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&View", "Set&up", "&Tools", "&Help"}));
    EXPECT_EQ(frame->CommandAction(ID_NEW_TIMETABLE)->statusTip(), QStringLiteral("Create a new time table"));
    EXPECT_EQ(frame->CommandAction(ID_VIDEO_TUTORIALS)->toolTip(),
              QStringLiteral("Goto Skedra How to Video Tutorials Website"));
}

TEST_F(MainFrameTest, MenusSwapOnFirstWindowAndLastClosedAndCaptionFollows)
{
    CSkedraView* view = Open("Form 1", "Class", 2);
    ASSERT_NE(view, nullptr);
    // The first timetable window brings in the longer menu bar, with Edit, Format, Period and
    // Window added to the five titles shown while none is open.
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&View", "Set&up", "F&ormat", "&Tools", "&Period",
                                         "&Window", "&Help"}));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Skedra - Time Table For Class Form 1"));
    Open("Ann Lee", "Tutor", 2);
    EXPECT_TRUE(frame->IsTimetableMenuShown());
    // Maximising puts the child's caption in square brackets after the program's name; showNormal
    // further down must take the brackets away again.
    frame->m_wndMDIClient->currentSubWindow()->showMaximized();
    QApplication::processEvents();
    frame->OnIdleUpdate();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Skedra - [Time Table For Tutor Ann Lee]"));
    // Qt decorates a maximised child's caption itself; ours must settle, not chase it.
    int changes = 0;
    QObject::connect(frame.get(), &QWidget::windowTitleChanged, [&changes] { ++changes; });
    // If the frame and Qt kept rewriting each other's caption, every pass would raise the signal.
    // Five passes without one show that the text has settled.
    for (int pass = 0; pass < 5; ++pass) {
        QApplication::processEvents();
        frame->OnIdleUpdate();
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Skedra - [Time Table For Tutor Ann Lee]"));
    frame->m_wndMDIClient->currentSubWindow()->showNormal();
    QApplication::processEvents();
    frame->OnIdleUpdate();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Skedra - Time Table For Tutor Ann Lee"));
    CloseAll();
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&View", "Set&up", "&Tools", "&Help"}));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Skedra"));
}

TEST_F(MainFrameTest, CommandsOpenTheScreensOfTheirSubsystems)
{
    // Some of the commands are refused without a suitable timetable, ID_AUTO_FILL among them, so a
    // class timetable is opened first.
    Open("Form 1", "Class", 2);
    struct Case {
        int id;
        const char* opens;   // class of the modal window, a colon and the start of its caption
    };
    // The texts are compared as beginnings: "CSetupWizardSheet: " accepts any caption of that
    // class, while "CAboutDlg: About Skedra" checks the caption as well.
    const Case cases[] = {
        {ID_NEW_TIMETABLE, "CNewTimeTableWizardSheet: "},
        {ID_OPEN_TIMETABLE, "COpenTimeTableDlg: Open Time Table"},
        {ID_DEFAULT_SETTINGS, "CDefaultSettingsSheet: "},
        {ID_MANAGE_ROOMS, "CPropertySheet: Manage Tutor, Class, Room, Subject"},
        {ID_MANAGE_TUTORS, "CPropertySheet: Manage Tutor, Class, Room, Subject"},
        {ID_SETUP_WIZARD, "CSetupWizardSheet: "},
        {ID_DELETE_OLD_DATA, "CDeleteOldDataDlg: "},
        {ID_MENU_SHORTCUT_KEYS, "CMenuShortCutPage: Menu Shortcut Keys"},
        {ID_AUTO_FILL, "CAutofillWizardSheet: "},
        {ID_DEPARTMENT_TIMETABLE, "CDepartmentReportDlg: "},
        {ID_TIMETABLE_FORMAT, "CTimetableFormatDlg: Timetable Format"},
        {ID_EDIT_FIND, "CFindDlg: Find "},
        {ID_EDIT_REPLACE, "CReplaceDlg: Replace with"},
        {ID_APP_ABOUT, "CAboutDlg: About Skedra"},
        {ID_SHOW_CREATORS, "CAboutDlg: About Skedra"},
        {ID_TIP_OF_THE_DAY, "CTipOfTheDayDlg: Tip of the Day"},
    };
    for (const Case& c : cases) {
        // ModalsOf cancels what opens, so the commands can run one after another on the same
        // frame. Exactly one entry is expected: none means that nothing opened, and two that a
        // second dialog followed the first.
        const QStringList seen = ModalsOf([&] { EXPECT_TRUE(frame->ExecuteCommand(c.id)) << c.id; });
        ASSERT_EQ(seen.size(), 1) << c.id << " " << seen.join(" | ").toStdString();
        EXPECT_TRUE(seen[0].startsWith(QLatin1String(c.opens))) << c.id << " " << seen[0].toStdString();
        // The closed dialog may leave no window active, so the frame is made active again before
        // the next command.
        QApplication::setActiveWindow(frame.get());
    }
    // The setup wizard was among the dialogs opened and cancelled, and its flag must not stay set
    // after that.
    EXPECT_FALSE(app->m_bInSetupWizard);
}

TEST_F(MainFrameTest, FindAndReplaceOfTheTimetablesPopupOpenTheMainWindowsDialogs)
{
    CSkedraView* view = Open("Form 1", "Class", 2);
    ASSERT_NE(view, nullptr);
    // The popup is built but not shown; its items are triggered directly, and the test owns it and
    // deletes it.
    std::unique_ptr<QMenu> menu(view->CreateContextMenu());
    const struct {
        const char* item;
        const char* opens;
    } cases[] = {{"&Find", "CFindDlg: Find "}, {"&Replace", "CReplaceDlg: Replace with"}};
    for (const auto& c : cases) {
        QAction* item = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == QLatin1String(c.item))
                item = action;
        ASSERT_NE(item, nullptr) << c.item;
        const QStringList seen = ModalsOf([item] { item->trigger(); });
        ASSERT_EQ(seen.size(), 1) << c.item;
        EXPECT_TRUE(seen[0].startsWith(QLatin1String(c.opens))) << seen[0].toStdString();
        QApplication::setActiveWindow(frame.get());
    }
}

TEST_F(MainFrameTest, WithTheCapacityReportActiveDeleteAndLunchColumnAreOff)
{
    Open("Form 1", "Class", 2);
    // Checked first so that the refusal further down can be put down to the report being active,
    // not to a command that was off all along.
    EXPECT_TRUE(frame->IsCommandEnabled(ID_DELETE_TIMETABLE));
    EXPECT_TRUE(frame->ExecuteCommand(ID_CAPACITY_REPORTS));
    QApplication::processEvents();
    frame->OnIdleUpdate();
    // The report opens as a second child window next to the timetable and becomes the active one,
    // which is what the command rules look at.
    ASSERT_EQ(frame->m_wndMDIClient->subWindowList().size(), 2) << fake.Texts().join(" | ").toStdString();
    EXPECT_TRUE(frame->windowTitle().contains(QLatin1String("Tutor Capacity Report")));
    for (const int id : {ID_DELETE_TIMETABLE, ID_LUNCH_COLUMN, ID_AUTO_FILL})
        EXPECT_FALSE(frame->IsCommandEnabled(id)) << id;
    // A disabled command is refused by ExecuteCommand as well, not just greyed in the menu. All
    // three saved timetables must still be there.
    EXPECT_FALSE(frame->ExecuteCommand(ID_DELETE_TIMETABLE));
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 3) << "nothing deleted";
}

TEST_F(MainFrameTest, ExportsOfTheActiveTimetableAskForTheirFileThroughTheSeam)
{
    Open("Form 1", "Class", 2);
    for (const int id : {ID_SAVE_AS_CSV, ID_SAVE_AS_WEB_PAGE, ID_SAVE_AS_IMAGE})
        EXPECT_TRUE(frame->ExecuteCommand(id)) << id;
    // Counts the requests for a file name, one for each export; what the exports write is not
    // looked at here.
    EXPECT_EQ(fake.fileRequests.size(), 3);
}

TEST_F(MainFrameTest, CommandsAreRefusedWhileTheirRuleSaysNo)
{
    // No timetable is open yet, so there is nothing to fill or to close.
    EXPECT_FALSE(frame->ExecuteCommand(ID_AUTO_FILL));
    EXPECT_FALSE(frame->ExecuteCommand(ID_FILE_CLOSE));
    Open("Lab", "Room", 2);
    EXPECT_FALSE(frame->IsCommandEnabled(ID_AUTO_FILL)) << "a room timetable is never auto-filled";
    // The class timetable is now the active window and the room timetable lies behind it, so the
    // rule gives the other answer. Closing takes the active one and leaves one window of two.
    Open("Form 1", "Class", 2);
    EXPECT_TRUE(frame->IsCommandEnabled(ID_AUTO_FILL));
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
    QApplication::processEvents();
    EXPECT_EQ(frame->m_wndMDIClient->subWindowList().size(), 1);
}

TEST_F(MainFrameTest, F1OpensTheHelpPagesThroughTheUrlSeam)
{
    // The key goes to the window area, not to the frame, so this also shows that a shortcut works
    // from a child widget.
    PressKey(frame->m_wndMDIClient, Qt::Key_F1);
    ASSERT_EQ(fake.openedUrls.size(), 1);
    // toLocalFile gives an empty text for an address that is not a file, so the next check also
    // proves that the help is opened from disk.
    const QString file = QUrl(fake.openedUrls[0]).toLocalFile();
    EXPECT_TRUE(file.endsWith(QStringLiteral("/index.html")));
    EXPECT_TRUE(QFile::exists(file));
    frame->ExecuteCommand(ID_VIDEO_TUTORIALS);
    EXPECT_EQ(fake.openedUrls.last(), CFrameCommands::VideoTutorialsAddress());
}

TEST_F(MainFrameTest, AFailedHelpOpeningIsReported)
{
    // Makes the fake report that the address could not be opened; the user must then get exactly
    // one message.
    fake.urlOpens = false;
    frame->ExecuteCommand(ID_HELP_TOPICS);
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST_F(MainFrameTest, AcceleratorsActWhateverMenuIsShownButNotInsideAModalDialog)
{
    // Shows first that F1 does work here. Without this the unchanged count after the dialog would
    // prove nothing.
    PressKey(frame->m_wndMDIClient, Qt::Key_F1);
    EXPECT_EQ(fake.openedUrls.size(), 1);
    QDialog dialog(frame.get());
    // Runs once the event loop of exec has started. The reject at its end is what lets exec
    // return.
    QTimer::singleShot(0, &dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        PressKey(&dialog, Qt::Key_F1);
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(fake.openedUrls.size(), 1) << "a key inside a modal dialog never reaches the frame";
}

TEST_F(MainFrameTest, TipOfTheDayItemIsAddedToTheHelpMenuOnce)
{
    QMenu* help = Menu("&Help");
    ASSERT_NE(help, nullptr);
    // Stands for opening the menu. The item is put in when the menu is about to show, so a second
    // opening must find it there and not add another.
    emit help->aboutToShow();
    emit help->aboutToShow();
    int tips = 0;
    for (QAction* action : help->actions())
        tips += action == frame->CommandAction(ID_TIP_OF_THE_DAY);
    EXPECT_EQ(tips, 1);
    // The tip comes first in the menu, with a separator between it and the items that were there
    // before.
    EXPECT_EQ(help->actions().first(), frame->CommandAction(ID_TIP_OF_THE_DAY));
    EXPECT_TRUE(help->actions().at(1)->isSeparator());
}

TEST_F(MainFrameTest, TheWindowMenuListsTheOpenTimetablesAndActivatesOne)
{
    Open("Form 1", "Class", 2);
    Open("Lab", "Room", 2);
    QMenu* windowMenu = Menu("&Window");
    ASSERT_NE(windowMenu, nullptr);
    // Sent twice so that a list that is added to, instead of being built anew, would show each
    // window double.
    emit windowMenu->aboutToShow();
    emit windowMenu->aboutToShow();
    QStringList entries;
    QAction* first = nullptr;
    for (QAction* action : windowMenu->actions())
        if (action->property("windowEntry").toBool() && !action->isSeparator()) {
            entries << action->text();
            if (!first)
                first = action;
        }
    // The numbers follow the order of opening. The room timetable was opened last and is active,
    // so triggering the first entry has to switch windows.
    EXPECT_EQ(entries, (QStringList{"&1 Time Table For Class Form 1", "&2 Time Table For Room Lab"}));
    first->trigger();
    EXPECT_EQ(frame->m_wndMDIClient->currentSubWindow()->windowTitle(), QStringLiteral("Time Table For Class Form 1"));
}

TEST_F(MainFrameTest, KeysChangedInCodeAreSavedWhenTheFrameGoes)
{
    CShortcutManager& manager = frame->ShortcutManager();
    // Assign returns 0 when the key was accepted.
    ASSERT_EQ(manager.Assign(ID_HELP_TOPICS, QKeySequence(Qt::Key_F11)), 0);
    manager.UpdateWindowTable();
    PressKey(frame->m_wndMDIClient, Qt::Key_F11);
    EXPECT_EQ(fake.openedUrls.size(), 1) << "a new key acts at once";
    // Destroying the frame is what saves the keys, and the new frame loads them in BuildFrame. The
    // reference manager belongs to the old frame and must not be used from here on, so the manager
    // is asked for again.
    frame.reset();
    BuildFrame();
    EXPECT_EQ(frame->ShortcutManager().CommandOfKey(QKeySequence(Qt::Key_F11)), ID_HELP_TOPICS);
}

TEST_F(MainFrameTest, MenuShortcutKeysKeepsTheChangesOnlyOnSave)
{
    const QKeySequence f12(Qt::Key_F12);
    // The unsaved round has to come first: after a save F12 would belong to the command already,
    // and the check for 0, a key without a command, could not hold.
    for (const bool saved : {false, true}) {
        // Puts a function in the place of the page. It gets the copy to edit, and its result
        // stands for Save (true) or Cancel (false).
        CFrameCommands::SetShortcutPage([&](CShortcutManager& copy, QWidget*) {
            EXPECT_NE(&copy, &frame->ShortcutManager()) << "the page edits a copy";
            EXPECT_EQ(copy.Assign(ID_VIDEO_TUTORIALS, f12), 0);
            return saved;
        });
        EXPECT_TRUE(frame->ExecuteCommand(ID_MENU_SHORTCUT_KEYS));
        EXPECT_EQ(frame->ShortcutManager().CommandOfKey(f12), saved ? ID_VIDEO_TUTORIALS : 0) << saved;
    }
    // The replacement belongs to the class, not to the frame, so it would outlast this test while
    // holding references to its local variables.
    CFrameCommands::SetShortcutPage({});
    PressKey(frame->m_wndMDIClient, Qt::Key_F12);
    EXPECT_EQ(fake.openedUrls, QStringList{CFrameCommands::VideoTutorialsAddress()}) << "the saved key acts at once";
}

TEST_F(MainFrameTest, TheShortcutPageGivesAKeyThatActsAfterSave)
{
    // Set before the command, which blocks until the page closes. The function then runs inside
    // the page's own event loop, fills in the controls and accepts, as a user would with Assign
    // and Save.
    QTimer::singleShot(0, [] {
        auto* page = qobject_cast<CMenuShortCutPage*>(QApplication::activeModalWidget());
        ASSERT_NE(page, nullptr);
        const auto found = page->m_listCommands->findItems(QStringLiteral("Help Topics"), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        page->m_listCommands->setCurrentItem(found.first());
        page->m_editKey->setKeySequence(QKeySequence(Qt::SHIFT | Qt::Key_F2));
        page->OnAssign();
        page->accept();
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_MENU_SHORTCUT_KEYS));
    QApplication::processEvents();   // the main window has the keyboard again once the page goes
    PressKey(frame->m_wndMDIClient, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(fake.openedUrls.size(), 1);
}

TEST_F(MainFrameTest, ACommandPromptCoversPaneZeroAndTheHintComesBack)
{
    frame->m_wndStatusBar->SetPaneText(0, QStringLiteral("Hot Keys -> Help(F1)"), RGBRef(0, 0, 255));
    // The event Qt sends when the pointer rests on a menu item; the one with an empty text below
    // is sent when it leaves.
    QStatusTipEvent prompt(frame->CommandAction(ID_BACKUP_DATA)->statusTip());
    QApplication::sendEvent(frame.get(), &prompt);
    EXPECT_EQ(frame->m_wndStatusBar->GetPaneText(0), QStringLiteral("Backup the database"));
    QStatusTipEvent gone{QString()};
    QApplication::sendEvent(frame.get(), &gone);
    EXPECT_EQ(frame->m_wndStatusBar->GetPaneText(0), QStringLiteral("Hot Keys -> Help(F1)"));
    // The hint must come back in its own colour, not just with its text.
    EXPECT_EQ(frame->m_wndStatusBar->GetPaneColor(0), RGBRef(0, 0, 255));
}

TEST_F(MainFrameTest, CloseWithAutomaticBackupAndNoFolderIsToldAndCloses)
{
    app->m_Settings.m_bAutoBackup = 1;
    app->m_Settings.m_strBackupPath.clear();
    Open("Form 1", "Class", 2);
    // close() returns true only if the window accepted the closing, so the message about the
    // folder must not hold it up.
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select a backup Folder")});
}

TEST_F(MainFrameTest, CloseWithAutomaticBackupCopiesTheDatabaseIntoTheFolder)
{
    QTemporaryDir backups;
    app->m_Settings.m_bAutoBackup = -1;
    // The apostrophe and the space are there on purpose: a path put into an SQL text without
    // escaping would end at the apostrophe. The folder lies below the temporary one and must be
    // made before the close.
    app->m_Settings.m_strBackupPath = backups.path() + QStringLiteral("/o'neil backups");
    ASSERT_TRUE(QDir().mkpath(app->m_Settings.m_strBackupPath));
    EXPECT_TRUE(frame->close()) << fake.Texts().join(" | ").toStdString();
    QFile copy(app->m_Settings.m_strBackupPath + QStringLiteral("/Skedra.mdb"));
    ASSERT_TRUE(copy.exists());
    // Compares the sizes, not the contents, of the copy and the open database.
    EXPECT_EQ(copy.size(), QFileInfo(db.Path()).size());
}

TEST_F(MainFrameTest, CtrlBBacksTheDatabaseUpIntoTheChosenFolder)
{
    QTemporaryDir backups;
    // Queued before the key is pressed, because the command asks for the folder while PressKey is
    // still running.
    fake.folders.push_back({2, backups.path()});
    PressKey(frame->m_wndMDIClient, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(fake.folderTitles.size(), 1);
    EXPECT_TRUE(QFile::exists(backups.path() + QStringLiteral("/Skedra.mdb"))) << fake.Texts().join(" | ").toStdString();
}

TEST_F(MainFrameTest, OpenTimeTableOpensTheChosenOneAndShowsTheSectionsOfItsKind)
{
    // Has to be set before the command, which does not return until the dialog closes.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<COpenTimeTableDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Looks the timetable up by name, so the test does not depend on the order of the list.
        for (int i = 0; i < dialog->List()->GetItemCount(); ++i)
            if (dialog->List()->GetItemText(i, 0) == QLatin1String("Ann Lee"))
                dialog->List()->SetItemSelected(i, true);
        dialog->OnOK();
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_OPEN_TIMETABLE));
    QApplication::processEvents();
    frame->OnIdleUpdate();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Skedra - Time Table For Tutor Ann Lee"));
    // The section of the timetable's own kind is hidden and the others stay: for a tutor's
    // timetable Tutor goes and Class is shown.
    EXPECT_FALSE(app->m_pItemBar->IsSectionShown(ItemBarSection::Tutor));
    EXPECT_TRUE(app->m_pItemBar->IsSectionShown(ItemBarSection::Class));
    EXPECT_TRUE(frame->IsTimetableMenuShown());
}

TEST_F(MainFrameTest, ItemBarSectionsFollowTheKind)
{
    struct Case {
        const char* kind;
        bool classShown, roomShown, tutorShown;
    };
    // In each row just the section of the kind itself is false; Subject is not in the table
    // because it is shown for all three.
    const Case cases[] = {{"Class", false, true, true}, {"Room", true, false, true}, {"Tutor", true, true, false}};
    CItemBar& bar = *app->m_pItemBar;
    for (const Case& c : cases) {
        frame->ShowItemBarSections(QLatin1String(c.kind));
        EXPECT_EQ(bar.IsSectionShown(ItemBarSection::Class), c.classShown) << c.kind;
        EXPECT_EQ(bar.IsSectionShown(ItemBarSection::Room), c.roomShown) << c.kind;
        EXPECT_EQ(bar.IsSectionShown(ItemBarSection::Tutor), c.tutorShown) << c.kind;
        EXPECT_TRUE(bar.IsSectionShown(ItemBarSection::Subject)) << c.kind;
    }
    // The last case left Tutor hidden. A kind the bar does not know must keep it so, whereas a
    // reset to showing everything would bring it back.
    frame->ShowItemBarSections(QStringLiteral("Department"));
    EXPECT_FALSE(bar.IsSectionShown(ItemBarSection::Tutor)) << "another text changes nothing";
}

TEST_F(MainFrameTest, FocusActiveGridSelectsTheFirstOrdinaryCell)
{
    CSkedraView* view = Open("Form 1", "Class", 2);
    ASSERT_NE(view, nullptr);
    frame->FocusActiveGrid();
    EXPECT_EQ(QApplication::focusWidget(), view->m_pGrid);
    // Row 2, column 1 is the first ordinary cell; the rows above and the column to the left are
    // not part of the timetable's own cells.
    EXPECT_EQ(view->m_pGrid->GetFocusCell().row, 2);
    EXPECT_EQ(view->m_pGrid->GetFocusCell().col, 1);
    EXPECT_TRUE(view->m_pGrid->IsCellSelected(2, 1));
}

TEST_F(MainFrameTest, CtrlAAndCtrlCSelectAndCopyTheActiveTimetable)
{
    CSkedraView* view = Open("Form 1", "Class", 2);
    ASSERT_NE(view, nullptr);
    view->m_pGrid->setFocus();
    PressKey(view->m_pGrid, Qt::Key_A, Qt::ControlModifier);
    // The far corner of two days by two periods, so a selection that stopped short would miss it.
    EXPECT_TRUE(view->m_pGrid->IsCellSelected(3, 2));
    // The clipboard is shared by the whole process; emptied here, it can only hold text that
    // Ctrl+C put there.
    QApplication::clipboard()->clear();
    PressKey(view->m_pGrid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(MainFrameTest, FocusActiveGridFallsBackToTheIconListThenTheItemBar)
{
    frame->FocusActiveGrid();
    // No timetable is open, so the focus goes to the list of saved ones in the window area.
    EXPECT_EQ(QApplication::focusWidget(), frame->m_wndMDIClient->TimetableList());
    fake.Clear();
}

TEST_F(MainFrameTest, WithoutTheIconListFocusActiveGridPutsTheFocusOnTheTutorEdit)
{
    // The list is made while the frame is built, so the preference must be changed between
    // dropping the old frame and building the new one.
    frame.reset();
    app->m_Settings.m_Preferences.m_bLoadTimetableList = 0;
    BuildFrame();
    EXPECT_EQ(frame->m_wndMDIClient->TimetableList(), nullptr);
    EXPECT_TRUE(frame->ReloadTimetableList()) << "a refill without the list does nothing and does not fail";
    frame->FocusActiveGrid();
    EXPECT_EQ(QApplication::focusWidget(), app->m_pItemBar->m_editTutor);
}

// Writes a picture of the main window with a timetable open to the file named by
// SKEDRA_SCREENSHOT (for looking at the finished window); skipped otherwise.
TEST_F(MainFrameTest, PictureOfTheMainWindow)
{
    const QString target = qEnvironmentVariable("SKEDRA_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "set SKEDRA_SCREENSHOT to a .png path";
    // The slots below rely on the IDs these inserts get. Subjects become 2 and 3, and the new
    // tutor and room become 3 after Ann Lee and Lab with 2. The first slot is thus Mathematics
    // with Ann Lee in Lab, and the second Physics with Omar Reyes in Room 12.
    db.Exec("insert into QX_TT_SUBJECT_TB (Name) values ('Mathematics')");
    db.Exec("insert into QX_TT_SUBJECT_TB (Name) values ('Physics')");
    db.Exec("insert into QX_TT_TUTOR_TB (Name) values ('Omar Reyes')");
    db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Room 12')");
    db.Exec("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, SpecialID) "
            "values (2, 2, 2, 2, '9:00', 'Monday', 60, 5)");
    db.Exec("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, SpecialID) "
            "values (3, 2, 3, 3, '10:00', 'Tuesday', 60, 5)");
    // The item bar was filled when the frame was built, before these rows existed.
    app->m_pItemBar->ReloadAllLists();
    frame->resize(1400, 860);
    Open("Form 1", "Class", 2);
    QApplication::processEvents();
    // Fixed texts, the date and time included, so that the picture does not depend on when it is
    // taken.
    frame->m_wndStatusBar->SetPaneText(0, QStringLiteral("Hot Keys -> Help(F1)"), RGBRef(0, 0, 255));
    frame->m_wndStatusBar->SetPaneText(1, QStringLiteral("New Time Table(Ctrl+N)"), RGBRef(0, 0, 255));
    frame->m_wndStatusBar->SetPaneText(2, QStringLiteral("Open Time Table(Ctrl+O)"), RGBRef(0, 0, 255));
    frame->m_wndStatusBar->SetPaneText(3, QStringLiteral("Monday March 09 2026, 10:30:15"), RGBRef(0, 0, 150));
    frame->OnIdleUpdate();
    QApplication::processEvents();
    EXPECT_TRUE(frame->grab().save(target));
    frame->m_wndMDIClient->currentSubWindow()->showMaximized();
    QApplication::processEvents();
    frame->OnIdleUpdate();
    QString maximisedTarget = target;
    // The other names come from replacing ".png": main.png gives main-maximised.png,
    // main-icons.png and main-keys.png. A target without ".png" would keep its name, and each
    // picture would overwrite the one before.
    maximisedTarget.replace(QStringLiteral(".png"), QStringLiteral("-maximised.png"));
    EXPECT_TRUE(frame->grab().save(maximisedTarget));
    // With the timetables closed, the next picture shows the list of saved ones.
    CloseAll();
    QString iconsTarget = target;
    iconsTarget.replace(QStringLiteral(".png"), QStringLiteral("-icons.png"));
    EXPECT_TRUE(frame->grab().save(iconsTarget));
    // Works on the frame's own manager, not on a copy, as nothing is assigned here. It is opened
    // with show() instead of exec(), so the test goes on and can take the picture without a timer.
    CMenuShortCutPage page(&frame->ShortcutManager(), frame.get());
    ASSERT_TRUE(page.OnInitDialog());
    page.show();
    QApplication::processEvents();
    QString pageTarget = target;
    pageTarget.replace(QStringLiteral(".png"), QStringLiteral("-keys.png"));
    EXPECT_TRUE(page.grab().save(pageTarget));
}
