#include "model/AutoFillRules.h"

#include "data/DbError.h"
#include "model/AutoFillLookups.h"
#include "model/AutoFillStore.h"

namespace AutoFillRules {

namespace {

using namespace SlotDimensions;

const QString kInvalidTimetable = QStringLiteral("Invalid TimeTable...Cannot be Updated");
constexpr int kPlaceholderId = 1;

// A class timetable of a real class: the placeholder class would collect bookings that
// belong to no one.
bool Fillable(const TimetableRef& timetable)
{
    return timetable.kind == TimetableKind::Class && timetable.ownerId > 1;
}

// Sets the values in the class's row at the cell's time as a booking, or inserts that row.
// The other ID columns of an existing row keep their values. A row at no time would be a
// booking shown nowhere, so none is inserted without both titles: false then.
bool WriteClassSlot(CAutoFillLookups& lookups, const TimetableRef& timetable, const Cell& cell,
                    const QList<SlotAssignment>& values)
{
    const int duration = lookups.PeriodDuration(timetable.id, cell.period);
    const AutoFillStore store(lookups.Connection());
    const ClassTime time{timetable.ownerId, cell.day, cell.period};
    if (lookups.ClassSlotExists(time.classId, cell.day, cell.period)) {
        store.UpdateBooking(time, values, duration);
        return true;
    }
    if (cell.day.isEmpty() || cell.period.isEmpty())
        return false;
    store.InsertBooking(time, values, duration);
    lookups.ClassSlotInserted(time.classId, cell.day, cell.period);
    return true;
}

// Runs a rule; a database error ends it with the engine's words, keeping what it decided.
template <typename Body>
Result Told(const std::optional<TimetableRef>& timetable, Body&& body)
{
    Result result;
    try {
        if (!timetable)
            result.message = kInvalidTimetable;
        else if (Fillable(*timetable))
            body(*timetable, result);
    } catch (const CDbError& error) {
        result.written = false;
        result.message = error.Description();
    }
    return result;
}

// A cell without a subject takes any tutor; one whose subject the tutor does not teach
// leaves code 2, and one whose subject is unknown is refused without a code.
bool MayTeach(CAutoFillLookups& lookups, int tutorId, const QString& subject, Result& result)
{
    if (subject.isEmpty())
        return true;
    const int subjectId = lookups.IdByName(kSubject, subject);
    if (subjectId <= 0)
        return false;
    if (lookups.TutorTeachesSubject(subjectId, tutorId))
        return true;
    result.code = 2;
    return false;
}

bool Clashes(CAutoFillLookups& lookups, const SlotDimension& dimension, int id, const TimetableRef& timetable,
             const Cell& cell, Result& result)
{
    if (!lookups.BookedAt(dimension, id, timetable.ownerId, cell.day, cell.period))
        return false;
    result.code = 1;
    return true;
}

}  // namespace

Result FillSubject(CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable, const Cell& cell,
                   const QString& name)
{
    return Told(timetable, [&](const TimetableRef& tt, Result& result) {
        const int subjectId = lookups.IdByName(kSubject, name);
        if (subjectId <= 0)
            return;
        // The cell shows blank tutor and room lines until the later passes fill them: an
        // overwritten booking's tutor and room must not stay stored, booked and unseen.
        const QList<SlotAssignment> values{
            {SlotColumn::Subject, subjectId}, {SlotColumn::Tutor, kPlaceholderId}, {SlotColumn::Room, kPlaceholderId}};
        if (!WriteClassSlot(lookups, tt, cell, values))
            return;
        result.written = true;
        result.item = Item{name, QString(), QString()};
    });
}

Result FillTutor(CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable, const Cell& cell,
                 const QString& name, int groupBy)
{
    return Told(timetable, [&](const TimetableRef& tt, Result& result) {
        const int tutorId = lookups.IdByName(kTutor, name);
        if (tutorId <= 0 || !MayTeach(lookups, tutorId, cell.subject, result))
            return;
        if (Clashes(lookups, kTutor, tutorId, tt, cell, result))
            return;
        // Rooms come after tutors: the room line waits for its own pass, and a room it
        // does not show is not stored either.
        const bool roomWaits = groupBy == kGroupByTutor;
        result.item = Item{cell.subject, name, roomWaits ? QString() : cell.room};
        QList<SlotAssignment> values{{SlotColumn::Tutor, tutorId}};
        if (roomWaits)
            values.append({SlotColumn::Room, kPlaceholderId});
        if (!WriteClassSlot(lookups, tt, cell, values)) {
            result.message = QStringLiteral("Please Select a Position");
            return;
        }
        result.written = true;
    });
}

Result FillRoom(CAutoFillLookups& lookups, const std::optional<TimetableRef>& timetable, const Cell& cell,
                const QString& name, int groupBy)
{
    return Told(timetable, [&](const TimetableRef& tt, Result& result) {
        const int roomId = lookups.IdByName(kRoom, name);
        if (roomId <= 0 || Clashes(lookups, kRoom, roomId, tt, cell, result))
            return;
        // Tutors come after rooms: the tutor line waits for its own pass, and a tutor it
        // does not show is not stored either.
        const bool tutorWaits = groupBy == kGroupByRoom;
        result.item = Item{cell.subject, tutorWaits ? QString() : cell.tutor, name};
        QList<SlotAssignment> values{{SlotColumn::Room, roomId}};
        if (tutorWaits)
            values.append({SlotColumn::Tutor, kPlaceholderId});
        if (!WriteClassSlot(lookups, tt, cell, values))
            return;
        result.written = true;
    });
}

}  // namespace AutoFillRules
