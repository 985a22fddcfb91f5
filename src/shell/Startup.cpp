/*
 * Brings the program up step by step and then keeps the status bar current. InitInstance shows the
 * wait dialog, opens the database, builds the main window and starts the idle handling; a failed
 * database step ends the start, while defaults or shortcuts that fail to load only bring up a
 * message. The application object gets raw pointers to the dialog and the window, which are owned
 * here. Once StartIdleHandling has run, the event dispatcher drives OnIdle and a timer drives
 * ShowClock on its own.
 */
#include "shell/Startup.h"

#include "app/AppDialogs.h"
#include "app/PleaseWaitDlg.h"
#include "app/StatusHints.h"
#include "mainframe/ShortcutCommands.h"
#include "app/SkedraApp.h"
#include "data/SqlText.h"
#include "mainframe/ColorStatusBar.h"
#include "mainframe/CommandTable.h"
#include "mainframe/MainFrame.h"
#include "mainframe/ShortcutManager.h"
#include "platform/PlatformServices.h"
#include "resource.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QThread>

using Platform::Buttons;
using Platform::Icon;

const char* const CStartup::kClockFormat = "dddd MMMM dd yyyy, HH:mm:ss";
const char* const CStartup::kIdleHint = StatusHints::kIdle;

namespace {

constexpr COLORREF kHintColour = RGBRef(0, 0, 255);
constexpr COLORREF kClockColour = RGBRef(0, 0, 150);

void RegisterStrings()
{
    RegisterStringResource(IDS_SOCKETS_INIT_FAILED, QStringLiteral("Windows sockets initialization failed."));
    RegisterStringResource(IDS_HELP_MENU, QStringLiteral("&Help"));
    RegisterStringResource(IDS_TIP_OF_THE_DAY_MENU, QStringLiteral("Ti&p of the Day..."));
    // The fields are parted by newlines. The leading newline leaves the first one empty and must
    // stay for the others to keep their places.
    RegisterStringResource(IDR_SKEDRATYPE, QStringLiteral("\nSkedra\nSkedra\nSkedra Files (*.skd)\n.skd\n"
                                                          "Skedra.Document\nSkedra Document"));
}

}  // namespace

CStartup::CStartup(CSkedraApp& app) : QObject(nullptr), m_app(app) {}

CStartup::~CStartup()
{
    // Cut first, so that no idle pass runs while the window is being taken down.
    QObject::disconnect(m_idleConnection);
    m_pFrame.reset();
    m_pWaitDlg.reset();
}

void CStartup::Progress(const QString& step)
{
    // The step is recorded even when there is no dialog to show it.
    m_arrSteps.append(step);
    if (m_pWaitDlg)
        m_pWaitDlg->SetMessage(step);
}

void CStartup::EndProgress()
{
    if (m_pWaitDlg)
        m_pWaitDlg->hide();
}

