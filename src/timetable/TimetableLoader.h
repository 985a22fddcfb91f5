#pragma once
// Opens a saved timetable in its own window: its owner's bookings, its day and period
// titles and its stored sizes. Writes nothing into the database.
#include "app/AppRecords.h"
#include "model/SlotRow.h"
#include "model/TimetableKind.h"
#include "timetable/TimetableSlot.h"
#include "timetable/TimetableTitles.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CNameCache;

class CTimetableLoader {
public:
    // True when it opened a new window (also after a reported failure while filling it);
    // false when nothing was opened or the timetable was already open (then brought forward).
    // The kind is its stored text; the owner ID, the timetable list's, spares a search by
    // name when its row bears the name.
    static bool OpenTimetable(const QString& name, const QString& kind, int ownerId);
    // Appends the timetable's day and period titles in stored order.
    static bool LoadTimetableTitles(int timetableId, TimetableTitles& titles);
    // The grid row or column of each title, the titles placed from `first` on (2 for the
    // days, 1 for the periods): a title found twice keeps its first place.
    static QHash<QString, int> PlacesOfTitles(const QStringList& titles, int first);
    // Grid row (2 to days+1) of the active window whose day title is exactly the text; -1.
    static int FindRowByTitle(const QString& dayTitle, int days);
    // Grid column (1 to periods) whose period title is exactly the text; -1.
    static int FindColumnByTitle(const QString& periodTitle, int periods);
    // The names a cell of this kind shows for a slot row, and its special ID as the kind.
    static CellItem ItemOfRow(const SlotRow& slot, TimetableKind kind, CNameCache& names);
    // Runs the finished statement and returns the Name of its first row; "" on failure.
    static QString GetFirstName(const QString& statement);
};
