/*
 * Answers questions about a stored timetable from its ID, or finds the ID with a given statement.
 * The getters fetch the row through Row, and the owner lookup passes it on to RefOf, which checks
 * the kind and the owner. Row and RefOf let database exceptions through, while the getters catch
 * them and return a fallback value.
 */
#include "timetable/TimetableLookups.h"

#include "app/SkedraApp.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "model/MasterStore.h"
#include "timetable/TimetableMessage.h"

namespace {

// Dereferenced without a test, so the default connection must be set before any lookup runs.
CAdoConnection& Db() { return *CAdoRecordset::DefaultConnection(); }

// RefOf dereferences this result directly, so a new timetable kind needs its own case here.
std::optional<MasterTable> OwnerTable(TimetableKind kind)
{
    switch (kind) {
    case TimetableKind::Class: return MasterTable::Class;
    case TimetableKind::Tutor: return MasterTable::Tutor;
    case TimetableKind::Room: return MasterTable::Room;
    }
    return std::nullopt;
}

// Returns what the callable returns, or that type's empty value after an exception: an empty
// QString, an empty optional, but 0 for a plain int.
template <typename Read>
auto Reported(Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
    }
    return {};
}

}  // namespace

std::optional<StoredTimetable> CTimetableLookups::Row(int id)
{
    return CTimetableStore(Db()).FindById(id);
}

std::optional<TimetableRef> CTimetableLookups::RefOf(const StoredTimetable& row)
{
    // The stored kind as the program writes it; any other text has no owner column.
    if (CTimetableStore::OwnerColumn(row.m_strViewBy).isEmpty())
        return std::nullopt;
    const std::optional<TimetableKind> kind = TimetableKindFromText(row.m_strViewBy);
    if (!kind)
        return std::nullopt;
    // Starts without an owner: ID -1 and an empty name. Owner 7 replaces both only if its master
    // table still has a name for it; an owner ID of 1 or less returns at once.
    TimetableRef ref{row.m_nId, *kind, -1, {}};
    if (row.m_nOwnerId <= 1)
        return ref;   // 1 is the placeholder: no owner
    // An owner deleted from its master table is no owner either.
    if (const std::optional<QString> name = MasterStore(Db()).NameOf(*OwnerTable(*kind), row.m_nOwnerId)) {
        ref.ownerId = row.m_nOwnerId;
        ref.ownerName = *name;
    }
    return ref;
}

// A missing row gives an empty text without a message, whereas GetTimetableName reports it.
QString CTimetableLookups::GetTimetableViewBy(int id)
{
    return Reported([&] {
        const std::optional<StoredTimetable> row = Row(id);
        return row ? row->m_strViewBy : QString();
    });
}

QString CTimetableLookups::GetTimetableName(int id)
{
    return Reported([&] {
        const std::optional<StoredTimetable> row = Row(id);
        if (!row) {
            TimetableMessage::Show(QStringLiteral("Error while retrieving Name of TimeTable"));
            return QString();
        }
        return row->m_strName;
    });
}

// Has its own try block because a failure must give -1, and Reported would give 0 for an int.
int CTimetableLookups::GetTimetableIdByQuery(const QString& statement)
{
    try {
        CAdoRecordset rs;
        rs.OpenStatement(statement);
        if (rs.IsEOF()) {
            TimetableMessage::Show(QStringLiteral("Error while retrieving ID from TimeTable"));
            return -1;
        }
        return rs.GetInt(QStringLiteral("ID"));
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (...) {
    }
    return -1;
}

int CTimetableLookups::GetTimetableOwnerId(int id)
{
    // The explicit optional type makes a caught exception come back empty rather than as 0, so
    // value_or can turn it into -1, the same answer as for a missing row, an unknown kind or no
    // owner.
    const std::optional<int> owner = Reported([&]() -> std::optional<int> {
        const std::optional<StoredTimetable> row = Row(id);
        const std::optional<TimetableRef> ref = row ? RefOf(*row) : std::nullopt;
        return ref ? ref->ownerId : -1;
    });
    return owner.value_or(-1);
}
