// The timetable clipboard text: tokens written by a copy, tokens read back by a paste from
// any program, the colour marks, and the two readings of the main window's caption.
#include "timetable/TimetableClipboardText.h"

#include <gtest/gtest.h>

using namespace TimetableClipboardText;

namespace {

// A copied cell becomes one token that ends in a tab. A cell with text gives that text unchanged,
// blanks included; a cell with nothing but white space gives its background colour and the
// "#bkclr" mark. The tests in these tables use EXPECT and stream the case into the message, so one
// failing case does not hide the others.
TEST(TimetableClipboardTextTest, CellTokens)
{
    struct Case {
        const char* name;
        QString text;
        COLORREF background;
        QString token;
    };
    // The token writes red first while a COLORREF keeps red in its lowest byte, so 0x0000FF
    // becomes "#ff0000". The default colour 0xFF000000 has its top byte set, which has no place in
    // the text and leaves "#000000".
    const Case cases[] = {
        {"booked cell keeps its lines", "Smith\nMaths\nR1", 0xFF000000u, "Smith\nMaths\nR1\t"},
        {"booked cell keeps its blanks", " Smith\n\n", 0x0000FF, " Smith\n\n\t"},
        {"empty red cell", "", 0x0000FF, "#ff0000#bkclr\t"},
        {"empty green cell", "", 0x00FF00, "#00ff00#bkclr\t"},
        {"empty blue cell", "", 0xFF0000, "#0000ff#bkclr\t"},
        {"default colour is black", "", 0xFF000000u, "#000000#bkclr\t"},
        {"only white space is empty", " \t\n\n ", 0xFFFFFF, "#ffffff#bkclr\t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellToken(c.text, c.background), c.token) << c.name;
}

TEST(TimetableClipboardTextTest, SplitTokens)
{
    struct Case {
        const char* name;
        QString text;
        QStringList tokens;
    };
    // A tab ends a token and does not merely separate two, so "A\t" gives one token and no empty
    // second one. A last piece without its tab still counts, and a NUL ends the reading. Empty
    // tokens are kept, because a token's place decides which cell it goes to.
    const Case cases[] = {
        {"our own copy", "A\nB\nC\t#00ff00#bkclr\t", {"A\nB\nC", "#00ff00#bkclr"}},
        {"nothing", "", {}},
        {"ends at its NUL", QStringLiteral("A\t") + QChar(0) + QStringLiteral("B\t"), {"A"}},
        {"a last piece without a tab", "A\tB", {"A", "B"}},
        {"text of another program", "hello", {"hello"}},
        {"empty tokens keep their places", "\t\tX\t", {"", "", "X"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTokens(c.text), c.tokens) << c.name;
    // The second argument is the largest number of tokens to return: with 2 the "C" is dropped,
    // and with 0 the list is empty.
    EXPECT_EQ(SplitTokens(QStringLiteral("A\tB\tC"), 2), QStringList({"A", "B"}));
    EXPECT_EQ(SplitTokens(QStringLiteral("A\tB"), 0), QStringList());
}

TEST(TimetableClipboardTextTest, ParseToken)
{
    struct Case {
        const char* name;
        QString token;
        bool colour;
        QString colourText, line1, line2, line3;
    };
    // The colour mark is looked for anywhere in the token, and what stands before it is the
    // colour: "x#bkclrY" gives "x". Otherwise the first two line breaks part the lines, each line
    // is trimmed, and only the first is cut at a comma, so "Smith, J" becomes "Smith" while
    // "Maths, Pure" stays whole.
    const Case cases[] = {
        {"three lines", "Smith\nMaths\nR1", false, "", "Smith", "Maths", "R1"},
        {"lines are trimmed", "  Smith \n Maths\t\n R1 \n", false, "", "Smith", "Maths", "R1"},
        {"a comma cuts the first line", "Smith, J\nMaths\nR1", false, "", "Smith", "Maths", "R1"},
        {"only the first line is cut", "Smith\nMaths, Pure\nR1", false, "", "Smith", "Maths, Pure", "R1"},
        {"no line break is the first line", "Smith", false, "", "Smith", "", ""},
        {"one line break", "Smith\nMaths", false, "", "Smith", "Maths", ""},
        {"further breaks stay in the third line", "A\nB\nC\nD", false, "", "A", "B", "C\nD"},
        {"colour token", "#ff0000#bkclr", true, "#ff0000", "", "", ""},
        {"marker anywhere makes a colour", "x#bkclrY", true, "x", "", "", ""},
        {"empty token", "", false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        const Token t = ParseToken(c.token);
        EXPECT_EQ(t.isColour, c.colour) << c.name;
        EXPECT_EQ(t.colour, c.colourText) << c.name;
        EXPECT_EQ(t.line1, c.line1) << c.name;
        EXPECT_EQ(t.line2, c.line2) << c.name;
        EXPECT_EQ(t.line3, c.line3) << c.name;
    }
}

TEST(TimetableClipboardTextTest, ColourMarks)
{
    struct Case {
        const char* colour;
        std::optional<COLORREF> background;
        int specialId;
    };
    constexpr COLORREF kFree = 0xFF000000;
    // Colours are matched as exact lower-case text, so "#FF0000" is not red but falls to the free
    // mark with special ID 1, like any unknown text. The free background is the default colour
    // 0xFF000000 and not black, 0x000000.
    const Case cases[] = {
        {"#ff0000", 0x0000FF, 2},
        {"#00ff00", 0x00FF00, 3},
        {"#0000ff", 0xFF0000, 4},
        // A freed cell shows as free: the default colour, whatever colour named it.
        {"#000000", kFree, 1},
        {"#ffffff", kFree, 1},
        {"#FF0000", kFree, 1},
        {"'; DROP TABLE x; --", kFree, 1},
    };
    for (const Case& c : cases) {
        const ColourMark mark = MarkOfColour(QString::fromUtf8(c.colour));
        EXPECT_EQ(mark.background, c.background) << c.colour;
        EXPECT_EQ(mark.specialId, c.specialId) << c.colour;
    }
}

TEST(TimetableClipboardTextTest, CaptionReadings)
{
    struct Case {
        const char* caption;
        const char* title;
        const char* kind;
    };
    // The title is what follows the dash, without the brackets that a maximised window adds:
    // "Skedra - [Time Table For Tutor Smith]" gives "Time Table For Tutor Smith" and the kind
    // "Tutor". The hyphen in "R-1" does not cut the title, and a caption without a dash is its own
    // title.
    const Case cases[] = {
        {"Skedra - Time Table For Class 1A", "Time Table For Class 1A", "Class"},
        {"Skedra - [Time Table For Tutor Smith]", "Time Table For Tutor Smith", "Tutor"},
        {"Skedra - Time Table For Room R-1", "Time Table For Room R-1", "Room"},
        {"Skedra", "Skedra", ""},
        {"Skedra - [", "", ""},
        {"Skedra -", "", ""},
        {"Time Table For Class 1A", "Time Table For Class 1A", ""},   // never at the very first place
        {"Skedra - [Tutor Capacity Report]", "Tutor Capacity Report", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleOfCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.title)) << c.caption;
        EXPECT_EQ(KindOfCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.kind)) << c.caption;
    }
}

}  // namespace
