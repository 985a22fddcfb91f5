/*
 * Connects the frame to the database file classes by passing them the application object and, for
 * a restore, callbacks into the user interface. The callbacks look up the frame and the item bar
 * when they are called, so either may be absent.
 */
#include "mainframe/DatabaseFileLink.h"

#include "app/DatabaseFileBackup.h"
#include "app/DatabaseFileCompactor.h"
#include "app/DatabaseFileCopy.h"
#include "app/DatabaseFileRestore.h"
#include "app/SkedraApp.h"
#include "mainframe/MainFrame.h"
#include "timetable/ItemBar.h"

namespace DatabaseFileLink {

bool CopyDatabaseFile(const QString& from, const QString& to)
{
    return CDatabaseFileCopy::CopyDatabaseFile(from, to, CSkedraApp::Get().m_pMainWnd.data());
}

void CompactDatabase() { CDatabaseFileCompactor(CSkedraApp::Get()).CompactDatabase(); }

void OnBackupData() { CDatabaseFileBackup(CSkedraApp::Get()).OnBackupData(); }

void OnRestoreData()
{
    DatabaseFileHooks hooks;
    // Without a frame the text is dropped.
    hooks.setMessageLine = [](const QString& text) {
        if (CMainFrame* frame = CMainFrame::Get())
            frame->SetMessageText(text);
    };
    hooks.reloadAllLists = [] {
        CSkedraApp& app = CSkedraApp::Get();
        // With no item bar there is nothing to reload, and that counts as success; the timetable
        // list below follows the same rule.
        return app.m_pItemBar ? app.m_pItemBar->ReloadAllLists() : true;
    };
    hooks.reloadTimetableList = [] {
        CMainFrame* frame = CMainFrame::Get();
        return frame ? frame->ReloadTimetableList() : true;
    };
    CDatabaseFileRestore(CSkedraApp::Get(), hooks).OnRestoreData();
}

}  // namespace DatabaseFileLink
