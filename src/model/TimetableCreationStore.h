#pragma once
// What creating a timetable reads and writes: the day and period groups' items it takes its
// rows and columns from, the style's colours, the owner's timetable, and the new timetable's
// row with its period and day title rows. Every call raises CDbError as the recordset does.
#include "model/TimetableRef.h"

#include <QString>
#include <QStringList>
#include <optional>

class CAdoConnection;

// The fonts, sizes and colours of a new timetable row, as stored (colours as decimal text).
struct NewTimetableRow {
    TimetableKind kind = TimetableKind::Class;
    QString name;
    int ownerId = 0;
    QString style;
    int fixedRowHeight = 0;
    int fixedColWidth = 0;
    QString titleForeground;
    QString colHeadFont;
    int colHeadFontSize = 0;
    QString colHeadForeground;
    QString rowHeadFont;
    int rowHeadFontSize = 0;
    QString rowHeadForeground;
    QString periodFont;
    int periodFontSize = 0;
    QString periodForeground;
    QString unavailableBackground;
    QString unavailableForeground;
};

// The colours a style gives unavailable cells.
struct UnavailableColours {
    QString background;
    QString foreground;
};

class CTimetableCreationStore {
public:
    explicit CTimetableCreationStore(CAdoConnection& db) : m_db(db) {}

    // A group's item titles, in the order the database returns them.
    QStringList DayTitles(int dayGroupId) const;
    QStringList PeriodTitles(int hourGroupId) const;
    // None when no style has that name.
    std::optional<UnavailableColours> StyleColours(const QString& style) const;
    // The owner's timetable, as a new window holds it; none when the owner has none.
    std::optional<TimetableRef> TimetableOf(TimetableKind kind, int ownerId) const;
    // The timetable's row; its other kinds' owner columns hold the placeholder ID 1.
    void InsertTimetable(const NewTimetableRow& row) const;
    void InsertPeriodTitle(int timetableId, const QString& hourName, int duration) const;
    void InsertDayTitle(int timetableId, const QString& day) const;

private:
    CAdoConnection& m_db;
};
