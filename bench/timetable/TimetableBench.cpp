// One placement, one clash refusal and one timetable load on a large college: 80 classes,
// 120 tutors, 60 rooms, 6 days of 10 periods, every class cell booked. The refusal also runs
// on a college a quarter that size: its cost must not grow with the bookings.
#include "SchemaBuilder.h"
#include "app/SkedraApp.h"
#include "data/AdoConnection.h"
#include "data/AdoRecordset.h"
#include "platform/PlatformServices.h"
#include "timetable/Placement.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "DialogGuard.h"
#include "QuietServices.h"
#include <memory>

namespace {

constexpr int kLargeCollege = 80, kTutors = 120, kRooms = 60, kDays = 6, kPeriods = 10;


void Run(const QString& sql)
{
    CAdoRecordset rs;
    rs.OpenStatement(sql);
}

QString Day(int d) { return QStringLiteral("Day %1").arg(d + 1); }
QString Period(int p) { return QStringLiteral("%1:00").arg(8 + p, 2, 10, QLatin1Char('0')); }

void AddTimetable(const QString& kind, const QString& name, int owner)
{
    Run(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, %1ID, Style) VALUES ('%1', '%2', %3, 'Musty')")
            .arg(kind, name)
            .arg(owner));
    CAdoRecordset rs;
    rs.OpenStatement(QStringLiteral("SELECT max(ID) AS ID FROM QX_TT_TIMETABLEVIEW_TB"));
    const int id = rs.GetInt(QStringLiteral("ID"));
    for (int d = 0; d < kDays; ++d)
        Run(QStringLiteral("INSERT INTO QX_TT_YTITLE_TB (TimeTableViewID, DOW) VALUES (%1, '%2')").arg(id).arg(Day(d)));
    for (int p = 0; p < kPeriods; ++p)
        Run(QStringLiteral("INSERT INTO QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) VALUES (%1, '%2', 60)")
                .arg(id)
                .arg(Period(p)));
}

// The college: IDs from 2 (1 is each table's placeholder row).
void BuildCollege(int classes)
{
    Run(QStringLiteral("BEGIN"));
    for (int i = 0; i < classes; ++i)
        Run(QStringLiteral("INSERT INTO QX_TT_CLASS_TB (Name) VALUES ('Class %1')").arg(i));
    for (int i = 0; i < kTutors; ++i)
        Run(QStringLiteral("INSERT INTO QX_TT_TUTOR_TB (Name) VALUES ('Tutor %1')").arg(i));
    for (int i = 0; i < kRooms; ++i)
        Run(QStringLiteral("INSERT INTO QX_TT_ROOM_TB (Name) VALUES ('Room %1')").arg(i));
    Run(QStringLiteral("INSERT INTO QX_TT_SUBJECT_TB (Name) VALUES ('Maths')"));
    for (int t = 0; t < kTutors; ++t)
        Run(QStringLiteral("INSERT INTO QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) VALUES (%1, 2)").arg(t + 2));
    for (int c = 0; c < classes; ++c)
        AddTimetable(QStringLiteral("Class"), QStringLiteral("Class %1").arg(c), c + 2);
    AddTimetable(QStringLiteral("Tutor"), QStringLiteral("Tutor 0"), 2);
    // Every class cell booked; at one time no tutor or room is booked twice.
    for (int c = 0; c < classes; ++c) {
        for (int d = 0; d < kDays; ++d) {
            for (int p = 0; p < kPeriods; ++p) {
                const int slot = d * kPeriods + p;
                const int tutor = (c + slot) % kTutors + 2;
                const int room = c < kRooms ? (c + slot) % kRooms + 2 : 1;
                Run(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, "
                                   "Duration, SpecialID) VALUES (2, %1, %2, %3, '%4', '%5', 60, 5)")
                        .arg(c + 2)
                        .arg(tutor)
                        .arg(room)
                        .arg(Period(p), Day(d)));
            }
        }
    }
    Run(QStringLiteral("COMMIT"));
}

struct College {
    QTemporaryDir dir;
    QuietServices services;
    std::unique_ptr<CSkedraApp> app;
    std::unique_ptr<QMdiArea> area;

    int classes;

    explicit College(int count) : classes(count)
    {
        const QString path = dir.path() + QStringLiteral("/Skedra.mdb");
        SchemaBuilder::Create(QStringLiteral(SKEDRA_SCHEMA_PATH), path);
        app = std::make_unique<CSkedraApp>();
        app->m_Connection.Open(QStringLiteral("Data Source=") + path, QStringLiteral("admin"), QString());
        area = std::make_unique<QMdiArea>();
        area->resize(1200, 900);
        area->show();
        app->m_pMdiArea = area.get();
        BuildCollege(classes);
    }
    void CloseWindows()
    {
        area->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The college in use; main drops it while the QApplication its windows need still exists.
std::unique_ptr<College> college;

// The college of the size asked for; one at a time, as the program has one application.
College& TheCollege(int classes = kLargeCollege)
{
    if (!college || college->classes != classes) {
        college.reset();
        college = std::make_unique<College>(classes);
    }
    return *college;
}

void BM_LoadFullClassTimetable(benchmark::State& state)
{
    College& college = TheCollege();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CTimetableLoader::OpenTimetable(QStringLiteral("Class 7"), QStringLiteral("Class"), 9));
        state.PauseTiming();
        college.CloseWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFullClassTimetable)->Unit(benchmark::kMillisecond);

// A tutor whose cells are all taken elsewhere: the clash test refuses at once.
void BM_PlaceTutorRefusedByClash(benchmark::State& state)
{
    College& college = TheCollege(static_cast<int>(state.range(0)));
    CTimetableLoader::OpenTimetable(QStringLiteral("Class 7"), QStringLiteral("Class"), 9);
    for (auto _ : state)
        benchmark::DoNotOptimize(CPlacement::PlaceTutor(QStringLiteral("Tutor 3"), 2, 1));
    college.CloseWindows();
}
BENCHMARK(BM_PlaceTutorRefusedByClash)->Arg(kLargeCollege / 4)->Arg(kLargeCollege)->Unit(benchmark::kMicrosecond);

// A class into a free cell of a tutor timetable: the whole path including the write.
void BM_PlaceClassIntoFreeCell(benchmark::State& state)
{
    College& college = TheCollege();
    Run(QStringLiteral("DELETE FROM QX_TT_SLOT_TB WHERE ClassID = 81 AND DOW = 'Day 1' AND StartTime = '08:00'"));
    CTimetableLoader::OpenTimetable(QStringLiteral("Tutor 0"), QStringLiteral("Tutor"), 2);
    for (auto _ : state) {
        state.PauseTiming();
        Run(QStringLiteral("DELETE FROM QX_TT_SLOT_TB WHERE TutorID = 2 AND DOW = 'Day 1' AND StartTime = '08:00'"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(CPlacement::PlaceClass(QStringLiteral("Class 79"), 2, 1));
    }
    college.CloseWindows();
}
BENCHMARK(BM_PlaceClassIntoFreeCell)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const DialogGuard dialogs;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    college.reset();
    benchmark::Shutdown();
    return DialogGuard::ExitCode();
}
