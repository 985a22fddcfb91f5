// The figures of a small, a large and a huge college, printed as one table: each a median
// with the number of statements it ran, the ratio of each college to the small one, for the
// placement the ratio to the same statements run straight on SQLite and for the open the
// ratio to its limit (one joined SELECT filling a stock QTableWidget).
#include "BareSqlite.h"
#include "BenchTable.h"
#include "BenchWorld.h"
#include "CollegeGenerator.h"
#include "DialogGuard.h"
#include "StockTimetable.h"
#include "WholeClassFill.h"
#include "shell/Startup.h"
#include "data/AdoRecordset.h"
#include "data/ProfileStore.h"
#include "timetable/DepartmentTimetable.h"
#include "timetable/Placement.h"
#include "timetable/TimetableGrid.h"
#include "wizards/AutoFillRun.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace College;

// The same seed goes to the cached file and to BenchWorld's plan. With two different seeds
// FindPlacementCell would choose tutors by a plan that the file does not hold.
constexpr unsigned kSeed = 2026;
// The placement, its bare statements and the clash test are compared across the colleges;
// each runs long enough for the ratio to hold above the machine's noise.
constexpr double kFlatFigureSeconds = 0.5;

int Repetitions()
{
    // An unset, unreadable, zero or negative setting gives five repetitions.
    const int wanted = qEnvironmentVariableIntValue("SKEDRA_BENCH_REPETITIONS");
    return wanted > 0 ? wanted : 5;
}

// Statements per iteration, over the timed part of a run.
class StatementCounter {
public:
    // The recordset's count is a running total, so each Start and Stop pair adds only the
    // difference between them. Statements sent outside a pair, such as those of closing windows,
    // stay out of the figure.
    void Start() { m_start = CAdoRecordset::StatementCount(); }
    void Stop() { m_total += CAdoRecordset::StatementCount() - m_start; }
    void Report(benchmark::State& state, long long perIteration = -1) const
    {
        // The total is spread over the iterations, so 60 statements in 5 passes report 12. A
        // perIteration of zero or more is reported as given.
        state.counters["statements"] =
            perIteration >= 0 ? double(perIteration) : double(m_total) / double(state.iterations());
    }

private:
    long long m_start = 0;
    long long m_total = 0;
};

// A cell of the first class where one free tutor teaches the cell's subject (the placement
// swaps the cell between its own tutor and that one) and a booked tutor teaches it too
// (placing that one is a clash).
struct PlacementCell {
    // These are grid positions, not slot numbers; FindPlacementCell converts them.
    int row = 0, column = 0;
    QString own, free, booked;
};

// Walks the slots of class 0 in order and takes the first that offers both a free and a clashing
// tutor. Tutors are handled by index with -1 for "none yet", and the result is empty when no slot
// offers both.
std::optional<PlacementCell> FindPlacementCell(const Plan& plan)
{
    const Size& size = plan.GetSize();
    const auto teaches = [&](int tutor, int subject) {
        for (int s : plan.SubjectsOf(tutor))
            if (s == subject)
                return true;
        return false;
    };
    for (int slot = 0; slot < plan.Slots(); ++slot) {
        const int subject = plan.SubjectAt(0, slot), own = plan.TutorAt(0, slot);
        std::set<int> booked;
        // Class 0 is included, so the cell's own tutor is in the set too. That is why the clash
        // test below must rule out own: placing that tutor in the cell again would be no clash.
        for (int c = 0; c < size.classes; ++c)
            booked.insert(plan.TutorAt(c, slot));
        int free = -1, clash = -1;
        for (int t = 0; t < size.tutors; ++t) {
            if (!teaches(t, subject))
                continue;
            if (!booked.count(t) && free < 0)
                free = t;
            if (booked.count(t) && t != own && clash < 0)
                clash = t;
        }
        // Day rows start at 2 and period columns at 1, as in the generator's FillClass. With 8
        // periods a day, slot 10 is row 10 / 8 + 2 = 3 and column 10 % 8 + 1 = 3.
        if (free >= 0 && clash >= 0)
            return PlacementCell{slot / size.periods + 2, slot % size.periods + 1, Plan::TutorName(own),
                                 Plan::TutorName(free), Plan::TutorName(clash)};
    }
    return std::nullopt;
}

