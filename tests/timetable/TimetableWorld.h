#pragma once
// A college for the timetable tests: master data, three timetables (class 1A, tutor Smith,
// room R1) over the same two days and three periods, and a client area that holds their
// windows. Rows go in through the test's own connection, as the creation would leave them.
#include "support/AppFixture.h"
#include "timetable/SkedraView.h"

#include <QMdiArea>
#include <QString>
#include <QStringList>
#include <memory>

namespace timetable_test {

inline const QStringList kDays{QStringLiteral("Monday"), QStringLiteral("Tuesday")};
inline const QStringList kPeriods{QStringLiteral("09:00"), QStringLiteral("10:00"), QStringLiteral("11:00")};

class TimetableWorld : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A master row; returns its ID.
    int AddNamed(const char* table, const QString& name);
    void Teaches(int tutorId, int subjectId);
    // A timetable row with its day and period titles (each period 45 minutes).
    int AddTimetable(const QString& kind, const QString& name, int ownerId,
                     const QStringList& days = kDays, const QStringList& periods = kPeriods);
    // Opens a saved timetable's window through the loader; the window's view or null.
    CSkedraView* Open(const QString& kind, const QString& name, int ownerId);
    // Closes every window and lets Qt delete them.
    void CloseAll();

    // A slot row as the database holds it, "" when there is none.
    QString SlotAt(const char* ownerColumn, int ownerId, const QString& period, const QString& day);
    int SlotCount() { return db.Count(QStringLiteral("QX_TT_SLOT_TB")); }

    std::unique_ptr<QMdiArea> area;
    int class1A = 0, class1B = 0;
    int smith = 0, jones = 0;
    int roomR1 = 0, roomR2 = 0;
    int maths = 0, art = 0;
    int classTt = 0, tutorTt = 0, roomTt = 0;
};

// Cell (d+2, p+1) holds day d and period p.
constexpr int Row(int day) { return day + 2; }
constexpr int Col(int period) { return period + 1; }

}  // namespace timetable_test
