#pragma once
// The statements the master tables and the group tables share: each is a table of rows
// with an ID and a Name.
#include <QString>
#include <optional>

class CAdoConnection;

namespace NamedRows {

// The ID of the table's first row with this name; none when no row has it.
std::optional<int> IdOf(CAdoConnection& connection, const char* table, const QString& name);
void Insert(CAdoConnection& connection, const char* table, const QString& name);

}  // namespace NamedRows
