// Foreign and damaged database files: the start-up and Restore Data report the error,
// nothing crashes, and the file is left exactly as it was.
#include "data/ProfileStore.h"
#include "app/DatabaseFileRestore.h"
#include "app/SkedraApp.h"
#include "shell/Startup.h"
#include "data/MachineStore.h"
#include "support/FakeServices.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <random>

namespace {

// WriteOnly truncates, so a file already at the path is replaced. The bytes are on disk when the
// function returns, as QFile closes in its destructor.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The standard fixes the sequence mt19937 gives for a seed, so a case has the same bytes on every
// run and platform.
QByteArray RandomBytes(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xff);
    return bytes;
}

// Builds the bad file at the path; the folder already holds a sound delivered database.
struct BadFile {
    const char* name;
    // Called once for each test and case, with a path where nothing exists yet.
    std::function<void(const QString& path, const TempDatabase& sound)> make;
    const char* password;   // answer to the password box, if one comes up
    bool opens = false;     // a sound database file, only not this program's
};

const BadFile kBadFiles[] = {
    {"empty file", [](const QString& path, const TempDatabase&) { WriteFile(path, {}); }, nullptr},
    {"random bytes", [](const QString& path, const TempDatabase&) { WriteFile(path, RandomBytes(8192, 7)); },
     "guess"},
    {"random bytes behind a database header",
     [](const QString& path, const TempDatabase&) {
         // The length 16 is given explicitly to keep the closing NUL, which belongs to the SQLite
         // header; without it the string would end after 15 bytes. With the 4080 random bytes the
         // file has 4096.
         WriteFile(path, QByteArray("SQLite format 3\0", 16) + RandomBytes(4080, 11));
     },
     nullptr},
    {"truncated to its first page",
     [](const QString& path, const TempDatabase& sound) { WriteFile(path, ReadFile(sound.Path()).left(1024)); },
     nullptr},
    {"truncated in the middle",
     [](const QString& path, const TempDatabase& sound) {
         const QByteArray whole = ReadFile(sound.Path());
         // The extra 100 bytes make the cut fall inside a page: a file of 40960 bytes is cut to
         // 20580, which is no multiple of a page size.
         WriteFile(path, whole.left(whole.size() / 2 + 100));
     },
     nullptr},
    {"keyed with another password",
     [](const QString& path, const TempDatabase&) {
         // The keyed database exists only inside this function, so its bytes are copied before it
         // goes.
         const TempDatabase keyed(QStringLiteral("the right key"));
         WriteFile(path, ReadFile(keyed.Path()));
     },
     "a wrong key"},
    {"text file",
     [](const QString& path, const TempDatabase&) { WriteFile(path, "Skedra timetable\r\nnot a database\r\n"); },
     nullptr},
    {"database of another program",
     [](const QString& path, const TempDatabase&) {
         sqlite3* db = nullptr;
         sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
         sqlite3_exec(db, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes (body) VALUES ('x')",
                      nullptr, nullptr, nullptr);
         // The connection is closed before World takes the fingerprint, so the file is complete by
         // then.
         sqlite3_close_v2(db);
     },
     nullptr, true},
    {"a folder", [](const QString& path, const TempDatabase&) { ASSERT_TRUE(QDir().mkpath(path + "/inside")); },
     nullptr},
};

// What a file or folder is, byte for byte (a folder: its entries).
QByteArray Fingerprint(const QString& path)
{
    const QFileInfo info(path);
    // A folder is described by the names of its direct entries, hidden ones included, not by their
    // contents. The case above gives "inside/dir".
    if (info.isDir())
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join('|').toUtf8() + "/dir";
    return ReadFile(path) + QByteArray::number(info.size());
}

