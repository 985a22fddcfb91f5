// Auto-sizing over a batch of cell writes, and measured texts that follow their font.
#include "GridTestSupport.h"
#include "controls/grid/GridSizingBatch.h"

#include <gtest/gtest.h>

namespace {

// A cell that counts how often the grid measures it.
int g_measured = 0;
class CountingCell : public CGridCell {
public:
    QSize GetCellExtent(QPainter* pDC) override
    {
        ++g_measured;
        return CGridCell::GetCellExtent(pDC);
    }
};

struct Sizes {
    std::vector<int> rows, columns;
    bool operator==(const Sizes&) const = default;
};

Sizes SizesOf(const CGridCtrl& grid)
{
    Sizes sizes;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        sizes.rows.push_back(grid.GetRowHeight(row));
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        sizes.columns.push_back(grid.GetColumnWidth(col));
    return sizes;
}

// Writes booked cells of several lengths the way a timetable does: each write auto-sizes.
void WriteBookings(CGridCtrl& grid)
{
    const QString texts[] = {QStringLiteral("Smith\nMaths\nR1"), QStringLiteral("A much longer tutor name\nArt\n"),
                             QStringLiteral("\n\nLab"), QStringLiteral("Jones\nPhysics and chemistry\nR12")};
    int next = 0;
    for (int row = 2; row < grid.GetRowCount(); ++row)
        for (int col = 1; col < grid.GetColumnCount(); col += 2) {
            grid.GetCell(row, col)->SetFormat(DT_WORDBREAK);
            grid.SetItemText(row, col, texts[next++ % 4]);
            grid.AutoSize();
        }
}

class GridSizingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetDefaultCellType([] { return new CountingCell; });
        MakeTimetableGrid(grid, 3, 4);
        g_measured = 0;
    }
    CGridCtrl grid;
};

TEST_F(GridSizingTest, ABatchSizesOnceAtItsEndAsWriteByWriteSizingWould)
{
    CGridCtrl oneByOne;
    MakeTimetableGrid(oneByOne, 3, 4);
    WriteBookings(oneByOne);

    {
        CGridSizingBatch sizing(&grid);
        WriteBookings(grid);
        EXPECT_EQ(g_measured, 0) << "nothing is measured inside the batch";
        EXPECT_EQ(grid.GetColumnWidth(1), 60);
    }
    const int cells = grid.GetRowCount() * grid.GetColumnCount();
    EXPECT_EQ(g_measured, cells) << "the grid is measured once, not once a write";
    EXPECT_EQ(SizesOf(grid), SizesOf(oneByOne));
}

TEST_F(GridSizingTest, BatchesNestAndOnlyTheOutermostEndSizes)
{
    grid.BeginSizingBatch();
    {
        CGridSizingBatch inner(&grid);
        WriteBookings(grid);
    }
    EXPECT_EQ(g_measured, 0);
    grid.EndSizingBatch();
    EXPECT_GT(g_measured, 0);
    const int measured = g_measured;
    grid.EndSizingBatch();   // an end without a begin changes nothing
    grid.AutoSize();
    EXPECT_EQ(g_measured, 2 * measured) << "outside a batch an auto-size runs at once";
}

// What happens inside a batch in the order it was asked for, as far as anyone can see: a
// size set after an auto-size is kept (as a timetable's stored sizes are after its
// bookings), and a paint or a scroll to a cell sees the grid sized.
TEST_F(GridSizingTest, ASizeSetOrAPaintInsideABatchComesAfterTheAutoSizesBeforeIt)
{
    {
        CGridSizingBatch sizing(&grid);
        WriteBookings(grid);
        grid.SetRowHeight(3, 7);
        grid.SetColumnWidth(2, 90);
    }
    EXPECT_EQ(grid.GetRowHeight(3), 7);
    EXPECT_EQ(grid.GetColumnWidth(2), 90);
    EXPECT_GT(grid.GetColumnWidth(1), 60);

    CGridCtrl painted;
    MakeTimetableGrid(painted, 3, 4);
    painted.resize(400, 300);
    CGridSizingBatch sizing(&painted);
    WriteBookings(painted);
    painted.grab();
    EXPECT_GT(painted.GetColumnWidth(1), 60) << "the paint sized the grid first";
    const int width = painted.GetColumnWidth(1);
    painted.SetItemText(2, 1, QStringLiteral("A tutor name far longer than any other in the grid"));
    painted.AutoSize();
    ASSERT_TRUE(painted.EnsureVisible(4, 4));
    EXPECT_GT(painted.GetColumnWidth(1), width) << "scrolling to a cell sized the grid first";
}

TEST_F(GridSizingTest, ABatchOverAGridThatGoesAwayEndsQuietly)
{
    auto* doomed = new CGridCtrl;
    MakeTimetableGrid(*doomed, 2, 2);
    CGridSizingBatch sizing(doomed);
    doomed->AutoSize();
    delete doomed;
}

// Measurements are kept per text and font: a cell whose font or text changes measures anew,
// and one whose font changes back measures as before.
TEST_F(GridSizingTest, AutoSizeFollowsTheFontAndTextOfACell)
{
    // Empty cells (those under the title) measure small, so the cell decides its column.
    for (bool fixedRow : {false, true})
        for (bool fixedCol : {false, true})
            grid.GetDefaultCell(fixedRow, fixedCol)->SetWidth(20);
    CGridCellBase* cell = grid.GetCell(2, 1);
    cell->SetFormat(DT_WORDBREAK);
    cell->SetText(QStringLiteral("Smith\nMaths\nR1"));
    LOGFONT small = *cell->GetFont();
    small.lfHeight = -12;
    LOGFONT large = small;
    large.lfHeight = -30;
    struct Step { const LOGFONT* font; QString text; };
    const Step steps[] = {{&small, {}}, {&large, {}}, {&small, {}}, {&small, QStringLiteral("Smith\nMaths\nR1 annexe")}};
    std::vector<QSize> sizes;
    for (const Step& step : steps) {
        cell->SetFont(step.font);
        if (!step.text.isEmpty())
            cell->SetText(step.text);
        grid.AutoSize();
        sizes.push_back(QSize(grid.GetColumnWidth(1), grid.GetRowHeight(2)));
    }
    EXPECT_GT(sizes[1].width(), sizes[0].width());
    EXPECT_GT(sizes[1].height(), sizes[0].height());
    EXPECT_EQ(sizes[2], sizes[0]);
    EXPECT_GT(sizes[3].width(), sizes[2].width());
    EXPECT_EQ(sizes[3].height(), sizes[2].height());
}

}  // namespace