// Gives names such as "placement/small", the key under which the table looks the figure up.
QString Name(const char* measure, const Size& size)
{
    return QStringLiteral("%1/%2").arg(QLatin1String(measure), QLatin1String(size.name));
}

// Only registers; nothing runs until RunSpecifiedBenchmarks. The returned pointer lets a caller
// add a fixed iteration count or a minimum time.
template <typename Fn>
benchmark::internal::Benchmark* Register(const char* measure, const Size& size, Fn&& fn)
{
    return benchmark::RegisterBenchmark(Name(measure, size).toStdString().c_str(), std::forward<Fn>(fn))
        ->Repetitions(Repetitions())
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

// A returning user's profile: the tip of the day was switched off on an earlier run (a
// fresh profile shows it, and its dialog would wait for an answer).
void SwitchTipOff() { GetProfileStore().WriteInt(QStringLiteral("Tip"), QStringLiteral("StartUp"), 1); }

// Runs while the college's working copy and settings exist (the stores point at them).
void RegisterStartup(const Size& size)
{
    Register("startup", size, [](benchmark::State& state) {
        SwitchTipOff();
        StatementCounter statements;
        for (auto _ : state) {
            // Building the two objects is timed, but the statement count starts only at
            // InitInstance.
            auto app = std::make_unique<CSkedraApp>();
            auto startup = std::make_unique<CStartup>(*app);
            statements.Start();
            const bool started = startup->InitInstance();
            // Handles the events the start-up left waiting, so their work belongs to the figure as
            // well.
            QCoreApplication::processEvents();
            statements.Stop();
            state.PauseTiming();
            // The start-up object was built on the application object, so it goes first. All of
            // this teardown is outside the timing.
            startup.reset();
            app->ExitInstance();
            app.reset();
            // The timer must run again before the loop goes round or ends, because the library
            // stops it itself at the end.
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the start-up failed");
                break;
            }
            if (!DialogGuard::Shown().isEmpty()) {
                state.SkipWithError("the start-up showed a dialog");
                break;
            }
        }
        statements.Report(state);
    })->Iterations(3);
}

// The statements a placement runs, as the database saw them.
QList<QByteArray> TracePlacement(CSkedraApp& app, const QString& tutor, const PlacementCell& cell)
{
    // The placement is really carried out, so the caller must trace the way back as well to leave
    // the cell as it was.
    QList<QByteArray> statements;
    const auto trace = [](unsigned type, void* context, void*, void* sql) -> int {
        const char* text = static_cast<const char*>(sql);
        // SQLite reports the start of a trigger as a text beginning with "--". That is no
        // statement to replay, so it is skipped. The text is copied because it belongs to SQLite.
        if (type == SQLITE_TRACE_STMT && qstrncmp(text, "--", 2) != 0)
            static_cast<QList<QByteArray>*>(context)->append(QByteArray(text));
        return 0;
    };
    sqlite3_trace_v2(app.m_Connection.Handle(), SQLITE_TRACE_STMT, trace, &statements);
    CPlacement::PlaceTutor(tutor, cell.row, cell.column);
    // The trace holds the address of the local list, so it must be taken off before the function
    // returns.
    sqlite3_trace_v2(app.m_Connection.Handle(), 0, nullptr, nullptr);
    return statements;
}

