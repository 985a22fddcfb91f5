#include "app/DatabaseFileRestore.h"

#include "app/AppHooks.h"
#include "app/DatabaseFileRights.h"
#include "app/DatabaseFileWaitCursor.h"
#include "app/SkedraApp.h"
#include "app/StatusHints.h"
#include "data/AdoConnection.h"
#include "data/DbError.h"
#include "data/MachineStore.h"
#include "data/SettingsLocations.h"
#include "platform/PlatformServices.h"

#include <QDir>
#include <QMdiSubWindow>

namespace {
const QString kDbPath = QStringLiteral("DBPath");
}

CDatabaseFileRestore::CDatabaseFileRestore(CSkedraApp& app, DatabaseFileHooks hooks)
    : m_app(app), m_hooks(std::move(hooks))
{
}

void CDatabaseFileRestore::Show(const QString& text, Platform::Icon icon) const
{
    Platform::Message(text, icon, Platform::Buttons::Ok, m_app.MessageOwner());
}

void CDatabaseFileRestore::SetMessageLine(const QString& text)
{
    m_bStepsShown = true;
    if (m_hooks.setMessageLine)
        m_hooks.setMessageLine(text);
}

// The same dialog as the search for a missing database at start-up.
std::optional<QString> CDatabaseFileRestore::ChooseFile()
{
    // Backups are where a restore's file usually lies; without a backup folder, the last
    // folder a database was chosen in.
    return m_app.ChooseDatabaseFile(m_app.m_Settings.m_strBackupPath);
}

// Opens the file on a connection of its own, asking for its password as the start-up does
// when the current one does not open it. The password is kept in memory only. A file the
// user may not write is refused here, before anything is changed.
bool CDatabaseFileRestore::CheckFile(const QString& path, QString& password)
{
    CAdoConnection probe;
    const QString connection = m_app.m_DbRegistry.m_strConStrg + QStringLiteral("Data Source=") + path;
    try {
        m_app.OpenAskingForKey(probe, connection, password);
        probe.Close();
    } catch (const CDbError& error) {
        m_app.ShowDbDescription(error);
        return false;
    }
    const QString problem = CDatabaseFileRights::WriteProblem(path);
    if (!problem.isEmpty())
        Show(problem, Platform::Icon::Information);
    return problem.isEmpty();
}

// The location is stored before any window closes, so a store the user may not write
// leaves everything as it was.
bool CDatabaseFileRestore::StoreLocation(const QString& path)
{
    if (MachineStore::Write(kDbPath, path))
        return true;
    Show(QStringLiteral("The location of the database cannot be stored in \"%1\": the user who runs the program "
                        "may not change it.\nThe program stays on its current database.")
             .arg(QDir::toNativeSeparators(SettingsLocations::MachineFile())),
         Platform::Icon::Error);
    return false;
}

// Their IDs belong to the old file: every timetable window goes before the switch.
bool CDatabaseFileRestore::CloseTimetableWindows()
{
    if (QMdiArea* area = m_app.m_pMdiArea.data()) {
        area->closeAllSubWindows();
        for (const QMdiSubWindow* window : area->subWindowList()) {
            if (window->isVisible())
                return false;   // a window refused to close
        }
    }
    m_app.m_pActiveView.clear();
    m_app.m_nTimetableId = 0;
    return true;
}

bool CDatabaseFileRestore::SwitchTo(const QString& path, const QString& password)
{
    SetMessageLine(QStringLiteral("Closing the database"));
    m_app.m_Connection.Close();
    SetMessageLine(QStringLiteral("Opening the database"));
    m_app.m_DbRegistry.m_strDbPath = path;
    m_app.m_strProvider = m_app.m_DbRegistry.m_strConStrg;
    m_app.m_strDataSource = QStringLiteral("Data Source=") + path;
    m_app.m_strConnection = m_app.m_strProvider + m_app.m_strDataSource;
    m_app.m_Settings.m_Credentials.m_strPassword = password;
    return m_app.OpenDatabase();
}

void CDatabaseFileRestore::Restore(const Location& previous)
{
    MachineStore::Write(kDbPath, previous.dbPath);
    m_app.m_DbRegistry.m_strDbPath = previous.dbPath;
    m_app.m_strProvider = previous.provider;
    m_app.m_strDataSource = previous.dataSource;
    m_app.m_strConnection = previous.connection;
    m_app.m_Settings.m_Credentials.m_strPassword = previous.password;
    m_app.OpenDatabase();
}

void CDatabaseFileRestore::ReloadLists()
{
    if (m_hooks.reloadAllLists)
        m_hooks.reloadAllLists();
    else
        AppHooks::ReloadItemBarLists(m_app);
    if (m_hooks.reloadTimetableList)
        m_hooks.reloadTimetableList();
}

void CDatabaseFileRestore::OnRestoreData()
{
    m_bStepsShown = false;
    try {
        SwitchToChosenFile();
    } catch (const std::exception& error) {
        Show(QString::fromUtf8(error.what()).left(255));
    } catch (...) {
        Show(QStringLiteral("Generic Error Occoured"));
    }
    // However the command ended, its step texts give way to the idle hint.
    if (m_bStepsShown && m_hooks.setMessageLine)
        m_hooks.setMessageLine(QString::fromLatin1(StatusHints::kIdle));
}

void CDatabaseFileRestore::SwitchToChosenFile()
{
    const auto chosen = ChooseFile();
    if (!chosen)
        return;
    QString password = m_app.m_Settings.m_Credentials.m_strPassword;
    if (!CheckFile(*chosen, password)) {
        Show(QStringLiteral("Error in Opening Database connection"));
        return;
    }
    if (!ConfirmSwitch(*chosen))
        return;
    // From here on the program works alone (the check above may ask for a password).
    CDatabaseFileWaitCursor wait;
    const Location previous{m_app.m_DbRegistry.m_strDbPath, m_app.m_strProvider, m_app.m_strDataSource,
                            m_app.m_strConnection, m_app.m_Settings.m_Credentials.m_strPassword};
    if (!StoreLocation(*chosen))
        return;
    if (!CloseTimetableWindows()) {
        MachineStore::Write(kDbPath, previous.dbPath);
        return;
    }
    if (!SwitchTo(*chosen, password)) {
        Show(QStringLiteral("Error in Opening Database connection"));
        Restore(previous);
        return;
    }
    SetMessageLine(QStringLiteral("Applying default settings"));
    const bool applied = m_app.ApplyDefaultSettings();
    // The lists name the new file's rows even when its settings did not load.
    ReloadLists();
    if (!applied)
        Show(QStringLiteral("Error in loading default settings"));
    Show(QStringLiteral("Skedra now works on the database \"%1\".").arg(QDir::toNativeSeparators(*chosen)),
         Platform::Icon::Information);
}

// The switch leaves the work done since the backup in the old file, which nothing names
// afterwards: the user decides, knowing both files.
bool CDatabaseFileRestore::ConfirmSwitch(const QString& chosen) const
{
    const QString question =
        QStringLiteral("From now on Skedra will work on \"%1\": every change goes into that file.\n"
                       "The work saved in \"%2\" since that backup stays in that file, which Skedra will no "
                       "longer use.\nEvery open timetable window closes. Switch to \"%1\"?")
            .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(m_app.m_DbRegistry.m_strDbPath));
    return Platform::Message(question, Platform::Icon::Question, Platform::Buttons::YesNo, m_app.MessageOwner())
        == Platform::Answer::Yes;
}
