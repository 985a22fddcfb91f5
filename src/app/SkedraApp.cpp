/*
 * Finds, checks and opens the database and moves the settings between memory and their stores.
 * CheckDatabaseSettings comes first, because it builds the connection string that OpenDatabase
 * uses; ApplyDefaultSettings follows, because it queries the open connection. The settings come
 * from two places: a row in the database, and the "Local Settings" section of the profile store.
 * Most failures are shown to the user where they happen and reach the caller as a plain false.
 * Message boxes take their owner from MessageOwner, so they work before the main frame exists.
 */
#include "app/SkedraApp.h"

#include "app/DatabaseFileRights.h"
#include "app/DialogFolders.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/DbTransaction.h"
#include "data/MachineStore.h"
#include "data/ProfileStore.h"
#include "data/Setting.h"
#include "model/DefaultSettingsStore.h"
#include "model/MasterCountStore.h"
#include "platform/PlatformServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

using Platform::Icon;

namespace {

// Set by the constructor and cleared by the destructor; the object is not owned through this
// pointer.
CSkedraApp* g_app = nullptr;

const QString kLocal = QStringLiteral("Local Settings");
const Setting<QString> kCollegeName{"Local Settings", "College Name", QString()};
const QString kDefaultProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");

struct ElementEntry {
    const char* element;   // the element's name
    const char* prefix;    // its entries in "Local Settings" (the column head is spelled "Colum")
    int defaultSize;
};
// In the order of m_ElementStyles: Title, RowHeader, ColumnHeader, Period.
const ElementEntry kElements[4] = {
    {"Title", "Title", 14},
    {"RowHeader", "RowHeader", 12},
    {"ColumnHeader", "ColumHeader", 12},
    {"Period", "Period", 12},
};

}  // namespace

CSkedraApp::CSkedraApp()
{
    g_app = this;
    // Recordsets that name no connection of their own depend on this pointer, so the destructor
    // has to withdraw it before m_Connection goes away.
    CAdoRecordset::SetDefaultConnection(&m_Connection);
    CProfileStore::SetFailureHandler([this](const QString& file) { ShowSettingsNotSaved(file); });
}

void CSkedraApp::ShowSettingsNotSaved(const QString& file) const
{
    Platform::Message(QStringLiteral("The settings could not be saved: the file \"%1\" or its folder cannot be "
                                     "written. Check that it is writable; until then the changed settings last only "
                                     "until Skedra closes.")
                          .arg(QDir::toNativeSeparators(file)),
                      Icon::Warning, Platform::Buttons::Ok, MessageOwner());
}

CSkedraApp::~CSkedraApp()
{
    // A newer application object takes over these registrations in its constructor. The two
    // comparisons keep an older object, destroyed later, from wiping out the newer one's.
    if (CAdoRecordset::DefaultConnection() == &m_Connection)
        CAdoRecordset::SetDefaultConnection(nullptr);
    if (g_app == this) {
        g_app = nullptr;
        // The handler holds a pointer to this object, so it must not outlive it.
        CProfileStore::SetFailureHandler({});
    }
}

// Dereferences the pointer without a test, so an application object must exist. Code that may run
// without one asks Instance and tests for null.
CSkedraApp& CSkedraApp::Get() { return *g_app; }

CSkedraApp* CSkedraApp::Instance() { return g_app; }

QString CSkedraApp::GetCollegeName() const
{
    const QString name = StoredCollegeName();
    // The placeholder is put in on reading and is not written to the store, so StoredCollegeName
    // can still tell that no name was set.
    return name.isEmpty() ? QStringLiteral("College Name") : name;
}

QString CSkedraApp::StoredCollegeName() const { return kCollegeName.Read(); }

void CSkedraApp::SetCollegeName(const QString& name) { kCollegeName.Write(name); }

bool CSkedraApp::SetWorkingFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty() || !QDir::setCurrent(folder))
        return false;
    // Taken from the current folder after the change, not from the string passed in, and cut to
    // 260 characters.
    m_strProgramFolder = QDir::currentPath().left(260);
    return true;
}

QObject* CSkedraApp::MessageOwner() const
{
    // Both members are QPointers and turn null when their window is destroyed, so a closed
    // progress window hands over to the frame. The result is null when neither exists.
    if (m_WaitDlg)
        return m_WaitDlg.data();
    return m_pMainWnd.data();
}

void CSkedraApp::ShowDbDescription(const CDbError& error) const
{
    Platform::Message(error.Description(), Icon::None, Platform::Buttons::Ok, MessageOwner());
}

void CSkedraApp::ShowDbMessage(const CDbError& error) const
{
    Platform::Message(error.ErrorMessage(), Icon::None, Platform::Buttons::Ok, MessageOwner());
}

// ---------------------------------------------------------------- database location

