/*
 * Builds the main window and sends each command to the part that carries it out. Construction has
 * two stages: the constructor makes the command registry and its handlers, then OnCreate makes the
 * bars and the client area, and its result must be checked. Commands from menus, tool bar and keys
 * meet in ExecuteCommand, which tests the enable rule, offers view commands to the active view and
 * then turns to the frame's handlers. OnIdleUpdate brings menu, caption, tabs and command states
 * in line with the open windows. The destructor takes back the hooks and pointers that other parts
 * use to reach the frame.
 */
#include "mainframe/MainFrame.h"

#include "app/SkedraApp.h"
#include "mainframe/CloseSequence.h"
#include "mainframe/ColorStatusBar.h"
#include "mainframe/CommandRegistry.h"
#include "mainframe/FocusKeeper.h"
#include "mainframe/FrameCommands.h"
#include "mainframe/FrameHooks.h"
#include "mainframe/MDIClientWnd.h"
#include "mainframe/ShortcutManager.h"
#include "mainframe/TimeTableListCtrl.h"
#include "mainframe/TimetableLink.h"
#include "mainframe/ViewManager.h"
#include "platform/PlatformServices.h"
#include "resource.h"
#include "timetable/EditingCommands.h"
#include "timetable/ItemBar.h"
#include "timetable/TimetableHooks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

const QString CMainFrame::kAppTitle = QStringLiteral("Skedra");

// The pictures and help pages live in a static library: register them before first use.
static void InitResources() { Q_INIT_RESOURCE(skedra); }

namespace {

const QString kTipItemText = QStringLiteral("Ti&p of the Day...");

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), m_pShortcutManager(std::make_unique<CShortcutManager>())
{
    // Has to come before the first path that starts with ":/", here the window icon below.
    InitResources();
    FrameHooks::Install();
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(kAppTitle);
    setWindowIcon(QIcon(QStringLiteral(":/icons/skedra.png")));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    m_pCommands = new CCommandRegistry(this);
    // The actions must exist before the tool bar and menus are built, since both look them up by
    // id.
    m_pCommands->CreateAll();
    m_pHandlers = std::make_unique<CFrameCommands>(*this);
    new CFocusKeeper(this);
    connect(m_pCommands, &CCommandRegistry::CommandTriggered, this, [this](int id) {
        // A key never reaches the frame's commands while a modal dialog is up.
        if (!QApplication::activeModalWidget())
            ExecuteCommand(id);
    });
    // F1 has an action of its own but goes through ExecuteCommand, so the same enable rule applies
    // as for the menu item.
    auto* helpKey = new QAction(this);
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    helpKey->setShortcutContext(Qt::WindowShortcut);
    addAction(helpKey);
    connect(helpKey, &QAction::triggered, this, [this] { ExecuteCommand(ID_HELP_TOPICS); });
    // The application gets a plain pointer while the frame stays the owner; the destructor takes
    // it back.
    if (CSkedraApp* app = CSkedraApp::Instance())
        app->m_pShortcutManager = m_pShortcutManager.get();
}

CMainFrame::~CMainFrame()
{
    // Some of these hooks capture the frame, so they are replaced by empty ones before it goes; a
    // later call through them would reach a destroyed object.
    TimetableHooks::SetShowItemBarSections({});
    TimetableHooks::SetShowItemBar({});
    TimetableHooks::SetRelayoutItemBar({});
    TimetableHooks::SetCaptionChanged({});
    TimetableHooks::SetClearSelectedCells({});
    // Cleared only if it is still this frame's manager, so that the pointer of another frame is
    // left in place.
    if (CSkedraApp* app = CSkedraApp::Instance(); app && app->m_pShortcutManager == m_pShortcutManager.get())
        app->m_pShortcutManager = nullptr;
    // The client writes its settings while the frame still stands.
    delete m_wndMDIClient;
    // Methods such as UpdateFrameMenu and CurrentContext test this pointer, and with null they act
    // as if no window were open.
    m_wndMDIClient = nullptr;
}

// Gives null when there is no application, no main window, or a main window of another class;
// callers have to test for it.
CMainFrame* CMainFrame::Get()
{
    CSkedraApp* app = CSkedraApp::Instance();
    return app ? qobject_cast<CMainFrame*>(app->m_pMainWnd.data()) : nullptr;
}

// ---------------------------------------------------------------- creation

