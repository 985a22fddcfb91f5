// A grid in virtual mode: no cells kept, every cell read from the callback.
#include "GridTestSupport.h"
#include "controls/grid/GridPaint.h"

#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// Shows a grid of 200 rows by 50 columns, far more than a 500 by 300 window can hold, whose
// callback counts the requests it gets.
class GridVirtualTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetVirtualMode(true);
        grid.SetCallbackFunc(
            [this](GridDispInfo* info, intptr_t param) {
                ++asked;
                // The value registered with the callback, 42, has to come back unchanged with each
                // request.
                EXPECT_EQ(param, 42);
                // The text is made from the position, so cell (7, 9) reads "7:9" and a request for
                // the wrong cell shows up in the text.
                info->item.strText = QStringLiteral("%1:%2").arg(info->item.row).arg(info->item.col);
                // One cell gets its own background, which the painting test looks for on screen.
                if (info->item.row == 3 && info->item.col == 3)
                    info->item.crBkClr = RGBRef(0, 0, 200);
                return true;
            },
            42);
        grid.SetRowCount(200);
        grid.SetColumnCount(50);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        ShowGrid(grid, 500, 300);
    }
    CGridCtrl grid;
    int asked = 0;
};

TEST_F(GridVirtualTest, CellsComeFromTheCallback)
{
    EXPECT_EQ(grid.GetItemText(7, 9), QStringLiteral("7:9"));
    // Within the mask, the header row gives 0x10 and 0x20 and the header column 0x10 and 0x40: the
    // first bit is shared and the second tells them apart.
    EXPECT_EQ(grid.GetItemState(0, 4) & 0xF0, 0x30u);
    EXPECT_EQ(grid.GetItemState(5, 0) & 0xF0, 0x50u);
    // The grid has nowhere to keep a text in this mode, so the call reports failure.
    EXPECT_FALSE(grid.SetItemText(7, 9, QStringLiteral("x")));
    // Rows run from 0 to 199, so row 200 is the first one out of range.
    EXPECT_EQ(grid.GetCell(200, 0), nullptr);
    EXPECT_EQ(grid.GetRowHeight(199), grid.GetDefaultCell(false, false)->GetHeight());
}

TEST_F(GridVirtualTest, SelectionAndFocusAreKeptByTheGrid)
{
    Click(grid, CellCentre(grid, 2, 2));
    // The Shift click extends the selection from the first cell, giving rows 2 to 4 and columns 2
    // to 3. The copy then reads those six cells through the callback, with tabs between columns
    // and newlines between rows.
    Click(grid, CellCentre(grid, 4, 3), Qt::ShiftModifier);
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(2, 2, 4, 3));
    EXPECT_TRUE(grid.IsCellSelected(3, 2));
    EXPECT_TRUE(grid.GetItemState(4, 3) & GRID_STATE_FOCUSED);
    grid.OnEditCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2:2\t2:3\n3:2\t3:3\n4:2\t4:3"));
}

TEST_F(GridVirtualTest, PaintingAsksOnlyForTheCellsInView)
{
    // Showing the grid may already have asked for cells, so the count starts again just before the
    // paint being measured.
    asked = 0;
    const QImage image = grid.viewport()->grab().toImage();
    EXPECT_GT(asked, 0);
    // The limit is a quarter of the 10000 cells, 2500, which leaves room for several requests per
    // visible cell and still catches a paint that visits the whole grid.
    EXPECT_LT(asked, 200 * 50 / 4);
    QRect r;
    grid.GetCellRect(3, 3, &r);
    EXPECT_EQ(FromQColor(image.pixelColor(r.right() - 3, r.top() + 3)), RGBRef(0, 0, 200));
}

TEST_F(GridVirtualTest, SwitchingBackEmptiesTheGrid)
{
    grid.SetVirtualMode(false);
    // Leaving virtual mode drops the row count as well, so the sizes have to be set again before a
    // text can be stored.
    EXPECT_EQ(grid.GetRowCount(), 0);
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    EXPECT_TRUE(grid.SetItemText(1, 1, QStringLiteral("kept")));
    EXPECT_EQ(grid.GetItemText(1, 1), QStringLiteral("kept"));
    grid.SortItems(1, true);   // harmless either way
}

}  // namespace
