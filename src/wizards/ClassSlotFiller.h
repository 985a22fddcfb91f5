#pragma once
// The cell writer of auto-fill: puts one named subject, tutor or room into one cell of the
// current class timetable and writes the class's slot row at that day and period.
//
// The tutor and room writers refuse what placement refuses: a tutor or room booked or
// marked at that time in any other booking than the cell's own (code 1 in the
// application's m_AutoFill.m_nResult) and a tutor who does not teach the cell's subject
// (code 2); the subject writer tests nothing.
// Unlike placement, the other lines of the cell follow the auto-fill group-by, so the line
// of a pass that has not run yet stays blank, and so does its column of the slot row.
#include <QString>

class CAutoFillLookups;

class CClassSlotFiller {
public:
    CClassSlotFiller() = default;
    // A writer that reads through a run's shared lookups instead of asking afresh.
    explicit CClassSlotFiller(CAutoFillLookups* lookups) : m_pLookups(lookups) {}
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
    CAutoFillLookups* m_pLookups = nullptr;   // none: each write reads for itself
};
