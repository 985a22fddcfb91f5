/*
 * Sets up and takes down the surroundings of a measurement. BenchFiles copies the college file
 * into a temporary folder and points the settings there; BenchWorld then connects an application
 * object to the copy and gives it a client area, in which OpenClass and CloseWindows work. Callers
 * check Ok() first, because after a failed copy there is neither application nor area.
 */
#include "BenchWorld.h"

#include "data/MachineStore.h"
#include "data/SettingsLocations.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace College {

QString BenchFiles::WorkFolder()
{
    const QString chosen = qEnvironmentVariable("SKEDRA_BENCH_DIR");
    if (!chosen.isEmpty())
        return chosen;
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

BenchFiles::BenchFiles(const QString& collegeFile) : m_dir(WorkFolder() + QStringLiteral("/skedra-bench-XXXXXX"))
{
    m_database = m_dir.path() + QStringLiteral("/Skedra.mdb");
    // Both locations are set before the write below, so that DBPath goes into the temporary
    // settings.
    SettingsLocations::SetMachineFile(m_dir.path() + QStringLiteral("/machine/Skedra.ini"));
    SettingsLocations::SetUserFile(m_dir.path() + QStringLiteral("/user/Skedra.ini"));
    // The copy takes over the permissions of its source, so owner read and write are set
    // explicitly; each step runs only if the one before it succeeded.
    m_ok = m_dir.isValid() && QFile::copy(collegeFile, m_database)
           && QFile::setPermissions(m_database, QFile::ReadOwner | QFile::WriteOwner)
           && MachineStore::Write(QStringLiteral("DBPath"), m_database);
}

BenchFiles::~BenchFiles()
{
    // The temporary folder is removed right after this body, so the settings must stop naming
    // files in it.
    SettingsLocations::SetMachineFile(QStringLiteral("/nonexistent/skedra-bench/machine.ini"));
    SettingsLocations::SetUserFile(QStringLiteral("/nonexistent/skedra-bench/user.ini"));
}

BenchWorld::BenchWorld(const QString& collegeFile, const Size& size, unsigned seed)
    : m_files(collegeFile), m_plan(size, seed)
{
    if (!m_files.Ok())
        return;
    m_app = std::make_unique<CSkedraApp>();
    m_app->m_strProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
    m_app->m_strDataSource = QStringLiteral("Data Source=") + m_files.DatabasePath();
    m_app->m_strConnection = m_app->m_strProvider + m_app->m_strDataSource;
    m_app->m_DbRegistry.m_strDbPath = m_files.DatabasePath();
    m_app->m_DbRegistry.m_strConStrg = m_app->m_strProvider;
    m_ok = m_app->OpenDatabase();
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1400, 1000);
    m_area->show();
    m_app->m_pMdiArea = m_area.get();
}

BenchWorld::~BenchWorld()
{
    if (!m_app)
        return;
    CloseWindows();
    // The application holds a plain pointer to the area, so it is cleared before the area is
    // deleted.
    m_app->m_pMdiArea = nullptr;
    m_area.reset();
    m_app->ExitInstance();
    m_app.reset();
}

CTimetableGrid* BenchWorld::OpenClass(int cls)
{
    // The generator creates the timetable of class index c for owner id c + 2, so class 0 is
    // opened with id 2.
    if (!CTimetableLoader::OpenTimetable(Plan::ClassName(cls), QStringLiteral("Class"), cls + 2))
        return nullptr;
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    if (!view || !view->Grid())
        return nullptr;
    // Rendering into a pixmap paints at once, without waiting for the event loop.
    view->Grid()->grab();
    return view->Grid();
}

void BenchWorld::CloseWindows()
{
    m_area->closeAllSubWindows();
    // Closed windows are deleted through posted events; no event loop runs here, so these are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace College
