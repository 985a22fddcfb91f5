#include "WholeClassFill.h"

#include "data/AdoRecordset.h"
#include "wizards/AutoFillRun.h"

#include <QStringList>

#include <algorithm>

namespace College {
namespace {

constexpr int kFirstClassId = 2;   // the first class row after the placeholder

// What the wizard would collect for the first class: its own subjects, one entry per
// period and grouped by subject, and every room and tutor in list order.
void ChooseEverything(const Plan& plan, AutoFillSettings& settings, int groupBy)
{
    const Size& size = plan.GetSize();
    QStringList subjects;
    for (int slot = 0; slot < plan.Slots(); ++slot)
        subjects << Plan::SubjectName(plan.SubjectAt(0, slot));
    std::stable_sort(subjects.begin(), subjects.end());
    settings.m_arrSubjects = subjects;
    settings.m_arrRooms.clear();
    for (int r = 0; r < size.rooms; ++r)
        settings.m_arrRooms << Plan::RoomName(r);
    settings.m_arrTutors.clear();
    for (int t = 0; t < size.tutors; ++t)
        settings.m_arrTutors << Plan::TutorName(t);
    settings.m_nFillMode = CAutoFillRun::kFillFree;
    settings.m_nGroupBy = groupBy;
}

void EmptyFirstClass()
{
    CAdoRecordset rs;
    rs.Open("DELETE FROM QX_TT_SLOT_TB WHERE ClassID = %d", kFirstClassId);
}

}  // namespace

void MeasureWholeClassFill(benchmark::State& state, BenchWorld& world, int groupBy)
{
    ChooseEverything(world.GetPlan(), world.App().m_AutoFill, groupBy);
    long long statements = 0;
    long long filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyFirstClass();
        world.OpenClass(0);
        const long long before = CAdoRecordset::StatementCount();
        state.ResumeTiming();
        CAutoFillRun run;
        run.RunAutoFill();
        state.PauseTiming();
        statements += CAdoRecordset::StatementCount() - before;
        filled += run.m_arrFilledCells.size();
        world.CloseWindows();
        state.ResumeTiming();
    }
    state.counters["statements"] = double(statements) / double(state.iterations());
    state.counters["cells"] = double(filled) / double(state.iterations());
}

}  // namespace College