bool CSkedraApp::ReadDatabaseRegistry()
{
    // A value missing from the store leaves the member as it was, so this can be called again
    // without losing a path already held.
    if (const auto path = MachineStore::Read(QStringLiteral("DBPath")))
        m_DbRegistry.m_strDbPath = *path;
    if (const auto provider = MachineStore::Read(QStringLiteral("ConStrg")))
        m_DbRegistry.m_strConStrg = *provider;
    return true;
}

bool CSkedraApp::EnsureConnectionString()
{
    if (!m_DbRegistry.m_strConStrg.isEmpty())
        return true;
    // The store is written first. If that fails, the member stays empty and the next call tries
    // again.
    if (!MachineStore::Write(QStringLiteral("ConStrg"), kDefaultProvider))
        return false;
    m_DbRegistry.m_strConStrg = kDefaultProvider;
    return true;
}

// Each step relies on the one before: the stored values are read, a missing file is asked for, the
// file is made writable and tested, and the connection strings are built last. A false return
// therefore leaves the three strings as they were.
bool CSkedraApp::CheckDatabaseSettings()
{
    if (!ReadDatabaseRegistry() || !EnsureConnectionString())
        return false;
    const QString& path = m_DbRegistry.m_strDbPath;
    // isFile is also false for a folder, so a stored path that names a folder leads to the search
    // dialog too.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        Platform::Message(QStringLiteral("Skedra.mdb is not found,\nYou have to find your database manually"),
                          Icon::Warning, Platform::Buttons::Ok, MessageOwner());
        if (!FindDatabase())
            return false;
    }
    // Read from the member again, because FindDatabase may just have replaced the path.
    QFile file(m_DbRegistry.m_strDbPath);
    if (!file.exists()) {
        Platform::Message(QString::fromUtf8(sqlite3_errstr(SQLITE_CANTOPEN)), Icon::Information,
                          Platform::Buttons::Ok, MessageOwner());
        return false;
    }
    // A read-only file is made writable before it is opened.
    // The owner's mode bit, not the caller's access (root may write a read-only file).
    if (!(file.permissions() & QFileDevice::WriteOwner)
        && !file.setPermissions(file.permissions() | QFileDevice::WriteOwner)) {
        Platform::Message(file.errorString(), Icon::Information, Platform::Buttons::Ok, MessageOwner());
        return false;
    }
    // The owner's bit does not prove that this user may write the file, nor does it cover the
    // folder, so the real rights are checked as well.
    if (const QString problem = CDatabaseFileRights::WriteProblem(m_DbRegistry.m_strDbPath); !problem.isEmpty()) {
        Platform::Message(problem, Icon::Information, Platform::Buttons::Ok, MessageOwner());
        return false;
    }
    m_strProvider = m_DbRegistry.m_strConStrg;
    // The provider text must end in a semicolon for the two parts to join. With the default
    // provider and /home/ann/Skedra.mdb the result is "Provider=Microsoft.Jet.OLEDB.4.0;Data
    // Source=/home/ann/Skedra.mdb".
    m_strDataSource = QStringLiteral("Data Source=") + m_DbRegistry.m_strDbPath;
    m_strConnection = m_strProvider + m_strDataSource;
    return true;
}

std::optional<QString> CSkedraApp::ChooseDatabaseFile(const QString& preferredFolder)
{
    Platform::FileDialogRequest request;
    request.title = QStringLiteral("Find database Skedra.mdb");
    request.filter = QStringLiteral("Access Database (Skedra.mdb)");
    request.initialPath = DialogFolders::StartFolder(DialogFolders::Kind::Database, preferredFolder);
    request.owner = MessageOwner();
    const auto chosen = Platform::Get().OpenFileName(request);
    if (!chosen) {
        Platform::Message(QStringLiteral("Database path is incorrect"), Icon::Error, Platform::Buttons::Ok,
                          MessageOwner());
        return std::nullopt;
    }
    DialogFolders::Remember(DialogFolders::Kind::Database, *chosen);
    // Made absolute because the path is stored for later runs, where another working folder would
    // give a relative path another meaning.
    return QFileInfo(*chosen).absoluteFilePath();
}

bool CSkedraApp::FindDatabase()
{
    const std::optional<QString> path = ChooseDatabaseFile();
    // The member changes only after the store has taken the path, so the two do not drift apart
    // when the write fails.
    if (!path || !MachineStore::Write(QStringLiteral("DBPath"), *path))
        return false;
    m_DbRegistry.m_strDbPath = *path;
    return true;
}

