#include "timetable/UnwrittenCells.h"

#include "model/TimetableEditor.h"
#include "timetable/TimetableMessage.h"

bool CUnwrittenCells::Take(const SlotEdits::CellResult& result, const SlotTime& cell)
{
    switch (result.outcome) {
    case SlotEdits::CellOutcome::Written:
        return true;
    case SlotEdits::CellOutcome::Failed:
        if (!m_firstError && result.error)
            m_firstError = result.error;
        m_cells.append(cell.first + QLatin1Char(' ') + cell.second);
        return false;
    case SlotEdits::CellOutcome::NoOwner:
        m_bNoOwner = true;
        return false;
    default:
        return false;
    }
}

void CUnwrittenCells::Tell() const
{
    if (m_bNoOwner)
        TimetableMessage::Show(CTimetableEditor::kTimetableGone);
    if (m_cells.isEmpty())
        return;
    const QString error = m_firstError ? m_firstError->Description() : QString();
    TimetableMessage::Show(error + QStringLiteral("\n\n") + m_strLead + m_cells.join(QStringLiteral(", ")));
}
