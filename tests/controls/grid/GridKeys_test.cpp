// Keyboard moves of the focus cell and the keys that reach the edit operations.
#include "GridTestSupport.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// The tests start from a grid whose movable cells are rows 2 to 7 and columns 1 to 10. All rows
// fit into the window, which the two page cases that cannot scroll rely on. The recorder is
// attached last, so it holds only what a test itself causes.
class GridKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTimetableGrid(grid, 6, 10, 40);
        ShowGrid(grid, 600, 400);
        recorder.Attach(grid);
    }
    CGridCtrl grid;
    NotifyRecorder recorder;
};

TEST_F(GridKeysTest, KeysMoveTheFocusCell)
{
    // Left and Up stop at the fixed cells, while Tab goes on in the next row: (3,10) leads to
    // (4,1). A page key with nothing to scroll goes to the last or first row and keeps the column.
    // Qt reports Shift+Tab as Key_Backtab, so that is the key sent.
    struct Case {
        const char* name;
        GridCellPos from;
        int key;
        Qt::KeyboardModifiers mods;
        GridCellPos to;
    } cases[] = {
        {"right", {3, 2}, Qt::Key_Right, Qt::NoModifier, {3, 3}},
        {"left stops at the day column", {3, 1}, Qt::Key_Left, Qt::NoModifier, {3, 1}},
        {"up stops at the period row", {2, 4}, Qt::Key_Up, Qt::NoModifier, {2, 4}},
        {"down", {2, 4}, Qt::Key_Down, Qt::NoModifier, {3, 4}},
        {"down on the last row", {7, 4}, Qt::Key_Down, Qt::NoModifier, {7, 4}},
        {"tab", {3, 4}, Qt::Key_Tab, Qt::NoModifier, {3, 5}},
        {"tab wraps to the next row", {3, 10}, Qt::Key_Tab, Qt::NoModifier, {4, 1}},
        {"tab on the last cell", {7, 10}, Qt::Key_Tab, Qt::NoModifier, {7, 10}},
        {"shift tab wraps back", {4, 1}, Qt::Key_Backtab, Qt::ShiftModifier, {3, 10}},
        {"shift tab on the first cell", {2, 1}, Qt::Key_Backtab, Qt::ShiftModifier, {2, 1}},
        {"home", {5, 6}, Qt::Key_Home, Qt::NoModifier, {5, 1}},
        {"end", {5, 6}, Qt::Key_End, Qt::NoModifier, {5, 10}},
        {"ctrl home", {5, 6}, Qt::Key_Home, Qt::ControlModifier, {2, 1}},
        {"ctrl end", {5, 6}, Qt::Key_End, Qt::ControlModifier, {7, 10}},
        {"page down that cannot scroll", {3, 3}, Qt::Key_PageDown, Qt::NoModifier, {7, 3}},
        {"page up that cannot scroll", {6, 3}, Qt::Key_PageUp, Qt::NoModifier, {2, 3}},
    };
    for (const auto& c : cases) {
        // Each case sets its own start, so the order of the cases does not matter.
        grid.SetFocusCell(c.from);
        Key(grid, c.key, c.mods);
        EXPECT_EQ(grid.GetFocusCell(), c.to) << c.name;
    }
}

TEST_F(GridKeysTest, FocusInTheHeadersMovesToTheFirstScrollableCell)
{
    // Row and column are raised separately to the first scrollable one: (1,5) becomes (2,5) and
    // (4,0) becomes (4,1). (-1,-1) is not raised but takes the focus away.
    struct Case { GridCellPos asked, focus; } cases[] = {
        {{0, 0}, {2, 1}}, {{1, 5}, {2, 5}}, {{4, 0}, {4, 1}}, {{-1, -1}, {-1, -1}}, {{5, 5}, {5, 5}}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid.SetFocusCell(c.asked), c.focus) << c.asked.row << "," << c.asked.col;
        EXPECT_EQ(grid.GetFocusCell(), c.focus);
    }
    // This relies on the last case above, which left the focus on (5,5). The state bit has to
    // follow the focus, so it is set here and gone after the next move.
    EXPECT_TRUE(grid.GetItemState(5, 5) & GRID_STATE_FOCUSED);
    grid.SetFocusCell(3, 3);
    EXPECT_FALSE(grid.GetItemState(5, 5) & GRID_STATE_FOCUSED);
}

TEST_F(GridKeysTest, MovesSkipHiddenRowsAndColumns)
{
    // Size 0 hides a row or column. Right from column 2 must then reach 4, Down from row 3 must
    // reach 5, and Left goes back over the hidden column to 2.
    grid.SetColumnWidth(3, 0);
    grid.SetRowHeight(4, 0);
    grid.SetFocusCell(3, 2);
    Key(grid, Qt::Key_Right);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 4));
    Key(grid, Qt::Key_Down);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(5, 4));
    Key(grid, Qt::Key_Left);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(5, 2));
}

TEST_F(GridKeysTest, AMoveSelectsTheNewCellAndShiftExtendsFromTheAnchor)
{
    grid.SetFocusCell(3, 3);
    Key(grid, Qt::Key_Right);
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_TRUE(grid.IsCellSelected(3, 4));
    // Exactly two records: one before and one after the change, both from the key, since setting
    // the focus by code sends none. The count is asserted first because the next lines index the
    // list.
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[0].code, GRID_NOTIFY_SELCHANGING);
    EXPECT_EQ(recorder.records[1].code, GRID_NOTIFY_SELCHANGED);
    Key(grid, Qt::Key_Down, Qt::ShiftModifier);
    Key(grid, Qt::Key_Right, Qt::ShiftModifier);
    // The plain move made (3,4) the anchor. Shift+Down and Shift+Right then take the other corner
    // to (4,5), a block of two by two.
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(3, 4, 4, 5));
    EXPECT_EQ(grid.GetSelectedCount(), 4);
}

