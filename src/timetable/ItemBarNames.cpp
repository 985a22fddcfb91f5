#include "timetable/ItemBarNames.h"

#include "app/NameCheck.h"
#include "data/AdoRecordset.h"
#include "data/SqlText.h"

namespace ItemBarNames {

namespace {

QString Table(ItemBarSection section) { return QString::fromUtf8(ItemBarSectionOf(section).table); }

}  // namespace

void ReadNames(ItemBarSection section, const std::function<void(const QString&)>& add)
{
    CAdoRecordset rs;
    rs.Open("SELECT * FROM %s WHERE ID <> 1", Table(section));
    if (rs.GetRecordCount() < 1)
        return;
    for (; !rs.IsEOF(); rs.MoveNext())
        add(rs.GetString(QStringLiteral("Name")));
}

AddResult AddName(ItemBarSection section, const QString& typed, QString* stored)
{
    const QString name = NameForm(typed.trimmed());
    if (stored)
        *stored = name;
    if (name.isEmpty() || name == QString::fromUtf8(ItemBarSectionOf(section).reservedText))
        return AddResult::Ignored;
    if (HasControlChar(name))
        return AddResult::Refused;

    CAdoRecordset existing;
    existing.Open("SELECT * FROM %s WHERE Name = '%s'", Table(section), QuoteSqlString(name));
    if (!existing.IsEOF())
        return AddResult::Duplicate;
    existing.Close();

    CAdoRecordset insert;
    insert.Open("INSERT INTO %s (Name) VALUES ('%s')", Table(section), QuoteSqlString(name));
    return AddResult::Added;
}

}  // namespace ItemBarNames