int CMainFrame::OnCreate()
{
    // Evaluation stops at the first part that fails, so the later ones are not made. The return
    // value is -1 for failure and 0 for success.
    if (!CreateToolBar() || !CreateStatusBar() || !CreateItemBar() || !CreateClientArea())
        return -1;
    CSkedraApp& app = CSkedraApp::Get();
    const PreferenceSettings& prefs = app.m_Settings.m_Preferences;
    // The list comes before the colour and the picture, because both setters pass their result
    // only to a list that already exists. Creating it also sets a colour of its own, which the
    // preference then replaces.
    if (prefs.m_bLoadTimetableList)
        m_wndMDIClient->CreateTimetableList();
    m_wndMDIClient->SetBackColour(prefs.m_crDefaultBackground);
    m_wndMDIClient->SetBackgroundBitmap(IDB_BACKGROUND);
    // Filled only when the list was made; the same preference decides both.
    if (prefs.m_bLoadTimetableList)
        ReloadTimetableList();
    SetToolbarCaptions();
    // Installed last, when the item bar and the client area that these hooks act on are in place.
    // The destructor removes them.
    TimetableHooks::SetShowItemBarSections([this](const QString& kind) { ShowItemBarSections(kind); });
    TimetableHooks::SetShowItemBar([this](bool show) { ShowItemBar(show); });
    TimetableHooks::SetRelayoutItemBar([] {
        if (CSkedraApp* a = CSkedraApp::Instance(); a && a->m_pItemBar)
            a->m_pItemBar->RelayoutSections();
    });
    TimetableHooks::SetCaptionChanged([this] { UpdateCaption(); });
    TimetableHooks::SetClearSelectedCells([] { CEditingCommands::OnEditClear(); });
    return 0;
}

bool CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(QStringLiteral("Standard"), this);
    m_wndToolBar->setObjectName(QStringLiteral("Toolbar"));
    m_wndToolBar->setIconSize(QSize(24, 24));
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (const int id : CommandTable::ToolbarButtons()) {
        // An id of 0 in the command tables stands for a separator, here and in BuildMenu.
        if (id == 0)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(m_pCommands->Action(id));
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    // The bar can also be hidden without its command, for instance from Qt's own context menu, so
    // the check mark follows the bar itself.
    connect(m_wndToolBar, &QToolBar::visibilityChanged, this,
            [this](bool shown) { m_pCommands->Action(ID_VIEW_TOOLBAR)->setChecked(shown); });
    return true;
}

bool CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new CColorStatusBar(this);
    m_wndStatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(m_wndStatusBar);
    // Pane 0 takes the messages and the command prompts, see SetMessageText and event.
    m_wndStatusBar->SetPaneCount(4);
    return true;
}

bool CMainFrame::CreateItemBar()
{
    auto* bar = new CItemBar(this);
    bar->setWindowTitle(QStringLiteral("TimeTable Bar"));
    bar->setObjectName(QStringLiteral("TimeTableBar"));
    bar->setProperty("controlId", IDW_ITEM_BAR);
    bar->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::LeftDockWidgetArea, bar);
    // The dock must already be in the window for its width to be set, so this follows
    // addDockWidget.
    resizeDocks({bar}, {210}, Qt::Horizontal);
    m_wndItemBar = bar;
    // Code elsewhere in the frame and the client area finds the bar through the application, so
    // the pointer is set before the lists are loaded.
    CSkedraApp::Get().m_pItemBar = bar;
    bar->ReloadAllLists();
    return true;
}

bool CMainFrame::CreateClientArea()
{
    m_wndMDIClient = new CMDIClientWnd(this);
    setCentralWidget(m_wndMDIClient);
    CSkedraApp::Get().m_pMdiArea = m_wndMDIClient;
    // The null argument makes the client area create its own tab bar and own it. If that fails,
    // OnCreate fails too and the signals stay unconnected.
    if (!m_wndMDIClient->Attach(this, nullptr, IDW_TABS_BAR))
        return false;
    ConnectClient();
    return true;
}

void CMainFrame::ConnectClient()
{
    // The client area emits this on a timer after a removal, so when the last window closes its
    // list is already empty and the menu without timetable commands comes back.
    connect(m_wndMDIClient, &CMDIClientWnd::SubWindowsChanged, this, [this] {
        UpdateFrameMenu();
        UpdateCaption();
    });
    connect(m_wndMDIClient, &QMdiArea::subWindowActivated, this, [this] {
        // Qt rewrites the caption of a maximised child itself; ours is set after it.
        UpdateCaption();
        QTimer::singleShot(0, this, &CMainFrame::UpdateCaption);
    });
}