bool CSkedraApp::OpenAskingForKey(CAdoConnection& connection, const QString& connectionString, QString& password)
{
    // The current password first, then none (a plain file chosen while the current one is
    // keyed), then what the user gives; each key is tried once. An encrypted file and a
    // plain foreign one fail alike, so the user can cancel the box.
    QStringList tried;
    // Works on a copy, so the caller's password is untouched when the call ends in an exception.
    QString candidate = password;
    for (;;) {
        try {
            // Open reports success as 0. Any other result is returned as false without trying
            // another key; only an exception leads to the next attempt.
            const bool opened = connection.Open(connectionString, m_Settings.m_Credentials.m_strUserName, candidate) == 0;
            password = candidate;
            return opened;
        } catch (const CDbError& error) {
            tried << candidate;
            // SQLite gives this code when the content cannot be read as a database, which is how a
            // wrong or missing key shows. An empty file has nothing encrypted in it, so asking for
            // a key would not help.
            const bool mayBeKeyed = error.Code() == SQLITE_NOTADB
                && QFileInfo(CAdoConnection::DataSourceOf(connectionString)).size() > 0;
            if (!mayBeKeyed)
                throw;
            // A null and an empty QString compare equal, so an empty current password already
            // counts as the attempt without a key. With "abc" as current password the order is
            // "abc", no key, then the box; with none it is no key, then the box.
            if (!tried.contains(QString())) {
                candidate.clear();
                continue;
            }
            const auto answer = Platform::Get().AskPassword(QStringLiteral("Enter the database password"),
                                                            MessageOwner());
            // Cancelling or repeating a key ends the loop by raising the error of the last attempt
            // again. Without the second test the same wrong key could be tried endlessly.
            if (!answer || tried.contains(*answer))
                throw;
            candidate = *answer;
        }
    }
}

bool CSkedraApp::OpenWithPasswordPrompt()
{
    // The password is passed by reference, so the key that opened the file stays in the settings
    // and is the first one tried next time.
    return OpenAskingForKey(m_Connection, m_strConnection, m_Settings.m_Credentials.m_strPassword);
}

bool CSkedraApp::OpenDatabase()
{
    try {
        return OpenWithPasswordPrompt();
    } catch (const CDbError& error) {
        ShowDbDescription(error);
    } catch (const std::exception& error) {
        Platform::Message(QString::fromUtf8(error.what()).left(255), Icon::None, Platform::Buttons::Ok,
                          MessageOwner());
    } catch (...) {
        Platform::Message(QStringLiteral("Cannot Open Connection to the database, Please varify that Microsoft "
                                         "MDAC 2.6 or Above version is installed in the system"),
                          Icon::None, Platform::Buttons::Ok, MessageOwner());
    }
    try {
        // A failed attempt may leave the connection half open. An error from closing is dropped,
        // since the user has already been told the real cause.
        m_Connection.Close();
    } catch (...) {
    }
    return false;
}

bool CSkedraApp::ApplyDefaultSettings()
{
    try {
        // Needs the open connection. The row is read before the local settings, and either failure
        // stops the start before the counts are taken.
        if (!LoadDefaultSettings()) {
            Platform::Message(QStringLiteral("Exception occured while loading default Settings"), Icon::None,
                              Platform::Buttons::Ok, MessageOwner());
            return false;
        }
        if (!LoadLocalSettings()) {
            Platform::Message(QStringLiteral("Exception occured while loading Preference Settings"), Icon::None,
                              Platform::Buttons::Ok, MessageOwner());
            return false;
        }
        const CMasterCountStore counts(m_Connection);
        const int tutors = counts.Tutors();
        const int rooms = counts.Rooms();
        // Both counts must be zero: a single tutor or room is enough for the database not to count
        // as a first run.
        if (tutors == 0 && rooms == 0)
            m_bFirstRun = true;
        return true;
    } catch (...) {
        Platform::Message(QStringLiteral("Unknown Error"), Icon::None, Platform::Buttons::Ok, MessageOwner());
        return false;
    }
}

int CSkedraApp::ExitInstance()
{
    try {
        // An error while closing is swallowed, so the exit code is 0 either way.
        m_Connection.Close();
    } catch (...) {
    }
    return 0;
}

// ---------------------------------------------------------------- settings stores

bool CSkedraApp::SaveDefaultSettings()
{
    static const QString failed = QStringLiteral("Error Occured while saving Default SettingsInfo");
    try {
        // The store keeps the old row when the new one cannot be written.
        const bool ran = CDefaultSettingsStore(m_Connection)
                             .Save({m_Settings.m_bAutoBackup, m_Settings.m_strBackupPath,
                                    m_Settings.m_bCompactDatabase, m_Settings.m_Preferences.m_strImagePath});
        if (!ran)
            Platform::Message(failed, Icon::None, Platform::Buttons::Ok, MessageOwner());
        return ran;
    } catch (const CDbError& error) {
        ShowDbDescription(error);
    } catch (...) {
        Platform::Message(failed, Icon::None, Platform::Buttons::Ok, MessageOwner());
    }
    return false;
}

