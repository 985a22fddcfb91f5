/*
 * Answers the auto-fill rules from memory, going to the database only for what has not been asked
 * before. Names and taught subjects are read a whole table at a time, the rest one key at a time.
 * Nothing kept is ever dropped, so database changes made during the object's life go unseen,
 * except a new class row reported through ClassSlotInserted.
 */
#include "model/AutoFillLookups.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "model/SlotClash.h"
#include "model/SlotStore.h"
#include "model/TimetableStore.h"

std::optional<TimetableRef> CAutoFillLookups::Timetable(int timetableId)
{
    if (const auto known = m_timetables.find(timetableId); known != m_timetables.end())
        return known->second;
    // Stays empty when the row is missing, and that answer is kept too, so an absent ID is looked
    // up only once.
    std::optional<TimetableRef> ref;
    // A row whose view text names no known kind still gives a reference, with owner 0. The rules
    // fill only for owners above 1, so they write nothing and give no message, whereas an empty
    // reference brings the invalid-timetable message.
    if (const std::optional<StoredTimetable> row = CTimetableStore(m_db).FindById(timetableId)) {
        if (const std::optional<TimetableKind> kind = TimetableKindFromText(row->m_strViewBy))
            ref = TimetableRef{row->m_nId, *kind, row->m_nOwnerId, row->m_strName};
        else
            ref = TimetableRef{row->m_nId, TimetableKind::Class, 0, row->m_strName};   // fills nothing
    }
    return m_timetables[timetableId] = ref;
}

int CAutoFillLookups::IdByName(const SlotDimension& dimension, const QString& name)
{
    // The whole table in one read rather than a scan per offered name. A name matches as
    // the column's NOCASE compares (case-folded), and the first row in ID order wins, as
    // a scan finds it.
    const QString table = QString::fromLatin1(dimension.table);
    auto ids = m_ids.find(table);
    if (ids == m_ids.end()) {
        QHash<QString, int> byName;
        CAdoRecordset rs(m_db);
        rs.Open("SELECT ID, Name FROM %s ORDER BY ID", dimension.table);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString folded = rs.GetString(QStringLiteral("Name")).toCaseFolded();
            // NULL names are left out, so an empty offered name cannot match them. With "Maths" as
            // ID 4 and "MATHS" as ID 9, both spellings give 4.
            if (!rs.GetField(QStringLiteral("Name")).isNull() && !byName.contains(folded))
                byName.insert(folded, rs.GetInt(QStringLiteral("ID")));
        }
        ids = m_ids.emplace(table, std::move(byName)).first;
    }
    const int id = ids->second.value(name.toCaseFolded(), -1);
    // ID 1 is the placeholder row and is answered like a missing name, even if a later row bears
    // the same name.
    return id > 1 ? id : -1;
}

bool CAutoFillLookups::TutorTeachesSubject(int subjectId, int tutorId)
{
    // An empty optional means not read yet; a table without rows leaves an empty set, which is not
    // read again.
    if (!m_taught) {
        QSet<std::pair<int, int>> taught;
        CAdoRecordset rs(m_db);
        rs.Open("SELECT TutorID, SubjectID FROM QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB");
        for (; !rs.IsEOF(); rs.MoveNext())
            taught.insert({rs.GetInt(QStringLiteral("TutorID")), rs.GetInt(QStringLiteral("SubjectID"))});
        // Assigned only after the full read, so an error midway leaves no partial set behind.
        m_taught = std::move(taught);
    }
    // The pairs hold the tutor first, the reverse of the parameter order.
    return m_taught->contains({tutorId, subjectId});
}

// The returned reference stays valid while further times are added, because std::map does not move
// its elements.
const CAutoFillLookups::Bookings& CAutoFillLookups::BookingsAt(const SlotTime& time)
{
    if (const auto known = m_bookings.find(time); known != m_bookings.end())
        return known->second;
    const auto& [classId, day, period] = time;
    const QString owner = QStringLiteral("ClassID");
    Bookings bookings;
    // The class is part of the key because its own row is left out: two classes can get different
    // answers for the same day and period.
    bookings.tutors = SlotClash::TakenAt(m_db, SlotDimensions::kTutor.column, day, period, owner, classId);
    bookings.rooms = SlotClash::TakenAt(m_db, SlotDimensions::kRoom.column, day, period, owner, classId);
    return m_bookings[time] = std::move(bookings);
}

bool CAutoFillLookups::BookedAt(const SlotDimension& dimension, int id, int classId, const QString& day,
                                const QString& period)
{
    const Bookings& bookings = BookingsAt({classId, day, period});
    // Any column other than TutorID is answered from the rooms, so callers must pass only the
    // tutor or room dimension.
    const bool tutor = qstrcmp(dimension.column, SlotDimensions::kTutor.column) == 0;
    return (tutor ? bookings.tutors : bookings.rooms).contains(id);
}

int CAutoFillLookups::PeriodDuration(int timetableId, const QString& period)
{
    const auto key = std::pair(timetableId, period);
    if (const auto known = m_durations.find(key); known != m_durations.end())
        return known->second;
    CAdoRecordset rs(m_db);
    // The period title is matched against StartTime. The fallback of 1 is kept like a stored
    // duration.
    rs.Open("SELECT Duration FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d AND StartTime = '%s'", timetableId,
            QuoteSqlString(period));
    // Every column comes from a period row; a whole number is all that is needed otherwise.
    return m_durations[key] = rs.IsEOF() ? 1 : rs.GetInt(QStringLiteral("Duration"));
}

bool CAutoFillLookups::ClassSlotExists(int classId, const QString& day, const QString& period)
{
    const SlotTime time{classId, day, period};
    if (const auto known = m_classSlots.find(time); known != m_classSlots.end())
        return known->second;
    // The right side is evaluated first, so a query that throws leaves no false entry in the map.
    return m_classSlots[time] = SlotStore(m_db).ClassHasRowAt(classId, day, period);
}

void CAutoFillLookups::ClassSlotInserted(int classId, const QString& day, const QString& period)
{
    // Replaces the false that ClassSlotExists kept just before the insert. Without it, a tutor
    // pass after a subject pass in the same cell would insert a second row instead of updating the
    // first.
    m_classSlots[{classId, day, period}] = true;
}
