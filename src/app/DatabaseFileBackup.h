#pragma once
// Backup Data: copies the database file into a folder the user picks.
#include <QString>

class CSkedraApp;

class CDatabaseFileBackup {
public:
    explicit CDatabaseFileBackup(CSkedraApp& app) : m_app(app) {}

    // The command's handler (Backup Data, Ctrl+B). The database stays open.
    void OnBackupData();

    // The backup file in a folder: the folder, "/" unless it ends with one, "Skedra.mdb".
    static QString BackupFileIn(const QString& folder);
    // Whether the backup into this folder would be the database file itself (the user
    // restored the copy in the backup folder, say), decided by the file, not by its path.
    static bool IsDatabaseBackupTarget(const QString& folder, const QString& databasePath);
    // What the user is told when a backup would be the database itself.
    static QString SameFileMessage(const QString& folder);

private:
    void Show(const QString& text) const;

    CSkedraApp& m_app;
};
