#include "mainframe/CloseSequence.h"

#include "app/DatabaseFileBackup.h"
#include "app/SkedraApp.h"
#include "mainframe/DatabaseFileLink.h"
#include "platform/PlatformServices.h"

DatabaseFileOps CCloseSequence::DefaultOps()
{
    return {[](const QString& from, const QString& to) { return DatabaseFileLink::CopyDatabaseFile(from, to); },
            [] { DatabaseFileLink::CompactDatabase(); }};
}

bool CCloseSequence::BackUp(CSkedraApp& app, const DatabaseFileOps& ops)
{
    QObject* owner = app.m_pMainWnd.data();
    const QString folder = app.m_Settings.m_strBackupPath;
    if (folder.isEmpty()) {
        // Told, and the close goes on: a database whose defaults row holds no folder would
        // otherwise keep the program from ever closing.
        Platform::Message(QStringLiteral("Select a backup Folder"), Platform::Icon::None, Platform::Buttons::Ok,
                          owner);
        return true;
    }
    // The open database is the backup folder's copy (restored from there, or a link to it):
    // the user is told that no backup was made, and the close goes on.
    if (CDatabaseFileBackup::IsDatabaseBackupTarget(folder, app.m_DbRegistry.m_strDbPath)) {
        Platform::Message(CDatabaseFileBackup::SameFileMessage(folder), Platform::Icon::Warning,
                          Platform::Buttons::Ok, owner);
        return true;
    }
    if (!ops.copy(app.m_DbRegistry.m_strDbPath, CDatabaseFileBackup::BackupFileIn(folder))) {
        Platform::Message(QStringLiteral("Select the Path of backup \n Database in Default Settings"),
                          Platform::Icon::None, Platform::Buttons::Ok, owner);
        // A backup that fails every time must not keep the program from closing.
        return Platform::Message(QStringLiteral("The database was not backed up. Close Skedra without a backup?"),
                                 Platform::Icon::Question, Platform::Buttons::YesNo, owner)
            == Platform::Answer::Yes;
    }
    return true;
}

bool CCloseSequence::Run(CSkedraApp& app, const DatabaseFileOps& ops)
{
    try {
        if (app.m_Settings.m_bAutoBackup && !BackUp(app, ops))
            return false;
        if (app.m_Settings.m_bCompactDatabase) {
            try {
                ops.compact();
            } catch (...) {
                // A failed compaction never keeps the program open.
            }
        }
    } catch (...) {
        // An error during the backup skips the rest and closes.
    }
    return true;
}
