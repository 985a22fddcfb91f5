#pragma once
// The handlers of the main window's commands. Each hands the work to the subsystem that
// owns it; commands whose screens are still to come do nothing yet.
#include <QString>
#include <functional>

class CShortcutManager;
class QWidget;

class CMainFrame;

class CFrameCommands {
public:
    explicit CFrameCommands(CMainFrame& frame) : m_frame(frame) {}

    // Runs the handler of the command; false when the frame has none.
    bool Execute(int id);

    void OnNewTimeTable();
    void OnOpenTimeTable();
    void OnBackupData();
    void OnRestoreData();
    void OnDeleteOldData();
    void OnSetupWizard();
    void OnHelpTopics();
    void OnVideoTutorials();
    void OnMenuShortcutKeys();
    void OnFind();
    void OnReplace();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnWindowCommand(int id);

    // The address of the video-tutorial web page (a setting of the program).
    static QString VideoTutorialsAddress();

    // The Menu Shortcut Keys page: edits the manager it is given and answers whether it
    // ended with Save. An empty one puts the program's own page back.
    using ShortcutPage = std::function<bool(CShortcutManager& copy, QWidget* parent)>;
    static void SetShortcutPage(ShortcutPage page);

private:
    // Opens the address in the desktop's viewer; says so when that fails.
    void OpenOrReport(const QString& url, const QString& failure);

    CMainFrame& m_frame;
};