bool CMainFrame::SetToolbarCaptions()
{
    // Style and captions come before the measuring, because the size hint of a button depends on
    // both.
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const auto& caption : CommandTable::ToolbarCaptions())
        m_pCommands->Action(caption.id)->setIconText(QString::fromLatin1(caption.caption));
    // Every button as large as the largest, so the bar reads as one row of equal buttons.
    QSize size;
    QList<QToolButton*> buttons;
    for (const int id : CommandTable::ToolbarButtons())
        if (id != 0)
            if (auto* button = qobject_cast<QToolButton*>(m_wndToolBar->widgetForAction(m_pCommands->Action(id)))) {
                buttons.append(button);
                // Width and height are maximised separately: hints of 60 x 50 and 80 x 45 give 80
                // x 50 for every button.
                size = size.expandedTo(button->sizeHint());
            }
    for (QToolButton* button : buttons)
        button->setFixedSize(size);
    return true;
}

// ---------------------------------------------------------------- menus

QList<QMenu*> CMainFrame::BuildMenu(bool timetableMenu)
{
    // Each call makes new popups owned by the frame, which is why the Load methods keep the
    // result. The actions inside are shared, so enabling or renaming one shows in all the menus
    // and on the tool bar.
    QList<QMenu*> popups;
    for (const auto& popup : timetableMenu ? CommandTable::TimetableMenu() : CommandTable::FrameMenu()) {
        auto* menu = new QMenu(QString::fromLatin1(popup.title), this);
        for (const int id : popup.items) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(m_pCommands->Action(id));
        }
        // States are brought up to date just before a menu opens. Qt calls the slots in the order
        // they were connected, so this one runs before the additions below.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        if (QString::fromLatin1(popup.title) == QLatin1String("&Help"))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { AddTipOfTheDayItem({menu}); });
        if (QString::fromLatin1(popup.title) == QLatin1String("&Window"))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListWindows(menu); });
        popups.append(menu);
    }
    return popups;
}

// Built on the first call and kept. It uses the same table as LoadFrameMenu but has its own set of
// popups.
QList<QMenu*> CMainFrame::LoadStartupMenu()
{
    if (m_startupMenu.isEmpty())
        m_startupMenu = BuildMenu(false);
    return m_startupMenu;
}

QList<QMenu*> CMainFrame::LoadTimetableMenu()
{
    if (m_timetableMenu.isEmpty())
        m_timetableMenu = BuildMenu(true);
    return m_timetableMenu;
}

QList<QMenu*> CMainFrame::LoadFrameMenu()
{
    if (m_defaultMenu.isEmpty())
        m_defaultMenu = BuildMenu(false);
    return m_defaultMenu;
}

// Runs each time the Help menu opens, so it first checks whether the item is already at the top.
void CMainFrame::AddTipOfTheDayItem(const QList<QMenu*>& menu)
{
    for (QMenu* popup : menu) {
        const QList<QAction*> items = popup->actions();
        if (!items.isEmpty() && items.first()->text() == CommandTable::MenuLabel("Ti&p of the Day..."))
            continue;
        QAction* first = items.isEmpty() ? nullptr : items.first();
        // Both insertions go before the old first item, which gives tip, separator, old first
        // item. In an empty menu the null position makes Qt append instead.
        popup->insertAction(first, m_pCommands->Action(ID_TIP_OF_THE_DAY));
        popup->insertSeparator(first);
    }
}

// Rebuilds the window entries at each opening. Entries are known by their "windowEntry" property,
// so the fixed commands survive the clean-up; the separator carries it too, or one more would be
// left behind every time.
void CMainFrame::ListWindows(QMenu* menu)
{
    // The open timetable windows follow the window commands, the active one checked.
    for (QAction* action : menu->actions())
        if (action->property("windowEntry").toBool())
            delete action;
    const QList<QMdiSubWindow*> windows = m_wndMDIClient->subWindowList();
    if (windows.isEmpty())
        return;
    menu->addSeparator()->setProperty("windowEntry", true);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        // For windows A and B this gives "&1 A" and "&2 B". The title is filled in last, so a "%1"
        // inside it is not taken for a place marker.
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        entry->setProperty("windowEntry", true);
        entry->setCheckable(true);
        entry->setChecked(window == m_wndMDIClient->currentSubWindow());
        connect(entry, &QAction::triggered, this, [this, window] { m_wndMDIClient->setActiveSubWindow(window); });
    }
}

