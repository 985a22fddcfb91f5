// The grid's cell store: counts, fixed areas, default cells, items, merges and sizes.
#include "GridTestSupport.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

namespace {

TEST(GridCells, CreatedCellsCarryTheirFixedBits)
{
    // The arguments are rows, columns, fixed rows and fixed columns. A cell in a fixed row carries
    // 0x30 and one in a fixed column 0x50; the corner cells, being in both, carry 0x70, the two
    // combined.
    CGridCtrl grid(4, 5, 2, 1);
    struct Case { int row, col; uint32_t bits; } cases[] = {
        {0, 0, 0x70}, {1, 0, 0x70}, {0, 3, 0x30}, {3, 0, 0x50}, {3, 3, 0x00}, {2, 4, 0x00}};
    // The mask leaves out the state bits that have nothing to do with fixed areas.
    for (const auto& c : cases)
        EXPECT_EQ(grid.GetItemState(c.row, c.col) & 0xF0, c.bits) << c.row << "," << c.col;
}

TEST(GridCells, CreateSizesEveryRowAndColumnFromTheDefaultCell)
{
    QWidget parent;
    CGridCtrl grid(3, 4, 1, 1);
    // Taken before Create, whose sizes are compared with it. Column 0 is fixed, yet it is expected
    // to start with the width of the ordinary default cell too.
    const CGridDefaultCell* def = grid.GetDefaultCell(false, false);
    ASSERT_TRUE(grid.Create(QRect(0, 0, 300, 200), &parent, 1234));
    EXPECT_EQ(grid.GetDlgCtrlID(), 1234);
    EXPECT_EQ(grid.parentWidget(), &parent);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(grid.GetColumnWidth(c), def->GetWidth());
    EXPECT_EQ(grid.GetRowHeight(2), def->GetHeight());
    grid.GetDefaultCell(false, true)->SetWidth(17);
    grid.SetColumnCount(5);   // a new column takes the fixed-column default's width
    EXPECT_EQ(grid.GetColumnWidth(4), 17);
}

TEST(GridCells, FixedBitsFollowChangedFixedCounts)
{
    CGridCtrl grid(4, 4, 2, 2);
    grid.SetItemBackColor(1, 3, RGBRef(1, 2, 3));
    // Row 1 stops being fixed. Its cells to the right of the fixed columns become ordinary ones
    // again, and the colour set on (1, 3) while it was fixed goes back to the default.
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    EXPECT_EQ(grid.GetItemState(1, 3) & 0xF0, 0x00u);
    EXPECT_EQ(grid.GetCell(1, 3)->GetBackColor(), CLR_DEFAULT);
    // One fixed row and one fixed column remain, so (1, 0) is fixed by its column alone and (0, 1)
    // by its row alone.
    EXPECT_EQ(grid.GetItemState(1, 0) & 0xF0, 0x50u);
    EXPECT_EQ(grid.GetItemState(0, 1) & 0xF0, 0x30u);
    grid.SetFixedRowCount(3);
    EXPECT_EQ(grid.GetItemState(2, 2) & 0xF0, 0x30u);
}

TEST(GridCells, RowCountBelowFixedCountAndFocusInRemovedRow)
{
    CGridCtrl grid(6, 4, 3, 1);
    grid.SetFocusCell(5, 2);
    // Without a focus in the row about to go, the reset checked below would prove nothing.
    ASSERT_EQ(grid.GetFocusCell(), GridCellPos(5, 2));
    EXPECT_TRUE(grid.SetRowCount(2));
    // The fixed count can never exceed the row count, so it drops from 3 to 2 together with the
    // rows.
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(-1, -1));
    // A row that no longer exists has height -1 and no cell. A height of 0 would mean a hidden row
    // instead.
    EXPECT_EQ(grid.GetRowHeight(2), -1);
    EXPECT_EQ(grid.GetCell(2, 0), nullptr);
}