TEST_F(GridKeysTest, NoMoveSendsNoNotification)
{
    grid.SetFocusCell(7, 4);
    Key(grid, Qt::Key_Down);
    EXPECT_TRUE(recorder.records.empty());
}

// A new grid has no focus cell. A key must not invent one, nor select anything.
TEST_F(GridKeysTest, WithoutAFocusCellKeysDoNothing)
{
    Key(grid, Qt::Key_Down);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(-1, -1));
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

TEST_F(GridKeysTest, PageDownMovesByTheRowsScrolled)
{
    MakeTimetableGrid(grid, 40, 5, 40);
    // The grid was refilled after it was shown, so the bars have to be worked out again for 42
    // rows before a page can scroll.
    grid.ResetScrollBars();
    grid.SetFocusCell(4, 2);
    Key(grid, Qt::Key_PageDown);
    // Row 2 is the first scrollable row at the start, so what lies beyond it is the number of rows
    // scrolled. The focus must move by the same number, which keeps its place on the screen.
    const int moved = grid.GetFirstScrollableCell().row - 2;
    ASSERT_GT(moved, 0);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(4 + moved, 2));
    EXPECT_TRUE(grid.IsCellVisible(grid.GetFocusCell()));
    Key(grid, Qt::Key_End, Qt::ControlModifier);
    // 40 days after two fixed rows end at row 41.
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(41, 5));
    EXPECT_TRUE(grid.IsCellVisible(41, 5));
}

TEST_F(GridKeysTest, MovingPastTheRightEdgeScrollsTheFocusIntoView)
{
    grid.resize(250, 400);
    QApplication::processEvents();
    grid.SetFocusCell(3, 1);
    // Nine steps lead from column 1 to column 10, and the view has to follow in a window of 250.
    for (int i = 0; i < 9; ++i)
        Key(grid, Qt::Key_Tab);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 10));
    EXPECT_TRUE(grid.IsCellVisible(3, 10));
    QRect r;
    grid.GetCellRect(3, 10, &r);
    EXPECT_LT(r.right(), grid.viewport()->width());
    Key(grid, Qt::Key_Tab);   // wraps and shows the row's start again
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(4, 1));
    EXPECT_EQ(grid.GetFirstScrollableCell().col, 1);
}

// A grid whose edit operations have rules of their own, as a derived grid has.
class CheckedGrid : public CGridCtrl {
public:
    // The overrides only count and do not call the base class, so no cell or clipboard is touched
    // and a count shows that the key went through the virtual call.
    int copies = 0, pastes = 0, cuts = 0, selectAlls = 0;
    void OnEditCopy() override { ++copies; }
    void OnEditPaste() override { ++pastes; }
    void OnEditCut() override { ++cuts; }
    void OnEditSelectAll() override { ++selectAlls; }
};

TEST(GridEditKeys, EveryEditKeyReachesTheVirtualOperations)
{
    CheckedGrid grid;
    MakeTimetableGrid(grid, 3, 3);
    ShowGrid(grid, 400, 300);
    grid.SetFocusCell(3, 2);
    Key(grid, Qt::Key_C, Qt::ControlModifier);
    Key(grid, Qt::Key_Insert, Qt::ControlModifier);
    Key(grid, Qt::Key_V, Qt::ControlModifier);
    Key(grid, Qt::Key_Insert, Qt::ShiftModifier);
    Key(grid, Qt::Key_X, Qt::ControlModifier);
    Key(grid, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+C and Ctrl+Insert both copy; Ctrl+V and Shift+Insert both paste.
    EXPECT_EQ(grid.copies, 2);
    EXPECT_EQ(grid.pastes, 2);
    EXPECT_EQ(grid.cuts, 1);
    EXPECT_EQ(grid.selectAlls, 1);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 2));
}

TEST_F(GridKeysTest, DeleteEmptiesSelectedEditableCellsOnly)
{
    grid.SetSelectedRange(3, 1, 3, 3);
    // The flag is added to the present state, so the cell stays selected. Otherwise its text could
    // survive just because the cell was no longer in the selection.
    grid.SetItemState(3, 2, grid.GetItemState(3, 2) | GRID_STATE_READONLY);
    grid.SetFocusCell(3, 1);
    Key(grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetItemText(3, 1), QString());
    // The test grid's texts are made of the day and the column: row 3 is day 1, so column 2 holds
    // c12, and (4,1) below holds c21.
    EXPECT_EQ(grid.GetItemText(3, 2), QStringLiteral("c12"));
    EXPECT_EQ(grid.GetItemText(3, 3), QString());
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 1));
    // With editing off for the whole grid, Delete changes nothing even in a cell that is not
    // read-only.
    grid.SetAllowEdit(false);
    grid.SetSelectedRange(4, 1, 4, 1);
    Key(grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetItemText(4, 1), QStringLiteral("c21"));
}

TEST_F(GridKeysTest, TabLeavesTheGridWhenTheGridDoesNotHandleIt)
{
    // The key is then left to Qt, so the focus cell must not step to the next column.
    grid.SetHandleTabKey(false);
    grid.SetFocusCell(3, 3);
    Key(grid, Qt::Key_Tab);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 3));
}

}  // namespace
