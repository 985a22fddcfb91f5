// The grid's clipboard text and its copy, cut, paste and clear operations.
#include "GridTestSupport.h"
#include "controls/grid/GridClipboardText.h"

#include <QClipboard>
#include <QMimeData>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using GridClipboardText::BuildCopyText;
using GridClipboardText::ParsePasteText;

// Cells of a small table; a cell is selected when it is in `selected`.
struct Table {
    // Keys are row then column. A selected cell without an entry here copies as an empty text, so
    // a test need not fill in each cell it selects.
    std::map<std::pair<int, int>, QString> texts;
    std::set<std::pair<int, int>> selected;
    std::set<int> hiddenRows, hiddenCols;

    // The returned callbacks hold a pointer to this table rather than a copy of its data. The
    // table must therefore outlive the source, and a change to its sets or texts after the call is
    // still seen by the callbacks.
    GridClipboardText::CopySource Source() const
    {
        return {[this](int r) { return !hiddenRows.count(r); },
                [this](int c) { return !hiddenCols.count(c); },
                [this](int r, int c) -> std::optional<QString> {
                    // No value means "not selected", which is distinct from a selected cell whose
                    // text is empty.
                    if (!selected.count({r, c}))
                        return std::nullopt;
                    auto it = texts.find({r, c});
                    return it == texts.end() ? QString() : it->second;
                }};
    }
};

Table Abcd()
{
    Table t;
    t.texts = {{{1, 1}, "A"}, {{1, 2}, "B"}, {{2, 1}, "C"}, {{2, 2}, "D"}};
    t.selected = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    return t;
}

// Each case changes a fresh Abcd() table, so cases cannot affect one another. The expected texts
// show that separators follow the last row and column of the range, not the last visible ones.
// With column 2 hidden in a range ending at column 2, column 1 still writes its tab and gives
// "A\t"; hidden in a range ending at column 3, column 2 takes its own tab with it and gives
// "A\tE".
TEST(GridClipboardText, CopyText)
{
    struct Case { const char* name; std::function<void(Table&)> change; GridCellRange range; QString text; };
    const Case cases[] = {
        {"whole block", [](Table&) {}, Range(1, 1, 2, 2), "A\tB\nC\tD"},
        {"unselected cells give empty texts", [](Table& t) { t.selected = {{1, 1}, {2, 2}}; },
         Range(1, 1, 2, 2), "A\t\n\tD"},
        {"hidden middle column is left out",
         [](Table& t) { t.texts[{1, 3}] = "E"; t.selected.insert({1, 3}); t.hiddenCols = {2}; },
         Range(1, 1, 1, 3), "A\tE"},
        {"hidden last column leaves its tab", [](Table& t) { t.hiddenCols = {2}; }, Range(1, 1, 2, 2),
         "A\t\nC\t"},
        {"hidden last row leaves its line feed", [](Table& t) { t.hiddenRows = {2}; },
         Range(1, 1, 2, 2), "A\tB\n"},
    };
    for (const auto& c : cases) {
        Table t = Abcd();
        c.change(t);
        EXPECT_EQ(BuildCopyText(c.range, t.Source()), c.text) << c.name;
    }
}

