/*
 * Carries out the frame's commands. Execute maps a command id to a handler or to another
 * subsystem's dialog, passing the frame as owner where one is needed, and tells the caller whether
 * the id was known. Opening a timetable and deleting old data catch exceptions here and turn them
 * into messages. The shortcut page sits behind a replaceable function, so the copy-and-save steps
 * around it can run without the real dialog.
 */
#include "mainframe/FrameCommands.h"

#include "app/AppDialogs.h"
#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "data/Setting.h"
#include "mainframe/ColorStatusBar.h"
#include "mainframe/DatabaseFileLink.h"
#include "mainframe/HelpFiles.h"
#include "mainframe/MDIClientWnd.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MenuShortCutPage.h"
#include "mainframe/ShortcutManager.h"
#include "platform/PlatformServices.h"
#include "resource.h"
#include "timetable/CapacityReport.h"
#include "timetable/DepartmentReportDlg.h"
#include "timetable/EditingCommands.h"
#include "timetable/FindReplace.h"
#include "timetable/OpenTimeTableDlg.h"
#include "timetable/TimetableFormatDlg.h"
#include "timetable/TimetablePrint.h"
#include "masterdata/DefaultSettingsSheet.h"
#include "masterdata/DeleteOldDataDlg.h"
#include "masterdata/ManageSheet.h"
#include "masterdata/SetupWizardSheet.h"
#include "wizards/AutoFillRun.h"
#include "wizards/TimetableCreation.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QToolBar>

namespace {

const Setting<QString> kVideoTutorials{"Settings", "VideoTutorials",
                                       QStringLiteral("https://skedra.velmora.example/video-tutorials")};

// Changes are made in the copy passed in; the result only says whether the caller should keep
// them.
bool RunShortcutPage(CShortcutManager& copy, QWidget* parent)
{
    CMenuShortCutPage page(&copy, parent);
    return page.exec() == QDialog::Accepted;
}

// One function for the whole process, set to the real dialog on first use. It is returned by
// reference so that SetShortcutPage can replace it in place.
CFrameCommands::ShortcutPage& InstalledShortcutPage()
{
    static CFrameCommands::ShortcutPage page = RunShortcutPage;
    return page;
}

void UnknownError(QWidget* owner)
{
    Platform::Message(QStringLiteral("Unknown Error"), Platform::Icon::None, Platform::Buttons::Ok, owner);
}

}  // namespace

QString CFrameCommands::VideoTutorialsAddress() { return kVideoTutorials.Read(); }

// An empty function puts the real dialog back, so the installed page can always be called
// afterwards.
void CFrameCommands::SetShortcutPage(ShortcutPage page)
{
    InstalledShortcutPage() = page ? std::move(page) : ShortcutPage(RunShortcutPage);
}

// True means the id belongs to the frame, not that the command succeeded: a cancelled dialog or a
// close that was refused also gives true. False leaves the command to the caller, as for
// ID_TIMETABLE_COPY, which has no case here. Enabling is not checked, so the caller has to ask
// CommandRules first.
bool CFrameCommands::Execute(int id)
{
    switch (id) {
    case ID_NEW_TIMETABLE: OnNewTimeTable(); return true;
    case ID_OPEN_TIMETABLE: OnOpenTimeTable(); return true;
    case ID_BACKUP_DATA: OnBackupData(); return true;
    case ID_RESTORE_DATA: OnRestoreData(); return true;
    case ID_DELETE_OLD_DATA: OnDeleteOldData(); return true;
    case ID_SETUP_WIZARD: OnSetupWizard(); return true;
    case ID_HELP_TOPICS: OnHelpTopics(); return true;
    case ID_VIDEO_TUTORIALS: OnVideoTutorials(); return true;
    case ID_MENU_SHORTCUT_KEYS: OnMenuShortcutKeys(); return true;
    case ID_EDIT_FIND: OnFind(); return true;
    case ID_EDIT_REPLACE: OnReplace(); return true;
    case ID_VIEW_TOOLBAR: OnViewToolbar(); return true;
    case ID_VIEW_STATUS_BAR: OnViewStatusBar(); return true;
    // Goes through the close event like the window's own close button, so the frame can still
    // refuse.
    case ID_APP_EXIT: m_frame.close(); return true;
    case ID_FILE_CLOSE:
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_ARRANGE:
    case ID_NEXT_PANE:
    case ID_PREV_PANE:
        OnWindowCommand(id);
        return true;
    // The other subsystems' screens and commands.
    case ID_DEFAULT_SETTINGS: CDefaultSettingsSheet::Run(&m_frame); return true;
    case ID_MANAGE_TUTORS: ManageSheet::OnManageTutors(&m_frame); return true;
    case ID_MANAGE_SUBJECTS: ManageSheet::OnManageSubjects(&m_frame); return true;
    case ID_MANAGE_CLASS: ManageSheet::OnManageClass(&m_frame); return true;
    case ID_MANAGE_ROOMS: ManageSheet::OnManageRooms(&m_frame); return true;
    case ID_AUTO_FILL: CAutoFillRun::Run(&m_frame); return true;
    case ID_DELETE_TIMETABLE: CEditingCommands::OnDeleteTimetable(); return true;
    case ID_SAME_SIZE_ROWS: CEditingCommands::OnSameSizeRows(); return true;
    case ID_SAME_SIZE_COLUMNS: CEditingCommands::OnSameSizeColumns(); return true;
    case ID_LUNCH_COLUMN: CEditingCommands::OnLunchColumn(); return true;
    case ID_PERIOD_CLEAR: CEditingCommands::OnClearPeriods(); return true;
    case ID_PERIOD_LUNCH: CEditingCommands::OnLunchPeriods(); return true;
    case ID_PERIOD_BREAK: CEditingCommands::OnBreakPeriods(); return true;
    case ID_PERIOD_UNAVAILABLE: CEditingCommands::OnUnavailablePeriods(); return true;
    case ID_EDIT_CLEAR: CEditingCommands::OnEditClear(); return true;
    case ID_CAPACITY_REPORTS: CCapacityReport::OnCapacityReports(&m_frame); return true;
    case ID_DEPARTMENT_TIMETABLE: CDepartmentReportDlg::Run(&m_frame); return true;
    case ID_FILE_PRINT_SETUP: CTimetablePrint::PrintSetup(&m_frame); return true;
    case ID_TIMETABLE_FORMAT: CTimetableFormatDlg::Run(&m_frame); return true;
    case ID_APP_ABOUT: CAppDialogs::OnAppAbout(&m_frame); return true;
    case ID_SHOW_CREATORS: CAppDialogs::OnShowCreators(&m_frame); return true;
    case ID_TIP_OF_THE_DAY: CAppDialogs::ShowTipOfTheDay(&m_frame); return true;
    // The document holds no data and a timetable keeps no undo: both are answered and do nothing.
    case ID_FILE_SAVE:
    case ID_EDIT_UNDO:
        return true;
    default:
        return false;
    }
}