// The benchmarks registered here keep a reference to world and a copy of the cell, so world must
// live until they have run. They share one database, and for that reason those that change the
// cell put its own tutor back at the end.
void RegisterWorld(const Size& size, BenchWorld& world, const PlacementCell& cell)
{
    Register("placement", size, [&world, cell](benchmark::State& state) {
        // PlaceTutor is given a row and a column but no timetable, so the class has to be open
        // first.
        world.OpenClass(0);
        StatementCounter statements;
        // Switching between two tutors makes each pass a real change of the cell instead of
        // placing the tutor who is already there.
        bool toFree = true;
        for (auto _ : state) {
            statements.Start();
            const bool placed = CPlacement::PlaceTutor(toFree ? cell.free : cell.own, cell.row, cell.column);
            statements.Stop();
            if (!placed) {
                state.SkipWithError("the placement was refused");
                break;
            }
            toFree = !toFree;
        }
        // After an odd number of swaps the cell holds the free tutor: three passes place free,
        // own, free, and one more puts own back. A refused pass leaves the loop before the flip,
        // so the flag still tells what the cell holds.
        if (!toFree)
            CPlacement::PlaceTutor(cell.own, cell.row, cell.column);
        statements.Report(state);
        world.CloseWindows();
    })->MinTime(kFlatFigureSeconds);

    Register("bare_placement", size, [&world, cell](benchmark::State& state) {
        world.OpenClass(0);
        // Both directions are recorded through the program before the bare connection opens.
        // Together the two traces leave the cell with its own tutor, which is the state the first
        // replay starts from.
        const QList<QByteArray> toFree = TracePlacement(world.App(), cell.free, cell);
        const QList<QByteArray> back = TracePlacement(world.App(), cell.own, cell);
        world.CloseWindows();
        BareSqlite bare(world.DatabasePath());
        bool forth = true;
        for (auto _ : state) {
            bare.Run(forth ? toFree : back);
            forth = !forth;
        }
        // The same restoring step as in the placement, done with the recorded statements.
        if (!forth)
            bare.Run(back);
        // Counts the statements of the forward direction alone.
        state.counters["statements"] = double(toFree.size());
    })->MinTime(kFlatFigureSeconds);

    Register("clash", size, [&world, cell](benchmark::State& state) {
        world.OpenClass(0);
        StatementCounter statements;
        for (auto _ : state) {
            // Cleared before each attempt, so that a 1 left by the previous pass cannot be taken
            // for this one's refusal.
            world.App().m_AutoFill.m_nResult = 0;
            statements.Start();
            const bool placed = CPlacement::PlaceTutor(cell.booked, cell.row, cell.column);
            statements.Stop();
            if (placed || world.App().m_AutoFill.m_nResult != 1) {
                state.SkipWithError("the clash was not refused");
                break;
            }
        }
        statements.Report(state);
        world.CloseWindows();
    })->MinTime(kFlatFigureSeconds);

    Register("open", size, [&world, size](benchmark::State& state) {
        StatementCounter statements;
        // Starts at the second class and moves on by one each pass, wrapping at the end; the
        // remainder gives class 0 when the college has only one.
        int cls = 1 % size.classes;
        for (auto _ : state) {
            statements.Start();
            CTimetableGrid* grid = world.OpenClass(cls);
            statements.Stop();
            state.PauseTiming();
            // Closing is neither timed nor counted. The grid pointer is only compared with null
            // afterwards, as its window has been closed by then.
            world.CloseWindows();
            cls = (cls + 1) % size.classes;
            state.ResumeTiming();
            if (!grid) {
                state.SkipWithError("the timetable did not open");
                break;
            }
        }
        statements.Report(state);
    });

    Register("open_limit", size, [&world, size](benchmark::State& state) {
        BareSqlite bare(world.DatabasePath());
        int cls = 1 % size.classes;
        for (auto _ : state) {
            // Building, filling and painting the table are timed, while its destruction happens in
            // the pause.
            auto table = std::make_unique<QTableWidget>();
            table->resize(1400, 1000);
            // The offset of 2 is the one the generator uses when it names a class as the owner of
            // its timetable.
            const int booked = FillStockTimetable(bare, cls + 2, *table);
            benchmark::DoNotOptimize(table->grab());
            state.PauseTiming();
            table.reset();
            cls = (cls + 1) % size.classes;
            state.ResumeTiming();
            if (booked == 0) {
                state.SkipWithError("the stock table showed no booking");
                break;
            }
        }
        // Set by hand, because StatementCounter reads the recordset's count and this query goes
        // through BareSqlite.
        state.counters["statements"] = 1;
    });

    Register("repaint", size, [&world](benchmark::State& state) {
        // Opened outside the loop, so the figure holds only the painting; a statement count above
        // zero would mean that painting queries the database.
        CTimetableGrid* grid = world.OpenClass(0);
        if (!grid) {
            state.SkipWithError("the timetable did not open");
            return;
        }
        StatementCounter statements;
        for (auto _ : state) {
            statements.Start();
            benchmark::DoNotOptimize(grid->grab());
            statements.Stop();
        }
        statements.Report(state);
        world.CloseWindows();
    });

    Register("memory", size, [&world, size](benchmark::State& state) {
        for (auto _ : state) {
            ResetPeakMemory();
            // The ten windows stay open together until the peak is read. A college with fewer
            // classes opens some twice: with 8 classes, numbers 8 and 9 become 0 and 1.
            for (int cls = 0; cls < 10; ++cls)
                world.OpenClass(cls % size.classes);
            // Under this counter name BenchTableReporter recognises a memory figure and shows it
            // in place of the time.
            state.counters["MB"] = PeakMemoryMB();
            state.PauseTiming();
            world.CloseWindows();
            state.ResumeTiming();
        }
    })->Iterations(1);
}

