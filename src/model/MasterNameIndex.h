#pragma once
// Names of a master table resolved in memory: the table is read once per connection into a
// map of case-folded names (the way the name columns' NOCASE compares them), so that a look-up
// by name costs the same on a college of any size and needs no index under our collation.
// The map is read again after any change to the table: by this connection (temporary
// triggers tell it) or by another one (the file's data version). While this connection has
// a change to the table that is not yet committed, the look-up asks the table itself, so a
// change that is rolled back is never remembered.
#include <QString>
#include <optional>

class CAdoConnection;

namespace MasterNameIndex {

// The ID of the table's first row (in ID order) named so; none when no row is. The
// placeholder row is a row like any other here. Raises CDbError as the statements do.
std::optional<int> IdOf(CAdoConnection& connection, const char* table, const QString& name);

}  // namespace MasterNameIndex
