#include "model/MasterNameIndex.h"

#include "data/AdoConnection.h"
#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "model/NamedRows.h"

#include <QByteArray>
#include <QHash>
#include <sqlite3.h>

#include <map>
#include <string>

namespace {

const char kChangedFunction[] = "skedra_master_names_changed";

struct TableNames {
    quint64 generation = 0;
    sqlite_int64 dataVersion = -1;
    QHash<QString, int> ids;   // case-folded name to the first ID
};

// What one open connection knows about its master tables.
struct ConnectionNames {
    sqlite3* handle = nullptr;
    quint64 generation = 0;      // bumped by every change this connection makes to a master table
    bool uncommitted = false;    // such a change inside a transaction still open
    std::map<std::string, bool> watched;
    std::map<std::string, bool> unwatchable;
    std::map<std::string, TableNames> tables;
};

std::map<sqlite3*, ConnectionNames*>& Connections()
{
    static std::map<sqlite3*, ConnectionNames*> connections;
    return connections;
}

void Changed(sqlite3_context* context, int, sqlite3_value**)
{
    auto* names = static_cast<ConnectionNames*>(sqlite3_user_data(context));
    ++names->generation;
    names->uncommitted = true;
    sqlite3_result_null(context);
}

// Called by the engine when the connection closes: its handle may be reused by the next one.
void Forget(void* data)
{
    auto* names = static_cast<ConnectionNames*>(data);
    Connections().erase(names->handle);
    delete names;
}

ConnectionNames* NamesOf(sqlite3* handle)
{
    auto& connections = Connections();
    if (const auto known = connections.find(handle); known != connections.end())
        return known->second;
    auto* names = new ConnectionNames;
    names->handle = handle;
    // The engine owns it from here: Forget frees it, on a failure too.
    const int rc = sqlite3_create_function_v2(handle, kChangedFunction, 0, SQLITE_UTF8, names, Changed, nullptr,
                                              nullptr, Forget);
    if (rc != SQLITE_OK)
        CDbError::Raise(handle, rc);
    return connections[handle] = names;
}

// A connection that cannot watch a table (its file refuses even temporary triggers) asks
// the table every time.
void Watch(CAdoConnection& connection, ConnectionNames& names, const char* table)
{
    try {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            CAdoRecordset rs(connection);
            rs.Open("CREATE TEMP TRIGGER IF NOT EXISTS skedra_names_%s_%s AFTER %s ON main.%s BEGIN SELECT %s(); END",
                    table, event, event, table, kChangedFunction);
        }
        names.watched[table] = true;
    } catch (const CDbError&) {
        names.unwatchable[table] = true;
    }
}

sqlite_int64 DataVersion(CAdoConnection& connection)
{
    CAdoRecordset rs(connection);
    rs.Open("PRAGMA data_version");
    return rs.IsEOF() ? -1 : rs.GetInt(QStringLiteral("data_version"));
}

QHash<QString, int> ReadNames(CAdoConnection& connection, const char* table)
{
    QHash<QString, int> ids;
    CAdoRecordset rs(connection);
    rs.Open("SELECT ID, Name FROM %s ORDER BY ID", table);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetField(QStringLiteral("Name")).isNull())
            continue;   // a NULL name equals no name
        const QString folded = rs.GetString(QStringLiteral("Name")).toCaseFolded();
        if (!ids.contains(folded))
            ids.insert(folded, rs.GetInt(QStringLiteral("ID")));
    }
    return ids;
}

}  // namespace

std::optional<int> MasterNameIndex::IdOf(CAdoConnection& connection, const char* table, const QString& name)
{
    sqlite3* handle = connection.Handle();
    if (!handle)
        return NamedRows::IdOf(connection, table, name);   // raises as any statement on a closed file
    ConnectionNames& names = *NamesOf(handle);
    const bool outsideTransaction = sqlite3_get_autocommit(handle) != 0;
    if (outsideTransaction) {
        names.uncommitted = false;   // every change is committed or rolled back by now
        if (!names.watched[table] && !names.unwatchable[table])
            Watch(connection, names, table);   // outside a transaction, so no rollback takes the triggers away
    }
    if (names.uncommitted || !names.watched[table])
        return NamedRows::IdOf(connection, table, name);
    TableNames& known = names.tables[table];
    const sqlite_int64 version = DataVersion(connection);
    if (known.dataVersion != version || known.generation != names.generation) {
        known.ids = ReadNames(connection, table);
        known.generation = names.generation;
        known.dataVersion = version;
    }
    if (const auto id = known.ids.constFind(name.toCaseFolded()); id != known.ids.constEnd())
        return *id;
    return std::nullopt;
}
