/*
 * Finds and adds rows by name, each call on its own recordset.
 */
#include "model/NamedRows.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"

namespace NamedRows {

std::optional<int> IdOf(CAdoConnection& connection, const char* table, const QString& name)
{
    CAdoRecordset rs(connection);
    // Only name is quoted; table goes in as it stands, so it must be a plain identifier.
    rs.Open("Select * from %s where Name = '%s'", table, QuoteSqlString(name));
    if (rs.IsEOF())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("ID"));
}

void Insert(CAdoConnection& connection, const char* table, const QString& name)
{
    CAdoRecordset rs(connection);
    rs.Open("Insert into %s (Name) values ('%s')", table, QuoteSqlString(name));
}

}  // namespace NamedRows
