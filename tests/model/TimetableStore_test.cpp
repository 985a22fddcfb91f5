// The timetable of an owner, by the stored kind text.
#include "StoreWorld.h"

#include "model/TimetableStore.h"

namespace {

TEST_F(StoreWorld, TimetableOfOwnerLooksInTheKindsOwnColumn)
{
    db.Exec(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, ClassID) VALUES (5, 'Class', '1A', 2)"));
    db.Exec(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, TutorID) VALUES (6, 'Tutor', 'Smith', 3)"));
    db.Exec(QStringLiteral("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, RoomID) VALUES (7, 'Room', 'R2', 2)"));
    struct Case {
        const char* kind;
        int owner;
        std::optional<int> id;
    };
    const Case cases[] = {
        {"Class", 2, 5},
        {"Tutor", 3, 6},
        {"Room", 2, 7},
        {"Tutor", 2, std::nullopt},        // class 2's timetable is no tutor's
        {"Class", 3, std::nullopt},
        {"Class", 1, 6},                   // every row not of a class holds the placeholder class
        {"Subject", 2, std::nullopt},
        {"class", 2, std::nullopt},        // the kind text is matched as stored
    };
    const TimetableStore store(connection);
    for (const Case& c : cases)
        EXPECT_EQ(store.TimetableOfOwner(QString::fromLatin1(c.kind), c.owner), c.id) << c.kind << " " << c.owner;
}

}  // namespace
