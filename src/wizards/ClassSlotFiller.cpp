#include "wizards/ClassSlotFiller.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "model/AutoFillLookups.h"
#include "model/AutoFillRules.h"
#include "timetable/SkedraView.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"

#include <optional>

namespace {

CSkedraApp& App() { return CSkedraApp::Get(); }

// A cell is written only into an editable class timetable window.
bool IsClassWindow(const CSkedraView* view)
{
    return view && !view->m_bReportMode && TimetableKindFromText(view->GetViewSettings().ViewBy) == TimetableKind::Class;
}

// The timetable the window holds, as it is stored now; none when it is gone.
std::optional<TimetableRef> StoredTimetable(CAutoFillLookups& lookups, const CSkedraView* view)
{
    if (!view || !view->HoldsTimetable())
        return std::nullopt;
    return lookups.Timetable(view->Timetable().id);
}

AutoFillRules::Cell ReadCell(int row, int column)
{
    return {CTimetableWindows::GetDayTitle(row), CTimetableWindows::GetPeriodTitle(column),
            CTimetableWindows::GetCellFirstLine(row, column), CTimetableWindows::GetCellSecondLine(row, column),
            CTimetableWindows::GetCellThirdLine(row, column)};
}

// The application's cell item, as a booking, into the target cell.
void ShowInCell(int row, int column)
{
    if (CSkedraView* view = CTimetableWindows::GetActiveTimetableView(); view && view->Grid())
        view->Grid()->SetFocusCell(row, column);
    App().m_CellItem.m_nKind = 5;
    CSlotWriter::ShowCellItem();
}

// Runs a rule on the current timetable as the active window shows it, and leaves what it
// decided in the application state: the result code, the cell item and the cell. A refusal
// or failure comes back as its text; nothing already written is undone.
bool Apply(CAutoFillLookups& lookups, const CSkedraView* target, const CClassSlotFiller::Rule& rule, int row,
           int column, QString& message)
{
    const std::optional<TimetableRef> timetable = StoredTimetable(lookups, target);
    if (timetable && !IsClassWindow(target))
        return false;
    const AutoFillRules::Cell cell = ReadCell(row, column);
    const AutoFillRules::Result result = rule(lookups, timetable, cell);
    if (result.code != 0)
        App().m_AutoFill.m_nResult = result.code;
    if (result.item) {
        CellItem& item = App().m_CellItem;
        item.m_strSubject = result.item->subject;
        item.m_strTutor = result.item->tutor;
        item.m_strRoom = result.item->room;
    }
    message = result.message;
    if (!result.written)
        return false;
    CTimetableRefresh::SlotsChangedAt(cell.day, cell.period);
    ShowInCell(row, column);
    return true;
}

}  // namespace

bool CClassSlotFiller::Fill(const Rule& rule, int row, int column, bool keepFailure)
{
    QString message;
    bool written = false;
    try {
        std::optional<CAutoFillLookups> own;
        if (!m_pLookups)
            own.emplace(App().m_Connection);
        const CSkedraView* target = m_pTarget ? m_pTarget : CTimetableWindows::GetActiveTimetableView();
        written = Apply(m_pLookups ? *m_pLookups : *own, target, rule, row, column, message);
    } catch (const CDbError& error) {
        message = error.Description();
    } catch (...) {
        // The subject writer keeps any failure; the tutor and room writers end silently.
        message = keepFailure ? QStringLiteral("Unknown Error") : QString();
    }
    if (message.isEmpty())
        return written;
    if (keepFailure)
        m_strLastError = message;
    else
        TimetableMessage::Show(message);
    return written;
}

bool CClassSlotFiller::FillSubject(const QString& name, int row, int column)
{
    return Fill([&](CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable,
                    const AutoFillRules::Cell& cell) { return AutoFillRules::FillSubject(lookups, timetable, cell, name); },
                row, column, true);
}

bool CClassSlotFiller::FillTutor(const QString& name, int row, int column)
{
    const int groupBy = App().m_AutoFill.m_nGroupBy;
    return Fill([&](CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable,
                    const AutoFillRules::Cell& cell) {
        return AutoFillRules::FillTutor(lookups, timetable, cell, name, groupBy);
    }, row, column, false);
}

bool CClassSlotFiller::FillRoom(const QString& name, int row, int column)
{
    const int groupBy = App().m_AutoFill.m_nGroupBy;
    return Fill([&](CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable,
                    const AutoFillRules::Cell& cell) {
        return AutoFillRules::FillRoom(lookups, timetable, cell, name, groupBy);
    }, row, column, false);
}
