#pragma once
// What the auto-fill rules read from the database, each read once and then kept: the
// filled timetable's row, the names offered, the subjects each tutor teaches, the tutors
// and rooms taken at each time, the period durations and the class's rows.
// A whole run shares one: its own writes touch only the filled class's slot rows, which
// no clash test reads, and the one fact about them that a rule reads (whether the class
// has a row at a time) is kept up to date by ClassSlotInserted. A writer called on its
// own takes a fresh one, so it never sees an earlier state.
#include "model/TimetableRef.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <map>
#include <optional>
#include <tuple>

class CAdoConnection;

// A master table and the slot column that holds its IDs.
struct SlotDimension {
    const char* table;
    const char* column;
};

namespace SlotDimensions {
inline constexpr SlotDimension kSubject{"QX_TT_SUBJECT_TB", "SubjectID"};
inline constexpr SlotDimension kTutor{"QX_TT_TUTOR_TB", "TutorID"};
inline constexpr SlotDimension kRoom{"QX_TT_ROOM_TB", "RoomID"};
}  // namespace SlotDimensions

class CAutoFillLookups {
public:
    explicit CAutoFillLookups(CAdoConnection& db) : m_db(db) {}

    CAdoConnection& Connection() const { return m_db; }

    // The stored timetable of that ID; none when its row is missing or names no known kind.
    std::optional<TimetableRef> Timetable(int timetableId);
    // The ID of the row with this name; -1 when there is none or it is the placeholder row.
    int IdByName(const SlotDimension& dimension, const QString& name);
    bool TutorTeachesSubject(int subjectId, int tutorId);
    // The tutor or room taken at that time by the one clash rule, the class's own row there
    // left out: a tutor or room the row already holds is no clash with itself.
    bool BookedAt(const SlotDimension& dimension, int id, int classId, const QString& day, const QString& period);
    // The stored duration of the timetable's period; 1 when the period has no row.
    int PeriodDuration(int timetableId, const QString& period);
    bool ClassSlotExists(int classId, const QString& day, const QString& period);
    void ClassSlotInserted(int classId, const QString& day, const QString& period);

private:
    using SlotTime = std::tuple<int, QString, QString>;   // class, day, period
    struct Bookings {
        QSet<int> tutors;
        QSet<int> rooms;
    };
    const Bookings& BookingsAt(const SlotTime& time);

    CAdoConnection& m_db;
    std::map<int, std::optional<TimetableRef>> m_timetables;
    std::map<QString, QHash<QString, int>> m_ids;         // table: case-folded name to ID
    std::optional<QSet<std::pair<int, int>>> m_taught;    // (tutor, subject)
    std::map<SlotTime, Bookings> m_bookings;
    std::map<std::pair<int, QString>, int> m_durations;   // (timetable, period)
    std::map<SlotTime, bool> m_classSlots;
};
