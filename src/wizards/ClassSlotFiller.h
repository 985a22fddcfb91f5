#pragma once
// The cell writer of auto-fill, the window edge of its rules (AutoFillRules): puts one
// named subject, tutor or room into one cell of the current class timetable's active window.
// It hands the rule the current timetable and the cell's lines, and leaves what the rule
// decided where the application keeps it: the result code in m_AutoFill.m_nResult (1 a
// clash, 2 a tutor who does not teach the subject), the cell item and the cell.
#include "model/AutoFillRules.h"

#include <QString>
#include <functional>
#include <optional>

class CAutoFillLookups;
class CSkedraView;

class CClassSlotFiller {
public:
    // One auto-fill rule, its name and group-by bound.
    using Rule = std::function<AutoFillRules::Result(CAutoFillLookups&, const std::optional<TimetableRef>&,
                                                     const AutoFillRules::Cell&)>;

    CClassSlotFiller() = default;
    // A writer that reads through a run's shared lookups instead of asking afresh, and writes
    // the timetable of the given window (the run's, chosen once at its edge).
    explicit CClassSlotFiller(CAutoFillLookups* lookups, const CSkedraView* target = nullptr)
        : m_pLookups(lookups), m_pTarget(target) {}
    CClassSlotFiller(const CClassSlotFiller&) = default;
    CClassSlotFiller& operator=(const CClassSlotFiller&) = default;
    virtual ~CClassSlotFiller() = default;

    // A fresh writer; a pass takes one for every attempt and then drops it.
    static CClassSlotFiller GetClassSlotFiller() { return {}; }

    // Each returns true when it wrote the slot row and the cell. Row 2 and below are days,
    // column 1 and after are periods of the active timetable window.
    bool FillSubject(const QString& name, int row, int column);
    bool FillTutor(const QString& name, int row, int column);
    bool FillRoom(const QString& name, int row, int column);

    QString m_strLastError;   // FillSubject's last failure, kept instead of shown

private:
    // Runs the rule; keepFailure keeps its failure in m_strLastError instead of showing it.
    bool Fill(const Rule& rule, int row, int column, bool keepFailure);

    CAutoFillLookups* m_pLookups = nullptr;   // none: each write reads for itself
    const CSkedraView* m_pTarget = nullptr;    // none: the active window's
};