bool CStartup::InitInstance()
{
    // Sockets, the control container, 3-D controls, the help file name and the recent-file
    // list have no counterpart here; the settings stores know their places already.
    RegisterStrings();
    m_pWaitDlg = std::make_unique<CPleaseWaitDlg>();
    m_app.m_WaitDlg = m_pWaitDlg.get();
    m_pWaitDlg->ShowTopmost();
    Progress(QStringLiteral("Initializing"));

    Progress(QStringLiteral("Checking database settings"));
    if (!m_app.CheckDatabaseSettings()) {
        Platform::Message(QStringLiteral("Error in opennig application,please check whether the user who is\n "
                                         "login to windows is having appropriate rights.."),
                          Icon::None, Buttons::Ok, m_pWaitDlg.get());
        EndProgress();
        return false;
    }
    m_app.m_strConnection = m_app.m_strProvider + m_app.m_strDataSource;

    Progress(QStringLiteral("Opening the Database"));
    if (!m_app.OpenDatabase()) {
        Platform::Message(QStringLiteral("Error in Opening Database connection"));
        EndProgress();
        return false;
    }

    Progress(QStringLiteral("Applying default settings"));
    // A failure here only warns: unlike the two database steps above, it doesn't end the start.
    if (!m_app.ApplyDefaultSettings())
        Platform::Message(QStringLiteral("Error in loading default settings"), Icon::None, Buttons::Ok,
                          m_pWaitDlg.get());

    m_pFrame = std::make_unique<CMainFrame>();
    m_app.m_pMainWnd = m_pFrame.get();
    if (m_pFrame->OnCreate() != 0)
        return false;
    m_pFrame->LoadStartupMenu();
    m_pFrame->LoadTimetableMenu();
    m_pFrame->LoadFrameMenu();
    ConnectShortcuts();
    m_pFrame->UpdateFrameMenu();

    // Without a window manager (a bare X server) maximising does nothing: fill the screen first.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_pFrame->setGeometry(screen->availableGeometry());
    m_pFrame->showMaximized();
    // Draws the window at once: the main event loop isn't running yet, and a plain update would
    // wait for events to be handled.
    m_pFrame->repaint();
    EndProgress();
    // Cleared before the reset below deletes the dialog it points to.
    m_app.m_WaitDlg = nullptr;
    m_pWaitDlg.reset();

    // The hints and the clock also while the tip or the setup wizard is up.
    StartIdleHandling();
    m_app.SetWorkingFolder();
    m_app.m_NewTimetable.m_nShowNewWizardStart = 1;
    m_app.m_arrOpenTitles.clear();
    CAppDialogs::ShowTipAtStartup(m_pFrame.get());
    if (m_app.m_bFirstRun) {
        m_pFrame->OnSetupWizard();
        m_app.m_bFirstRun = false;
    }
    return true;
}

void CStartup::ConnectShortcuts()
{
    CShortcutManager& manager = m_pFrame->ShortcutManager();
    const QList<AccelEntry>& table = CommandTable::DefaultAccelerators();
    // The built-in table goes in before Load is asked for the stored settings. When Load fails,
    // the user is told and the start goes on.
    manager.Connect(&m_pFrame->Commands(), table, true);
    RegisterShortcutCommands(manager, table);
    if (!manager.Load(QStringLiteral("Settings")))
        Platform::Message(QStringLiteral("Failed to load accelerators"), Icon::None, Buttons::Ok, m_pFrame.get());
}

// The argument is ignored: m_nIdleCount decides which pass is the first. Qt doesn't support
// exceptions leaving a slot, so they end here and the pass is just cut short.
bool CStartup::OnIdle(int)
{
    try {
        CColorStatusBar* bar = m_pFrame ? m_pFrame->m_wndStatusBar : nullptr;
        if (bar && m_nIdleCount == 0) {
            bar->SetPaneText(0, QString::fromLatin1(kIdleHint), kHintColour);
            bar->SetPaneText(1, QStringLiteral("New Time Table(Ctrl+N)"), kHintColour);
            bar->SetPaneText(2, QStringLiteral("Open Time Table(Ctrl+O)"), kHintColour);
        }
        ShowClock();
        if (m_pFrame)
            m_pFrame->OnIdleUpdate();
        // Counted last, so a first pass that throws leaves 0 and the next one writes the hints
        // again.
        ++m_nIdleCount;
        return false;
    } catch (...) {
        return false;
    }
}

void CStartup::ShowClock()
{
    CColorStatusBar* bar = m_pFrame ? m_pFrame->m_wndStatusBar : nullptr;
    if (!bar)
        return;
    // The C locale gives English day and month names whatever the system's language. The time has
    // two-digit fields, so five past nine shows as 09:05:00.
    const QString now = QLocale::c().toString(Platform::Get().Now(), QLatin1String(kClockFormat));
    bar->SetPaneText(3, now, kClockColour);
}

void CStartup::StartIdleHandling()
{
    // The loop says it is about to wait when its queue is empty: the idle moment. No event
    // may come for a long while, so the clock has its own tick as well.
    if (m_idleConnection)
        return;
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, &CStartup::ShowClock);
    m_clockTimer.start();
    // The dispatcher belongs to the calling thread, so this has to run on the user interface's
    // thread. Modal dialogs wait through the same dispatcher, and idle passes go on behind them.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (dispatcher)
        m_idleConnection = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { OnIdle(0); });
}