void CMainFrame::ShowMenu(const QList<QMenu*>& menu)
{
    // Clearing takes the popups off the bar without destroying them, because the frame owns them.
    // That lets the two menus be swapped back and forth.
    menuBar()->clear();
    for (QMenu* popup : menu)
        menuBar()->addMenu(popup);
}

void CMainFrame::UpdateFrameMenu()
{
    const bool anyWindow = m_wndMDIClient && !m_wndMDIClient->subWindowList().isEmpty();
    // Called at every idle update, so it leaves early when the right menu is up. Until
    // m_bMenuPlaced is set the test fails, which gets the first menu placed even with no window
    // open.
    if (m_bMenuPlaced && anyWindow == m_bTimetableMenuShown)
        return;
    ShowMenu(anyWindow ? LoadTimetableMenu() : LoadFrameMenu());
    // The two menus share their actions; the few items that read differently follow the menu shown.
    for (const CommandInfo& info : CommandTable::All())
        if (QAction* action = m_pCommands->Action(info.id))
            action->setText(CommandTable::MenuLabel(CommandTable::MenuText(info, anyWindow)));
    m_bTimetableMenuShown = anyWindow;
    m_bMenuPlaced = true;
}

// ---------------------------------------------------------------- commands

QAction* CMainFrame::CommandAction(int id) const { return m_pCommands->Action(id); }

// Collects what the enable rules need to know in general. The viewState is not filled in, since it
// differs from command to command; the callers add it for view commands.
CommandContext CMainFrame::CurrentContext() const
{
    CommandContext context;
    context.anyWindow = m_wndMDIClient && !m_wndMDIClient->subWindowList().isEmpty();
    context.activeView = TimetableLink::ActiveView() != nullptr;
    context.activeKind = TimetableLink::ActiveViewKind();
    context.reportWindow = TimetableLink::ActiveViewIsReport();
    context.caption = windowTitle();
    return context;
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    CommandContext context = CurrentContext();
    if (CommandRules::IsViewCommand(id))
        context.viewState = TimetableLink::ViewCommandState(id);
    return CommandRules::IsEnabled(id, context);
}

bool CMainFrame::ExecuteCommand(int id)
{
    // The enable rule is checked again here: a key may arrive before the idle update.
    if (!IsCommandEnabled(id))
        return false;
    // The active view comes first. If it does not take the command, the frame's handlers get it,
    // and their answer becomes the result.
    if (CommandRules::IsViewCommand(id) && TimetableLink::RouteToView(id))
        return true;
    return m_pHandlers->Execute(id);
}

void CMainFrame::UpdateCommandStates()
{
    // The shared part is worked out once and copied for each command, so one command's view state
    // cannot carry over to the next.
    const CommandContext context = CurrentContext();
    for (const int id : m_pCommands->Ids()) {
        CommandContext forId = context;
        if (CommandRules::IsViewCommand(id))
            forId.viewState = TimetableLink::ViewCommandState(id);
        // Disabled actions keep their keys out of reach; the check in ExecuteCommand stays.
        m_pCommands->Action(id)->setEnabled(CommandRules::IsEnabled(id, forId));
    }
    // The check marks are read from the bars themselves, so they are right however a bar was shown
    // or hidden.
    m_pCommands->Action(ID_VIEW_TOOLBAR)->setChecked(m_wndToolBar && m_wndToolBar->isVisible());
    m_pCommands->Action(ID_VIEW_STATUS_BAR)->setChecked(m_wndStatusBar && m_wndStatusBar->isVisible());
}

// ---------------------------------------------------------------- services for other parts

void CMainFrame::OnSetupWizard() { m_pHandlers->Execute(ID_SETUP_WIZARD); }

