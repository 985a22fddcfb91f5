#pragma once
// The timetable tests' college for the exports and reports: bookings go straight into the
// slot table, and every show or hide of the item bar is recorded.
#include "TimetableWorld.h"

#include "data/SqlText.h"
#include "timetable/TimetableHooks.h"

namespace timetable_test {

class ReportWorld : public TimetableWorld {
protected:
    void SetUp() override
    {
        TimetableWorld::SetUp();
        TimetableHooks::SetShowItemBar([this](bool show) { itemBarShown.append(show); });
    }
    void TearDown() override
    {
        TimetableHooks::SetShowItemBar({});
        TimetableWorld::TearDown();
    }

    // One slot row, as a placement leaves it (1 for a dimension it does not fill).
    void Book(int tutor, int classId, int room, int subject, const QString& period, const QString& day,
              int special = 5, int minutes = 45)
    {
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, "
                               "Duration, SpecialID) VALUES (%1, %2, %3, %4, '%5', '%6', %7, %8)")
                    .arg(subject)
                    .arg(classId)
                    .arg(tutor)
                    .arg(room)
                    .arg(QuoteSqlString(period), QuoteSqlString(day))
                    .arg(minutes)
                    .arg(special));
    }

    QList<bool> itemBarShown;
};

}  // namespace timetable_test