// Every booking of the college in one report window: the work grows with the bookings.
void RegisterDepartment(const Size& size, BenchWorld& world)
{
    DepartmentReportRequest request{QStringLiteral("Whole College"), {}};
    for (int t = 0; t < size.tutors; ++t)
        request.m_arrTutors << Plan::TutorName(t);
    // The request is captured by value, as the local one is gone by the time the benchmark runs.
    Register("department", size, [&world, request](benchmark::State& state) {
        StatementCounter statements;
        for (auto _ : state) {
            statements.Start();
            const auto outcome = CDepartmentTimetable::OpenDepartmentTimetable(request);
            statements.Stop();
            state.PauseTiming();
            world.CloseWindows();
            state.ResumeTiming();
            if (outcome != CDepartmentTimetable::Outcome::Built) {
                state.SkipWithError("the department timetable was not built");
                break;
            }
        }
        statements.Report(state);
    })->Iterations(1);
}

// A profile grown over years of use: the colleges' own sections plus padding, more for the
// large college, so that a save that rewrote the file once per value would show.
int ProfilePadding(const Size& size) { return size.classes * 50; }

void RegisterSettingsSave(const Size& size, BenchWorld& world)
{
    Register("settings_save", size, [&world, size](benchmark::State& state) {
        {
            // The block ends the batch before the timed loop. Each repetition writes the same keys
            // again, so the padding does not grow: 40 classes always give 2000 entries.
            CProfileBatch padding(GetProfileStore());
            for (int i = 0; i < ProfilePadding(size); ++i)
                GetProfileStore().WriteString(QStringLiteral("Bench Padding"), QStringLiteral("Entry%1").arg(i),
                                              QStringLiteral("a value of some length, as stored paths are"));
            padding.End();
        }
        // The size goes 10, 12, 10 and so on. Twenty passes end on 12, so the next repetition's
        // first 10 is a change again.
        int style = 0;
        for (auto _ : state) {
            // A changed value each time, so every save really writes.
            world.App().m_Settings.m_ElementStyles[0].m_nSize = 10 + (style++ % 2) * 2;
            world.App().SaveLocalSettings();
        }
        if (!world.services.shown.isEmpty())
            state.SkipWithError("the save showed a box");
    })->Iterations(20);
}

