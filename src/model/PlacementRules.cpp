#include "model/PlacementRules.h"

#include "model/MasterStore.h"
#include "model/SlotClash.h"
#include "model/SlotStore.h"
#include "model/TimetableStore.h"
#include "model/TutorSubjects.h"

namespace {

const QString kOwnerMissing = QStringLiteral("Error while retrieving ID from TimeTable");

// The slot column a placed item writes and the master table of its names.
struct ItemKind {
    const char* column;
    MasterTable table;
};
constexpr ItemKind kClass{"ClassID", MasterTable::Class};
constexpr ItemKind kTutor{"TutorID", MasterTable::Tutor};
constexpr ItemKind kRoom{"RoomID", MasterTable::Room};
constexpr ItemKind kSubject{"SubjectID", MasterTable::Subject};

// What one placement works on: the stores, the timetable's owner and the cell.
struct Placing {
    SlotStore& slotStore;
    MasterStore& master;
    const TimetableRef& tt;
    const PlacementCell& cell;
    PlacementResult result;

    QString OwnerColumn() const { return CTimetableStore::OwnerColumn(TimetableKindText(tt.kind)); }
    bool HasOwner() const { return tt.ownerId > 1; }   // 1 is the placeholder: no owner
    bool Is(TimetableKind kind) const { return tt.kind == kind; }
    // The class of the cell in a tutor's or room's window.
    const QString& ClassLine() const { return Is(TimetableKind::Room) ? cell.third : cell.first; }

    PlacementResult Refuse(int code)
    {
        result.code = code;
        return result;
    }
    PlacementResult Refuse(const QString& message)
    {
        result.message = message;
        return result;
    }
};

// The ID of the row of this master table with the name; -1 when there is none (the
// placeholder row 1 is no item either).
int ItemId(MasterStore& master, const ItemKind& kind, const QString& name)
{
    const std::optional<int> id = master.IdOf(kind.table, name);
    return id && *id > 1 ? *id : -1;
}

// The ID of a tutor or room to place: -1 in a timetable of its own kind and for a name
// with no item, both silently, and for a timetable without owner, saying so.
int ItemForOwner(Placing& p, TimetableKind ownKind, const ItemKind& kind, const QString& name)
{
    if (p.Is(ownKind))
        return -1;
    if (!p.HasOwner()) {
        p.result.message = kOwnerMissing;
        return -1;
    }
    return ItemId(p.master, kind, name);
}

bool Teaches(SlotStore& slotStore, int tutorId, int subjectId)
{
    return TutorSubjects::Teaches(slotStore.Connection(), tutorId, subjectId);
}

// The item taken at the cell's time in any timetable, placing it again where it already
// is too.
bool Clashes(const Placing& p, const ItemKind& kind, int itemId)
{
    return SlotClash::IsTaken(p.slotStore.Connection(), kind.column, itemId, p.cell.day, p.cell.period, p.OwnerColumn(),
                              0);
}

// The cell item a placement leaves: the placed item's name, the cell's subject and, for
// each item that is not the timetable's owner, the line the window shows it on.
PlacedItem ItemOf(const Placing& p, const ItemKind& placed, const QString& name)
{
    PlacedItem item;
    item.subject = &placed == &kSubject ? name : p.cell.second;
    if (!p.Is(TimetableKind::Tutor))
        item.tutor = &placed == &kTutor ? name : p.cell.first;
    if (!p.Is(TimetableKind::Class))
        item.className = &placed == &kClass ? name : p.ClassLine();
    if (!p.Is(TimetableKind::Room))
        item.room = &placed == &kRoom ? name : p.cell.third;
    return item;
}

// The owner's row at the cell's time made a booking of the item: updated when there is
// one, inserted otherwise. The item's own free rows at that time go first: once booked it
// has one row then, and its window shows the booking.
PlacementResult Write(Placing& p, const ItemKind& kind, int itemId, const QString& name)
{
    p.result.item = ItemOf(p, kind, name);
    // A booking at no time would be shown nowhere and clash with nothing it should.
    if (p.cell.day.isEmpty() || p.cell.period.isEmpty())
        return p.Refuse(QStringLiteral("Please Select a Position."));
    const QString owner = p.OwnerColumn();
    const int id = p.tt.ownerId;
    const int duration = p.slotStore.PeriodDuration(p.tt.id, p.cell.period);
    const bool hasRow = p.slotStore.OwnerHasRow(owner, id, p.cell.day, p.cell.period);
    if (&kind != &kSubject)
        p.slotStore.DeleteFreeRowsOfItem(kind.column, itemId, p.cell.day, p.cell.period, owner, id);
    if (hasRow)
        p.slotStore.UpdateBooking(kind.column, itemId, duration, p.cell.day, p.cell.period, owner, id);
    else
        p.slotStore.InsertBooking(kind.column, itemId, duration, p.cell.day, p.cell.period, owner, id);
    p.result.placed = true;
    return p.result;
}

// Runs a rule; a database failure ends it with the engine's error. Nothing already written
// is undone here: a caller that writes more than one item wraps them in one savepoint.
template <typename Rule>
PlacementResult Run(Placing& p, Rule&& rule)
{
    try {
        return rule();
    } catch (const CDbError& e) {
        p.result.placed = false;
        p.result.dbError = e;
    }
    return p.result;
}

// A tutor or room, once `allowed` (which may set the result's code) lets its ID through.
template <typename Check>
PlacementResult PlaceOwnerItem(Placing& p, TimetableKind ownKind, const ItemKind& kind, const QString& name,
                               Check&& allowed)
{
    return Run(p, [&] {
        const int id = ItemForOwner(p, ownKind, kind, name);
        if (id <= 0 || !allowed(id))
            return p.result;
        if (Clashes(p, kind, id))
            return p.Refuse(1);
        return Write(p, kind, id, name);
    });
}

}  // namespace

