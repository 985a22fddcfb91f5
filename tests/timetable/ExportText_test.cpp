// The web page and CSV formats of a timetable, piece by piece and whole.
#include "timetable/ExportText.h"

#include <gtest/gtest.h>

using ExportText::Cell;

namespace {

// The top byte lies outside the 24 bits a colour uses, so this value cannot be mistaken for black,
// which is 0. The expected strings below show how it resolves: as a text colour it becomes
// #000000, as the background of an empty cell #FFFFFF, and as the background of a filled cell it
// writes no bgcolor at all.
constexpr COLORREF kDefault = 0xFF000000;
// A COLORREF holds blue in its high byte and red in its low one, the reverse of HTML, so this
// value must come out as #0000ff and kRed as #ff0000.
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 0x0000FF;

// Every character outside ASCII leaves as a decimal reference, so the page reads the same under
// whatever character set it is opened with: U+00EB gives &#235;. A surrogate pair is joined into
// one code point first, and half a pair, which names no character, becomes U+FFFD, written
// &#65533;.
TEST(ExportTextTest, HtmlDataNeverLetsANameBecomeMarkup)
{
    struct Case {
        const char* name;
        QString in;
        QString out;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("Maths 1A"), QStringLiteral("Maths 1A")},
        {"tags and entities", QStringLiteral("<b>&amp;"), QStringLiteral("&lt;b&gt;&amp;amp;")},
        {"script", QStringLiteral("<script>x()</script>"), QStringLiteral("&lt;script&gt;x()&lt;/script&gt;")},
        {"quotes", QStringLiteral("O'Neil \"Jo\""), QStringLiteral("O&#39;Neil &quot;Jo&quot;")},
        {"line break kept", QStringLiteral("a\nb"), QStringLiteral("a\nb")},
        {"accented", QStringLiteral("Zo\u00EB"), QStringLiteral("Zo&#235;")},
        {"cyrillic", QStringLiteral("\u0418\u0432"), QStringLiteral("&#1048;&#1074;")},
        {"outside the basic plane", QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("&#128512;")},
        {"lone surrogate", QString(QChar(0xD800)), QStringLiteral("&#65533;")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportText::HtmlData(c.in), c.out) << c.name;
}

// The quotes are part of the returned text, so a caller puts it straight after width=. Seven
// columns get 100 / 7 = 14 each, 98 in all, and the remainder is not handed out.
TEST(ExportTextTest, WidthIsAHundredDividedByTheColumnsRoundedDown)
{
    EXPECT_EQ(ExportText::HtmlWidth(7), QStringLiteral("\"14%\""));
    EXPECT_EQ(ExportText::HtmlWidth(3), QStringLiteral("\"33%\""));
    EXPECT_EQ(ExportText::HtmlWidth(1), QStringLiteral("\"100%\""));
}

// An empty cell still carries a dot, drawn in the colour of its own background so that it cannot
// be seen. A filled cell has its outer blanks and line ends trimmed, while the breaks between its
// lines stay as they are.
TEST(ExportTextTest, CellsAreWrittenByTheirKind)
{
    const QString border = QStringLiteral("#0000ff");
    const QString width = ExportText::HtmlWidth(7);
    struct Case {
        const char* name;
        Cell cell;
        QString out;
    };
    // The cell values are text, text colour, background and the merged flag, in that order. The
    // result is compared character by character, spacing included.
    const Case cases[] = {
        {"empty default cell: white dot on white", {QString(), kDefault, kDefault, false},
         "<td width=\"14%\"bordercolor=#0000ff bgcolor=#FFFFFF ><font color=#FFFFFF>.</font></td>"},
        {"blanks only count as empty", {QStringLiteral("        "), kDefault, kDefault, false},
         "<td width=\"14%\"bordercolor=#0000ff bgcolor=#FFFFFF ><font color=#FFFFFF>.</font></td>"},
        {"empty break cell: red dot on red", {QString(), kDefault, kRed, false},
         "<td width=\"14%\"bordercolor=#0000ff bgcolor=#ff0000 ><font color=#ff0000>.</font></td>"},
        {"booked cell keeps its lines, trimmed", {QStringLiteral(" Smith\nMaths\nR1\n"), 255, kDefault, false},
         "<td width=\"14%\"bordercolor=#0000ff><font color=#ff0000>Smith\nMaths\nR1</font></td>"},
        {"a name is escaped", {QStringLiteral("<b>&amp;"), kDefault, kDefault, false},
         "<td width=\"14%\"bordercolor=#0000ff><font color=#000000>&lt;b&gt;&amp;amp;</font></td>"},
    };
    for (const Case& c : cases) {
        // The kind is chosen here on the trimmed text, so a cell of eight blanks goes to the empty
        // writer, which must ignore those blanks.
        const QString html = c.cell.text.trimmed().isEmpty() ? ExportText::HtmlEmptyCell(c.cell, width, border)
                                                             : ExportText::HtmlTextCell(c.cell, width, border);
        EXPECT_EQ(html, c.out) << c.name;
    }
}

// Only the first cell of row 0 is written; the cells it covers carry a text here so that it would
// show in the output if they were not skipped.
TEST(ExportTextTest, TheTitleRowIsOneCellOverEveryColumnAndEndsAtIt)
{
    const QList<Cell> row{{QStringLiteral("Hill <College>\nTime Table For Class 1A"), kBlue, kDefault, true},
                          {QStringLiteral("covered"), kDefault, kDefault, true},
                          {QStringLiteral("covered"), kDefault, kDefault, true}};
    // The span comes from the column count passed in, so it is 7 although the list holds three
    // cells. The title's line break turns into a tag, unlike the breaks in an ordinary cell.
    EXPECT_EQ(ExportText::HtmlRow(row, 0, 7, QStringLiteral("#800000")),
              QStringLiteral("<tr><td width=\"100%\"colspan=\"7\"bordercolor=#800000><b><font size=\"6\"><p "
                             "align=\"center\"><font color=#0000ff>Hill &lt;College&gt;</br>Time Table For Class "
                             "1A</font></p></td></tr>"));
    // A merged cell below row 0 is an ordinary cell.
    EXPECT_EQ(ExportText::HtmlRow({{QStringLiteral("x"), kDefault, kDefault, true}}, 1, 1, QStringLiteral("#000000")),
              QStringLiteral("<tr><td width=\"100%\"bordercolor=#000000><font color=#000000>x</font></td></tr>"));
}

// The two cells of a row set the span to 2 and the width to 50%. The text colour 0 is real black
// and gives the same #000000 as the default.
TEST(ExportTextTest, ThePageHasNoLineBreaksOfItsOwn)
{
    ExportText::Table table;
    table.gridLineColour = kBlue;
    table.rows = {{{QStringLiteral("Title"), kBlue, kDefault, true}, {QString(), kDefault, kDefault, true}},
                  {{QString(), kDefault, kDefault, false}, {QStringLiteral("09:00"), 0, kDefault, false}}};
    EXPECT_EQ(ExportText::HtmlPage(table),
              QStringLiteral("<html><head><h1><center><font color='White'> &nbsp;</font></h1></center><title>Time "
                             "Table</title></head><body><center><table border width=0 cellpadding=20 cellspacing=0>"
                             "<tr><td width=\"100%\"colspan=\"2\"bordercolor=#0000ff><b><font size=\"6\"><p "
                             "align=\"center\"><font color=#0000ff>Title</font></p></td></tr>"
                             "<tr><td width=\"50%\"bordercolor=#0000ff bgcolor=#FFFFFF ><font "
                             "color=#FFFFFF>.</font></td><td width=\"50%\"bordercolor=#0000ff><font "
                             "color=#000000>09:00</font></td></tr></table></center></body></html>"));
}

// A line feed is turned into a blank and so needs no quotes, while a carriage return is kept and
// does. Once a field is quoted, each quote inside it is doubled.
TEST(ExportTextTest, CsvFieldsNeverSplitOrJoinANameWrongly)
{
    struct Case {
        const char* name;
        QString in;
        QString out;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("Maths"), QStringLiteral("Maths")},
        {"empty", QString(), QString()},
        {"line breaks become blanks", QStringLiteral("Smith\nMaths\nR1"), QStringLiteral("Smith Maths R1")},
        {"comma quoted", QStringLiteral("Smith, J"), QStringLiteral("\"Smith, J\"")},
        {"quotes doubled", QStringLiteral("the \"big\" room"), QStringLiteral("\"the \"\"big\"\" room\"")},
        {"carriage return quoted", QStringLiteral("a\rb"), QStringLiteral("\"a\rb\"")},
        {"markup untouched", QStringLiteral("<b>&amp;"), QStringLiteral("<b>&amp;")},
        {"unicode untouched", QStringLiteral("Zo\u00EB"), QStringLiteral("Zo\u00EB")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportText::CsvField(c.in), c.out) << c.name;
}

TEST(ExportTextTest, CsvOfFiveDaysAndEightPeriodsHasSevenLinesOfNineFields)
{
    ExportText::Table table;
    // Five day rows follow two heading rows, and eight period columns follow one title column, so
    // the first booking sits at row 2, column 1.
    for (int row = 0; row < 7; ++row) {
        QList<Cell> cells(9);
        if (row == 0)
            cells[0].text = QStringLiteral("Hill College\nTime Table For Class 1A");
        if (row == 2)
            cells[1].text = QStringLiteral("Smith, J\nMaths\nR1");
        table.rows.append(cells);
    }
    // Splitting at line feeds is exact only because the breaks inside the cells have already
    // become blanks.
    const QStringList lines = ExportText::CsvText(table).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8);   // seven lines and the empty rest after the last line end
    // Each field is followed by a comma, the last one too, so nine cells give nine commas.
    EXPECT_EQ(lines[0], QStringLiteral("Hill College Time Table For Class 1A,,,,,,,,,"));
    EXPECT_EQ(lines[1], QStringLiteral(",,,,,,,,,"));
    EXPECT_EQ(lines[2], QStringLiteral(",\"Smith, J Maths R1\",,,,,,,,"));
    EXPECT_TRUE(lines[7].isEmpty());
}

// The result is UTF-8 without a byte order mark. A line feed that already follows a carriage
// return is left alone, so converting twice does not double it.
TEST(ExportTextTest, FileBytesEndLinesWithCarriageReturnAndLineFeed)
{
    EXPECT_EQ(ExportText::WithCrLf(QStringLiteral("a\nb\n")), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(ExportText::WithCrLf(QStringLiteral("a\r\nb")), QByteArray("a\r\nb"));
    EXPECT_EQ(ExportText::WithCrLf(QStringLiteral("\n")), QByteArray("\r\n"));
    EXPECT_EQ(ExportText::WithCrLf(QStringLiteral("Zo\u00EB")), QByteArray("Zo\xC3\xAB"));
}

}  // namespace
