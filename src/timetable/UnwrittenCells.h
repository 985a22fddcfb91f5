#pragma once
// What a write over many cells could not do, told once at its end: the engine's words for
// the first failure and the cells left as they were, by day and period as the window heads
// them. The cells that went in stay; the user learns which did not.
#include "model/SlotEdits.h"

#include <QString>
#include <QStringList>

#include <optional>

class CUnwrittenCells {
public:
    // lead: the start of the list's line, e.g. "These cells were not cleared: ".
    explicit CUnwrittenCells(QString lead) : m_strLead(std::move(lead)) {}

    // Notes one cell's result; true when the cell was written.
    bool Take(const SlotEdits::CellResult& result, const SlotTime& cell);
    // Shows one box when anything failed; a timetable without an owner is told once.
    void Tell() const;

private:
    QString m_strLead;
    std::optional<CDbError> m_firstError;
    QStringList m_cells;
    bool m_bNoOwner = false;
};