// Line feeds end lines, while tabs and commas both end cells. A line without characters has no
// cells, yet it still counts as a line: "c\r\n" leaves such a line at the end, and the empty text
// gives exactly one. "\r" is different, because the line is not empty until its single cell is
// trimmed, so it yields one empty cell.
TEST(GridClipboardText, PasteText)
{
    using Lines = QList<QStringList>;
    struct Case { const char* name; QString text; Lines lines; };
    const Case cases[] = {
        {"commas and a second line", "1,2\n3", {{"1", "2"}, {"3"}}},
        {"carriage returns are trimmed", "a\tb\r\nc\r\n", {{"a", "b"}, {"c"}, {}}},
        {"empty cell between separators", "a,,b", {{"a", "", "b"}}},
        {"trailing separator adds no cell", "a,b\t", {{"a", "b"}}},
        {"leading separator gives an empty first cell", ",a", {{"", "a"}}},
        {"blanks are trimmed", "  x \t y  ", {{"x", "y"}}},
        {"empty line keeps its place", "a\n\nb", {{"a"}, {}, {"b"}}},
        {"empty text", "", {{}}},
        {"text ends at a NUL", QString("x\ty") + QChar(0) + "z\nw", {{"x", "y"}}},
        {"a lone carriage return is an empty cell", "\r", {{""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePasteText(c.text), c.lines) << c.name;
}

TEST(GridClipboardText, HugeAndHostileTextsParse)
{
    // With no separators, the ten million and more characters must arrive as one cell of full
    // length, neither cut nor split.
    const QString noTabs(10 * 1024 * 1024, QLatin1Char('x'));
    const auto one = ParsePasteText(noTabs);
    ASSERT_EQ(one.size(), 1);
    ASSERT_EQ(one[0].size(), 1);
    EXPECT_EQ(one[0][0].size(), noTabs.size());

    QString many;
    many.reserve(10 * 1024 * 1024);
    // The piece is 17 characters long and is appended whole, so the text ends slightly above the
    // limit and always with a line feed.
    while (many.size() < 10 * 1024 * 1024)
        many += QStringLiteral("{#FF00FF}[Red]\t,\n");
    const auto lines = ParsePasteText(many);
    // The final line feed is followed by one more, empty line, hence the plus one.
    EXPECT_EQ(lines.size(), many.count(QLatin1Char('\n')) + 1);
    // The tab ends the first cell and the comma ends an empty second one. Nothing follows the
    // comma, so there is no third cell, and the brace and bracket tokens stay plain text.
    EXPECT_EQ(lines[0], (QStringList{"{#FF00FF}[Red]", ""}));

    QString nuls = QStringLiteral("a\tb");
    // Parsing ends at the first NUL, so the thousand after it add neither cells nor lines. A text
    // that starts with a NUL gives the same result as an empty one: a single line without cells.
    nuls += QChar(0);
    nuls += QString(1000, QChar(0));
    EXPECT_EQ(ParsePasteText(nuls), (QList<QStringList>{{"a", "b"}}));
    EXPECT_EQ(ParsePasteText(QString(1, QChar(0))), (QList<QStringList>{{}}));
}

// A visitor goes on while its callback returns true. The third line makes the counter 3, and 3 < 3
// is false, so the walk ends there with a count of 3 instead of running through ten million lines.
// Callers can thus stop early on a huge text.
TEST(GridClipboardText, VisitorsStopWhenAsked)
{
    const QString text = QString(10 * 1024 * 1024, QLatin1Char('\n'));
    int lines = 0;
    GridClipboardText::VisitPasteLines(text, [&](QStringView) { return ++lines < 3; });
    EXPECT_EQ(lines, 3);
    const QString commas = QString(10 * 1024 * 1024, QLatin1Char(','));
    int cells = 0;
    GridClipboardText::VisitLineCells(commas, [&](QStringView cell) {
        EXPECT_TRUE(cell.isEmpty());
        return ++cells < 5;
    });
    EXPECT_EQ(cells, 5);
}

// Copying and then parsing must give back the same rows of texts for 50 random tables of one to
// five rows and columns. The random generator is not given a fixed seed, so each run tries other
// tables.
TEST(GridClipboardText, CopyAndParseRoundTrip)
{
    auto* random = QRandomGenerator::global();
    // Comma, tab and line feed are left out on purpose, since the parser would split a cell at
    // them. The blank is allowed but matters only inside a text.
    const QString letters = QStringLiteral("abcXYZ019 -_()[]{}#");
    for (int trial = 0; trial < 50; ++trial) {
        Table t;
        const int rows = 1 + random->bounded(5), cols = 1 + random->bounded(5);
        QList<QStringList> expected;
        for (int r = 0; r < rows; ++r) {
            QStringList line;
            for (int c = 0; c < cols; ++c) {
                QString text;
                for (int n = random->bounded(6); n > 0; --n)
                    text += letters.at(random->bounded(letters.size()));
                // The parser trims blanks around a cell, so the expected text must be trimmed too.
                // Empty texts are replaced because an empty last cell would not come back: "a\t"
                // parses to one cell, not two.
                text = text.trimmed();
                if (text.isEmpty())
                    text = QStringLiteral("q");
                t.texts[{r, c}] = text;
                t.selected.insert({r, c});
                line << text;
            }
            expected << line;
        }
        // The range includes both ends, so the last row is rows - 1 and the last column cols - 1.
        EXPECT_EQ(ParsePasteText(BuildCopyText(Range(0, 0, rows - 1, cols - 1), t.Source())), expected);
    }
}

class GridClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rows 0 and 1 and column 0 are headers here. The data cells fill rows 2 to 5 and columns
        // 1 to 4, and their texts count rows from the first data row: cell (2, 1) holds "c01" and
        // cell (4, 3) holds "c23".
        MakeTimetableGrid(grid, 4, 4);
        ShowGrid(grid, 500, 300);
        recorder.Attach(grid);
        // The clipboard belongs to the whole application, so text left by an earlier test would
        // otherwise still be there.
        QApplication::clipboard()->clear();
    }
    static void PutOnClipboard(const QString& text) { QApplication::clipboard()->setText(text); }
    static QString Clipboard() { return QApplication::clipboard()->text(); }
    CGridCtrl grid;
    NotifyRecorder recorder;
};

TEST_F(GridClipboardTest, CopyPutsTheSelectionOnTheClipboard)
{
    grid.SetSelectedRange(2, 1, 3, 2);
    EXPECT_TRUE(grid.OnUpdateEditCopy());
    grid.OnEditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("c01\tc02\nc11\tc12"));
}

