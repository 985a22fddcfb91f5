// What creating a timetable stores and finds again: the owner in its kind's own column and
// the owner's timetable as the ref a window holds.
#include "StoreWorld.h"

#include "model/TimetableCreationStore.h"

namespace {

TEST_F(StoreWorld, ANewTimetableIsFoundByItsOwnerOnlyUnderItsOwnKind)
{
    const CTimetableCreationStore store(connection);
    struct Case {
        TimetableKind kind;
        const char* column;
    };
    const Case cases[] = {{TimetableKind::Class, "ClassID"}, {TimetableKind::Tutor, "TutorID"}, {TimetableKind::Room, "RoomID"}};
    // Raised before each use, so the kinds get owners 8, 9 and 10 and a row from an earlier pass
    // cannot answer for a later one. All three share the name O'Brien, which leaves the owner as
    // the thing that tells them apart.
    int ownerId = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ++ownerId;
        EXPECT_EQ(store.TimetableOf(c.kind, ownerId), std::nullopt);
        NewTimetableRow row;
        row.kind = c.kind;
        row.name = QStringLiteral("O'Brien");
        row.ownerId = ownerId;
        store.InsertTimetable(row);
        const std::optional<TimetableRef> found = store.TimetableOf(c.kind, ownerId);
        ASSERT_TRUE(found);
        // The database assigns the ID, so the expected ref borrows it from the result; the query
        // below then uses it to reach the stored row.
        EXPECT_EQ(*found, (TimetableRef{found->id, c.kind, ownerId, QStringLiteral("O'Brien")}));
        // The class pass expects "Class,8,1,1": the owner in its own column and the placeholder 1
        // in the other two.
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT ViewBy || ',' || ClassID || ',' || TutorID || ',' || RoomID FROM "
                                           "QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(found->id)).toString(),
                  QStringLiteral("%1,%2,%3,%4")
                      .arg(TimetableKindText(c.kind))
                      .arg(c.kind == TimetableKind::Class ? ownerId : 1)
                      .arg(c.kind == TimetableKind::Tutor ? ownerId : 1)
                      .arg(c.kind == TimetableKind::Room ? ownerId : 1));
        // The same number asked for under another kind must find nothing.
        for (const Case& other : cases) {
            if (other.kind != c.kind) {
                EXPECT_EQ(store.TimetableOf(other.kind, ownerId), std::nullopt) << other.column;
            }
        }
    }
}

}  // namespace
