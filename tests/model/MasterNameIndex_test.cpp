// Names resolved in memory answer as the table would, whoever changed it and however the
// change ended.
#include "StoreWorld.h"

#include "data/AdoRecordset.h"
#include "model/MasterNameIndex.h"

namespace {

// The index is reached through a static call with the connection, so what it remembers isn't held
// by this fixture. Run changes the table on that same connection and db.Exec on another, and the
// index has to notice both.
class MasterNameIndexTest : public StoreWorld {
protected:
    void SetUp() override
    {
        StoreWorld::SetUp();
        // Smith is stored twice, differing by case only, to show which ID wins. The row without a
        // name must not answer to an empty one.
        db.Exec(QStringLiteral("INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (2, 'Émile'), (3, 'smith'), (4, 'Smith'), "
                               "(5, NULL)"));
    }
    std::optional<int> Id(const char* name) { return MasterNameIndex::IdOf(connection, kTable, name); }
    // A statement on the index's own connection.
    void Run(const QString& sql)
    {
        CAdoRecordset rs(connection);
        rs.OpenStatement(sql);
    }

    static constexpr const char* kTable = "QX_TT_TUTOR_TB";
};

TEST_F(MasterNameIndexTest, NamesMatchAsTheirColumnCompares)
{
    struct Case {
        const char* name;
        std::optional<int> id;
    };
    const Case cases[] = {
        {"Émile", 2}, {"ÉMILE", 2}, {"émile", 2}, {"SMITH", 3}, {"Smith", 3}, {"Smith ", std::nullopt},
        {"", std::nullopt}, {"(NONE)", 1}, {"Jones", std::nullopt},
    };
    // É and é match, so case is ignored beyond ASCII too. Both spellings of Smith give 3, the
    // lower ID, even where row 4 matches exactly; a trailing space still makes another name.
    for (const Case& c : cases)
        EXPECT_EQ(Id(c.name), c.id) << c.name;
}

TEST_F(MasterNameIndexTest, ChangesOfEitherConnectionAreSeen)
{
    ASSERT_EQ(Id("Jones"), std::nullopt);   // the names are now in memory
    Run(QStringLiteral("INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (6, 'Jones')"));
    EXPECT_EQ(Id("Jones"), 6) << "inserted here";
    Run(QStringLiteral("UPDATE QX_TT_TUTOR_TB SET Name = 'Brown' WHERE ID = 6"));
    EXPECT_EQ(Id("Jones"), std::nullopt) << "renamed here";
    EXPECT_EQ(Id("Brown"), 6);
    Run(QStringLiteral("DELETE FROM QX_TT_TUTOR_TB WHERE ID = 6"));
    EXPECT_EQ(Id("Brown"), std::nullopt) << "deleted here";
    db.Exec(QStringLiteral("INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (7, 'Green')"));
    EXPECT_EQ(Id("Green"), 7) << "inserted by another connection";
    db.Exec(QStringLiteral("UPDATE QX_TT_TUTOR_TB SET Name = 'Grey' WHERE ID = 7"));
    EXPECT_EQ(Id("Green"), std::nullopt) << "renamed by another connection";
}

TEST_F(MasterNameIndexTest, AChangeRolledBackIsForgotten)
{
    ASSERT_EQ(Id("Jones"), std::nullopt);
    // SAVEPOINT outside a transaction opens one. ROLLBACK ends it altogether, while ROLLBACK TO
    // undoes the changes but leaves the savepoint open.
    for (const char* end : {"ROLLBACK", "ROLLBACK TO change"}) {
        SCOPED_TRACE(end);
        Run(QStringLiteral("SAVEPOINT change"));
        Run(QStringLiteral("INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (6, 'Jones')"));
        Run(QStringLiteral("DELETE FROM QX_TT_TUTOR_TB WHERE ID = 2"));
        // This lookup makes the index take in uncommitted names. They have to be dropped again
        // when the change is undone, or Jones would still answer 6.
        EXPECT_EQ(Id("Jones"), 6) << "inside the change";
        EXPECT_EQ(Id("Émile"), std::nullopt) << "inside the change";
        Run(QString::fromLatin1(end));
        EXPECT_EQ(Id("Jones"), std::nullopt);
        EXPECT_EQ(Id("Émile"), 2);
        // Only ROLLBACK TO leaves a savepoint to release; after a plain ROLLBACK the RELEASE would
        // fail.
        if (QLatin1String(end) != QLatin1String("ROLLBACK"))
            Run(QStringLiteral("RELEASE change"));
        EXPECT_EQ(Id("Jones"), std::nullopt) << "after the change";
        EXPECT_EQ(Id("Émile"), 2) << "after the change";
    }
}

TEST_F(MasterNameIndexTest, ANewConnectionReadsItsOwnFile)
{
    // The lookup fills the index from the first file. The same connection object is then opened on
    // another, where the remembered Smith must not answer.
    ASSERT_EQ(Id("Smith"), 3);
    connection.Close();
    TempDatabase other;
    ASSERT_EQ(connection.Open(other.ConnectionString(), QStringLiteral("admin"), QString()), 0);
    EXPECT_EQ(Id("Smith"), std::nullopt);
}

}  // namespace