// The second pasted line has only one cell, so (4, 3) keeps its "c23". The new selection is still
// the full rectangle, two lines high and as wide as the longest line, and so includes that
// untouched cell.
TEST_F(GridClipboardTest, PasteFillsFromTheSelectionAndSelectsThePastedCells)
{
    grid.SetSelectedRange(3, 2, 3, 2);
    PutOnClipboard(QStringLiteral("1,2\n3"));
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(3, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.GetItemText(3, 3), QStringLiteral("2"));
    EXPECT_EQ(grid.GetItemText(4, 2), QStringLiteral("3"));
    EXPECT_EQ(grid.GetItemText(4, 3), QStringLiteral("c23"));
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(3, 2, 4, 3));
    EXPECT_TRUE(grid.GetModified(3, 2));
}

// Column 4 is the last one, so starting at column 3 leaves room for two of the three cells, and
// "c" and "f" are dropped. Row 3 has height 0 and is passed over without using up a line, which
// puts "d" in row 4.
TEST_F(GridClipboardTest, PasteDropsWhatFallsOutsideAndSkipsHiddenRows)
{
    grid.SetRowHeight(3, 0);
    grid.SetFocusCell(2, 3);
    PutOnClipboard(QStringLiteral("a\tb\tc\r\nd\te\tf\r\n"));
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(2, 3), QStringLiteral("a"));
    EXPECT_EQ(grid.GetItemText(2, 4), QStringLiteral("b"));
    EXPECT_EQ(grid.GetItemText(3, 3), QStringLiteral("c13"));   // hidden: takes no line
    EXPECT_EQ(grid.GetItemText(4, 3), QStringLiteral("d"));
    EXPECT_EQ(grid.GetItemText(4, 4), QStringLiteral("e"));
}

TEST_F(GridClipboardTest, ACopyPastesBackUnchanged)
{
    grid.SetSelectedRange(2, 1, 5, 4);
    grid.OnEditCopy();
    const QString copied = Clipboard();
    // The grid is rebuilt and its data cells are emptied, so the texts found after the paste can
    // only have come from the clipboard.
    grid.DeleteAllItems();
    MakeTimetableGrid(grid, 4, 4);
    for (int r = 2; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c)
            grid.SetItemText(r, c, QString());
    grid.SetFocusCell(2, 1);
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(5, 4), QStringLiteral("c34"));
    grid.SetSelectedRange(2, 1, 5, 4);
    grid.OnEditCopy();
    EXPECT_EQ(Clipboard(), copied);
}

TEST_F(GridClipboardTest, CutCopiesThenEmpties)
{
    grid.SetSelectedRange(2, 1, 2, 2);
    grid.OnEditCut();
    EXPECT_EQ(Clipboard(), QStringLiteral("c01\tc02"));
    EXPECT_EQ(grid.GetItemText(2, 1), QString());
    EXPECT_EQ(grid.GetItemText(2, 2), QString());
}

