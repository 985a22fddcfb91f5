// The master-data reads and writes on each of the four master tables.
#include "StoreWorld.h"

#include "data/DbError.h"
#include "model/MasterStore.h"

namespace {

struct Table {
    MasterTable table;
    const char* name;
};
// The tests that loop over this list put the same demands on each of the four tables, and the name
// serves both the raw SQL and the failure messages.
const Table kTables[] = {
    {MasterTable::Class, "QX_TT_CLASS_TB"},
    {MasterTable::Tutor, "QX_TT_TUTOR_TB"},
    {MasterTable::Room, "QX_TT_ROOM_TB"},
    {MasterTable::Subject, "QX_TT_SUBJECT_TB"},
};

class MasterStoreTest : public StoreWorld {
protected:
    // Rows 2 to 4: a name, a name with an apostrophe, a NULL name.
    void Seed(const char* table)
    {
        // The IDs go in as 3, 2, 4, so a read that gives 2, 3, 4 must have sorted them. ID 1 is
        // left out because the schema's placeholder row "(none)" holds it. The doubled apostrophe
        // is SQL's escape for a single one.
        db.Exec(QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (3, 'Zed'), (2, 'O''Hara'), (4, NULL)")
                    .arg(QLatin1String(table)));
    }
    // The store is constructed before SetUp opens the connection, so it is bound to a closed
    // connection at first and used only afterwards.
    MasterStore store{connection};
};

TEST_F(MasterStoreTest, RowsLeaveOutThePlaceholderAndTellANullName)
{
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(store.Rows(t.table).isEmpty()) << "the placeholder alone";
        Seed(t.name);
        const QList<MasterRow> rows = store.Rows(t.table);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].id, 2);
        EXPECT_EQ(rows[0].name, "O'Hara");
        EXPECT_TRUE(rows[0].named);
        EXPECT_EQ(rows[1].id, 3);
        EXPECT_EQ(rows[2].id, 4);
        EXPECT_TRUE(rows[2].name.isEmpty());
        EXPECT_FALSE(rows[2].named);
        // The NULL name stays in the list as an empty string, so positions in Names match those in
        // Rows.
        EXPECT_EQ(store.Names(t.table), QStringList({"O'Hara", "Zed", ""}));
    }
}

TEST_F(MasterStoreTest, NamesAndIdsLookEachOtherUp)
{
    struct Case {
        const char* name;
        QString text;
        std::optional<int> id;
    };
    // The empty text must find nothing although row 4 has a NULL name: a missing name is not the
    // same as an empty one. The placeholder, which Rows leaves out, can still be looked up here.
    const Case cases[] = {
        {"as stored", "Zed", 3},
        {"another case", "zED", 3},
        {"apostrophe", "O'Hara", 2},
        {"the placeholder", "(none)", 1},
        {"unknown", "Zeds", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Table& t : kTables) {
        Seed(t.name);
        for (const Case& c : cases)
            EXPECT_EQ(store.IdOf(t.table, c.text), c.id) << t.name << ": " << c.name;
        EXPECT_EQ(store.NameOf(t.table, 2), std::optional<QString>("O'Hara")) << t.name;
        EXPECT_EQ(store.NameOf(t.table, 1), std::optional<QString>("(none)")) << t.name;
        EXPECT_EQ(store.NameOf(t.table, 9), std::nullopt) << t.name;
    }
}

TEST_F(MasterStoreTest, InsertStoresTheNameAsTyped)
{
    for (const Table& t : kTables) {
        // The apostrophe, percent sign and double quotes would each show up as a changed name or
        // an SQL error if the text were not stored literally.
        store.Insert(t.table, QStringLiteral("Mike's 100% \"A\""));
        const std::optional<int> id = store.IdOf(t.table, QStringLiteral("Mike's 100% \"A\""));
        ASSERT_TRUE(id) << t.name;
        EXPECT_GT(*id, 1) << t.name;
        // The condition rides along with the table name. It reads the row through the other
        // connection, so the stored text is checked without relying on IdOf.
        EXPECT_EQ(db.Count(QStringLiteral("%1 where Name = 'Mike''s 100% \"A\"'").arg(QLatin1String(t.name))), 1);
    }
}

TEST_F(MasterStoreTest, TaughtSubjectsReadFromEitherSide)
{
    // No tutors or subjects are seeded for these IDs, so the link rows alone must give the
    // answers. Tutor 2 gets 5 before 3, as inserted.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID, SubjectID) "
                           "VALUES (2, 5), (2, 3), (4, 3), (6, 7)"));
    struct Case {
        const char* name;
        QList<int> (MasterStore::*read)(int) const;
        int id;
        QList<int> ids;
    };
    const Case cases[] = {
        {"subjects of a tutor", &MasterStore::SubjectsOfTutor, 2, {5, 3}},
        {"subjects of a tutor teaching none", &MasterStore::SubjectsOfTutor, 3, {}},
        {"tutors of a subject", &MasterStore::TutorsOfSubject, 3, {2, 4}},
        {"tutors of a subject nobody teaches", &MasterStore::TutorsOfSubject, 6, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ((store.*c.read)(c.id), c.ids) << c.name;
}

TEST_F(MasterStoreTest, FailuresRaise)
{
    // With the table gone, reads, lookups and inserts on rooms must all throw, while the class
    // table stays readable over the same connection.
    db.Exec(QStringLiteral("DROP TABLE QX_TT_ROOM_TB"));
    EXPECT_THROW(store.Rows(MasterTable::Room), CDbError);
    EXPECT_THROW(store.IdOf(MasterTable::Room, QStringLiteral("R1")), CDbError);
    EXPECT_THROW(store.Insert(MasterTable::Room, QStringLiteral("R1")), CDbError);
    EXPECT_NO_THROW(store.Rows(MasterTable::Class));
}

}  // namespace