void CFrameCommands::OnNewTimeTable() { CTimetableCreation::Run(&m_frame); }

void CFrameCommands::OnOpenTimeTable()
{
    // The dialog is built inside the try block, so errors from its constructor are caught as well.
    // By the time a handler runs, the dialog has been destroyed, which is why the message is owned
    // by the frame. CDbError has to come before the catch-all to get its own description shown.
    try {
        COpenTimeTableDlg dialog(&m_frame);
        if (dialog.exec() == QDialog::Accepted)
            m_frame.ShowItemBarSections(dialog.m_strTimetableKind);
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        UnknownError(&m_frame);
    }
}

void CFrameCommands::OnBackupData() { DatabaseFileLink::OnBackupData(); }

void CFrameCommands::OnRestoreData() { DatabaseFileLink::OnRestoreData(); }

void CFrameCommands::OnDeleteOldData()
{
    try {
        // On OK the dialog has the icon list filled again from the emptied tables.
        CDeleteOldDataDlg::Run(&m_frame);
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        UnknownError(&m_frame);
    }
}

void CFrameCommands::OnSetupWizard()
{
    // The wizard sets and clears the application's m_bInSetupWizard around its run.
    CSetupWizardSheet::Run(&m_frame);
}

// An empty address goes straight to the warning and never reaches OpenUrl. The caller supplies the
// failure text, so help and tutorials share this path.
void CFrameCommands::OpenOrReport(const QString& url, const QString& failure)
{
    if (url.isEmpty() || !Platform::Get().OpenUrl(url))
        Platform::Message(failure, Platform::Icon::Warning, Platform::Buttons::Ok, &m_frame);
}

void CFrameCommands::OnHelpTopics()
{
    OpenOrReport(CHelpFiles::IndexUrl(), QStringLiteral("The help pages could not be opened."));
}

void CFrameCommands::OnVideoTutorials()
{
    OpenOrReport(VideoTutorialsAddress(), QStringLiteral("The video tutorials page could not be opened."));
}

void CFrameCommands::OnMenuShortcutKeys()
{
    // The page works on a copy; only Save brings the copy back and gives the keys to the window.
    const ShortcutPage& page = InstalledShortcutPage();
    if (!page)
        return;
    CShortcutManager& manager = m_frame.ShortcutManager();
    CShortcutManager copy(manager);
    if (!page(copy, &m_frame))
        return;
    // The assignment has to come first, because UpdateWindowTable is called on the manager and
    // must find the accepted keys there. A page closed without saving has already returned above,
    // leaving the manager and the window's keys as they were.
    manager = copy;
    manager.UpdateWindowTable();
}

void CFrameCommands::OnFind() { CFindReplace::OnEditFind(&m_frame); }

void CFrameCommands::OnReplace() { CFindReplace::OnEditReplace(&m_frame); }

void CFrameCommands::OnViewToolbar()
{
    // The new state is taken from the widget itself, not from a separate flag, so the toggle stays
    // right when something else has shown or hidden the bar. The status bar works the same way.
    m_frame.m_wndToolBar->setVisible(!m_frame.m_wndToolBar->isVisible());
}

void CFrameCommands::OnViewStatusBar()
{
    m_frame.m_wndStatusBar->setVisible(!m_frame.m_wndStatusBar->isVisible());
}

// Execute sends only the six window ids here; others fall through to the default and do nothing.
void CFrameCommands::OnWindowCommand(int id)
{
    CMDIClientWnd* client = m_frame.m_wndMDIClient;
    switch (id) {
    case ID_FILE_CLOSE:
        // With no timetable window open the pointer is null and the command does nothing. The
        // current window, unlike the active one, is still known while the application is in the
        // background. The window may refuse to close, and that is not reported.
        if (QMdiSubWindow* window = client->currentSubWindow())
            window->close();
        break;
    case ID_WINDOW_CASCADE: client->cascadeSubWindows(); break;
    case ID_WINDOW_TILE_HORZ: client->tileSubWindows(); break;
    case ID_WINDOW_ARRANGE: client->ArrangeIcons(); break;
    case ID_NEXT_PANE: client->activateNextSubWindow(); break;
    case ID_PREV_PANE: client->activatePreviousSubWindow(); break;
    default: break;
    }
}