// Hides the section of the timetable's own kind and shows the other two: for "Room", the room
// section goes and the class and tutor sections appear. An unknown kind leaves the sections as
// they are but is still passed to SetTimetableType.
void CMainFrame::ShowItemBarSections(const QString& kind)
{
    CSkedraApp* app = CSkedraApp::Instance();
    if (!app || !app->m_pItemBar)
        return;
    try {
        CItemBar& bar = *app->m_pItemBar;
        if (kind == QLatin1String("Class")) {
            bar.ShowClassSection(false);
            bar.ShowRoomSection(true);
            bar.ShowTutorSection(true);
        } else if (kind == QLatin1String("Room")) {
            bar.ShowRoomSection(false);
            bar.ShowClassSection(true);
            bar.ShowTutorSection(true);
        } else if (kind == QLatin1String("Tutor")) {
            bar.ShowTutorSection(false);
            bar.ShowClassSection(true);
            bar.ShowRoomSection(true);
        }
        bar.SetTimetableType(kind);
    } catch (...) {
        // Exceptions end here with a message, because this may be called from a Qt event handler
        // and Qt does not support exceptions passing through its event loop.
        Platform::Message(QStringLiteral("Unknown Error"), Platform::Icon::None, Platform::Buttons::Ok, this);
    }
}

bool CMainFrame::ReloadTimetableList()
{
    try {
        // The load comes first, because the fill reads the application's array of timetables. If
        // it fails, the icons already shown are left alone.
        if (!TimetableLink::LoadTimetableList())
            return false;
        return m_wndMDIClient->FillTimetableList();
    } catch (...) {
        Platform::Message(QStringLiteral("Unknown Error"), Platform::Icon::None, Platform::Buttons::Ok, this);
        return false;
    }
}

void CMainFrame::FocusActiveGrid()
{
    // Tries three places in turn: the grid of the active view, the icon list, then the tutor field
    // of the item bar. If none is there, the focus stays where it was.
    if (TimetableLink::FocusActiveGrid())
        return;
    if (m_wndMDIClient && m_wndMDIClient->TimetableList()) {
        m_wndMDIClient->TimetableList()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (CSkedraApp* app = CSkedraApp::Instance(); app && app->m_pItemBar && app->m_pItemBar->m_editTutor)
        app->m_pItemBar->m_editTutor->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::ShowItemBar(bool show)
{
    if (m_wndItemBar)
        m_wndItemBar->setVisible(show);
}

void CMainFrame::SetMessageText(const QString& text)
{
    // The pane's present colour is passed back in, so only the text changes. The status bar must
    // exist, so this cannot be called before CreateStatusBar.
    m_wndStatusBar->SetPaneText(0, text, m_wndStatusBar->GetPaneColor(0));
}

void CMainFrame::UpdateCaption()
{
    const QString caption = TimetableLink::ComposeCaption();
    // This runs at every idle update; comparing first avoids setting the same title over and over.
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void CMainFrame::OnIdleUpdate()
{
    // The caption is set before the command states because CurrentContext hands the window title
    // to the enable rules; in the other order they would judge by the old caption.
    UpdateFrameMenu();
    UpdateCaption();
    if (m_wndMDIClient && m_wndMDIClient->TabsBar())
        m_wndMDIClient->TabsBar()->OnIdleUpdate();
    UpdateCommandStates();
}

// ---------------------------------------------------------------- window events

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip && m_wndStatusBar) {
        // A command's prompt covers pane 0 while the pointer is on it; the hint comes back after.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty()) {
            // The pane's text is saved only at the first prompt of a run. With "Ready" in the
            // pane, moving over two commands shows each prompt in turn, and the empty tip
            // afterwards brings "Ready" back; saving every time would bring back the first prompt
            // instead.
            if (!m_bPromptShown)
                m_strPaneZero = m_wndStatusBar->GetPaneText(0);
            m_bPromptShown = true;
            m_wndStatusBar->SetPaneText(0, tip, m_wndStatusBar->GetPaneColor(0));
        } else if (m_bPromptShown) {
            m_bPromptShown = false;
            m_wndStatusBar->SetPaneText(0, m_strPaneZero, m_wndStatusBar->GetPaneColor(0));
        }
        // Stops the event here, as QMainWindow would otherwise show the tip in the status bar in
        // its own way as well.
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    CSkedraApp* app = CSkedraApp::Instance();
    // The close sequence may refuse, and it is asked while all the timetable windows are still
    // open. Without an application object the step is left out.
    if (app && !CCloseSequence::Run(*app, CCloseSequence::DefaultOps())) {
        event->ignore();
        return;
    }
    if (m_wndMDIClient) {
        m_wndMDIClient->closeAllSubWindows();
        // A window that refuses to close is still in the list, and then the frame stays open too.
        // Windows that did close before it are not brought back.
        if (!m_wndMDIClient->subWindowList().isEmpty()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
