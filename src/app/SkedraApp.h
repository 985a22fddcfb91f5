#pragma once
// The application object: the one instance that holds every state shared between
// windows. It is created after QApplication and reached through CSkedraApp::Get().
#include "app/AppRecords.h"
#include "data/AdoConnection.h"

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class CDbError;
class CItemBar;
class CSkedraView;
class CShortcutManager;

class CSkedraApp : public QObject {
    Q_OBJECT
public:
    CSkedraApp();
    ~CSkedraApp() override;

    static CSkedraApp& Get();              // the current application object
    static CSkedraApp* Instance();         // null when none exists

    // --- shared state (initial values as the program starts) ---
    QString m_strLastError;
    QString m_strProgramFolder;
    CShortcutManager* m_pShortcutManager = nullptr;   // owned by the main window
    int m_nAboutMode = 1;
    QList<CViewListItem> m_arrOpenTitles;
    QPointer<CSkedraView> m_pActiveView;
    QPointer<CItemBar> m_pItemBar;
    int m_nTimetableId = 0;
    QString m_strClipboardSource;
    CellItem m_CellItem;
    NewTimetableChoices m_NewTimetable;
    AppSettings m_Settings;
    bool m_bInSetupWizard = false;
    CAdoConnection m_Connection;
    QPointer<QWidget> m_WaitDlg;           // the start-up progress window while it exists
    QString m_strConnection;
    QString m_strProvider;
    QString m_strDataSource;
    DbRegistryValues m_DbRegistry;
    bool m_bFirstRun = false;
    AutoFillSettings m_AutoFill;
    QList<TimetableEntry> m_arrTimetables;
    QPointer<QWidget> m_pMainWnd;          // the main frame, once created
    QPointer<QMdiArea> m_pMdiArea;         // the frame's client area that holds timetable windows

    // --- small services ---
    QString GetCollegeName() const;          // the placeholder "College Name" when none is set
    QString StoredCollegeName() const;       // as stored: empty when none is set
    void SetCollegeName(const QString& name);
    bool SetWorkingFolder();
    // The window that owns message boxes: the progress window while it exists, else the frame.
    QObject* MessageOwner() const;

    // --- database location and opening ---
    bool CheckDatabaseSettings();
    bool ReadDatabaseRegistry();
    bool EnsureConnectionString();
    bool FindDatabase();
    // The "Find database Skedra.mdb" dialog of the start-up and of the restore: the chosen
    // file's absolute path, its folder remembered; none after "Database path is incorrect"
    // when the user cancels.
    // preferredFolder, when it exists, is where the dialog starts.
    std::optional<QString> ChooseDatabaseFile(const QString& preferredFolder = QString());
    bool OpenDatabase();
    bool ApplyDefaultSettings();
    // Opens the connection on the file, trying the password, then no key, then asking the
    // user; the key that opened it is left in password. Raises CDbError when none does.
    bool OpenAskingForKey(CAdoConnection& connection, const QString& connectionString, QString& password);
    int ExitInstance();

    // --- settings stores ---
    bool SaveDefaultSettings();
    bool LoadDefaultSettings();
    void SaveLocalSettings();
    // Tells the user that a write of the settings file failed, and where.
    void ShowSettingsNotSaved(const QString& file) const;
    bool LoadLocalSettings();
    bool WriteSettingInt(const QString& section, const QString& entry, int value);
    bool WriteSettingString(const QString& section, const QString& entry, const QString& value);
    bool ReadSettingInt(const QString& section, const QString& entry, int& value);

    // --- reporting a caught database error ---
    void ShowDbDescription(const CDbError& error) const;   // the error's own words
    void ShowDbMessage(const CDbError& error) const;       // the system's text for its code

private:
    bool OpenWithPasswordPrompt();
};
