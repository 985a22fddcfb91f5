#include "data/DbError.h"
#include "model/TimetableStore.h"
#include "StoreWorld.h"

namespace {

class TimetableStoreTest : public StoreWorld {
protected:
    void SetUp() override
    {
        StoreWorld::SetUp();
        // Each owner column holds another ID, so a read of the wrong column shows.
        db.Exec("insert into QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, TutorID, RoomID, ClassID, Style) values "
                "(4, 'Class', 'Class 1A', 11, 12, 13, 'Musty'), "
                "(2, 'Room', 'Room R1', 21, 22, 23, 'Pastel Blue'), "
                "(9, 'Tutor', 'Tutor O''Hara', 31, 32, 33, 'Black and White'), "
                "(5, 'Department', 'Sales', 41, 42, 43, 'Musty')");
    }
    CTimetableStore store{connection};
};

TEST_F(TimetableStoreTest, ListGivesEveryRowWithTheOwnerOfItsKind)
{
    struct Row { int id; const char* name; const char* kind; int owner; const char* style; };
    const Row expected[] = {
        {2, "Room R1", "Room", 22, "Pastel Blue"},
        {4, "Class 1A", "Class", 13, "Musty"},
        {5, "Sales", "Department", 0, "Musty"},
        {9, "Tutor O'Hara", "Tutor", 31, "Black and White"},
    };
    const QList<StoredTimetable> rows = store.List();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& e = expected[i];
        EXPECT_EQ(rows[i].m_nId, e.id) << e.name;
        EXPECT_EQ(rows[i].m_strName, e.name);
        EXPECT_EQ(rows[i].m_strViewBy, e.kind) << e.name;
        EXPECT_EQ(rows[i].m_nOwnerId, e.owner) << e.name;
        EXPECT_EQ(rows[i].m_strStyle, e.style) << e.name;
    }
}

TEST_F(TimetableStoreTest, ListOfAnEmptyTableIsEmpty)
{
    db.Exec("delete from QX_TT_TIMETABLEVIEW_TB");
    EXPECT_TRUE(store.List().isEmpty());
}

TEST_F(TimetableStoreTest, FindByIdAndByOwner)
{
    struct Case { const char* name; std::optional<StoredTimetable> found; int id; };
    const Case cases[] = {
        {"by id", store.FindById(9), 9},
        {"missing id", store.FindById(7), 0},
        {"class owner", store.FindByOwner("Class", 13), 4},
        {"room owner", store.FindByOwner("Room", 22), 2},
        {"tutor owner", store.FindByOwner("Tutor", 31), 9},
        {"another kind's column", store.FindByOwner("Class", 11), 0},
        {"owner without a timetable", store.FindByOwner("Room", 99), 0},
        {"kind without an owner column", store.FindByOwner("Department", 41), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found.has_value(), c.id != 0) << c.name;
        if (c.found) {
            EXPECT_EQ(c.found->m_nId, c.id) << c.name;
        }
    }
    EXPECT_EQ(store.FindById(4)->m_strName, "Class 1A");
    EXPECT_EQ(store.FindByOwner("Tutor", 31)->m_strViewBy, "Tutor");
}