namespace {

PlacementResult PlaceClassIn(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                             const PlacementCell& cell, const QString& name, bool keepLessons)
{
    Placing p{slotStore, master, tt, cell, {}};
    return Run(p, [&] {
        if (p.Is(TimetableKind::Class))
            return p.Refuse(QStringLiteral("You cannot select a Class for this TimeTable"));
        if (!p.HasOwner())
            return p.Refuse(kOwnerMissing);
        const std::optional<int> classId = master.IdOf(MasterTable::Class, name);
        if (!classId)
            return p.Refuse(kOwnerMissing);
        if (*classId <= 1)
            return p.result;
        if (Clashes(p, kClass, *classId))
            return p.Refuse(1);
        if (const QString other =
                keepLessons ? slotStore.OtherClassAt(p.OwnerColumn(), tt.ownerId, cell.day, cell.period, *classId)
                            : QString();
            !other.isEmpty()) {
            return p.Refuse(
                QStringLiteral("This cell holds the lesson of class %1: clear it before placing another class")
                    .arg(other));
        }
        return Write(p, kClass, *classId, name);
    });
}

}  // namespace

PlacementResult PlacementRules::PlaceClass(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                                           const PlacementCell& cell, const QString& name)
{
    return PlaceClassIn(slotStore, master, tt, cell, name, false);
}

PlacementResult PlacementRules::PlaceClassKeepingLessons(SlotStore& slotStore, MasterStore& master,
                                                         const TimetableRef& tt, const PlacementCell& cell,
                                                         const QString& name)
{
    return PlaceClassIn(slotStore, master, tt, cell, name, true);
}

PlacementResult PlacementRules::PlaceTutor(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                                           const PlacementCell& cell, const QString& name)
{
    return PlaceTutorTeaching(slotStore, master, tt, cell, name, {});
}

PlacementResult PlacementRules::PlaceTutorTeaching(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                                                   const PlacementCell& cell, const QString& name,
                                                   const QString& taughtSubject)
{
    Placing p{slotStore, master, tt, cell, {}};
    return PlaceOwnerItem(p, TimetableKind::Tutor, kTutor, name, [&](int tutorId) {
        const QString subject = taughtSubject.isEmpty() ? cell.second : taughtSubject;
        if (subject.isEmpty())
            return true;
        const int subjectId = ItemId(master, kSubject, subject);
        if (subjectId <= 0)
            return false;
        if (Teaches(slotStore, tutorId, subjectId))
            return true;
        p.result.code = 2;
        return false;
    });
}

PlacementResult PlacementRules::PlaceRoom(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                                          const PlacementCell& cell, const QString& name)
{
    Placing p{slotStore, master, tt, cell, {}};
    return PlaceOwnerItem(p, TimetableKind::Room, kRoom, name, [](int) { return true; });
}

PlacementResult PlacementRules::PlaceSubject(SlotStore& slotStore, MasterStore& master, const TimetableRef& tt,
                                             const PlacementCell& cell, const QString& name)
{
    Placing p{slotStore, master, tt, cell, {}};
    return Run(p, [&] {
        if (!p.HasOwner())
            return p.result;
        const int subjectId = ItemId(master, kSubject, name);
        if (subjectId <= 0)
            return p.result;
        int tutorId = tt.ownerId;   // a tutor's timetable: its own tutor
        if (!p.Is(TimetableKind::Tutor)) {
            if (cell.first.isEmpty()) {
                p.result.messageOnlyWithoutCode = true;
                return p.Refuse(QStringLiteral("Select Tutor before selecting the subject"));
            }
            tutorId = ItemId(master, kTutor, cell.first);
            if (tutorId <= 0)
                return p.result;
        }
        if (!Teaches(slotStore, tutorId, subjectId))
            return p.Refuse(1);
        return Write(p, kSubject, subjectId, name);
    });
}
