#pragma once
// The program's main window: toolbar, coloured status bar, the docked item bar, the client
// area with its timetable icon list and tab bar, the two menus swapped as timetable windows
// come and go, and the close sequence with the automatic backup and compaction.
#include "mainframe/CommandRules.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QString>
#include <memory>

class CColorStatusBar;
class CCommandRegistry;
class CFrameCommands;
class CItemBar;
class CMDIClientWnd;
class CShortcutManager;
class QDockWidget;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The application's main frame, or none.
    static CMainFrame* Get();

    // Builds toolbar, status bar, item bar and client area; 0, or -1 when a step failed.
    int OnCreate();

    // The three menus of start-up, built once in this order; each returns its popups.
    QList<QMenu*> LoadStartupMenu();
    QList<QMenu*> LoadTimetableMenu();
    QList<QMenu*> LoadFrameMenu();
    // Puts the menu that fits the client area in place: the timetable menu while at least
    // one timetable window is open, the default menu otherwise.
    void UpdateFrameMenu();
    bool IsTimetableMenuShown() const { return m_bTimetableMenuShown; }

    // Runs a command as the menu, the toolbar or a key would; false when it is disabled.
    bool ExecuteCommand(int id);
    bool IsCommandEnabled(int id) const;
    CommandContext CurrentContext() const;
    QAction* CommandAction(int id) const;

    void OnSetupWizard();
    void ShowItemBarSections(const QString& kind);
    bool ReloadTimetableList();
    Q_INVOKABLE void FocusActiveGrid();
    bool SetToolbarCaptions();
    // Shows or hides the item bar.
    void ShowItemBar(bool show);
    // The message line of the status bar (pane 0).
    void SetMessageText(const QString& text);
    // The caption in the forms "Skedra", "Skedra - <title>", "Skedra - [<title>]".
    void UpdateCaption();
    // The idle update of command states, menu, caption and tab bar.
    void OnIdleUpdate();

    CShortcutManager& ShortcutManager() { return *m_pShortcutManager; }
    CCommandRegistry& Commands() { return *m_pCommands; }

    // Working storage of the auto-fill run and of New TimeTable.
    QList<QPair<int, int>> m_arrCellPairs;
    CMDIClientWnd* m_wndMDIClient = nullptr;
    CColorStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    int m_nNewViewId = 0;
    QString m_strViewBy;
    QString m_strTimetableName;
    QString m_strStyleName;
    int m_nItemId = 0;
    int m_nDayTemplateId = 0;
    int m_nHourTemplateId = 0;
    QList<QPair<int, int>> m_arrFilledCells;
    QDockWidget* m_wndItemBar = nullptr;   // the item bar, or the place kept for it

    static const QString kAppTitle;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool CreateToolBar();
    bool CreateStatusBar();
    bool CreateItemBar();
    bool CreateClientArea();
    QList<QMenu*> BuildMenu(bool timetableMenu);
    void ShowMenu(const QList<QMenu*>& menu);
    void AddTipOfTheDayItem(const QList<QMenu*>& menu);
    void ListWindows(QMenu* menu);
    void UpdateCommandStates();
    void ConnectClient();

    std::unique_ptr<CShortcutManager> m_pShortcutManager;
    CCommandRegistry* m_pCommands = nullptr;
    std::unique_ptr<CFrameCommands> m_pHandlers;
    QList<QMenu*> m_startupMenu;
    QList<QMenu*> m_timetableMenu;
    QList<QMenu*> m_defaultMenu;
    bool m_bTimetableMenuShown = false;
    bool m_bMenuPlaced = false;
    QString m_strPaneZero;   // pane 0's text while a command prompt covers it
    bool m_bPromptShown = false;
};
