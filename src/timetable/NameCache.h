#pragma once
// The master names of one fill of a window (loading a timetable, building a department
// timetable), each ID read once: a full timetable names the same few items again and again.
#include <QHash>
#include <QString>

class CNameCache {
public:
    // The Name of the row with this ID in the master table; empty for the placeholder row
    // (ID 1) and for an ID without a row (which shows the lookup's message).
    QString Name(const char* table, int id);

private:
    QHash<QString, QString> m_names;
};