TEST_F(TimetableStoreTest, OwnerColumnOfEachKind)
{
    struct Case { const char* kind; const char* column; };
    const Case cases[] = {
        {"Class", "ClassID"}, {"Room", "RoomID"}, {"Tutor", "TutorID"}, {"Department", ""}, {"", ""}, {"class", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTimetableStore::OwnerColumn(c.kind), c.column) << c.kind;
}

TEST_F(TimetableStoreTest, FormatReadsTheThreeElementsOfTheRow)
{
    db.Exec("update QX_TT_TIMETABLEVIEW_TB set RowHeadFont = 'Arial', RowHeadFontSize = 8, RowHeadForeground = 255, "
            "ColHeadFont = 'Arial Black', ColHeadFontSize = 10, ColHeadForeground = 65280, "
            "PeriodFont = 'Times New Roman', PeriodFontSize = 14, PeriodForeground = 16711680 where ID = 4");
    const std::optional<TimetableFormat> format = store.ReadFormat(4);
    ASSERT_TRUE(format);
    struct Case { FormatElement element; const char* font; int size; uint32_t colour; };
    const Case cases[] = {
        {FormatElement::RowHeaders, "Arial", 8, 0x0000FF},
        {FormatElement::ColumnHeaders, "Arial Black", 10, 0x00FF00},
        {FormatElement::Periods, "Times New Roman", 14, 0xFF0000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((*format)[c.element].m_strFont, c.font);
        EXPECT_EQ((*format)[c.element].m_nSize, c.size) << c.font;
        EXPECT_EQ((*format)[c.element].m_crColor, c.colour) << c.font;
    }
    EXPECT_FALSE(store.ReadFormat(7)) << "a timetable without a row has no format";
}

QString StoredFormat(const TempDatabase& db, int id)
{
    return db
        .Scalar(QStringLiteral("select RowHeadFont || ' ' || RowHeadFontSize || ' ' || RowHeadForeground || ' | ' || "
                               "ColHeadFont || ' ' || ColHeadFontSize || ' ' || ColHeadForeground || ' | ' || "
                               "PeriodFont || ' ' || PeriodFontSize || ' ' || PeriodForeground "
                               "from QX_TT_TIMETABLEVIEW_TB where ID = %1")
                    .arg(id))
        .toString();
}

TimetableFormat SampleFormat()
{
    TimetableFormat format;
    // A quote or a conversion in a name is data, and a colour keeps its high bits.
    format[FormatElement::RowHeaders] = {QStringLiteral("O'Font %d"), 8, 0xFFFFFFu};
    format[FormatElement::ColumnHeaders] = {QStringLiteral("Arial Black"), 10, 0x00FF00u};
    format[FormatElement::Periods] = {QStringLiteral("Times New Roman"), 14, 0x0000FFu};
    return format;
}

TEST_F(TimetableStoreTest, UpdateFormatWritesTheThreeElementsOfOneRow)
{
    db.Exec("update QX_TT_TIMETABLEVIEW_TB set RowHeadFont = 'x', RowHeadFontSize = 1, RowHeadForeground = 1, "
            "ColHeadFont = 'x', ColHeadFontSize = 1, ColHeadForeground = 1, "
            "PeriodFont = 'x', PeriodFontSize = 1, PeriodForeground = 1");
    const QString untouched = StoredFormat(db, 4);
    store.UpdateFormat(2, SampleFormat());
    EXPECT_EQ(StoredFormat(db, 2), "O'Font %d 8 16777215 | Arial Black 10 65280 | Times New Roman 14 255");
    EXPECT_EQ(StoredFormat(db, 4), untouched) << "another timetable's row stays";

    const std::optional<TimetableFormat> read = store.ReadFormat(2);
    ASSERT_TRUE(read);
    for (int i = 0; i < kFormatElementCount; ++i) {
        EXPECT_EQ(read->m_elements[i].m_strFont, SampleFormat().m_elements[i].m_strFont);
        EXPECT_EQ(read->m_elements[i].m_nSize, SampleFormat().m_elements[i].m_nSize);
        EXPECT_EQ(read->m_elements[i].m_crColor, SampleFormat().m_elements[i].m_crColor);
    }
}

TEST_F(TimetableStoreTest, AFailedFormatUpdateStoresNoElement)
{
    store.UpdateFormat(2, {});
    ASSERT_EQ(StoredFormat(db, 2), " 0 0 |  0 0 |  0 0");
    // Each element in turn is refused: the ones written before it go back.
    for (const char* column : {"RowHeadFont", "ColHeadFont", "PeriodFont"}) {
        const QString before = StoredFormat(db, 2);
        db.Exec(QStringLiteral("CREATE TRIGGER refuse_format BEFORE UPDATE OF %1 ON QX_TT_TIMETABLEVIEW_TB "
                               "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")
                    .arg(column));
        EXPECT_THROW(store.UpdateFormat(2, SampleFormat()), CDbError) << column;
        EXPECT_EQ(StoredFormat(db, 2), before) << column;
        db.Exec("DROP TRIGGER refuse_format");
    }
    // Nothing is left open on the connection: the next update goes through whole.
    store.UpdateFormat(2, SampleFormat());
    EXPECT_EQ(StoredFormat(db, 2), "O'Font %d 8 16777215 | Arial Black 10 65280 | Times New Roman 14 255");
}

TEST_F(TimetableStoreTest, AClosedConnectionRaises)
{
    connection.Close();
    EXPECT_THROW(store.List(), CDbError);
    EXPECT_THROW(store.ReadFormat(4), CDbError);
    EXPECT_THROW(store.UpdateFormat(4, {}), CDbError);
}

}  // namespace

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
    const CTimetableStore store(connection);
    for (const Case& c : cases)
        EXPECT_EQ(store.TimetableOfOwner(QString::fromLatin1(c.kind), c.owner), c.id) << c.kind << " " << c.owner;
}

}  // namespace
