#pragma once
// The stored timetables (QX_TT_TIMETABLEVIEW_TB): their rows, titles and the format of
// their headers and periods. Every call runs on the given connection and raises CDbError
// as the recordset does; the caller decides what to show.
#include "model/TimetableRef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class CAdoConnection;

struct StoredTimetable {
    int m_nId = 0;
    QString m_strName;
    QString m_strViewBy;   // the stored kind text: "Class", "Room" or "Tutor"
    int m_nOwnerId = 0;    // the kind's owner column; 0 for a kind without one
    QString m_strStyle;
};

// The elements the format dialog styles, in its list's order.
enum class FormatElement { RowHeaders = 0, ColumnHeaders = 1, Periods = 2 };
inline constexpr int kFormatElementCount = 3;

struct ElementFormat {
    QString m_strFont;
    int m_nSize = 0;
    uint32_t m_crColor = 0;   // 0x00BBGGRR, as stored
};

struct TimetableFormat {
    ElementFormat m_elements[kFormatElementCount];   // indexed by FormatElement
    ElementFormat& operator[](FormatElement e) { return m_elements[static_cast<int>(e)]; }
    const ElementFormat& operator[](FormatElement e) const { return m_elements[static_cast<int>(e)]; }
};

// A timetable's day and period titles in stored order, with the sizes its window takes: the
// Height of its first day row and the Width of its first period row; none without a row.
struct TimetableTitleRows {
    QStringList days;
    QStringList periods;
    std::optional<int> dayHeight;
    std::optional<int> periodWidth;
};

// What the header and the cells of a timetable's window are drawn with.
struct TimetableLook {
    TimetableFormat format;
    QString style;
};

class CTimetableStore {
public:
    explicit CTimetableStore(CAdoConnection& db) : m_db(db) {}

    // "ClassID", "RoomID" or "TutorID"; empty for any other kind.
    static QString OwnerColumn(const QString& viewBy);

    // Every stored timetable, in table order.
    QList<StoredTimetable> List() const;
    std::optional<StoredTimetable> FindById(int id) const;
    // The owner's timetable; none for a kind without an owner column.
    std::optional<StoredTimetable> FindByOwner(const QString& viewBy, int ownerId) const;
    // The ID of the first timetable of the kind whose owner this is; none when the owner
    // has none, or for an unknown kind.
    std::optional<int> TimetableOfOwner(const QString& kind, int ownerId) const;

    // The owner's timetable as the windows hold it; raises CDbError (the error of a read
    // past the last row) when the owner has none.
    TimetableRef RefOfOwner(TimetableKind kind, int ownerId, const QString& ownerName) const;
    // The titles and first sizes, in one statement per title table.
    TimetableTitleRows Titles(int id) const;

    // None when the timetable has no row.
    std::optional<TimetableFormat> ReadFormat(int id) const;
    // The format and the style, in one statement; none when the timetable has no row.
    std::optional<TimetableLook> ReadLook(int id) const;
    // Stores the three elements' fonts, sizes and colours in the timetable's row, as one
    // change: when one fails, none is stored.
    void UpdateFormat(int id, const TimetableFormat& format);

private:
    CAdoConnection& m_db;
};
