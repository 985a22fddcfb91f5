// The reads that open a timetable and fill its window: the owner by name, its row, its
// bookings, titles, look and names, and the department timetable's tutors.
#include "StoreWorld.h"

#include "data/AdoRecordset.h"
#include "data/DbError.h"
#include "model/NameStore.h"
#include "model/ReportStore.h"
#include "model/SlotStore.h"
#include "model/TimetableOpening.h"
#include "model/TimetableStore.h"

namespace {

class TimetableLoadingTest : public StoreWorld {
protected:
    void SetUp() override
    {
        StoreWorld::SetUp();
        // Class 3 and class 5 bear the same name in another case: a file made by hand.
        db.Exec("INSERT INTO QX_TT_CLASS_TB (ID, Name) VALUES (2, '1A'), (3, 'Émile'), (4, '2B'), (5, 'ÉMILE')");
        db.Exec("INSERT INTO QX_TT_TUTOR_TB (ID, Name) VALUES (2, 'Smith'), (3, NULL), (4, 'O''Hara'), (5, 'smith')");
        db.Exec("INSERT INTO QX_TT_ROOM_TB (ID, Name) VALUES (2, 'R1')");
        db.Exec("INSERT INTO QX_TT_SUBJECT_TB (ID, Name) VALUES (2, 'Maths'), (3, '')");
        // Each owner column holds another ID, so a read of the wrong column shows.
        db.Exec("INSERT INTO QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, ClassID, TutorID, RoomID, Style, PeriodFont, "
                "PeriodFontSize, PeriodForeground, RowHeadFont, RowHeadFontSize, RowHeadForeground, ColHeadFont, "
                "ColHeadFontSize, ColHeadForeground) VALUES "
                "(7, 'Class', '1A', 2, 40, 40, 'Musty', 'Arial', 14, 255, 'Courier', 10, 65280, 'Times', 12, 16711680), "
                "(8, 'Class', 'ÉMILE', 5, 41, 41, 'Musty', 'Arial', 8, 0, 'Arial', 8, 0, 'Arial', 8, 0), "
                "(9, 'Tutor', 'Smith', 42, 2, 42, 'Pastel Blue', 'Arial', 8, 0, 'Arial', 8, 0, 'Arial', 8, 0)");
        db.Exec("INSERT INTO QX_TT_YTITLE_TB (TimeTableViewID, DOW, Height) VALUES "
                "(7, 'Wednesday', 40), (9, 'Monday', 795), (7, 'Monday', 60)");
        db.Exec("INSERT INTO QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Width) VALUES "
                "(7, '14:00', 1065), (7, '09:00', 120)");
        AddSlot(2, 2, 2, 2, "09:00", "Monday", 5);
        AddSlot(2, 1, 1, 1, "14:00", "Monday", 1);   // a free row
        AddSlot(1, 2, 1, 1, "14:00", "Wednesday", 3);
        AddSlot(2, 3, 2, 2, "09:00", "Wednesday", 5);
    }

    void AddSlot(int subject, int klass, int tutor, int room, const char* period, const char* day, int special)
    {
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, "
                               "Duration, SpecialID) VALUES (%1, %2, %3, %4, '%5', '%6', 45, %7)")
                    .arg(subject).arg(klass).arg(tutor).arg(room).arg(QLatin1String(period), QLatin1String(day))
                    .arg(special));
    }
};

TEST_F(TimetableLoadingTest, TheOwnerIsTheKnownIdWhenItsRowBearsTheNameElseTheFirstByName)
{
    struct Case { const char* name; TimetableKind kind; const char* owner; int known; std::optional<int> found; };
    const Case cases[] = {
        {"known and bearing the name", TimetableKind::Class, "1A", 2, 2},
        {"known in another case", TimetableKind::Class, "émile", 5, 5},
        {"no ID known", TimetableKind::Class, "Émile", 0, 3},
        {"known ID of another name", TimetableKind::Class, "2B", 2, 4},
        {"known ID without a row", TimetableKind::Class, "2B", 77, 4},
        {"the placeholder's ID", TimetableKind::Tutor, "O'Hara", 1, 4},
        {"a tutor's", TimetableKind::Tutor, "SMITH", 5, 5},
        {"a room's", TimetableKind::Room, "r1", 0, 2},
        {"no one bears it", TimetableKind::Class, "9Z", 2, std::nullopt},
        {"another kind's name", TimetableKind::Room, "1A", 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimetableOpening::OwnerOfName(connection, c.kind, QString::fromUtf8(c.owner), c.known), c.found)
            << c.name;
}

TEST_F(TimetableLoadingTest, ReadGivesTheTimetableOfTheOwnerAndItsBookingsWithoutFreeRows)
{
    const auto opened = TimetableOpening::Read(connection, TimetableKind::Class, QStringLiteral("1A"), 2);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->ref, (TimetableRef{7, TimetableKind::Class, 2, QStringLiteral("1A")}));
    ASSERT_EQ(opened->bookings.size(), 2);
    for (const SlotRow& row : opened->bookings)
        EXPECT_NE(row.specialId, 1);
    // The duplicate name opens the timetable of the owner the list named.
    const auto other = TimetableOpening::Read(connection, TimetableKind::Class, QString::fromUtf8("Émile"), 5);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->ref.id, 8);

    EXPECT_FALSE(TimetableOpening::Read(connection, TimetableKind::Class, QStringLiteral("9Z"), 0).has_value());
    // An owner without a timetable is a failure the window tells.
    EXPECT_THROW(TimetableOpening::Read(connection, TimetableKind::Class, QStringLiteral("2B"), 4), CDbError);
}

