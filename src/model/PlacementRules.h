#pragma once
// The placement rules: one named item put into one cell of a timetable, every clash
// refused (the item already taken at that day and period in any timetable, a tutor who
// does not teach the cell's subject, a class over another class's lesson when asked to
// keep lessons). No window: the caller passes the timetable, the cell as its window shows
// it and the name, and applies the result (the cell item, the code, the message).
#include "data/DbError.h"
#include "model/TimetableRef.h"

#include <QString>
#include <optional>

class MasterStore;
class SlotStore;

// A cell as the window shows it: its day (row title) and period (column title) and its
// three lines.
struct PlacementCell {
    QString day;
    QString period;
    QString first;    // the tutor; the class in a tutor's window
    QString second;   // the subject
    QString third;    // the room; the class in a room's window
};

// The fields of the cell item a placement sets; the others keep what they held.
struct PlacedItem {
    std::optional<QString> tutor, subject, room, className;
};

struct PlacementResult {
    bool placed = false;
    int code = 0;                    // 1 or 2: refused by a rule the caller names
    QString message;                 // a refusal to show; empty for none
    bool messageOnlyWithoutCode = false;   // shown only when no code is pending already
    PlacedItem item;
    std::optional<CDbError> dbError;  // the database refused: the engine's own error
};

namespace PlacementRules {

// In a tutor's or room's timetable the class takes the cell: a lesson of another class
// there becomes this class's (what Replace is asked to do).
PlacementResult PlaceClass(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                           const PlacementCell& cell, const QString& name);
// PlaceClass for a class placed by hand (the item bar, a paste): a tutor's or room's cell
// that holds another class's lesson is refused, naming that class.
PlacementResult PlaceClassKeepingLessons(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                                         const PlacementCell& cell, const QString& name);
PlacementResult PlaceTutor(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                           const PlacementCell& cell, const QString& name);
// PlaceTutor with the taught test made against taughtSubject (the cell's own when empty):
// a paste places the tutor of a cell before the subject that comes with it.
PlacementResult PlaceTutorTeaching(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                                   const PlacementCell& cell, const QString& name, const QString& taughtSubject);
PlacementResult PlaceRoom(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt, const PlacementCell& cell,
                          const QString& name);
PlacementResult PlaceSubject(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt, const PlacementCell& cell,
                             const QString& name);

}  // namespace PlacementRules