// One case's world: settings, a sound database beside the bad file, the fake dialogs.
struct World {
    // The members are constructed in the order declared below, so the settings, the sound database
    // and the fake dialogs are in place when this body runs. Moving them would change that.
    explicit World(const BadFile& bad)
    {
        badPath = sound.Folder() + QStringLiteral("/Foreign.mdb");
        bad.make(badPath, sound);
        if (bad.password)
            fake.passwords.push_back(QString::fromUtf8(bad.password));
        // Taken after the bad file is made and before the program sees it; both tests compare with
        // this value at the end.
        before = Fingerprint(badPath);
        // A start that gets through would wait in the tip of the day.
        GetProfileStore().WriteInt(QStringLiteral("Tip"), QStringLiteral("StartUp"), 1);
    }
    TempSettings ini;
    TempDatabase sound;
    FakeServices fake;
    QString badPath;
    QByteArray before;
};

// Any one of these texts counts as a report. The settings error must stay last, because the
// start-up test picks it with last() as the one failure with which a start may still succeed.
const QStringList kStartupFailures{
    QStringLiteral("Error in Opening Database connection"),
    QStringLiteral("Error in opennig application,please check whether the user who is\n login to windows is having "
                   "appropriate rights.."),
    QStringLiteral("Error in loading default settings")};

}  // namespace

TEST(DamagedFiles, StartUpReportsTheFileAndLeavesItAsItWas)
{
    for (const BadFile& bad : kBadFiles) {
        World world(bad);
        // The start-up finds its database through this stored path, so it meets the bad file as
        // its own.
        ASSERT_TRUE(MachineStore::Write(QStringLiteral("DBPath"), world.badPath)) << bad.name;
        auto app = std::make_unique<CSkedraApp>();
        bool started = false;
        {
            // The inner block ends the life of the start-up object before the application is shut
            // down.
            CStartup startup(*app);
            started = startup.InitInstance();
            const QStringList texts = world.fake.Texts();
            bool reported = false;
            for (const QString& failure : kStartupFailures)
                reported = reported || texts.contains(failure);
            EXPECT_TRUE(reported) << bad.name << ": " << texts.join(" | ").toStdString();
            // Either the start is refused, or it goes through and has reported that the default
            // settings could not be loaded.
            EXPECT_TRUE(!started || texts.contains(kStartupFailures.last())) << bad.name;
        }
        // The application is shut down and destroyed before the fingerprint is compared, so that
        // anything written while closing is caught too.
        app->ExitInstance();
        app.reset();
        EXPECT_EQ(Fingerprint(world.badPath), world.before) << bad.name;
    }
}

TEST(DamagedFiles, RestoreDataReportsTheFileAndLeavesItAsItWas)
{
    for (const BadFile& bad : kBadFiles) {
        World world(bad);
        auto app = std::make_unique<CSkedraApp>();
        // The connection settings are filled in by hand because CStartup is not run here. The
        // parts join to a provider followed by "Data Source=" and the path of the sound file.
        app->m_strProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
        app->m_strDataSource = QStringLiteral("Data Source=") + world.sound.Path();
        app->m_strConnection = app->m_strProvider + app->m_strDataSource;
        app->m_DbRegistry.m_strDbPath = world.sound.Path();
        app->m_DbRegistry.m_strConStrg = app->m_strProvider;
        ASSERT_TRUE(MachineStore::Write(QStringLiteral("DBPath"), world.sound.Path()));
        ASSERT_TRUE(app->OpenDatabase()) << bad.name;
        // Messages from opening the sound database are dropped, so any found later come from the
        // restore.
        world.fake.Clear();

        // The fake file box hands this path to OnRestoreData() as the user's choice.
        world.fake.openFiles.push_back(world.badPath);
        CDatabaseFileRestore(*app).OnRestoreData();

        EXPECT_FALSE(world.fake.messages.isEmpty()) << bad.name << ": the failure is reported";
        // The other program's database can be opened, so for that case the file in use afterwards
        // is left unchecked. Its bytes must still be unchanged.
        if (!bad.opens) {
            EXPECT_EQ(app->m_Connection.FilePath(), world.sound.Path()) << bad.name << ": the program stays on its file";
        }
        app->ExitInstance();
        app.reset();
        EXPECT_EQ(Fingerprint(world.badPath), world.before) << bad.name;
    }
}
