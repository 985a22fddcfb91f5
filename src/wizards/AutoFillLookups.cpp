#include "wizards/AutoFillLookups.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "model/SlotClash.h"
#include "timetable/TimetableLookups.h"

std::optional<int> CAutoFillLookups::ClassOfCurrentTimetable()
{
    const int timetableId = CSkedraApp::Get().m_nTimetableId;
    // The outer optional tells whether the row was read, the inner one whether it exists, so a
    // missing row is remembered too.
    if (!m_classId || timetableId != m_nTimetableId) {
        m_nTimetableId = timetableId;
        // Both answers share m_nTimetableId; without this reset the previous timetable's kind
        // would pass for the new one's.
        m_isClass.reset();
        CAdoRecordset rs;
        rs.Open("SELECT * FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %d", timetableId);
        m_classId = rs.IsEOF() ? std::nullopt : std::optional<int>(rs.GetInt(QStringLiteral("ClassID")));
    }
    return *m_classId;
}

bool CAutoFillLookups::CurrentTimetableIsClass()
{
    const int timetableId = CSkedraApp::Get().m_nTimetableId;
    if (!m_isClass || timetableId != m_nTimetableId) {
        // Called for its side effect: it brings m_nTimetableId up to the current timetable.
        ClassOfCurrentTimetable();
        m_isClass = CTimetableLookups::GetTimetableViewBy(timetableId) == QLatin1String("Class");
    }
    return *m_isClass;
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
        CAdoRecordset rs;
        rs.Open("SELECT ID, Name FROM %s ORDER BY ID", dimension.table);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString folded = rs.GetString(QStringLiteral("Name")).toCaseFolded();
            if (!rs.GetField(QStringLiteral("Name")).isNull() && !byName.contains(folded))
                byName.insert(folded, rs.GetInt(QStringLiteral("ID")));
        }
        ids = m_ids.emplace(table, std::move(byName)).first;
    }
    const int id = ids->second.value(name.toCaseFolded(), -1);
    return id > 1 ? id : -1;
}

bool CAutoFillLookups::TutorTeachesSubject(int subjectId, int tutorId)
{
    if (!m_taught) {
        QSet<std::pair<int, int>> taught;
        CAdoRecordset rs;
        rs.Open("SELECT TutorID, SubjectID FROM QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB");
        for (; !rs.IsEOF(); rs.MoveNext())
            taught.insert({rs.GetInt(QStringLiteral("TutorID")), rs.GetInt(QStringLiteral("SubjectID"))});
        m_taught = std::move(taught);
    }
    // The pairs are stored tutor first, the reverse of the parameter order.
    return m_taught->contains({tutorId, subjectId});
}

const CAutoFillLookups::Bookings& CAutoFillLookups::BookingsAt(const SlotTime& time)
{
    if (const auto known = m_bookings.find(time); known != m_bookings.end())
        return known->second;
    const auto& [classId, day, period] = time;
    // The one clash rule of the placements, so that a free row takes no one here either.
    CAdoConnection& db = *CAdoRecordset::DefaultConnection();
    const QString owner = QStringLiteral("ClassID");
    Bookings bookings;
    bookings.tutors = SlotClash::TakenAt(db, SlotDimensions::kTutor.column, day, period, owner, classId);
    bookings.rooms = SlotClash::TakenAt(db, SlotDimensions::kRoom.column, day, period, owner, classId);
    return m_bookings[time] = std::move(bookings);
}

bool CAutoFillLookups::BookedAt(const SlotDimension& dimension, int id, int classId, const QString& day,
                                const QString& period)
{
    const Bookings& bookings = BookingsAt({classId, day, period});
    // Any dimension other than the tutor's is looked up among the rooms, so pass kTutor or kRoom.
    const bool tutor = qstrcmp(dimension.column, SlotDimensions::kTutor.column) == 0;
    return (tutor ? bookings.tutors : bookings.rooms).contains(id);
}

int CAutoFillLookups::PeriodDuration(int timetableId, const QString& period)
{
    const auto key = std::pair(timetableId, period);
    if (const auto known = m_durations.find(key); known != m_durations.end())
        return known->second;
    CAdoRecordset rs;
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
    CAdoRecordset rs;
    rs.Open("SELECT * FROM QX_TT_SLOT_TB WHERE ClassID = %d AND StartTime = '%s' AND DOW = '%s'", classId,
            QuoteSqlString(period), QuoteSqlString(day));
    return m_classSlots[time] = rs.GetRecordCount() > 0;
}

// Call this after inserting a row: it replaces a false kept by ClassSlotExists, which would
// otherwise go on denying the row.
void CAutoFillLookups::ClassSlotInserted(int classId, const QString& day, const QString& period)
{
    m_classSlots[{classId, day, period}] = true;
}
