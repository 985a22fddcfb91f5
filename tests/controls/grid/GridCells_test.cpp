// The grid's cell store: counts, fixed areas, default cells, items, merges, sizes.
#include "controls/grid/GridCtrl.h"

#include <gtest/gtest.h>

namespace {

TEST(GridCells, CreatedCellsCarryTheirFixedBits)
{
    CGridCtrl grid(4, 5, 2, 1);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetItemState(0, 0) & 0xF0, 0x70u);
    EXPECT_EQ(grid.GetItemState(0, 3) & 0xF0, 0x30u);
    EXPECT_EQ(grid.GetItemState(3, 0) & 0xF0, 0x50u);
    EXPECT_EQ(grid.GetItemState(3, 3) & 0xF0, 0x00u);
}

}  // namespace
