#include "wizards/AutoFillRun.h"

#include "app/DatabaseFileWaitCursor.h"
#include "app/SkedraApp.h"
#include "controls/grid/GridCellBase.h"
#include "controls/grid/GridSizingBatch.h"
#include "data/DbError.h"
#include "model/AutoFillLookups.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "wizards/AutofillWizardSheet.h"
#include "wizards/ClassSlotFiller.h"

namespace {

// A cell that holds no booking and no mark: no text and the default background.
bool IsFreeCell(const CTimetableGrid& grid, int row, int column)
{
    const CGridCellBase* cell = grid.GetCell(row, column);
    return cell && grid.GetItemText(row, column).isEmpty() && cell->GetBackColor() == CLR_DEFAULT;
}

// Runs a pass; any failure other than a refused write shows "Unknown Error" and ends it.
template <typename Body>
bool Pass(Body&& body)
{
    try {
        return body();
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
    return false;
}

}  // namespace

void CAutoFillRun::Run(QWidget* parent)
{
    CAutoFillRun run;
    run.OnAutoFill(parent);
}

void CAutoFillRun::OnAutoFill(QWidget* parent)
{
    try {
        int result = 0;
        {
            CAutofillWizardSheet sheet(parent);
            result = sheet.DoModal();
        }
        if (result == CPropertySheet::kIdWizFinish)
            RunAutoFill();
    } catch (const CDbError& error) {
        CSkedraApp::Get().ShowDbDescription(error);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
}

void CAutoFillRun::RunAutoFill()
{
    // The window edge: the active window is read once, and the whole run fills its timetable.
    CSkedraApp& app = CSkedraApp::Get();
    RunAutoFill(app.m_pActiveView, app.m_AutoFill);
}

void CAutoFillRun::RunAutoFill(CSkedraView* target, const AutoFillSettings& settings)
{
    // A run reads and writes once per cell and candidate: long enough to show it.
    const CDatabaseFileWaitCursor wait;
    const int groupBy = settings.m_nGroupBy;
    // One set of lookups for the whole run: each name, each tutor's subjects and each
    // time's bookings are read once rather than once per cell and candidate.
    CAutoFillLookups lookups(CSkedraApp::Get().m_Connection);
    m_pRunLookups = &lookups;
    m_pTarget = target;
    // The grid is sized once, when the run's writes are done, not after each of them.
    CGridSizingBatch sizing(target ? target->Grid() : nullptr);
    if (groupBy == kGroupByRoom) {
        AutoFillSubjects(settings);
        AutoFillRooms(settings);
        AutoFillTutors(settings);
    } else if (groupBy == kGroupByTutor || groupBy == 2) {
        AutoFillSubjects(settings);
        AutoFillTutors(settings);
        AutoFillRooms(settings);
    }
    m_pRunLookups = nullptr;
    m_pTarget = nullptr;
    TellOtherWindows();
}

CSkedraView* CAutoFillRun::Target() const { return m_pTarget ? m_pTarget.data() : CSkedraApp::Get().m_pActiveView.data(); }

CClassSlotFiller CAutoFillRun::Writer(CAutoFillLookups& passLookups) const
{
    return CClassSlotFiller(m_pRunLookups ? m_pRunLookups : &passLookups, Target());
}

void CAutoFillRun::TellOtherWindows() const
{
    // The run changed only the class's own rows, but the windows of the tutors and rooms it
    // placed or cleared show those rows too: bring every open window up to date at once.
    CTimetableRefresh::RefreshOpenWindows();
}

bool CAutoFillRun::AutoFillSubjects(const AutoFillSettings& settings)
{
    return Pass([&] {
        CAutoFillLookups passLookups(CSkedraApp::Get().m_Connection);
        m_arrFilledCells.clear();
        CSkedraView* target = Target();
        CTimetableGrid* grid = target ? target->Grid() : nullptr;
        if (!grid)
            return false;
        if (settings.m_nFillMode != kFillFree && settings.m_nFillMode != kFillOverwrite)
            return true;
        const bool freeOnly = settings.m_nFillMode == kFillFree;
        const QStringList& subjects = settings.m_arrSubjects;
        qsizetype next = 0;
        const int rows = grid->GetRowCount();
        const int columns = grid->GetColumnCount();
        for (int row = 2; row < rows; ++row) {
            for (int column = 1; column < columns; ++column) {
                if (freeOnly && !IsFreeCell(*grid, row, column))
                    continue;
                if (next >= subjects.size())
                    return true;
                // A refused entry is tried again at the next cell.
                CClassSlotFiller writer = Writer(passLookups);
                if (writer.FillSubject(subjects.at(next), row, column)) {
                    ++next;
                    m_arrFilledCells.append(GridCellPos(row, column));
                } else if (!writer.m_strLastError.isEmpty()) {
                    // A failed write is told once: every later cell would fail the same way.
                    TimetableMessage::Show(writer.m_strLastError);
                    return false;
                }
            }
        }
        return true;
    });
}

bool CAutoFillRun::AutoFillRooms(const AutoFillSettings& settings)
{
    return Pass([&] {
        CAutoFillLookups passLookups(CSkedraApp::Get().m_Connection);
        const QStringList& rooms = settings.m_arrRooms;
        const qsizetype count = rooms.size();
        qsizetype k = 0;   // 0 after a cell that got a room, count after one that got none
        for (const GridCellPos& cell : std::as_const(m_arrFilledCells)) {
            // Grouped by room every cell tries the rooms from the first, so the class keeps
            // one room wherever it can; otherwise a cell after a placed one starts at the
            // second room. The rooms before the start are tried last: a chosen room that is
            // free is never passed over.
            const qsizetype start = settings.m_nGroupBy == kGroupByRoom || k == count ? 0 : k + 1;
            k = count;
            for (qsizetype tried = 0; tried < count; ++tried) {
                if (Writer(passLookups).FillRoom(rooms.at((start + tried) % count), cell.row, cell.col)) {
                    k = 0;
                    break;
                }
            }
        }
        return true;
    });
}

bool CAutoFillRun::AutoFillTutors(const AutoFillSettings& settings)
{
    return Pass([&] {
        CAutoFillLookups passLookups(CSkedraApp::Get().m_Connection);
        for (const GridCellPos& cell : std::as_const(m_arrFilledCells)) {
            for (const QString& tutor : settings.m_arrTutors) {
                if (Writer(passLookups).FillTutor(tutor, cell.row, cell.col))
                    break;
            }
        }
        return true;
    });
}