bool CSkedraApp::LoadDefaultSettings()
{
    // Start from the defaults, so a database without a row does not inherit another's values.
    m_Settings.m_bAutoBackup = 0;
    m_Settings.m_bCompactDatabase = 0;
    m_Settings.m_strBackupPath.clear();
    m_Settings.m_Preferences.m_strImagePath.clear();
    try {
        // A database without a row is not a failure: the defaults set above stay and the result is
        // true. They also stay when the read throws, but then the result is false.
        if (const auto row = CDefaultSettingsStore(m_Connection).Load()) {
            m_Settings.m_bAutoBackup = row->m_bAutoBackup;
            m_Settings.m_bCompactDatabase = row->m_bCompactDatabase;
            m_Settings.m_strBackupPath = row->m_strBackupPath;
            // The image path sits among the preferences but comes from the database row;
            // LoadLocalSettings does not touch it.
            m_Settings.m_Preferences.m_strImagePath = row->m_strImagePath;
        }
        return true;
    } catch (const CDbError& error) {
        ShowDbDescription(error);
    } catch (...) {
    }
    return false;
}

void CSkedraApp::SaveLocalSettings()
{
    CProfileStore& store = GetProfileStore();
    // Every value goes into one settings object and reaches the file in one write; a write
    // that fails is told by the store's failure handler, with the file's path.
    CProfileBatch batch(store);
    const PreferenceSettings& prefs = m_Settings.m_Preferences;
    store.WriteString(kLocal, QStringLiteral("Default Time Table Style"), prefs.m_strDefaultStyle);
    // The colour is stored as a signed number and cast back on loading, so these two casts have to
    // stay a pair.
    store.WriteInt(kLocal, QStringLiteral("Default BackGround Color"), static_cast<int>(prefs.m_crDefaultBackground));
    store.WriteInt(kLocal, QStringLiteral("LoadTimeTableListCtrl"), prefs.m_bLoadTimetableList);
    for (int i = 0; i < 4; ++i) {
        const ElementStyle& style = m_Settings.m_ElementStyles[i];
        // The prefix is joined to the entry name without a space, so index 2 gives
        // "ColumHeaderFont", "ColumHeaderSize" and "ColumHeaderColor". Loading builds the same
        // names; changing the spelling would lose the values users have already saved.
        const QString prefix = QLatin1String(kElements[i].prefix);
        store.WriteString(kLocal, prefix + QStringLiteral("Font"), style.m_strFont);
        store.WriteInt(kLocal, prefix + QStringLiteral("Size"), style.m_nSize);
        store.WriteInt(kLocal, prefix + QStringLiteral("Color"), static_cast<int>(style.m_crColor));
    }
    batch.End();
}

// Each entry has its own fallback, so a missing or partly filled section still gives complete
// settings: Arial, colour 0, size 14 for the title and 12 for the other elements. The result is
// therefore always true.
bool CSkedraApp::LoadLocalSettings()
{
    const CProfileStore& store = GetProfileStore();
    PreferenceSettings& prefs = m_Settings.m_Preferences;
    prefs.m_strDefaultStyle = store.GetString(kLocal, QStringLiteral("Default Time Table Style"),
                                              QStringLiteral("Black and White"));
    prefs.m_crDefaultBackground = static_cast<COLORREF>(store.ReadInt(kLocal, QStringLiteral("Default BackGround Color"), 0));
    prefs.m_bLoadTimetableList = store.ReadInt(kLocal, QStringLiteral("LoadTimeTableListCtrl"), 1);
    for (int i = 0; i < 4; ++i) {
        ElementStyle& style = m_Settings.m_ElementStyles[i];
        const QString prefix = QLatin1String(kElements[i].prefix);
        // The element's name is set from the table on each load and is not saved; the position in
        // the array ties a style to its element.
        style.m_strElement = QLatin1String(kElements[i].element);
        style.m_strFont = store.GetString(kLocal, prefix + QStringLiteral("Font"), QStringLiteral("Arial"));
        style.m_nSize = store.ReadInt(kLocal, prefix + QStringLiteral("Size"), kElements[i].defaultSize);
        style.m_crColor = static_cast<COLORREF>(store.ReadInt(kLocal, prefix + QStringLiteral("Color"), 0));
    }
    return true;
}

bool CSkedraApp::WriteSettingInt(const QString& section, const QString& entry, int value)
{
    return GetProfileStore().WriteInt(section, entry, value);
}

bool CSkedraApp::WriteSettingString(const QString& section, const QString& entry, const QString& value)
{
    return GetProfileStore().WriteString(section, entry, value);
}

bool CSkedraApp::ReadSettingInt(const QString& section, const QString& entry, int& value)
{
    // Takes no default, unlike the ReadInt calls above; the store's own result is passed on to the
    // caller.
    return GetProfileStore().GetInt(section, entry, value);
}
