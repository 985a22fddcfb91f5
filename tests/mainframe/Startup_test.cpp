// The start-up sequence in its order with its failure paths, and the idle status panes.
#include "app/PleaseWaitDlg.h"
#include "app/SkedraApp.h"
#include "controls/widgets/TextLabel.h"
#include "shell/Startup.h"
#include "data/MachineStore.h"
#include "data/ProfileStore.h"
#include "resource.h"
#include "mainframe/ColorStatusBar.h"
#include "mainframe/MainFrame.h"
#include "support/FakeServices.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the real start-up against a temporary database and settings, with message boxes and the
// time supplied by fake services, and checks the steps shown, the windows opened and the messages
// given. A test first prepares the database or the stored values, then calls Start, which builds
// the application and runs InitInstance while a timer cancels modal windows. Later checks read the
// frame, the recorded windows and the status panes. The idle tests go on from a successful start
// and tell apart the idle pass, which is counted, and the clock's tick, which is not.
class StartupTest : public ::testing::Test {
protected:
    // Stores the database path before the application is built. With false it leaves the store
    // alone, so a test can have no path at all or one it wrote itself.
    void Start(bool withDatabase = true)
    {
        if (withDatabase)
            ASSERT_TRUE(MachineStore::Write(QStringLiteral("DBPath"), db.Path()));
        app = std::make_unique<CSkedraApp>();
        startup = std::make_unique<CStartup>(*app);
        // A window that start-up runs modally (the first run's setup wizard) is noted and cancelled.
        QTimer closer;
        // An interval of 0 fires whenever an event loop runs, including the inner loop of a modal
        // window, which would otherwise wait for a user for ever. The timer is local, so windows
        // opened after Start returns are neither noted nor cancelled.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modals << QString::fromLatin1(modal->metaObject()->className());
                modal->reject();
            }
        });
        closer.start(0);
        // Kept and not asserted, because some tests expect start-up to fail.
        result = startup->InitInstance();
    }
    // The start-up object was built on a reference to the application, so it goes first; the
    // application then ends its work before it is destroyed. The pointer is null if Start stopped
    // at its assertion.
    void TearDown() override
    {
        startup.reset();
        if (app)
            app->ExitInstance();
        app.reset();
    }

    // Settings, database and fakes are declared before the two objects that use them, so they
    // outlive them even without TearDown.
    TempSettings ini;
    TempDatabase db;
    FakeServices fake;
    std::unique_ptr<CSkedraApp> app;
    std::unique_ptr<CStartup> startup;
    bool result = false;
    QStringList modals;
};

}  // namespace

TEST_F(StartupTest, ShowsEachStepAndEndsWithTheMaximisedMainWindow)
{
    db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Lab')");   // not a first run
    Start();
    ASSERT_TRUE(result) << fake.Texts().join(" | ").toStdString();
    // The whole list is compared, so a step added, dropped or moved in start-up must be changed
    // here too.
    EXPECT_EQ(startup->ProgressSteps(), (QStringList{"Initializing", "Checking database settings",
                                                     "Opening the Database", "Applying default settings"}));
    ASSERT_NE(startup->Frame(), nullptr);
    EXPECT_EQ(app->m_pMainWnd.data(), startup->Frame());
    EXPECT_TRUE(startup->Frame()->isMaximized());
    EXPECT_FALSE(startup->Frame()->IsTimetableMenuShown());
    EXPECT_TRUE(app->m_WaitDlg.isNull()) << "the progress window is gone";
    EXPECT_FALSE(app->m_bFirstRun);
    EXPECT_EQ(modals, QStringList{QStringLiteral("CTipOfTheDayDlg")}) << "the tip, and no setup wizard with a real room";
    EXPECT_EQ(app->m_NewTimetable.m_nShowNewWizardStart, 1);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join(" | ").toStdString();
}

