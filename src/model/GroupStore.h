#pragma once
// The day groups and period groups that new timetables take their rows and columns from:
// a named group row and its items, each with its place in the group counted from 1.
// Group names compare without regard to case, as the tables store them. Every failure
// raises CDbError.
#include <QString>
#include <QStringList>
#include <optional>

class CAdoConnection;

enum class GroupKind { Days, Periods };

class GroupStore {
public:
    explicit GroupStore(CAdoConnection& connection) : m_connection(connection) {}

    // Every group's name, in stored order.
    QStringList Names(GroupKind kind) const;
    // The ID of the first group with this name; none when no group has it.
    std::optional<int> IdOf(GroupKind kind, const QString& name) const;
    // A new group row without items.
    void Insert(GroupKind kind, const QString& name) const;
    // The highest group ID, which a group just inserted has; none when there is no group.
    std::optional<int> NewestId(GroupKind kind) const;
    // The items of a group, in their order: day titles, or period names such as "09:00-09:45".
    void InsertDays(int groupId, const QStringList& days) const;
    void InsertPeriods(int groupId, const QStringList& periods) const;

private:
    CAdoConnection& m_connection;
};
