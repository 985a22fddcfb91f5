#include "timetable/NameCache.h"

#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "data/SqlFormat.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableSlot.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

struct MasterColumn {
    const char* table;
    int CTimetableSlot::*id;
};

constexpr std::array<MasterColumn, 4> kMasterColumns{{{"QX_TT_ROOM_TB", &CTimetableSlot::RoomID},
                                                      {"QX_TT_CLASS_TB", &CTimetableSlot::ClassID},
                                                      {"QX_TT_SUBJECT_TB", &CTimetableSlot::SubjectID},
                                                      {"QX_TT_TUTOR_TB", &CTimetableSlot::TutorID}}};

QString IdList(const QSet<int>& ids)
{
    QList<int> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (int id : sorted)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

}  // namespace

QString CNameCache::Key(const char* table, int id)
{
    return QString::fromLatin1(table) + QLatin1Char(':') + QString::number(id);
}

QString CNameCache::Name(const char* table, int id)
{
    if (id == 1)
        return {};
    const QString key = Key(table, id);
    const auto found = m_names.constFind(key);
    if (found != m_names.constEnd())
        return *found;
    const QString name =
        CTimetableLoader::GetFirstName(FormatSql("SELECT * FROM %s WHERE ID = %d AND ID <> 1", {table, id}));
    if (!name.isEmpty())
        m_names.insert(key, name);
    return name;
}

void CNameCache::Preload(const QList<CTimetableSlot>& bookings)
{
    QStringList parts;
    for (size_t t = 0; t < kMasterColumns.size(); ++t) {
        QSet<int> ids;
        for (const CTimetableSlot& slot : bookings) {
            const int id = slot.*kMasterColumns[t].id;
            if (id != 1 && !m_names.contains(Key(kMasterColumns[t].table, id)))
                ids.insert(id);
        }
        if (!ids.isEmpty())
            parts << QStringLiteral("SELECT %1 AS Master, ID, Name FROM %2 WHERE ID IN (%3)")
                         .arg(t)
                         .arg(QLatin1String(kMasterColumns[t].table), IdList(ids));
    }
    if (parts.isEmpty())
        return;
    try {
        CAdoRecordset rs;
        rs.OpenStatement(parts.join(QStringLiteral(" UNION ALL ")));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString name = rs.GetString(QStringLiteral("Name"));
            if (!name.isEmpty())
                m_names.insert(Key(kMasterColumns[rs.GetInt(QStringLiteral("Master"))].table,
                                   rs.GetInt(QStringLiteral("ID"))),
                               name);
        }
    } catch (const CDbError&) {
        // Each name is then read, and any failure reported, on its own.
    }
}