TEST_F(TimetableLoadingTest, OwnerRowsOfEachKindInStoredOrder)
{
    struct Case { const char* name; TimetableKind kind; int owner; QList<int> specials; };
    const Case cases[] = {
        {"class, free row and mark too", TimetableKind::Class, 2, {5, 3}},
        {"tutor", TimetableKind::Tutor, 2, {5, 5}},
        {"room", TimetableKind::Room, 2, {5, 5}},
        {"owner without rows", TimetableKind::Room, 9, {}},
    };
    const SlotStore store(connection);
    for (const Case& c : cases) {
        QList<int> specials;
        for (const SlotRow& row : store.OwnerRows(c.kind, c.owner))
            specials << row.specialId;
        EXPECT_EQ(specials, c.specials) << c.name;
    }
    const QList<SlotRow> free = store.OwnerRows(TimetableKind::Class, 1);
    ASSERT_EQ(free.size(), 1);
    EXPECT_EQ(free[0], (SlotRow{2, 1, 1, 1, 1, 1, QStringLiteral("Monday"), QStringLiteral("14:00")}));
    EXPECT_TRUE(store.OwnerBookings(TimetableKind::Class, 1).isEmpty());
}

TEST_F(TimetableLoadingTest, TitlesKeepTheirStoredOrderWithTheFirstRowsSizes)
{
    const CTimetableStore store(connection);
    const TimetableTitleRows rows = store.Titles(7);
    EXPECT_EQ(rows.days, (QStringList{"Wednesday", "Monday"}));
    EXPECT_EQ(rows.periods, (QStringList{"14:00", "09:00"}));
    EXPECT_EQ(rows.dayHeight, 40);
    EXPECT_EQ(rows.periodWidth, 1065);
    const TimetableTitleRows daysOnly = store.Titles(9);
    EXPECT_EQ(daysOnly.days, QStringList{"Monday"});
    EXPECT_TRUE(daysOnly.periods.isEmpty());
    EXPECT_EQ(daysOnly.periodWidth, std::nullopt);
    db.Exec("DROP TABLE QX_TT_XTITLE_TB");
    EXPECT_THROW(store.Titles(7), CDbError);
}

TEST_F(TimetableLoadingTest, TheLookIsTheRowsFormatAndStyle)
{
    const CTimetableStore store(connection);
    const std::optional<TimetableLook> look = store.ReadLook(7);
    ASSERT_TRUE(look.has_value());
    EXPECT_EQ(look->style, "Musty");
    struct Case { FormatElement element; const char* font; int size; uint32_t colour; };
    const Case cases[] = {
        {FormatElement::Periods, "Arial", 14, 255},
        {FormatElement::RowHeaders, "Courier", 10, 65280},
        {FormatElement::ColumnHeaders, "Times", 12, 16711680},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(look->format[c.element].m_strFont, c.font);
        EXPECT_EQ(look->format[c.element].m_nSize, c.size) << c.font;
        EXPECT_EQ(look->format[c.element].m_crColor, c.colour) << c.font;
    }
    EXPECT_EQ(store.ReadFormat(7)->m_elements[2].m_nSize, 14);
    EXPECT_FALSE(store.ReadLook(70).has_value());
}

TEST_F(TimetableLoadingTest, NamesOfManyIdsComeInOneStatementLeavingOutWhatHasNoName)
{
    const CNameStore store(connection);
    const long long before = CAdoRecordset::StatementCount();
    const QHash<CNameStore::Key, QString> names = store.NamesOf({{NameTable::Class, {1, 2, 3, 99}},
                                                                 {NameTable::Tutor, {2, 3}},
                                                                 {NameTable::Subject, {2, 3}},
                                                                 {NameTable::Room, {}}});
    EXPECT_EQ(CAdoRecordset::StatementCount() - before, 1);
    const QHash<CNameStore::Key, QString> expected{{CNameStore::KeyOf(NameTable::Class, 2), "1A"},
                                                   {CNameStore::KeyOf(NameTable::Class, 3), QString::fromUtf8("Émile")},
                                                   {CNameStore::KeyOf(NameTable::Tutor, 2), "Smith"},
                                                   {CNameStore::KeyOf(NameTable::Subject, 2), "Maths"}};
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(store.NamesOf({{NameTable::Room, {1}}}).isEmpty());
}

TEST_F(TimetableLoadingTest, ANameByIdIsReadOrItsAbsenceRaised)
{
    const CNameStore store(connection);
    EXPECT_EQ(store.NameOf(NameTable::Tutor, 4), "O'Hara");
    EXPECT_FALSE(store.NameOf(NameTable::Special, 3).isEmpty());
    EXPECT_THROW(store.NameOf(NameTable::Room, 9), CDbError);
    EXPECT_THROW(store.NameOf(NameTable::Room, 1), CDbError) << "the placeholder names none";
}

TEST_F(TimetableLoadingTest, TutorsOfNamesAsTheNameColumnComparesTheFirstById)
{
    const QStringList names{"SMITH", "o'hara", "Nobody", "", "Smith"};
    EXPECT_EQ(CReportStore(connection).TutorIdsOfNames(names), (QList<int>{2, 4, 0, 0, 2}));
}

}  // namespace
