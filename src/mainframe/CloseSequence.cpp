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

bool CCloseSequence::Run(CSkedraApp& app, const DatabaseFileOps& ops)
{
    QObject* owner = app.m_pMainWnd.data();
    try {
        if (app.m_Settings.m_bAutoBackup) {
            const QString folder = app.m_Settings.m_strBackupPath;
            if (folder.isEmpty()) {
                Platform::Message(QStringLiteral("Select a backup Folder"), Platform::Icon::None,
                                  Platform::Buttons::Ok, owner);
                return false;
            }
            if (!ops.copy(app.m_DbRegistry.m_strDbPath, CDatabaseFileBackup::BackupFileIn(folder))) {
                Platform::Message(QStringLiteral("Select the Path of backup \n Database in Default Settings"),
                                  Platform::Icon::None, Platform::Buttons::Ok, owner);
                return false;
            }
        }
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
