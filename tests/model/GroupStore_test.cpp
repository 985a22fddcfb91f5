// Day groups and period groups: their names, their IDs and their items.
#include "StoreWorld.h"

#include "data/DbError.h"
#include "model/GroupStore.h"

namespace {

// Both kinds must behave alike, so the tests run the same steps over each kind and the table that
// holds its groups.
struct Kind {
    GroupKind kind;
    const char* table;
};
const Kind kKinds[] = {
    {GroupKind::Days, "QX_TT_DOW_TEMPLATE_TB"},
    {GroupKind::Periods, "QX_TT_HOUR_TEMPLATE_TB"},
};

class GroupStoreTest : public StoreWorld {
protected:
    GroupStore store{connection};
};

TEST_F(GroupStoreTest, NamesAndIdsOfTheStoredGroups)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.table);
        EXPECT_TRUE(store.Names(k.kind).isEmpty());
        EXPECT_EQ(store.NewestId(k.kind), std::nullopt) << "no group yet";
        db.Exec(QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (4, 'Week B'), (2, 'O''Hara''s week')")
                    .arg(QLatin1String(k.table)));
        // The group with ID 2 comes first although it was inserted last. Order by name and order
        // by ID agree here.
        EXPECT_EQ(store.Names(k.kind), QStringList({"O'Hara's week", "Week B"}));
        // Case is ignored, but the whole name has to match: "Week" alone finds nothing below.
        EXPECT_EQ(store.IdOf(k.kind, QStringLiteral("week b")), 4);
        EXPECT_EQ(store.IdOf(k.kind, QStringLiteral("O'Hara's week")), 2);
        EXPECT_EQ(store.IdOf(k.kind, QStringLiteral("Week")), std::nullopt);
        // Newest means the highest ID, not the last row written: 4 went in before 2.
        EXPECT_EQ(store.NewestId(k.kind), 4);
    }
}

TEST_F(GroupStoreTest, AnInsertedGroupIsTheNewest)
{
    for (const Kind& k : kKinds) {
        // An existing ID of 7 gives the new group something to exceed. Each kind has its own
        // table, so 7 can be used twice.
        db.Exec(QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (7, 'Old')").arg(QLatin1String(k.table)));
        // The apostrophe and the percent sign have to reach the table as plain text, or the lookup
        // by the same name would miss.
        store.Insert(k.kind, QStringLiteral("Mike's 100% week"));
        const std::optional<int> id = store.IdOf(k.kind, QStringLiteral("Mike's 100% week"));
        ASSERT_TRUE(id) << k.table;
        EXPECT_GT(*id, 7) << k.table;
        EXPECT_EQ(store.NewestId(k.kind), id) << k.table;
    }
}

TEST_F(GroupStoreTest, ItemsKeepTheirOrderFromOne)
{
    // No group with ID 3 or 5 is stored here; the items take the ID they are given. The two spaces
    // in the last title must survive.
    store.InsertDays(3, {QStringLiteral("WK 1 Mon"), QStringLiteral("Mike's day"), QStringLiteral("WK 2  Fri")});
    store.InsertPeriods(5, {QStringLiteral("09:00-09:45"), QStringLiteral("09:45-10:30")});
    // An empty list writes no item, which the last case confirms: no row has a group other than 3.
    store.InsertDays(4, {});
    struct Case {
        const char* name;
        QString column;
        QString rows;
        QString values;
    };
    const Case cases[] = {
        {"day titles", "Name", "QX_TT_DOW_TEMPLATE_ITEM_TB WHERE DOWTemplateID = 3 ORDER BY Pos",
         "WK 1 Mon|Mike's day|WK 2  Fri"},
        {"day places", "Pos", "QX_TT_DOW_TEMPLATE_ITEM_TB WHERE DOWTemplateID = 3 ORDER BY Pos", "1|2|3"},
        {"period names", "HourName", "QX_TT_HOUR_TEMPLATE_ITEM_TB WHERE HourTemplateID = 5 ORDER BY Pos",
         "09:00-09:45|09:45-10:30"},
        {"period places", "Pos", "QX_TT_HOUR_TEMPLATE_ITEM_TB WHERE HourTemplateID = 5 ORDER BY Pos", "1|2"},
        {"no other group", "DOWTemplateID", "QX_TT_DOW_TEMPLATE_ITEM_TB WHERE DOWTemplateID <> 3", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Joined(c.column, c.rows), c.values) << c.name;
}

TEST_F(GroupStoreTest, FailuresRaise)
{
    // Only the day items lose their table, so the days must raise while the periods still go
    // through their own.
    db.Exec(QStringLiteral("DROP TABLE QX_TT_DOW_TEMPLATE_ITEM_TB"));
    EXPECT_THROW(store.InsertDays(1, {QStringLiteral("Mon")}), CDbError);
    EXPECT_NO_THROW(store.InsertPeriods(1, {QStringLiteral("09:00-09:45")}));
}

}  // namespace
