// The pure rules of timetable cells and windows, as tables of cases.
#include "timetable/CellText.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversions between a timetable's kind, its cell text, colours, titles and database
// names. They are called directly with literal input, so no window or database is needed. Item
// fills a CellItem from plain strings for the Compose cases, and the remaining tests pass strings
// or numbers straight in.
CellItem Item(const char* tutor, const char* subject, const char* room, const char* klass, int kind = 5)
{
    CellItem item;
    item.m_strTutor = QString::fromUtf8(tutor);
    item.m_strSubject = QString::fromUtf8(subject);
    item.m_strRoom = QString::fromUtf8(room);
    item.m_strClass = QString::fromUtf8(klass);
    item.m_nKind = kind;
    return item;
}

TEST(CellTextTest, LinesFollowTheKindOfTheTimetable)
{
    struct Case {
        const char* viewBy;
        CellItem item;
        const char* text;
    };
    // The class name takes the place of the owner's own line: the first line in a tutor's
    // timetable, the third in a room's. An empty name still keeps its line, so a missing room
    // gives "X\nB\n". An unknown or empty kind gives no text.
    const Case cases[] = {
        {"Class", Item("A", "B", "C", "X"), "A\nB\nC"},
        {"Tutor", Item("A", "B", "C", "X"), "X\nB\nC"},
        {"Room", Item("A", "B", "C", "X"), "A\nB\nX"},
        {"Tutor", Item("", "B", "", "X"), "X\nB\n"},
        {"Department", Item("A", "B", "C", "X"), ""},
        {"", Item("A", "B", "C", "X"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellText::Compose(c.item, QString::fromUtf8(c.viewBy)), QString::fromUtf8(c.text)) << c.viewBy;
}

TEST(CellTextTest, MissingLineBreaksLeaveTheFirstLinesEmpty)
{
    struct Case {
        const char* text;
        const char* first;
        const char* second;
        const char* third;
    };
    // Text after the last break used goes to the third line, so "one\ntwo" leaves the second empty
    // and "whole" fills just the third. Breaks beyond the second stay inside the third line, as in
    // "c\nd".
    const Case cases[] = {
        {"", "", "", ""},
        {"whole", "", "", "whole"},
        {"one\ntwo", "one", "", "two"},
        {"a\nb\nc", "a", "b", "c"},
        {"a\nb\nc\nd", "a", "b", "c\nd"},
        {"\n\nR2", "", "", "R2"},
    };
    for (const Case& c : cases) {
        const CellText::Lines lines = CellText::Split(QString::fromUtf8(c.text));
        EXPECT_EQ(lines.first, QString::fromUtf8(c.first)) << c.text;
        EXPECT_EQ(lines.second, QString::fromUtf8(c.second)) << c.text;
        EXPECT_EQ(lines.third, QString::fromUtf8(c.third)) << c.text;
    }
}

TEST(CellTextTest, BackgroundsOfSpecialIdsAndLineColoursOfStyles)
{
    // COLORREF keeps red in the low byte, so ids 2, 3 and 4 are red, green and blue. The other ids
    // give 0xFF000000, the default colour, which differs from black, 0x000000.
    const std::pair<int, COLORREF> kinds[] = {{1, 0xFF000000}, {2, 0x0000FF}, {3, 0x00FF00},
                                              {4, 0xFF0000}, {5, 0xFF000000}, {0, 0xFF000000}};
    for (const auto& [kind, colour] : kinds)
        EXPECT_EQ(CellText::BackgroundOfKind(kind), colour) << kind;

    EXPECT_EQ(CellText::LineColourOfStyle(QStringLiteral("Pastel Blue")), COLORREF(0xFF0000));
    EXPECT_EQ(CellText::LineColourOfStyle(QStringLiteral("Black and White")), COLORREF(0x000000));
    EXPECT_EQ(CellText::LineColourOfStyle(QStringLiteral("Musty")), COLORREF(0x000080));
    // Style names are matched with their case. An unknown name gives no value rather than 0,
    // because 0 is the real colour of "Black and White".
    EXPECT_FALSE(CellText::LineColourOfStyle(QStringLiteral("musty")).has_value());
    EXPECT_FALSE(CellText::LineColourOfStyle(QString()).has_value());
}

TEST(CellTextTest, WindowTitlesAndHeadings)
{
    EXPECT_EQ(CellText::WindowTitle(QStringLiteral("Class"), QStringLiteral("1A")), QStringLiteral("Time Table For Class 1A"));
    EXPECT_EQ(CellText::WindowTitle(QStringLiteral("Room"), QStringLiteral("1A")), QStringLiteral("Time Table For Room 1A"));
    // A kind outside Class, Room and Tutor is left out of the title, and a space follows the name.
    // Department windows are found by this exact text, trailing space included.
    EXPECT_EQ(CellText::WindowTitle(QStringLiteral("Department"), QStringLiteral("Sales")),
              QStringLiteral("Time Table For Sales "));
    EXPECT_EQ(CellText::Heading(QStringLiteral("Hill"), QStringLiteral("Tutor"), QStringLiteral("Smith")),
              QStringLiteral("Hill\nTime Table For Tutor Smith"));
    // Here the space comes before the name, and the words "Time Table For" are dropped.
    EXPECT_EQ(CellText::Heading(QStringLiteral("Hill"), QStringLiteral("Department"), QStringLiteral("Sales")),
              QStringLiteral("Hill\n Sales"));
}

TEST(CellTextTest, OwnerColumnsAndTablesOfTheThreeKinds)
{
    EXPECT_EQ(CellText::OwnerColumn(QStringLiteral("Class")), QStringLiteral("ClassID"));
    EXPECT_EQ(CellText::OwnerColumn(QStringLiteral("Room")), QStringLiteral("RoomID"));
    EXPECT_EQ(CellText::OwnerColumn(QStringLiteral("Tutor")), QStringLiteral("TutorID"));
    EXPECT_EQ(CellText::OwnerTable(QStringLiteral("Tutor")), QStringLiteral("QX_TT_TUTOR_TB"));
    // Department is a kind for titles but owns no timetable, and "class" fails because the case
    // must match.
    EXPECT_FALSE(CellText::IsTimetableKind(QStringLiteral("Department")));
    EXPECT_FALSE(CellText::IsTimetableKind(QStringLiteral("class")));
}

}  // namespace
