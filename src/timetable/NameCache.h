#pragma once
// The master names of one fill of a window (loading a timetable, building a department
// timetable), each ID read once: a full timetable names the same few items again and again.
#include <QHash>
#include <QList>
#include <QString>

class CTimetableSlot;

class CNameCache {
public:
    // The Name of the row with this ID in the master table; empty for the placeholder row
    // (ID 1) and for an ID without a row (which shows the lookup's message).
    QString Name(const char* table, int id);
    // Reads the names of every master row the bookings name, of the four tables, in one
    // statement. An ID it does not find is still looked up on its own when asked for, so
    // that a missing row reads and reports as it always did.
    void Preload(const QList<CTimetableSlot>& bookings);

private:
    static QString Key(const char* table, int id);

    QHash<QString, QString> m_names;
};
