#pragma once
// The master names of one fill of a window (loading a timetable, building a department
// timetable), each ID read once: a full timetable names the same few items again and again.
#include "model/NameStore.h"
#include "model/SlotRow.h"

#include <QHash>
#include <QList>
#include <QString>

class CNameCache {
public:
    // The Name of the row with this ID; empty for the placeholder row (ID 1) and for an ID
    // without a row (which shows the look-up's failure).
    QString Name(NameTable table, int id);
    // Reads the names of every room, class, subject and tutor the rows name, in one
    // statement. An ID it does not find is still looked up on its own when asked for, so
    // that a missing row reads and reports as it always did.
    void Preload(const QList<SlotRow>& rows);

private:
    QHash<CNameStore::Key, QString> m_names;
};
