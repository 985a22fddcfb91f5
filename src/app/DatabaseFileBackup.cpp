/*
 * Asks for a folder and copies the database file there under one fixed name, so a new backup
 * replaces the earlier one in that folder. The outcome is told in message boxes: a cancelled or
 * pathless choice ends early, a destination that is the database itself is refused before any
 * copying, and a failed copy shows its reason first and the failure line after it.
 */
#include "app/DatabaseFileBackup.h"

#include "app/DatabaseFileCopy.h"
#include "app/DatabaseFileWaitCursor.h"
#include "app/DialogFolders.h"
#include "app/FolderBrowser.h"
#include "app/SkedraApp.h"
#include "platform/PlatformServices.h"

#include <QDir>

// Both "/data" and "/data/" give "/data/Skedra.mdb"; an empty folder gives "/Skedra.mdb", a file
// in the root.
QString CDatabaseFileBackup::BackupFileIn(const QString& folder)
{
    QString file = folder;
    if (!file.endsWith(QLatin1Char('/')))
        file += QLatin1Char('/');
    return file + QStringLiteral("Skedra.mdb");
}

bool CDatabaseFileBackup::IsDatabaseBackupTarget(const QString& folder, const QString& databasePath)
{
    // False as well when the folder holds no backup yet, since a missing file matches nothing, so
    // a first backup goes ahead.
    return CDatabaseFileCopy::IsSameFile(BackupFileIn(folder), databasePath);
}

QString CDatabaseFileBackup::SameFileMessage(const QString& folder)
{
    return QStringLiteral("No backup was made: the backup file \"%1\" is the open database itself. "
                          "Choose another backup folder in Default Settings.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(BackupFileIn(folder))));
}

void CDatabaseFileBackup::Show(const QString& text) const
{
    Platform::Message(text, Platform::Icon::None, Platform::Buttons::Ok, m_app.MessageOwner());
}

void CDatabaseFileBackup::OnBackupData()
{
    try {
        CFolderBrowser browser;
        browser.SetTitle(QStringLiteral("Select the Backup Folder"));
        browser.SetStartFolder(DialogFolders::StartFolder(DialogFolders::Kind::Backup, m_app.m_Settings.m_strBackupPath));
        QString folder;
        switch (browser.Browse(m_app.m_pMainWnd.data(), &folder)) {
        case CFolderBrowser::Cancelled:
            Show(QStringLiteral("Operation cancelled."));
            return;
        case CFolderBrowser::NoFileSystemPath:
            Show(QStringLiteral("The shell did not return a path for the selected item!"));
            return;
        default:
            break;
        }
        // Done before the checks and the copy, so the chosen folder is passed on even when the
        // backup then fails.
        DialogFolders::Remember(DialogFolders::Kind::Backup, folder);
        if (IsDatabaseBackupTarget(folder, m_app.m_DbRegistry.m_strDbPath)) {
            Show(SameFileMessage(folder));
            Show(QStringLiteral("Backup Failed......"));
            return;
        }
        QString error;
        {
            // The wait cursor covers the copy only: here it would also cover the folder
            // dialog and the boxes, which keep their own cursor elsewhere.
            CDatabaseFileWaitCursor wait;
            error = CDatabaseFileCopy::TryCopy(m_app.m_DbRegistry.m_strDbPath, BackupFileIn(folder));
        }
        if (!error.isEmpty())
            Show(error);
        Show(error.isEmpty() ? QStringLiteral("Backup Succesfull........") : QStringLiteral("Backup Failed......"));
    } catch (...) {
        // A failed copy does not arrive here, because TryCopy turns its own errors and exceptions
        // into text.
        Show(QStringLiteral("Unknown Error"));
    }
}
