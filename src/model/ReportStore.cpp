#include "model/ReportStore.h"

#include "data/AdoRecordset.h"

#include <algorithm>

#include <QHash>

QList<TutorRow> CReportStore::Tutors() const
{
    QList<TutorRow> tutors;
    CAdoRecordset rs(m_db);
    rs.Open("SELECT * FROM QX_TT_TUTOR_TB WHERE ID <> 1");
    for (; !rs.IsEOF(); rs.MoveNext())
        tutors.append({rs.GetInt(QStringLiteral("ID")), rs.GetString(QStringLiteral("Name"))});
    return tutors;
}

QList<int> CReportStore::TutorIdsOfNames(const QStringList& names) const
{
    QHash<QString, int> byName;
    CAdoRecordset rs(m_db);
    rs.Open("SELECT ID, Name FROM QX_TT_TUTOR_TB WHERE ID <> 1 ORDER BY ID");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetField(QStringLiteral("Name")).isNull())
            continue;
        const QString folded = rs.GetString(QStringLiteral("Name")).toCaseFolded();
        if (!byName.contains(folded))
            byName.insert(folded, rs.GetInt(QStringLiteral("ID")));
    }
    QList<int> ids;
    ids.reserve(names.size());
    for (const QString& name : names)
        ids.append(byName.value(name.toCaseFolded(), 0));
    return ids;
}

QList<TutorCapacity> CReportStore::TutorCapacities() const
{
    const QList<TutorRow> tutors = Tutors();
    // One pass over the slots rather than one query per tutor.
    QHash<int, int> minutes;
    CAdoRecordset rs(m_db);
    // Only bookings are taught minutes: a break, lunch or unavailable mark is not.
    rs.Open("SELECT TutorID, Duration FROM QX_TT_SLOT_TB WHERE SpecialID = 5");
    for (; !rs.IsEOF(); rs.MoveNext())
        // A file made elsewhere may hold a negative length; it teaches nothing, it takes nothing off.
        minutes[rs.GetInt(QStringLiteral("TutorID"))] += std::max(0, int(rs.GetShort(QStringLiteral("Duration"))));
    QList<TutorCapacity> capacities;
    capacities.reserve(tutors.size());
    for (const TutorRow& tutor : tutors)
        capacities.append({tutor.m_strName, minutes.value(tutor.m_nId)});
    return capacities;
}