void RegisterAutoFill(const Size& size, BenchWorld& world)
{
    for (const auto& [measure, groupBy] : {std::pair{"autofill_room", CAutoFillRun::kGroupByRoom},
                                           std::pair{"autofill_tutor", CAutoFillRun::kGroupByTutor}}) {
        // A structured binding cannot be captured by its plain name before C++20, so its value is
        // copied into a capture of the same name.
        Register(measure, size, [&world, groupBy = groupBy](benchmark::State& state) {
            MeasureWholeClassFill(state, world, groupBy);
        })->Iterations(3);
    }
}

// Measures one college in two rounds, start-up first and then the rest, with the same reporter so
// that the figures gather over all calls. A college that cannot be written or measured ends the
// program with code 1, before any table is printed.
void RunCollege(const Size& size, const QString& cacheFolder, BenchTableReporter& reporter)
{
    QString error;
    const QString file = CachedCollege(cacheFolder, size, kSeed, error);
    if (file.isEmpty()) {
        std::fprintf(stderr, "the %s college could not be written: %s\n", size.name, qPrintable(error));
        std::exit(1);
    }
    {
        // The start-up benchmark makes its own application objects, so it runs before BenchWorld
        // creates one. The block also removes these working files before BenchWorld sets up its
        // own.
        BenchFiles files(file);
        RegisterStartup(size);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        // Without this the next round would run these benchmarks again, after the files they rely
        // on are gone.
        benchmark::ClearRegisteredBenchmarks();
    }
    BenchWorld world(file, size, kSeed);
    const auto cell = FindPlacementCell(world.GetPlan());
    if (!world.Ok() || !cell) {
        std::fprintf(stderr, "the %s college cannot be measured\n", size.name);
        std::exit(1);
    }
    RegisterWorld(size, world, *cell);
    RegisterAutoFill(size, world);
    RegisterDepartment(size, world);
    RegisterSettingsSave(size, world);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
    // Boxes are listed here but do not change the exit code.
    if (!world.services.shown.isEmpty())
        std::fprintf(stderr, "boxes shown while measuring: %s\n", qPrintable(world.services.shown.join(" | ")));
}

}  // namespace

// The colleges measured: SKEDRA_BENCH_COLLEGES names them ("small,large" for a short run),
// else all three.
std::vector<Size> ChosenColleges()
{
    // The order matters, because the first college named is the base of the ratios: "large,huge"
    // compares with the large one. The default applies only when the variable is unset.
    const QString chosen = qEnvironmentVariable("SKEDRA_BENCH_COLLEGES", QStringLiteral("small,large,huge"));
    std::vector<Size> sizes;
    for (const QString& name : chosen.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const Size* size = SizeNamed(name.trimmed().toLatin1().constData());
        if (!size) {
            std::fprintf(stderr, "no college is called %s\n", qPrintable(name));
            // A wrong name ends the program with code 2 before any college is measured.
            std::exit(2);
        }
        sizes.push_back(*size);
    }
    return sizes;
}

int main(int argc, char** argv)
{
    // Must be set before QApplication is built, which picks its platform at that moment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const DialogGuard dialogs;
    benchmark::Initialize(&argc, argv);
    const QString cacheFolder = qEnvironmentVariable("SKEDRA_COLLEGE_CACHE",
                                                     QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath()
                                                         + QStringLiteral("/colleges"));
    BenchTableReporter reporter;
    QStringList names;
    for (const Size& size : ChosenColleges()) {
        RunCollege(size, cacheFolder, reporter);
        names << QLatin1String(size.name);
    }
    reporter.PrintTable(stdout, names);
    benchmark::Shutdown();
    // The larger code wins, so a failure noted on either side makes the program fail.
    return std::max(DialogGuard::ExitCode(), reporter.ExitCode());
}
