/*
 * Binds one edit to the timetable window active at its start and brackets it with BeginWrite and
 * EndWrite.
 */
#include "timetable/TimetableWrite.h"

#include "app/SkedraApp.h"
#include "timetable/CellText.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableRefresh.h"
#include "timetable/TimetableWindows.h"

CTimetableWrite::CTimetableWrite() : m_view(CTimetableWindows::GetActiveTimetableView())
{
    // Comes before the early return because the destructor calls EndWrite in either case.
    CTimetableRefresh::BeginWrite();
    if (!IsEditable())
        return;
    CTimetableWindows::FollowActiveView(*m_view);
    // For other kinds FollowActiveView sets no ID, so the application's ID may still be another
    // window's.
    if (CellText::IsTimetableKind(m_view->GetViewSettings().ViewBy))
        m_timetableId = CSkedraApp::Get().m_nTimetableId;
}

CTimetableWrite::~CTimetableWrite()
{
    CTimetableRefresh::EndWrite();
}

bool CTimetableWrite::IsEditable() const
{
    return m_view && !m_view->m_bReportMode;
}

bool CTimetableWrite::CheckTimetable() const
{
    if (!IsEditable())
        return false;
    if (m_timetableId > 0)
        return true;
    TimetableMessage::Show(QStringLiteral("Invalid TimeTable...Cannot be Updated"));
    return false;
}
