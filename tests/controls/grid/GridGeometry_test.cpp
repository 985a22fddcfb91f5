// Where cells lie, which cell is under a point, what is shown, and the scroll bars.
#include "GridTestSupport.h"
#include "controls/grid/GridGeometry.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

using GridGeometry::Axis;

// A scroll position inside a cell counts as past it, so the first scrollable cell is shown whole.
// With one fixed cell of 30, position 5 falls inside cell 1 (0 to 10) and gives 2, and 25 falls
// inside cell 2 (10 to 30) and gives 3.
TEST(GridAxis, FirstScrollableTakesWholeSteps)
{
    const std::vector<unsigned> sizes{30, 10, 20, 0, 40};
    // At 30 the answer is cell 3 although its size is 0, because it starts exactly there. 31 goes
    // on to cell 4, and 500, far past the end, stays at the last index.
    struct Case { int scroll; int first; } cases[] = {{0, 1}, {5, 2}, {10, 2}, {25, 3}, {30, 3}, {31, 4}, {500, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(GridGeometry::FirstScrollable(Axis{sizes, 1, c.scroll, 100}), c.first) << c.scroll;
    EXPECT_EQ(GridGeometry::FirstScrollable(Axis{sizes, 5, 0, 100}), 5);   // nothing scrolls
}

TEST(GridAxis, OriginsAndIndexesAroundTheFirstScrollable)
{
    const std::vector<unsigned> sizes{30, 10, 20, 0, 40};
    const Axis axis{sizes, 1, 0, 100};
    // Index 3 is passed in as the first scrollable cell, so it starts where the fixed part ends,
    // at 30. Earlier cells are counted back from there: cell 2 at 30 - 20 = 10, cell 1 at 10 - 10
    // = 0. Cell 4 shares 30 because cell 3 has size 0.
    struct Case { int index; int origin; } origins[] = {{0, 0}, {1, 0}, {2, 10}, {3, 30}, {4, 30}};
    for (const auto& c : origins)
        EXPECT_EQ(GridGeometry::Origin(axis, c.index, 3), c.origin) << c.index;
    // Position 30 hits cell 4, not the empty cell 3, and 69 is the last pixel of its 40. With the
    // flag off, 29 gives -1, since the fixed cell there is not looked at.
    struct Hit { int pos; bool fixed; int index; } hits[] = {
        {-1, true, -1}, {0, true, 0}, {29, true, 0}, {29, false, -1}, {30, true, 4},
        {69, true, 4}, {70, true, -1}};
    for (const auto& h : hits)
        EXPECT_EQ(GridGeometry::IndexAt(axis, h.pos, 3, h.fixed), h.index) << h.pos;
}

TEST(GridAxis, LastVisibleIsCutAtTheViewport)
{
    const std::vector<unsigned> sizes{20, 20, 20, 20, 20};
    int edge = 0;
    // Cells 1 to 4 start at 20, 40, 60 and 80. A view of 70 cuts cell 3, so the edge is the
    // view's; in a view of 500 it is where the cells end, 5 * 20 = 100.
    EXPECT_EQ(GridGeometry::LastVisible(Axis{sizes, 1, 0, 70}, 1, &edge), 3);
    EXPECT_EQ(edge, 70);
    EXPECT_EQ(GridGeometry::LastVisible(Axis{sizes, 1, 0, 500}, 1, &edge), 4);
    EXPECT_EQ(edge, 100);
}

TEST(GridAxis, ScrollBarPlan)
{
    // A maximum is the content less the fixed part less one: 500 - 20 - 1 = 479. The bars depend
    // on each other: 290 fits into 300, but a vertical bar of 16 leaves 284, so the horizontal bar
    // appears too, with 290 - 20 - 1 = 269.
    struct Case {
        const char* name;
        int vw, vh, fw, fh, w, h;
        bool showH, showV;
        int hMax, vMax;
    } cases[] = {
        {"fits", 200, 100, 20, 20, 300, 300, false, false, 0, 0},
        {"too tall", 200, 500, 20, 20, 300, 300, false, true, 0, 479},
        {"too wide", 500, 100, 20, 20, 300, 300, true, false, 479, 0},
        {"vertical bar makes it too wide", 290, 500, 20, 20, 300, 300, true, true, 269, 479},
        {"all rows fixed", 200, 100, 20, 100, 300, 300, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto plan = GridGeometry::PlanScrollBars(c.vw, c.vh, c.fw, c.fh, c.w, c.h, 16);
        EXPECT_EQ(plan.showH, c.showH) << c.name;
        EXPECT_EQ(plan.showV, c.showV) << c.name;
        EXPECT_EQ(plan.hMax, c.hMax) << c.name;
        EXPECT_EQ(plan.vMax, c.vMax) << c.name;
    }
}

// The tests below share a grid of 8 rows of 20 and 11 columns of 60, of which two rows and one
// column are fixed. Its 660 by 160 pixels are wider than the 400 by 300 window but not taller, so
// at first it scrolls only sideways.
class GridGeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTimetableGrid(grid, 6, 10);
        ShowGrid(grid, 400, 300);
    }
    CGridCtrl grid;
};

TEST_F(GridGeometryTest, ScrolledRightTheFixedColumnStaysAndEarlierColumnsGoNegative)
{
    ASSERT_TRUE(grid.horizontalScrollBar()->maximum() > 0);
    grid.OnHScroll(SB_LINERIGHT);   // one column right
    EXPECT_EQ(grid.GetFirstScrollableCell(), GridCellPos(2, 2));
    QPoint p;
    ASSERT_TRUE(grid.GetCellOrigin(3, 1, &p));
    EXPECT_EQ(p, QPoint(0, 60));
    ASSERT_TRUE(grid.GetCellOrigin(3, 0, &p));
    EXPECT_EQ(p.x(), 0);
    ASSERT_TRUE(grid.GetCellOrigin(1, 2, &p));
    EXPECT_EQ(p, QPoint(60, 20));   // fixed rows scroll with the columns
    // Column 1 now starts at 60 - 60 = 0, which is inside the view but under the fixed column, so
    // the origin alone does not tell whether a cell is visible.
    EXPECT_FALSE(grid.IsCellVisible(3, 1));
    EXPECT_TRUE(grid.IsCellVisible(3, 0));
    EXPECT_EQ(grid.GetCellFromPt(QPoint(70, 70)), GridCellPos(3, 2));
}

// The right and bottom edges are the cell's last pixels, as QRect counts them: a column from 60
// with width 60 ends at 119. Code that needs the next cell's start must add one.
TEST_F(GridGeometryTest, CellRectanglesAreInclusive)
{
    QRect r;
    ASSERT_TRUE(grid.GetCellRect(2, 1, &r));
    EXPECT_EQ(r.left(), 60);
    EXPECT_EQ(r.right(), 119);
    EXPECT_EQ(r.top(), 40);
    EXPECT_EQ(r.bottom(), 59);
    ASSERT_TRUE(grid.GetCellRect(0, 0, &r));   // the merged title: the whole block
    // The rectangle is not cut at the viewport: it ends at 659 in a window 400 wide.
    EXPECT_EQ(r, QRect(QPoint(0, 0), QPoint(11 * 60 - 1, 19)));
    EXPECT_FALSE(grid.GetCellRect(99, 0, &r));
}

TEST_F(GridGeometryTest, AnyPointOfAMergedBlockGivesTheOwner)
{
    for (int x : {5, 200, 390})
        EXPECT_EQ(grid.GetCellFromPt(QPoint(x, 10)), GridCellPos(0, 0)) << x;
    // Passing false leaves the fixed rows and columns out of the search: y 10 lies in fixed row 0,
    // so the row is -1, while x 70 still finds column 1.
    EXPECT_EQ(grid.GetCellFromPt(QPoint(70, 10), false), GridCellPos(-1, 1));
}

TEST_F(GridGeometryTest, HiddenColumnTakesNoRoom)
{
    grid.SetColumnWidth(2, 0);
    QPoint p2, p3;
    grid.GetCellOrigin(3, 2, &p2);
    grid.GetCellOrigin(3, 3, &p3);
    // Column 2 has width 0, so it and column 3 start at the same x, and a point there must go to
    // the column that has pixels.
    EXPECT_EQ(p2.x(), p3.x());
    EXPECT_EQ(grid.GetCellFromPt(QPoint(p3.x() + 1, 70)), GridCellPos(3, 3));
}

TEST_F(GridGeometryTest, VisibleRangeReachesTheViewportEdge)
{
    QRect v;
    const GridCellRange range = grid.GetVisibleNonFixedCellRange(&v);
    const int w = grid.viewport()->width(), h = grid.viewport()->height();
    EXPECT_EQ(range.minRow, 2);
    EXPECT_EQ(range.minCol, 1);
    // The last pixel, not the width, decides the last column: in a viewport 400 wide, 399 / 60
    // gives 6. The rows end at 7 even when there is room below them.
    EXPECT_EQ(range.maxCol, (w - 1) / 60);
    EXPECT_EQ(range.maxRow, std::min(7, (h - 1) / 20));
    EXPECT_EQ(v.right(), w);
}

TEST_F(GridGeometryTest, ScrollBarsFollowTheContent)
{
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    grid.SetFixedRowCount(8);   // every row fixed: nothing to scroll vertically
    grid.ResetScrollBars();
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    // 900 is more than the 660 the columns need, so the horizontal bar goes as well.
    grid.resize(900, 300);
    QApplication::processEvents();
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
}

TEST_F(GridGeometryTest, ThumbToTheSameTopLeftCellKeepsIt)
{
    const GridCellPos before = grid.GetFirstScrollableCell();
    grid.horizontalScrollBar()->setValue(0);
    EXPECT_EQ(grid.GetFirstScrollableCell(), before);
    grid.horizontalScrollBar()->setValue(30);   // part of a column rounds to the next
    EXPECT_EQ(grid.GetFirstScrollableCell().col, 2);
}

TEST_F(GridGeometryTest, EnsureVisibleScrollsToTheCellAndStopsAtTheEnd)
{
    ASSERT_TRUE(grid.EnsureVisible(7, 10));
    EXPECT_TRUE(grid.IsCellVisible(7, 10));
    QRect r;
    grid.GetCellRect(7, 10, &r);
    // Visible here means in full: the inclusive right edge has to lie left of the viewport's
    // width.
    EXPECT_LT(r.right(), grid.viewport()->width());
    ASSERT_TRUE(grid.EnsureVisible(2, 1));
    EXPECT_EQ(grid.GetFirstScrollableCell(), GridCellPos(2, 1));
}

TEST_F(GridGeometryTest, EnsureVisibleEndsWhenTheViewCannotMove)
{
    // A column wider than the view can never fit; the steps stop once they no
    // longer move the view.
    grid.SetColumnWidth(10, 5000);
    grid.ResetScrollBars();
    EXPECT_TRUE(grid.EnsureVisible(7, 10));
    EXPECT_EQ(grid.GetFirstScrollableCell().col, 10);
    grid.resize(400, 30);   // only the fixed rows are in view
    QApplication::processEvents();
    // Two fixed rows need 40 pixels and the window has 30, so no scrolling can bring row 7 into
    // view. The call must still return, and it reports true.
    EXPECT_TRUE(grid.EnsureVisible(7, 10));
}

TEST_F(GridGeometryTest, LineStepsSkipHiddenColumnsAndPageStepsUseTheView)
{
    // Columns 1 and 2 now both start at scroll position 0. A step by column 1's width would move
    // nothing, so the step has to take column 2's 60, which makes column 3 the first.
    grid.SetColumnWidth(1, 0);
    grid.ResetScrollBars();
    grid.OnHScroll(SB_LINERIGHT);
    EXPECT_EQ(grid.GetFirstScrollableCell().col, 3);
    grid.OnHScroll(SB_LINELEFT);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    // The page step starts from 0 and is held at the bar's maximum, hence the smaller of the two
    // values.
    grid.OnHScroll(SB_PAGERIGHT);
    EXPECT_EQ(grid.horizontalScrollBar()->value(),
              std::min(grid.horizontalScrollBar()->maximum(), 60 + grid.viewport()->width() - 60));
    grid.OnHScroll(SB_LEFT);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
}

TEST_F(GridGeometryTest, ScrollBarStepsMoveByWholeColumns)
{
    QScrollBar* bar = grid.horizontalScrollBar();
    // The bar's own actions must agree with the grid's line steps: one step is a column's 60
    // pixels, not a step of Qt's default size.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 60);
    EXPECT_EQ(grid.GetFirstScrollableCell().col, 2);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar->value(), 0);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar->value(), bar->maximum());
    QRect last;
    grid.GetCellRect(3, 10, &last);
    EXPECT_LE(last.right(), grid.viewport()->width());
}

}  // namespace
