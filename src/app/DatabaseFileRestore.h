#pragma once
// Restore Data: switches the program to another database file (a backup copy, say). The
// chosen file is opened and checked first; only a file that opens becomes the stored
// database path, so a wrong choice leaves the program on its current database.
#include "app/DatabaseFileHooks.h"
#include "platform/PlatformServices.h"

#include <QString>
#include <optional>

class CSkedraApp;

class CDatabaseFileRestore {
public:
    explicit CDatabaseFileRestore(CSkedraApp& app, DatabaseFileHooks hooks = {});

    // The command's handler (Restore Data, Ctrl+R).
    void OnRestoreData();

private:
    struct Location {
        QString dbPath, provider, dataSource, connection, password;
    };

    void SwitchToChosenFile();
    std::optional<QString> ChooseFile();
    bool CheckFile(const QString& path, QString& password);
    // Asks before the switch, naming the file used from now on and the one left behind.
    bool ConfirmSwitch(const QString& chosen) const;
    bool StoreLocation(const QString& path);
    bool CloseTimetableWindows();
    bool SwitchTo(const QString& path, const QString& password);
    void Restore(const Location& previous);
    void ReloadLists();
    void SetMessageLine(const QString& text);
    void Show(const QString& text, Platform::Icon icon = Platform::Icon::None) const;

    CSkedraApp& m_app;
    DatabaseFileHooks m_hooks;
    bool m_bStepsShown = false;   // a step text has been shown in this run
};
