/*
 * Brackets a write to the active timetable window: the constructor begins the write and checks
 * which timetable is meant and whether it may be written, CheckTimetable answers from that result,
 * and the destructor ends the write.
 */
#include "timetable/TimetableWrite.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "model/TimetableStore.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"

CTimetableWrite::CTimetableWrite() : m_view(CTimetableWindows::GetActiveTimetableView())
{
    // Begun before any early return, because the destructor ends the write in every case and the
    // calls must pair.
    CTimetableRefresh::BeginWrite();
    if (!m_view)
        return;
    const TimetableViewSettings settings = m_view->GetViewSettings();
    const std::optional<TimetableKind> kind = TimetableKindFromText(settings.ViewBy);
    m_guard.editable = !m_view->m_bReportMode;
    // A window still being set up has no kind yet: the loader or creation sets the current
    // timetable then.
    if (!IsEditable() || !CellText::IsTimetableKind(settings.ViewBy) || !kind)
        return;
    // The ID stays 0 until Check has found the timetable.
    m_ref = {0, *kind, settings.OwnerId(), settings.Name};
    CSkedraApp& app = CSkedraApp::Get();
    try {
        m_guard = CTimetableEditor::Check(CTimetableStore(CTimetableRefresh::Connection()), m_ref, false);
    } catch (const CDbError& e) {
        m_guard.timetableId = 0;
        app.ShowDbDescription(e);
    }
    // The current timetable follows the window written.
    m_ref.id = m_guard.timetableId;
    app.m_nTimetableId = m_guard.timetableId;
}

CTimetableWrite::~CTimetableWrite()
{
    CTimetableRefresh::EndWrite();
}

bool CTimetableWrite::IsEditable() const
{
    return m_view && m_guard.editable;
}

bool CTimetableWrite::CheckTimetable() const
{
    if (m_view && m_guard.IsWritable())
        return true;
    // With no window or no refusal text the answer is false without a message.
    if (m_view && !m_guard.Refusal().isEmpty())
        TimetableMessage::Show(m_guard.Refusal());
    return false;
}
