// The main window's idle pass (menus, caption, tab bar, command states, status panes) with
// no window and with many windows open, and the icon list filled from many timetables.
#include "DialogGuard.h"
#include "QuietServices.h"
#include "SchemaBuilder.h"
#include "app/SkedraApp.h"
#include "shell/Startup.h"
#include "data/SettingsLocations.h"
#include "mainframe/MDIClientWnd.h"
#include "mainframe/MainFrame.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A database, settings files and a started program of its own.
class FrameWorld {
public:
    // Steps build on each other: settings paths before the settings load, the database before the
    // frame. A failure only clears m_ok and the later steps still run, so callers must ask Ok()
    // before they measure.
    FrameWorld()
    {
        SettingsLocations::SetMachineFile(m_dir.path() + QStringLiteral("/machine.ini"));
        SettingsLocations::SetUserFile(m_dir.path() + QStringLiteral("/user.ini"));
        const QString db = m_dir.path() + QStringLiteral("/Skedra.mdb");
        // Create answers with an error text, so an empty one means the schema was built.
        m_ok = SchemaBuilder::Create(QStringLiteral(SKEDRA_SCHEMA_PATH), db).isEmpty();
        m_app = std::make_unique<CSkedraApp>();
        m_app->m_strProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
        m_app->m_strDataSource = QStringLiteral("Data Source=") + db;
        m_app->m_strConnection = m_app->m_strProvider + m_app->m_strDataSource;
        m_ok = m_ok && m_app->OpenDatabase();
        m_app->LoadLocalSettings();
        m_frame = std::make_unique<CMainFrame>();
        m_app->m_pMainWnd = m_frame.get();
        m_ok = m_ok && m_frame->OnCreate() == 0;
        m_frame->LoadTimetableMenu();
        m_frame->LoadFrameMenu();
        m_frame->resize(1400, 900);
        m_frame->show();
    }
    // The frame goes while the application it was made under still exists; only then does the
    // application shut down.
    ~FrameWorld()
    {
        m_frame.reset();
        m_app->ExitInstance();
    }
    bool Ok() const { return m_ok; }
    CMainFrame& Frame() { return *m_frame; }
    CSkedraApp& App() { return *m_app; }

    // Plain labels take the place of timetables, so the count of windows varies without any
    // timetable being loaded. The pending events run here, ahead of the timed loop.
    void OpenWindows(int count)
    {
        for (int i = 0; i < count; ++i) {
            QMdiSubWindow* window = m_frame->m_wndMDIClient->addSubWindow(new QLabel(QStringLiteral("window")));
            window->setWindowTitle(QStringLiteral("Time Table For Class %1").arg(i));
            window->show();
        }
        QApplication::processEvents();
    }

private:
    // Members are destroyed from the bottom up, so the order matters: the folder with the database
    // outlives the application, and the quiet services outlive them both.
    QuietServices m_services;
    QTemporaryDir m_dir;
    std::unique_ptr<CSkedraApp> m_app;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_ok = false;
};

// The library may call this several times to settle on an iteration count; each call builds its
// own world outside the timed loop.
void IdlePass(benchmark::State& state)
{
    FrameWorld world;
    if (!world.Ok()) {
        state.SkipWithError("the world did not start");
        return;
    }
    world.OpenWindows(static_cast<int>(state.range(0)));
    for (auto _ : state)
        world.Frame().OnIdleUpdate();
    state.SetLabel(std::to_string(state.range(0)) + " windows open");
}
// The run with 0 windows is the base; what the run with 20 takes beyond it is the cost of open
// windows.
BENCHMARK(IdlePass)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void FillIconList(benchmark::State& state)
{
    FrameWorld world;
    if (!world.Ok()) {
        state.SkipWithError("the world did not start");
        return;
    }
    world.Frame().m_wndMDIClient->CreateTimetableList();
    QList<TimetableEntry>& list = world.App().m_arrTimetables;
    const char* kinds[] = {"Class", "Tutor", "Room"};
    // The kinds take turns and the numbers start at 2: entry 0 is Class with 2, entry 1 Tutor with
    // 3, entry 3 Class again with 5.
    for (int i = 0; i < state.range(0); ++i)
        list.append({QStringLiteral("Timetable %1").arg(i), QLatin1String(kinds[i % 3]), i + 2});
    for (auto _ : state)
        world.Frame().m_wndMDIClient->FillTimetableList();
    // Counts entries, not fills: 10 iterations over 260 entries report 2,600 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FillIconList)->Arg(260)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Needs the QApplication, on which it installs its event filter, and must live until ExitCode
    // has read the titles, because without a guard the list is empty and the code would be 0.
    const DialogGuard dialogs;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return DialogGuard::ExitCode();
}
