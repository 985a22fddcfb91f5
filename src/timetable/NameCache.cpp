/*
 * Looks a master name up in a hash first and in the database on a miss.
 */
#include "timetable/NameCache.h"

#include "data/SqlFormat.h"
#include "timetable/TimetableLoader.h"

QString CNameCache::Name(const char* table, int id)
{
    if (id == 1)
        return {};
    const QString key = QString::fromLatin1(table) + QLatin1Char(':') + QString::number(id);
    const auto found = m_names.constFind(key);
    if (found != m_names.constEnd())
        return *found;
    const QString name =
        CTimetableLoader::GetFirstName(FormatSql("SELECT * FROM %s WHERE ID = %d AND ID <> 1", {table, id}));
    // An empty result is not kept, so an ID without a row is queried again on the next call.
    if (!name.isEmpty())
        m_names.insert(key, name);
    return name;
}