TEST_F(StartupTest, AMissingDatabaseThatIsNotFoundEndsWithTheRightsMessage)
{
    Start(false);   // no stored path, and the file dialog is cancelled
    EXPECT_FALSE(result);
    ASSERT_FALSE(fake.messages.isEmpty());
    // The text is compared character for character, including the space and the line break in the
    // middle.
    EXPECT_EQ(fake.LastText(), QStringLiteral("Error in opennig application,please check whether the user who is\n "
                                              "login to windows is having appropriate rights.."));
    EXPECT_EQ(startup->Frame(), nullptr);
    // The last step shown is the one that failed: opening the database was never reached.
    EXPECT_EQ(startup->ProgressSteps().last(), QStringLiteral("Checking database settings"));
}

TEST_F(StartupTest, ADatabaseThatDoesNotOpenEndsWithItsMessage)
{
    // The file exists, so start-up gets past finding the database and fails only when it opens it,
    // which has a message of its own.
    QFile foreign(db.Folder() + QStringLiteral("/foreign.mdb"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("this is not a database file at all, only some text that fills a page");
    // Closing writes the buffered text to disk before start-up reads the file.
    foreign.close();
    ASSERT_TRUE(MachineStore::Write(QStringLiteral("DBPath"), foreign.fileName()));
    // With true, Start would replace the path just stored by that of the good database.
    Start(false);
    EXPECT_FALSE(result);
    EXPECT_EQ(fake.LastText(), QStringLiteral("Error in Opening Database connection"));
    EXPECT_EQ(startup->Frame(), nullptr);
}

TEST_F(StartupTest, DefaultsThatCannotBeReadAreReportedAndStartUpGoesOn)
{
    // Only the defaults are lost; the database itself still opens, so this failure is reported
    // without ending start-up.
    db.Exec("DROP TABLE QX_TT_DEFAULT_SETTINGS_TB");
    Start();
    EXPECT_TRUE(result);
    // Looks for the message among the others and does not require it to be the only one.
    EXPECT_TRUE(fake.Texts().contains(QStringLiteral("Error in loading default settings")))
        << fake.Texts().join(" | ").toStdString();
    ASSERT_NE(startup->Frame(), nullptr);
    EXPECT_TRUE(startup->Frame()->isVisible());
}

TEST_F(StartupTest, UnreadableStoredKeysAreReportedAndTheDefaultKeysStay)
{
    GetProfileStore().WriteString(QStringLiteral("Settings"), QStringLiteral("Keyboard"), QStringLiteral("not keys"));
    Start();
    ASSERT_TRUE(result);
    // Exactly one message: the bad table is reported once and causes no further errors. No room is
    // added here, so the setup wizard opens too and is cancelled by the timer in Start.
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Failed to load accelerators")});
    EXPECT_EQ(startup->Frame()->CommandAction(ID_NEW_TIMETABLE)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

TEST_F(StartupTest, AFirstRunOpensTheSetupWizardAfterTheMainWindowIsShown)
{
    Start();   // the delivered database holds only the placeholder rows
    ASSERT_TRUE(result);
    EXPECT_EQ(modals, (QStringList{QStringLiteral("CTipOfTheDayDlg"), QStringLiteral("CSetupWizardSheet")}))
        << "the tip first, then the wizard";
    // Cancelling the wizard is enough to leave both flags false.
    EXPECT_FALSE(app->m_bFirstRun);
    EXPECT_FALSE(app->m_bInSetupWizard);
}

TEST_F(StartupTest, IdlePassesWriteTheHintsOnceAndTheClockEveryTime)
{
    db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Lab')");
    Start();
    ASSERT_TRUE(result);
    CColorStatusBar& bar = *startup->Frame()->m_wndStatusBar;
    const int before = startup->IdleCount();   // the tip's own loop had idle passes too
    // Called directly, so the number of passes does not depend on an event loop.
    startup->OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(0), QStringLiteral("Hot Keys -> Help(F1)"));
    EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("New Time Table(Ctrl+N)"));
    EXPECT_EQ(bar.GetPaneText(2), QStringLiteral("Open Time Table(Ctrl+O)"));
    for (int pane = 0; pane < 3; ++pane)
        EXPECT_EQ(bar.GetPaneColor(pane), RGBRef(0, 0, 255));
    // The time comes from the fake services, whose clock stands at this moment until a test sets
    // it.
    EXPECT_EQ(bar.GetPaneText(3), QStringLiteral("Monday March 09 2026, 10:30:15"));
    EXPECT_EQ(bar.GetPaneColor(3), RGBRef(0, 0, 150));

    // Foreign text in a hint pane shows whether the next pass writes the hints again.
    bar.SetPaneText(1, QStringLiteral("Closing the database"), 0);
    // Single digits check the padding: 7, 5 and 9 must appear as 07:05:09.
    fake.now = QDateTime(QDate(2026, 12, 24), QTime(7, 5, 9));
    startup->OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("Closing the database")) << "the hints are written once";
    EXPECT_EQ(bar.GetPaneText(3), QStringLiteral("Thursday December 24 2026, 07:05:09"));
    // No event loop runs between the two readings, so the count grows by just the two direct
    // calls.
    EXPECT_EQ(startup->IdleCount(), before + 2);
}

TEST_F(StartupTest, TheEventLoopBecomingIdleRunsTheIdlePass)
{
    db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Lab')");
    Start();
    ASSERT_TRUE(result);
    startup->StartIdleHandling();
    const int before = startup->IdleCount();
    QEventLoop loop;
    // The loop must wait once to be idle: a timer that is not due yet makes it wait.
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
    // Only growth is checked, since the loop may become idle more than once before the timer ends
    // it.
    EXPECT_GT(startup->IdleCount(), before);
    EXPECT_EQ(startup->Frame()->m_wndStatusBar->GetPaneText(0), QStringLiteral("Hot Keys -> Help(F1)"));
}

// With no event arriving the idle pass does not run; the clock's own tick still moves the
// time shown, once a second.
TEST_F(StartupTest, TheClockTicksOnItsOwnOnceASecond)
{
    db.Exec("insert into QX_TT_ROOM_TB (Name) values ('Lab')");
    Start();
    ASSERT_TRUE(result);
    startup->StartIdleHandling();
    const QTimer& clock = startup->ClockTimer();
    EXPECT_TRUE(clock.isActive());
    EXPECT_EQ(clock.interval(), 1000);
    EXPECT_FALSE(clock.isSingleShot());
    const int passes = startup->IdleCount();
    fake.now = QDateTime(QDate(2026, 3, 9), QTime(10, 31, 2));
    // Raises the timer's signal by name instead of waiting a second. No event loop runs, so an
    // idle pass cannot be what moves the time. The cast is needed because the accessor gives a
    // const reference.
    QMetaObject::invokeMethod(const_cast<QTimer*>(&clock), "timeout");
    EXPECT_EQ(startup->Frame()->m_wndStatusBar->GetPaneText(3), QStringLiteral("Monday March 09 2026, 10:31:02"));
    // The tick updates the pane without counting as an idle pass.
    EXPECT_EQ(startup->IdleCount(), passes);
}

TEST(PleaseWaitDlg, ShowsEachStepAboveTheOtherWindows)
{
    CPleaseWaitDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Please wait..."));
    // Without a parent the window does not depend on a main window, which start-up creates only
    // later.
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    dialog.ShowTopmost();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    dialog.SetMessage(QStringLiteral("Opening the Database"));
    EXPECT_EQ(dialog.Message(), QStringLiteral("Opening the Database"));
    EXPECT_EQ(dialog.m_lblProgress->GetTextColor(), RGBRef(100, 0, 255));
    EXPECT_TRUE(dialog.m_lblProgress->GetLogFont().bold());
    // Plain text keeps a message that contains markup characters from being shown as formatted
    // text.
    EXPECT_EQ(dialog.m_lblProgress->textFormat(), Qt::PlainText);
}
