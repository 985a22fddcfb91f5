#pragma once
// The auto-fill rules: each puts one named subject, tutor or room into one cell of a class
// timetable and writes the class's slot row at that day and period, or refuses.
//
// The tutor and room rules refuse what placement refuses, by the one clash rule: a tutor or
// room booked or marked at that time in any other row than the class's own (code 1) and a
// tutor who does not teach the cell's subject (code 2); the subject rule tests nothing.
// Unlike placement, the other lines of the cell follow the group-by, so the line of a pass
// that has not run yet stays blank, and so does its column of the slot row.
//
// A rule never shows anything: it returns what the caller shows or keeps.
#include "model/TimetableRef.h"

#include <QString>
#include <optional>

class CAutoFillLookups;

namespace AutoFillRules {

// The group-by values whose order leaves a line blank for a later pass.
inline constexpr int kGroupByRoom = 1;    // rooms, then tutors
inline constexpr int kGroupByTutor = 3;   // tutors, then rooms

// The target cell: its day and period titles and the three lines it shows now.
struct Cell {
    QString day;
    QString period;
    QString tutor;     // first line
    QString subject;   // second line
    QString room;      // third line
};

// The lines the cell is to show.
struct Item {
    QString subject;
    QString tutor;
    QString room;

    bool operator==(const Item&) const = default;
};

struct Result {
    bool written = false;      // the slot row was written; the cell is to show item
    int code = 0;              // 1 a clash, 2 a tutor who does not teach the subject; 0 else
    QString message;           // a refusal or failure to tell (the engine's words for a database error)
    std::optional<Item> item;  // the cell item the rule left, even on a later refusal
};

// timetable: the filled timetable's stored row, none when it is gone.
Result FillSubject(CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable, const Cell& cell,
                   const QString& name);
Result FillTutor(CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable, const Cell& cell,
                 const QString& name, int groupBy);
Result FillRoom(CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable, const Cell& cell,
                const QString& name, int groupBy);

}  // namespace AutoFillRules