TEST(GridCells, FixedRowCountAboveRowCountGrowsTheGrid)
{
    CGridCtrl grid(1, 3, 0, 0);
    // Asking for more fixed rows than there are rows adds the missing ones. The loop then checks
    // that the row that was there before gets the fixed bits as well as the new one.
    EXPECT_TRUE(grid.SetFixedRowCount(2));
    EXPECT_EQ(grid.GetRowCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(grid.GetItemState(row, col) & 0x30, 0x30u);
}

TEST(GridCells, OutOfRangeArgumentsChangeNothing)
{
    CGridCtrl grid(3, 3, 1, 1);
    EXPECT_EQ(grid.GetItemText(7, 1), QString());
    EXPECT_EQ(grid.GetRowHeight(-1), -1);
    EXPECT_EQ(grid.GetColumnWidth(3), -1);
    // The row exists here; it is the negative height that is refused.
    EXPECT_FALSE(grid.SetRowHeight(0, -5));
    EXPECT_FALSE(grid.SetColumnWidth(5, 10));
    EXPECT_FALSE(grid.SetItemText(3, 0, QStringLiteral("x")));
    EXPECT_FALSE(grid.SetItemState(-1, 0, GRID_STATE_SELECTED));
    EXPECT_EQ(grid.GetItemState(9, 9), 0u);
    // The refused state change must not have left an entry for row -1 among the selected cells.
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

TEST(GridCells, SetItemAppliesOnlyMaskedFieldsAndMarksModified)
{
    CGridCtrl grid(3, 3, 1, 1);
    grid.SetModified(false);
    // The colour is set on the cell itself and must survive, as SetItem is given another colour
    // without the mask bit for it.
    grid.GetCell(2, 2)->SetBackColor(RGBRef(9, 9, 9));
    GridItem item;
    item.row = 2;
    item.col = 2;
    // Only text and format are announced. The colour and the data value filled in below are there
    // to show that fields outside the mask are ignored.
    item.mask = GRID_MASK_TEXT | GRID_MASK_FORMAT;
    item.strText = QStringLiteral("Maths");
    item.nFormat = DT_CENTER | DT_SINGLELINE;
    item.crBkClr = RGBRef(200, 0, 0);
    item.lParam = 77;
    ASSERT_TRUE(grid.SetItem(&item));
    const CGridCellBase* cell = grid.GetCell(2, 2);
    EXPECT_EQ(cell->GetText(), QStringLiteral("Maths"));
    EXPECT_EQ(cell->GetFormat(), DT_CENTER | DT_SINGLELINE);
    EXPECT_EQ(cell->GetBackColor(), RGBRef(9, 9, 9));
    EXPECT_EQ(cell->GetData(), 0);
    EXPECT_TRUE(cell->IsModified());
    EXPECT_TRUE(grid.GetModified());
}

TEST(GridCells, ClearingTheGridsModifiedFlagClearsEveryCell)
{
    CGridCtrl grid(3, 3, 0, 0);
    grid.SetItemText(0, 0, QStringLiteral("a"));
    grid.SetItemText(2, 1, QStringLiteral("b"));
    EXPECT_TRUE(grid.GetModified(2, 1));
    // The row and column of -1 address the whole grid, so both changed cells are cleared. The
    // false returned is the expected answer here and not a sign of failure.
    EXPECT_FALSE(grid.SetModified(false, -1, -1));
    EXPECT_FALSE(grid.GetModified(0, 0));
    EXPECT_FALSE(grid.GetModified(2, 1));
}

TEST(GridCells, SelectedBitAndSelectionMapStayInStep)
{
    CGridCtrl grid(4, 4, 1, 1);
    grid.SetItemState(2, 2, GRID_STATE_SELECTED);
    // Selecting the same cell twice must count it once.
    grid.SetItemState(2, 2, GRID_STATE_SELECTED);
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
    grid.SetItemState(2, 2, 0);
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    grid.SetItemState(3, 3, GRID_STATE_SELECTED);
    // Row 3 is removed with its selected cell. An entry left behind would keep pointing at a cell
    // that does not exist.
    grid.SetRowCount(3);   // the selected cell goes with its row
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

TEST(GridCells, MergedBlockOwnerCoveredCellsAndWidths)
{
    CGridCtrl grid(3, 5, 1, 1);
    const int widths[] = {10, 20, 30, 40, 50};
    for (int c = 0; c < 5; ++c)
        grid.SetColumnWidth(c, widths[c]);
    grid.MergeCells(0, 0, 0, 3);
    // Any cell of the block names its top left cell as owner, while a cell outside the block names
    // itself.
    EXPECT_EQ(grid.GetMergeTopLeftCell(0, 2), GridCellPos(0, 0));
    EXPECT_EQ(grid.GetMergeTopLeftCell(0, 4), GridCellPos(0, 4));
    // The block spans columns 0 to 3, so its width is 10 + 20 + 30 + 40 = 100, whichever of its
    // cells is asked. Outside the block the answer is the plain column width, 30 for column 2.
    EXPECT_EQ(grid.GetMergedCellWidth(0, 2), 100);
    EXPECT_EQ(grid.GetMergedCellWidth(0, 0), 100);
    EXPECT_EQ(grid.GetMergedCellWidth(1, 2), 30);
    for (int c = 0; c <= 3; ++c)
        EXPECT_FALSE(grid.GetCell(0, c)->IsShown()) << c;
    EXPECT_TRUE(grid.GetCell(0, 0)->IsMerged());
    EXPECT_FALSE(grid.GetCell(0, 1)->IsMerged());
    EXPECT_TRUE(grid.GetCell(0, 1)->IsMergedIntoOther());
    EXPECT_TRUE(grid.GetCell(0, 4)->IsShown());
}

TEST(GridCells, DeleteAllItemsEmptiesEverything)
{
    CGridCtrl grid(5, 5, 2, 1);
    grid.SetFocusCell(3, 3);
    grid.SetSelectedRange(2, 1, 3, 3);
    EXPECT_TRUE(grid.DeleteAllItems());
    // None of the four counts can be negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(grid.GetRowCount() + grid.GetColumnCount() + grid.GetFixedRowCount()
                  + grid.GetFixedColumnCount(),
              0);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(-1, -1));
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_EQ(grid.GetVirtualWidth(), 0);
}

// A grid whose cell creation fails after a number of cells, as when memory runs out.
class FailingGrid : public CGridCtrl {
public:
    // The number of cells that may still be made. It starts so high that it sets no limit in
    // practice, and it keeps falling below zero after a failure, so a test must raise it again to
    // go on.
    int cellsLeft = 1 << 30;
    // A virtual call made during the base class constructor would not reach this override. The
    // tests therefore create an empty grid first and add rows and columns afterwards.
    CGridCellBase* CreateCell(int row, int col) override
    {
        if (cellsLeft-- <= 0)
            throw std::bad_alloc();
        return CGridCtrl::CreateCell(row, col);
    }
};

TEST(GridCells, MemoryFailureKeepsRowsInStepAndReportsFalse)
{
    FakeServices fake;
    FailingGrid grid;
    grid.SetColumnCount(4);
    // Eleven cells can be made: rows 0 and 1 take eight, and row 2 fails at its fourth. The three
    // cells already made for row 2 must be dropped again, because a row shorter than the others
    // would break each lookup by column.
    grid.cellsLeft = 4 * 2 + 3;   // two whole rows and part of a third
    EXPECT_FALSE(grid.SetRowCount(5));
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetRowHeight(1), grid.GetDefaultCell(false, false)->GetHeight());
    // The list of heights must stop at the same row as the cells, or sizes and cells would no
    // longer match.
    EXPECT_EQ(grid.GetRowHeight(2), -1);
    EXPECT_NE(grid.GetCell(1, 3), nullptr);
    EXPECT_EQ(grid.GetCell(2, 0), nullptr);
    EXPECT_EQ(fake.LastText(), QStringLiteral("Out of memory."));
    // The grid goes on working.
    grid.cellsLeft = 1 << 30;
    // Once memory is there again, row 2 is built anew and works like any other row.
    EXPECT_TRUE(grid.SetRowCount(3));
    EXPECT_EQ(grid.GetItemText(2, 3), QString());
    EXPECT_TRUE(grid.SetItemText(2, 3, QStringLiteral("ok")));
}