// Cut and paste are called even though their update checks say no, because the operations
// themselves must refuse too. The unchanged "c01" shows that neither wrote to the cell, and the
// "x" still on the clipboard shows that cut did not copy.
TEST_F(GridClipboardTest, WithEditingOffOnlyCopyWorks)
{
    grid.SetAllowEdit(false);
    grid.SetFocusCell(2, 1);
    grid.SetSelectedRange(2, 1, 2, 1);
    PutOnClipboard(QStringLiteral("x"));
    EXPECT_FALSE(grid.OnUpdateEditCut());
    EXPECT_FALSE(grid.OnUpdateEditPaste());
    EXPECT_TRUE(grid.OnUpdateEditCopy());
    grid.OnEditCut();
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(2, 1), QStringLiteral("c01"));
    EXPECT_EQ(Clipboard(), QStringLiteral("x"));
    grid.OnEditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("c01"));
}

TEST_F(GridClipboardTest, TheReceiverCanRefuseACell)
{
    // Pasting asks the receiver twice for a cell, before the edit and with the new text, and -1
    // refuses at either point. Column 1 is refused at the first and column 2 at the second. A
    // refused cell still uses up its text, so "r" lands in column 3 and does not move left.
    recorder.answer = [](const GridNotifyInfo& info) -> long {
        if (info.hdr.code == GRID_NOTIFY_BEGINEDIT && info.iColumn == 1)
            return -1;
        if (info.hdr.code == GRID_NOTIFY_ENDEDIT && info.iColumn == 2)
            return -1;
        return 0;
    };
    grid.SetFocusCell(2, 1);
    PutOnClipboard(QStringLiteral("p\tq\tr"));
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(2, 1), QStringLiteral("c01"));
    EXPECT_EQ(grid.GetItemText(2, 2), QStringLiteral("c02"));
    EXPECT_EQ(grid.GetItemText(2, 3), QStringLiteral("r"));
}

TEST_F(GridClipboardTest, HugeHostileClipboardTextsPasteOnlyWhatFits)
{
    // The last two fields are the texts expected in cells (2, 1) and (2, 2). Line feeds alone make
    // lines without cells, so nothing is overwritten, whereas commas make empty cells that do
    // clear both. In the last case the text ends at the NUL after the tab, which leaves one cell
    // and keeps "c02".
    struct Case { const char* name; QString text; QString at21, at22; } cases[] = {
        {"ten megabytes of line feeds", QString(10 << 20, QLatin1Char('\n')), "c01", "c02"},
        {"ten megabytes of commas", QString(10 << 20, QLatin1Char(',')), "", ""},
        {"ten megabytes without separators", QString(10 << 20, QLatin1Char('m')), QString(10 << 20, QLatin1Char('m')), "c02"},
        {"a fake colour token and NULs", QStringLiteral("{#FF0000}\t") + QChar(0) + QStringLiteral("x"), "{#FF0000}", "c02"},
    };
    for (const auto& c : cases) {
        grid.SetItemText(2, 1, QStringLiteral("c01"));
        grid.SetItemText(2, 2, QStringLiteral("c02"));
        // A paste leaves its cells selected and a later one would start from them, so the
        // selection is dropped and the focus cell alone sets the start.
        grid.ResetSelectedRange();
        grid.SetFocusCell(2, 1);
        PutOnClipboard(c.text);
        grid.OnEditPaste();
        EXPECT_EQ(grid.GetItemText(2, 1), c.at21) << c.name;
        EXPECT_EQ(grid.GetItemText(2, 2), c.at22) << c.name;
    }
}

TEST_F(GridClipboardTest, CtrlVPastesAtTheFocusCell)
{
    grid.SetFocusCell(4, 4);
    PutOnClipboard(QStringLiteral("z"));
    Key(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(4, 4), QStringLiteral("z"));
}

// An empty selection must leave the clipboard as it was rather than replace it with an empty text,
// and there is no data object to hand out either.
TEST_F(GridClipboardTest, NothingSelectedCopiesNothing)
{
    PutOnClipboard(QStringLiteral("kept"));
    EXPECT_FALSE(grid.OnUpdateEditCopy());
    grid.OnEditCopy();
    EXPECT_EQ(Clipboard(), QStringLiteral("kept"));
    EXPECT_EQ(grid.CopySelectionToDataSource(), nullptr);
}

}  // namespace
