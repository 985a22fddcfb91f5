/*
 * Keeps day groups and period groups in parallel tables; the GroupKind picks the group table,
 * while each item table has its own insert. A new group takes several calls: Insert writes the
 * named row, NewestId or IdOf gives its ID, and InsertDays or InsertPeriods then attach the items.
 * None of these opens a transaction, so a caller that needs the group stored whole must hold one
 * around them.
 */
#include "model/GroupStore.h"

#include "data/AdoRecordset.h"
#include "data/SqlText.h"
#include "model/NamedRows.h"

namespace {

const char* Table(GroupKind kind)
{
    return kind == GroupKind::Days ? "QX_TT_DOW_TEMPLATE_TB" : "QX_TT_HOUR_TEMPLATE_TB";
}

}  // namespace

QStringList GroupStore::Names(GroupKind kind) const
{
    QStringList names;
    CAdoRecordset rs(m_connection);
    rs.Open("Select * from %s", Table(kind));
    for (; !rs.IsEOF(); rs.MoveNext())
        names << rs.GetString(QStringLiteral("Name"));
    return names;
}

std::optional<int> GroupStore::IdOf(GroupKind kind, const QString& name) const
{
    return NamedRows::IdOf(m_connection, Table(kind), name);
}

void GroupStore::Insert(GroupKind kind, const QString& name) const
{
    NamedRows::Insert(m_connection, Table(kind), name);
}

std::optional<int> GroupStore::NewestId(GroupKind kind) const
{
    CAdoRecordset rs(m_connection);
    rs.Open("Select Max(ID) as iMaxID from %s", Table(kind));
    // Max over an empty table still yields one row, holding NULL, so the null test is what detects
    // that there are no groups.
    if (rs.IsEOF() || rs.GetField(QStringLiteral("iMaxID")).isNull())
        return std::nullopt;
    return rs.GetInt(QStringLiteral("iMaxID"));
}

void GroupStore::InsertDays(int groupId, const QStringList& days) const
{
    for (int i = 0; i < days.size(); ++i) {
        CAdoRecordset rs(m_connection);
        rs.Open("Insert into QX_TT_DOW_TEMPLATE_ITEM_TB (DOWTemplateID, Pos, Name) values (%d, %d, '%s')", groupId,
                i + 1, QuoteSqlString(days.at(i)));
    }
}

void GroupStore::InsertPeriods(int groupId, const QStringList& periods) const
{
    for (int i = 0; i < periods.size(); ++i) {
        CAdoRecordset rs(m_connection);
        rs.Open("Insert into QX_TT_HOUR_TEMPLATE_ITEM_TB (HourTemplateID, HourName, Pos) values (%d, '%s', %d)",
                groupId, QuoteSqlString(periods.at(i)), i + 1);
    }
}