TEST(GridCells, MemoryFailureKeepsColumnsInStepAndReportsFalse)
{
    FakeServices fake;
    FailingGrid grid;
    grid.SetRowCount(3);
    // Seven cells can be made. Columns 0 and 1 take three each, so the last one lands in column 2
    // at row 0.
    grid.cellsLeft = 3 * 2 + 1;   // two whole columns and part of a third
    EXPECT_FALSE(grid.SetColumnCount(4));
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetColumnWidth(2), -1);
    EXPECT_NE(grid.GetCell(2, 1), nullptr);
    // That single cell must be taken out again, as a third column would otherwise exist in the
    // first row only.
    EXPECT_EQ(grid.GetCell(0, 2), nullptr);
    // The user is told once for the whole call, not once per row or cell.
    EXPECT_EQ(fake.messages.size(), 1);
    grid.cellsLeft = 1 << 30;
    EXPECT_TRUE(grid.SetColumnCount(3));
    EXPECT_NE(grid.GetCell(2, 2), nullptr);
}

TEST(GridCells, DefaultCellIsReadOnlyAndIgnoresDataAndState)
{
    CGridCtrl grid(2, 2, 1, 1);
    CGridDefaultCell* def = grid.GetDefaultCell(false, false);
    // A default cell stands in for many cells, so it keeps no data or state of its own. Both
    // setters are ignored and it stays read-only.
    def->SetData(5);
    def->SetState(GRID_STATE_SELECTED);
    EXPECT_EQ(def->GetData(), 0);
    EXPECT_EQ(def->GetState(), GRID_STATE_READONLY);
    EXPECT_TRUE(def->IsReadOnly());
    EXPECT_EQ(def->GetFormat(), 0x8824u);
    // These compare pointers: the arguments are fixed row and fixed column, and cells of one area
    // share one default cell. A change made to it therefore reaches every cell there that has no
    // value of its own.
    EXPECT_EQ(grid.GetDefaultCell(true, true), grid.GetCell(0, 0)->GetDefaultCell());
    EXPECT_EQ(grid.GetDefaultCell(true, false), grid.GetCell(0, 1)->GetDefaultCell());
    EXPECT_EQ(grid.GetDefaultCell(false, true), grid.GetCell(1, 0)->GetDefaultCell());
}

