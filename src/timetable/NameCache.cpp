/*
 * Looks up master names by table and ID and remembers those it finds for as long as the cache
 * object lives. Preload fills the map in bulk from a set of rows; Name answers from the map and
 * falls back to a single read, which also covers a preload that failed.
 */
#include "timetable/NameCache.h"

#include "app/SkedraApp.h"
#include "data/DbError.h"
#include "timetable/TimetableMessage.h"

namespace {

constexpr int kPlaceholderId = 1;

CNameStore Store() { return CNameStore(CSkedraApp::Get().m_Connection); }

QHash<NameTable, QSet<int>> IdsOf(const QList<SlotRow>& rows)
{
    QHash<NameTable, QSet<int>> ids;
    for (const SlotRow& row : rows) {
        ids[NameTable::Room].insert(row.roomId);
        ids[NameTable::Class].insert(row.classId);
        ids[NameTable::Subject].insert(row.subjectId);
        ids[NameTable::Tutor].insert(row.tutorId);
    }
    return ids;
}

}  // namespace

QString CNameCache::Name(NameTable table, int id)
{
    if (id == kPlaceholderId)
        return {};
    const CNameStore::Key key = CNameStore::KeyOf(table, id);
    const auto found = m_names.constFind(key);
    if (found != m_names.constEnd())
        return *found;
    QString name;
    try {
        name = Store().NameOf(table, id);
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
    // An empty name is not kept, so an ID that failed is read again, and its error shown again, on
    // the next call.
    if (!name.isEmpty())
        m_names.insert(key, name);
    return name;
}

void CNameCache::Preload(const QList<SlotRow>& rows)
{
    QHash<NameTable, QSet<int>> ids = IdsOf(rows);
    // IDs already held are taken out first, so a second preload asks for the new ones only.
    for (auto it = ids.begin(); it != ids.end(); ++it)
        it.value().removeIf([&](int id) { return m_names.contains(CNameStore::KeyOf(it.key(), id)); });
    try {
        m_names.insert(Store().NamesOf(ids));
    } catch (const CDbError&) {
        // Each name is then read, and any failure reported, on its own.
    }
}