TEST(GridCells, UnsetFormatAndMarginComeFromTheDefaultCellAndCopyResolvesThem)
{
    CGridCtrl grid(2, 2, 0, 0);
    CGridCell cell;
    // A cell created outside the grid finds its default cell only through the grid it is given
    // here.
    cell.SetGrid(&grid);
    CGridDefaultCell* def = grid.GetDefaultCell(false, false);
    EXPECT_EQ(cell.GetFormat(), def->GetFormat());
    EXPECT_EQ(cell.GetMargin(), def->GetMargin());
    CGridCell copy;
    // The copy has to be taken before the default changes. CopyFrom asks the source for its
    // effective values, so the copy stays at the old format while the original, which has none
    // set, follows the default to DT_RIGHT.
    copy.CopyFrom(cell);
    def->SetFormat(DT_RIGHT);
    def->SetMargin(11);
    EXPECT_EQ(copy.GetFormat(), 0x8824u);   // the value itself, not "use the default"
    EXPECT_NE(copy.GetMargin(), 11u);
    EXPECT_EQ(cell.GetFormat(), DT_RIGHT);
}

TEST(GridCells, CellExtentAddsOneSixth)
{
    struct FixedExtentCell : CGridCell {
        // A fixed text size takes fonts out of the sum, which leaves 60 + 60 / 6 = 70 for the
        // width and 12 + 12 / 6 = 14 for the height.
        QSize GetTextExtent(const QString&, QPainter*) override { return QSize(60, 12); }
    } cell;
    EXPECT_EQ(cell.GetCellExtent(nullptr), QSize(70, 14));
}

TEST(GridCells, DefaultCellMeasuresItsFont)
{
    CGridDefaultCell def;
    LOGFONT lf;
    lf.lfFaceName = QStringLiteral("Liberation Sans");
    // A negative height in a LOGFONT means the character height in device units, hence the pixel
    // size of 20 expected below.
    lf.lfHeight = -20;
    def.SetFont(&lf);
    const QFontMetrics fm(def.GetFontObject());
    EXPECT_EQ(def.GetFontObject().pixelSize(), 20);
    // Margin, width and height all follow from the font: one space, twelve X with a space on
    // either side, and one and a half times the font height in whole numbers.
    EXPECT_EQ(static_cast<int>(def.GetMargin()), fm.horizontalAdvance(QLatin1Char(' ')));
    EXPECT_EQ(def.GetWidth(), fm.horizontalAdvance(QStringLiteral(" XXXXXXXXXXXX ")));
    EXPECT_EQ(def.GetHeight(), fm.height() * 3 / 2);
}

TEST(GridCells, AutoSizeLeavesMergedTitleWidthToOtherRows)
{
    CGridCtrl grid;
    MakeTimetableGrid(grid, 2, 3);
    grid.SetItemText(0, 0, QStringLiteral("A very long title that would widen column zero a lot"));
    grid.AutoSize();
    auto extent = [&](int row, int col) { return grid.GetCell(row, col)->GetCellExtent(nullptr); };
    int widest = 0;
    // Row 0 is left out because its title is spread over a merged block. The width expected for
    // column 0 comes from the other rows alone.
    for (int row = 1; row < grid.GetRowCount(); ++row)
        widest = std::max(widest, extent(row, 0).width());
    EXPECT_EQ(grid.GetColumnWidth(0), widest);
    // Proves that the title really is wider than the column, since a short title would pass the
    // check above even if it were counted.
    EXPECT_LT(grid.GetColumnWidth(0), extent(0, 0).width());
    // The title is left out for the width only; its height still decides the row.
    EXPECT_EQ(grid.GetRowHeight(0), std::max(extent(0, 0).height(), extent(0, 1).height()));
}

// A word-wrapped title over narrow columns wraps once more than its own lines when drawn;
// the row must hold that extra line (and only where the block is too narrow for it).
TEST(GridCells, AutoSizeGivesAWrappedTitleTheLinesItTakesInItsBlock)
{
    const QString title = QStringLiteral("Hill College\nTime Table For Class 1A");
    int twoLines = 0, lineSpacing = 0;
    {
        // A separate grid supplies the height of the title's own two lines and the line spacing,
        // so the checks below depend on no particular font.
        CGridCtrl probe;
        MakeTimetableGrid(probe, 2, 1);
        probe.GetCell(0, 0)->SetFormat(DT_CENTER | DT_WORDBREAK);
        probe.SetItemText(0, 0, title);
        twoLines = probe.GetCell(0, 0)->GetCellExtent(nullptr).height();
        lineSpacing = QFontMetrics(probe.GetCell(0, 0)->GetFontObject()).lineSpacing();
    }
    auto fill = [&](CGridCtrl& grid, int periods, int columnText) {
        MakeTimetableGrid(grid, 2, periods);
        grid.GetCell(0, 0)->SetFormat(DT_CENTER | DT_WORDBREAK);
        grid.SetItemText(0, 0, title);
        // Empty cells (those under the title too) measure as small as a timetable's do.
        for (bool fixedRow : {false, true})
            for (bool fixedCol : {false, true})
                grid.GetDefaultCell(fixedRow, fixedCol)->SetWidth(20);
        // The text in row 2 sets the column widths, and with them the width of the merged block:
        // twelve letters in each of ten columns, or one letter in a single column.
        for (int p = 1; p <= periods; ++p)
            grid.SetItemText(2, p, QString(columnText, QLatin1Char('x')));
        grid.AutoSize();
        // The cell's own extent stays at two lines even in a narrow block. The extra height must
        // come from the sizing of the row, which knows the block's width.
        EXPECT_EQ(grid.GetCell(0, 0)->GetCellExtent(nullptr).height(), twoLines);
    };
    // Ten wide columns hold each line whole: the row is the title's own two-line extent.
    CGridCtrl wide;
    fill(wide, 10, 12);
    EXPECT_EQ(wide.GetRowHeight(0), twoLines);
    CGridCtrl narrow;
    fill(narrow, 1, 1);
    const int wrapped = narrow.GetRowHeight(0);
    // At least one more line is asked for and no exact number, because how often the title wraps
    // depends on the font.
    EXPECT_GE(wrapped - twoLines, lineSpacing);

    // A double-click sizing of the title row measures it the same way.
    narrow.SetRowHeight(0, 5);
    // The height of 5 set just before makes sure that the result is measured again and not simply
    // left over from AutoSize.
    ASSERT_TRUE(narrow.AutoSizeRow(0));
    EXPECT_EQ(narrow.GetRowHeight(0), wrapped);
}

TEST(GridCells, AutoSizeKeepsHiddenColumnsAndRowsHidden)
{
    CGridCtrl grid;
    MakeTimetableGrid(grid, 3, 3);
    // A size of 0 marks a column or row as hidden. Giving it a measured size would bring it back
    // into view, so AutoSize has to pass it over.
    grid.SetColumnWidth(2, 0);
    grid.SetRowHeight(3, 0);
    grid.AutoSize();
    EXPECT_EQ(grid.GetColumnWidth(2), 0);
    EXPECT_EQ(grid.GetRowHeight(3), 0);
    // Shows that the columns beside the hidden one still get their size.
    EXPECT_GT(grid.GetColumnWidth(3), 0);
}

TEST(GridCells, AutoSizeColumnMeasuresOnlyTheChosenRows)
{
    CGridCtrl grid;
    MakeTimetableGrid(grid, 2, 2);
    grid.SetItemText(1, 1, QStringLiteral("A much longer period title"));
    // With GVS_DATA only rows 2 and 3 are measured, so the long period title in the fixed row 1
    // does not count. With GVS_BOTH it does, and being the widest text it sets the width.
    ASSERT_TRUE(grid.AutoSizeColumn(1, GVS_DATA));
    EXPECT_EQ(grid.GetColumnWidth(1), std::max(grid.GetCell(2, 1)->GetCellExtent(nullptr).width(),
                                                grid.GetCell(3, 1)->GetCellExtent(nullptr).width()));
    ASSERT_TRUE(grid.AutoSizeColumn(1, GVS_BOTH));
    EXPECT_EQ(grid.GetColumnWidth(1), grid.GetCell(1, 1)->GetCellExtent(nullptr).width());
    grid.SetColumnWidth(2, 0);
    // A hidden column is refused as well as a row that does not exist, so false does not always
    // mean a wrong index.
    EXPECT_FALSE(grid.AutoSizeColumn(2));
    EXPECT_FALSE(grid.AutoSizeRow(9));
}

}  // namespace
