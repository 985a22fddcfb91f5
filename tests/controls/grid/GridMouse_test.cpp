// Mouse input on a timetable-shaped grid, driven by real events on its viewport.
#include "GridTestSupport.h"
#include "support/FakeServices.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Real mouse events go to the viewport of a shown grid, and each test then reads back selection,
// focus, mouse mode, cell sizes or scroll position. The shared grid has 6 days and 10 periods: row
// 0 is the merged title, row 1 the period headers, rows 2 to 7 the days, and column 0 the day
// names, so 60 cells can be selected. Columns start 60 wide and rows 20 high, which the expected
// sizes build on. The recorder holds the grid's notifications in order, and a test clears it when
// earlier clicks must not count.
class GridMouseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTimetableGrid(grid, 6, 10);
        ShowGrid(grid, 500, 400);
        // Attached last, so what building and showing the grid may notify is not recorded.
        recorder.Attach(grid);
    }
    // Walks row by row, so the list comes out sorted by row and then column. Comparing it with an
    // expected list proves that no other cell is selected, which a bounding range alone would not
    // show.
    std::vector<GridCellPos> Selected() const
    {
        std::vector<GridCellPos> cells;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            for (int c = 0; c < grid.GetColumnCount(); ++c)
                if (grid.IsCellSelected(r, c))
                    cells.push_back({r, c});
        return cells;
    }
    CGridCtrl grid;
    NotifyRecorder recorder;
};

// The focus goes to the first scrollable cell of the clicked header's column or row, where
// the item bar then places.
TEST_F(GridMouseTest, HeaderClicksSelectColumnsRowsOrAll)
{
    // Ranges are first row, first column, last row, last column: the period header in column 3
    // gives Range(2, 3, 7, 3), six cells, none of them in the header rows.
    struct Case { const char* name; int row, col; GridCellRange selected; GridCellPos focus; } cases[] = {
        {"period header selects its column", 1, 3, Range(2, 3, 7, 3), {2, 3}},
        {"day header selects its row", 4, 0, Range(4, 1, 4, 10), {4, 1}},
        {"corner selects every cell", 1, 0, Range(2, 1, 7, 10), {2, 1}},
    };
    // The cases share one grid without a reset, so each click must also replace the selection that
    // the one before it left.
    for (const auto& c : cases) {
        Click(grid, CellCentre(grid, c.row, c.col));
        const GridCellRange& s = c.selected;
        EXPECT_EQ(grid.GetSelectedCellRange(), s) << c.name;
        EXPECT_EQ(grid.GetSelectedCount(), s.Count()) << c.name;
        EXPECT_EQ(grid.GetFocusCell(), c.focus) << c.name;
    }
}

// The title begins at the corner cell but covers the period columns: a click on it, at
// either end, chooses no cell, so a Clear that follows erases nothing.
TEST_F(GridMouseTest, ATitleClickSelectsNothing)
{
    for (const int col : {0, 4, 10}) {
        // Gives the grid a selection and a focus to lose; without it the checks below would hold
        // on an untouched grid.
        Click(grid, CellCentre(grid, 3, 3));
        Click(grid, CellCentre(grid, 0, col));
        EXPECT_EQ(grid.GetSelectedCount(), 0) << col;
        EXPECT_FALSE(grid.GetFocusCell().IsValid()) << col;
        // A right-click on the title must not bring a selection back either, so the menu it opens
        // has no cells to act on.
        RightClick(grid, CellCentre(grid, 0, col));
        EXPECT_EQ(grid.GetSelectedCount(), 0) << col;
    }
    Click(grid, CellCentre(grid, 1, 0));   // the corner below the title still selects all
    // 6 days times 10 periods.
    EXPECT_EQ(grid.GetSelectedCount(), 60);
}

// One selection is carried through the steps: a block of 3 by 3 cells from the anchor (2, 1) makes
// 9, a Ctrl-click outside it makes 10, and a Ctrl-click on (3, 2) inside it makes 9 again. The
// focus follows the last click even when that click deselects its cell.
TEST_F(GridMouseTest, ShiftExtendsCtrlAddsAndCtrlOnSelectedDeselects)
{
    Click(grid, CellCentre(grid, 2, 1));
    Click(grid, CellCentre(grid, 4, 3), Qt::ShiftModifier);
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(2, 1, 4, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 9);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(4, 3));

    Click(grid, CellCentre(grid, 6, 8), Qt::ControlModifier);
    EXPECT_EQ(grid.GetSelectedCount(), 10);
    EXPECT_TRUE(grid.IsCellSelected(6, 8));

    Click(grid, CellCentre(grid, 3, 2), Qt::ControlModifier);
    EXPECT_FALSE(grid.IsCellSelected(3, 2));
    EXPECT_EQ(grid.GetSelectedCount(), 9);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 2));
}

TEST_F(GridMouseTest, ClickOnASelectedCellMakesItTheFocusAndSelectsOnlyIt)
{
    // The field first is what gets clicked to build the selection, and last is a cell inside the
    // result. A header selects its column or row with one click, while the block starting at (2,
    // 1) needs the Shift-click to (4, 4) below.
    struct Case { const char* name; GridCellPos first; Qt::KeyboardModifiers mods; GridCellPos last; } cases[] = {
        {"inside a shift-selected block", {2, 1}, Qt::NoModifier, {3, 3}},
        {"inside a column selected by its header", {1, 3}, Qt::NoModifier, {3, 3}},
        {"inside a row selected by its header", {4, 0}, Qt::NoModifier, {4, 7}},
    };
    for (const auto& c : cases) {
        Click(grid, CellCentre(grid, c.first.row, c.first.col));
        if (c.first == GridCellPos(2, 1))
            Click(grid, CellCentre(grid, 4, 4), Qt::ShiftModifier);
        // Confirms that the cell really is selected before the click under test; otherwise the
        // case would show no more than a click on an unselected cell.
        ASSERT_TRUE(grid.IsCellSelected(c.last)) << c.name;
        Click(grid, CellCentre(grid, c.last.row, c.last.col), c.mods);
        EXPECT_EQ(grid.GetFocusCell(), c.last) << c.name;
        EXPECT_EQ(Selected(), (std::vector<GridCellPos>{c.last})) << c.name;
    }
}

// The drag passes through (3, 2) on its way, so the rectangle has to grow with each move from the
// pressed cell. The release must bring the mouse mode back to MOUSE_NOTHING, or later moves would
// still count as part of the drag.
TEST_F(GridMouseTest, DraggingSelectsARectangleAndMovesTheFocus)
{
    SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, 2, 1), Qt::LeftButton);
    Move(grid, CellCentre(grid, 3, 2), Qt::LeftButton);
    Move(grid, CellCentre(grid, 4, 3), Qt::LeftButton);
    SendMouse(grid, QEvent::MouseButtonRelease, CellCentre(grid, 4, 3), Qt::LeftButton);
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(2, 1, 4, 3));
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(4, 3));
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
}

TEST_F(GridMouseTest, AClickNotifiesAndPostsTheCommand)
{
    grid.SetDlgCtrlID(4711);
    // Collects the id carried by each GridCommand signal, which should be the control id set
    // above.
    std::vector<int> commands;
    QObject::connect(&grid, &CGridCtrl::GridCommand, [&](int id) { commands.push_back(id); });
    Click(grid, CellCentre(grid, 3, 3));
    // Stops the test here on a wrong count, since the lines below index the records up to 2.
    ASSERT_EQ(recorder.records.size(), 3u);
    EXPECT_EQ(recorder.records[0].code, GRID_NOTIFY_SELCHANGING);
    EXPECT_EQ(recorder.records[1].code, GRID_NOTIFY_SELCHANGED);
    EXPECT_EQ(recorder.records[2].code, NM_CLICK);
    EXPECT_EQ(recorder.records[2].row, 3);
    EXPECT_TRUE(commands.empty());   // posted, not sent
    // Runs the event loop once, which delivers the posted command. Code that handles the command
    // therefore runs after the mouse event has finished.
    QApplication::processEvents();
    EXPECT_EQ(commands, std::vector<int>{4711});
}

// The menu a right-click opens acts on the selection: a cell outside it becomes the
// selection, a cell inside keeps it, and a header whose first cell is not selected leaves
// nothing selected. The focus goes to the cell (a header's first scrollable one).
TEST_F(GridMouseTest, RightClickOutsideTheSelectionSelectsTheClickedCell)
{
    // A default GridCellRange is not valid and stands for "nothing selected" in this table; the
    // checks below turn it into a count of 0 and skip the range comparison.
    struct Case {
        const char* name; int row, col; GridCellRange selected; GridCellPos focus;
    } cases[] = {
        {"outside: the cell alone", 6, 7, Range(6, 7, 6, 7), {6, 7}},
        {"inside: the selection stays", 3, 2, Range(2, 1, 3, 2), {3, 2}},
        {"a day header beside it keeps it", 2, 0, Range(2, 1, 3, 2), {2, 1}},
        {"another day header: nothing", 5, 0, GridCellRange(), {5, 1}},
        {"a period header: nothing", 1, 8, GridCellRange(), {2, 8}},
    };
    for (const auto& c : cases) {
        // Each case starts again from the block (2, 1) to (3, 2), four cells, with the focus on
        // (3, 2).
        Click(grid, CellCentre(grid, 2, 1));
        Click(grid, CellCentre(grid, 3, 2), Qt::ShiftModifier);
        // Drops the notifications of the two clicks above, so the count of NM_RCLICK belongs to
        // the right-click alone.
        recorder.Clear();
        RightClick(grid, CellCentre(grid, c.row, c.col));
        EXPECT_EQ(grid.GetFocusCell(), c.focus) << c.name;
        EXPECT_EQ(grid.GetSelectedCount(), c.selected.IsValid() ? c.selected.Count() : 0) << c.name;
        if (c.selected.IsValid()) {
            EXPECT_EQ(grid.GetSelectedCellRange(), c.selected) << c.name;
        }
        ASSERT_EQ(recorder.Count(NM_RCLICK), 1) << c.name;
        EXPECT_EQ(recorder.records.back().row, c.row) << c.name;
    }

    // The cell chosen by the right-click anchors a following Shift-click.
    RightClick(grid, CellCentre(grid, 6, 7));
    // The range starts at (6, 7), not at the (2, 1) or (3, 2) clicked with the left button before,
    // so the right-click has moved the anchor.
    Click(grid, CellCentre(grid, 7, 8), Qt::ShiftModifier);
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(6, 7, 7, 8));

    RightClick(grid, CellCentre(grid, 4, 2));
    // Eleven columns of 60 fill the 500 wide view. With four left the cells end at x = 240, so x =
    // 400 hits no cell.
    grid.SetColumnCount(4);
    RightClick(grid, QPoint(400, 100));   // beyond the cells
    EXPECT_EQ(recorder.records.back().code, NM_RCLICK);
    // A click beyond the cells is still notified, with row -1, so a handler must check the row
    // before it uses it. Focus and selection stay on (4, 2).
    EXPECT_EQ(recorder.records.back().row, -1);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(4, 2));
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(4, 2, 4, 2));
}

// A menu asked for with the keyboard acts on the cells the keyboard chose, wherever the
// pointer rests.
TEST_F(GridMouseTest, AKeyboardMenuMovesNeitherFocusNorSelection)
{
    Click(grid, CellCentre(grid, 2, 1));
    Click(grid, CellCentre(grid, 3, 2), Qt::ShiftModifier);
    // The event carries a position over an unselected cell. With the mouse as its reason, a menu
    // there would select that cell; the reason Keyboard is what makes the grid leave the position
    // aside.
    const QPoint elsewhere = CellCentre(grid, 6, 7);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, elsewhere, grid.viewport()->mapToGlobal(elsewhere));
    QApplication::sendEvent(grid.viewport(), &menu);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 2));
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(2, 1, 3, 2));
}

TEST(GridContextMenu, TheWindowAroundTheGridStillGetsItsMenuEvent)
{
    // Counts the menu events that reach the parent. The grid is to use the right-click for its own
    // focus and selection and still let the event travel on to the widget around it.
    struct Host : QWidget {
        int menus = 0;
        void contextMenuEvent(QContextMenuEvent* e) override { ++menus, e->accept(); }
    } host;
    // The host is the parent and deletes the grid, so the test must not delete it.
    auto* grid = new CGridCtrl(0, 0, 0, 0, &host);
    MakeTimetableGrid(*grid, 3, 3);
    host.resize(400, 300);
    grid->resize(400, 300);
    host.show();
    QApplication::processEvents();
    RightClick(*grid, CellCentre(*grid, 3, 2));
    EXPECT_EQ(grid->GetFocusCell(), GridCellPos(3, 2));
    // Exactly one: the event is neither swallowed by the grid nor passed on twice.
    EXPECT_EQ(host.menus, 1);
}

// The divider between columns c and c + 1 in the period row.
QPoint ColumnDivider(const CGridCtrl& grid, int col)
{
    QRect r;
    // Row 1 has a cell of its own for each column, while the title in row 0 is merged over them
    // all and has no inner edges.
    grid.GetCellRect(1, col, &r);
    // QRect::right() is the last pixel inside the rectangle, so one more is the boundary. Column 2
    // covers x = 120 to 179, which puts its divider at 180.
    return QPoint(r.right() + 1, r.center().y());
}

// Hover, press, move and release go through the mouse modes in that order. The click on (3, 3)
// first sets a selection and focus that the sizing must leave alone.
TEST_F(GridMouseTest, PressOnADividerSizesInsteadOfSelecting)
{
    Click(grid, CellCentre(grid, 3, 3));
    recorder.Clear();
    const QPoint divider = ColumnDivider(grid, 2);
    // A move without a button puts the grid into the "over a divider" mode and changes the cursor;
    // the press that follows then starts sizing instead of selecting.
    Move(grid, divider);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_OVER_COL_DIVIDE);
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::SizeHorCursor);
    SendMouse(grid, QEvent::MouseButtonPress, divider, Qt::LeftButton);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_SIZING_COL);
    EXPECT_EQ(recorder.Count(GRID_NOTIFY_SELCHANGING), 0);
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 3));
    Move(grid, divider + QPoint(70, 0), Qt::LeftButton);
    // A point on the moved line, level with row 5 and so well below the header where the mouse is.
    // It is read during the drag and again after the release; a different colour shows that the
    // line was drawn and then removed.
    const QPoint onBand(divider.x() + 70, CellCentre(grid, 5, 3).y());
    const QRgb whileSizing = grid.viewport()->grab().toImage().pixel(onBand);
    SendMouse(grid, QEvent::MouseButtonRelease, divider + QPoint(70, 0), Qt::LeftButton);
    EXPECT_NE(grid.viewport()->grab().toImage().pixel(onBand), whileSizing);   // the band was shown
    // The width is the pointer's distance from the column's left edge: 180 + 70 = 250, less 120,
    // gives 130. The column to the right keeps its width and is pushed along.
    EXPECT_EQ(grid.GetColumnWidth(2), 130);
    EXPECT_EQ(grid.GetColumnWidth(3), 60);
    EXPECT_EQ(Selected(), (std::vector<GridCellPos>{{3, 3}}));
}

// The pointer ends at x = 0, 120 pixels left of where column 2 begins, so the plain difference
// would be -120. The width is held at 1, which keeps the column from vanishing.
TEST_F(GridMouseTest, ColumnDraggedFarLeftKeepsOnePixel)
{
    const QPoint divider = ColumnDivider(grid, 2);
    Move(grid, divider);
    SendMouse(grid, QEvent::MouseButtonPress, divider, Qt::LeftButton);
    Move(grid, QPoint(0, divider.y()), Qt::LeftButton);
    SendMouse(grid, QEvent::MouseButtonRelease, QPoint(0, divider.y()), Qt::LeftButton);
    EXPECT_EQ(grid.GetColumnWidth(2), 1);
}

TEST(GridMergedDivider, DraggingAMergedBlocksEdgeSizesItsFirstColumnOnly)
{
    CGridCtrl grid;
    MakeTimetableGrid(grid, 2, 3);   // title over four columns of 60: 240 wide
    ShowGrid(grid, 500, 300);
    // The cases run in order on the same grid. Dragging to 300 leaves 300 - 3 * 60 = 120 for the
    // first column; dragging to 100 would leave 100 - 180 = -80, so the widths of the first case
    // must remain.
    struct Case { int to; std::vector<int> widths; } cases[] = {
        {300, {120, 60, 60, 60}},   // the whole difference goes into the first column
        {100, {120, 60, 60, 60}},   // narrower than the other columns: refused
    };
    for (const auto& c : cases) {
        // Read afresh for each case, because the first drag moves the block's edge from 240 to
        // 300. One pixel inside the edge still counts as the divider.
        const QPoint from(grid.GetMergedCellWidth(0, 0) - 1, 10);
        Move(grid, from);
        ASSERT_EQ(grid.GetMouseMode(), MOUSE_OVER_COL_DIVIDE) << c.to;
        SendMouse(grid, QEvent::MouseButtonPress, from, Qt::LeftButton);
        Move(grid, QPoint(c.to, 10), Qt::LeftButton);
        SendMouse(grid, QEvent::MouseButtonRelease, QPoint(c.to, 10), Qt::LeftButton);
        std::vector<int> widths;
        for (int col = 0; col < 4; ++col)
            widths.push_back(grid.GetColumnWidth(col));
        EXPECT_EQ(widths, c.widths) << c.to;
    }
}

// Row 3 covers y = 60 to 79, so its divider is at 80. Dragged by 25 to 105, it leaves 105 - 60 =
// 45 for row 3, and row 4 keeps its 20.
TEST_F(GridMouseTest, RowDividerInTheDayColumnSizesTheRowAbove)
{
    QRect r;
    grid.GetCellRect(3, 0, &r);
    const QPoint divider(r.center().x(), r.bottom() + 1);
    Move(grid, divider);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_OVER_ROW_DIVIDE);
    SendMouse(grid, QEvent::MouseButtonPress, divider, Qt::LeftButton);
    Move(grid, divider + QPoint(0, 25), Qt::LeftButton);
    SendMouse(grid, QEvent::MouseButtonRelease, divider + QPoint(0, 25), Qt::LeftButton);
    EXPECT_EQ(grid.GetRowHeight(3), 45);
    EXPECT_EQ(grid.GetRowHeight(4), 20);
}

// Points at the same kind of cell boundary, but among the day cells. They must not act as dividers
// there, or a press near a cell's edge would size a column or row instead of selecting.
TEST_F(GridMouseTest, DividersAreOnlyInTheHeaders)
{
    QRect r;
    grid.GetCellRect(4, 2, &r);
    Move(grid, QPoint(r.right() + 1, r.center().y()));
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
    Move(grid, QPoint(r.center().x(), r.bottom() + 1));
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
}

TEST_F(GridMouseTest, DoubleClickOnADividerAutoSizesTheColumnToItsLeft)
{
    grid.SetItemText(4, 2, QStringLiteral("A rather long subject name"));
    // The expected width is measured from the cell rather than written as a number, since it
    // depends on the font in use.
    const int wanted = grid.GetCell(4, 2)->GetCellExtent(nullptr).width();
    // This pixel already belongs to column 3, yet the divider still stands for column 2, the one
    // to its left.
    const QPoint divider = ColumnDivider(grid, 2) + QPoint(1, 0);   // just right of it
    Move(grid, divider);
    ASSERT_EQ(grid.GetMouseMode(), MOUSE_OVER_COL_DIVIDE);
    DoubleClick(grid, divider);   // press, release, double click, release
    EXPECT_EQ(grid.GetColumnWidth(2), wanted);
    EXPECT_EQ(grid.GetColumnWidth(3), 60);
}

// The title merged over every column belongs to no single column: the day column takes the
// width of its day names.
TEST_F(GridMouseTest, DoubleClickOnADividerMeasuresNoMergedTitle)
{
    grid.SetItemText(0, 0, QStringLiteral("Time Table For A Class With A Rather Long Name"));
    int wanted = 0;
    // Starts at row 1 to leave the title out, and takes the widest of the corner and the day
    // names.
    for (int row = 1; row < grid.GetRowCount(); ++row)
        wanted = std::max(wanted, grid.GetCell(row, 0)->GetCellExtent(nullptr).width());
    // The title has to be far wider than the day names, or a column wrongly sized to the title
    // could not be told from a right one.
    ASSERT_GT(grid.GetCell(0, 0)->GetCellExtent(nullptr).width(), 2 * wanted);
    const QPoint divider = ColumnDivider(grid, 0) + QPoint(1, 0);
    Move(grid, divider);
    ASSERT_EQ(grid.GetMouseMode(), MOUSE_OVER_COL_DIVIDE);
    DoubleClick(grid, divider);
    EXPECT_EQ(grid.GetColumnWidth(0), wanted);
}

TEST_F(GridMouseTest, DoubleClickOnARowDividerAutoSizesTheRowAbove)
{
    grid.SetItemText(3, 0, QStringLiteral("Monday\nmorning\nearly"));
    // With DT_WORDBREAK the text is measured over its three lines; the check below makes sure that
    // this is more than the 20 the row already has.
    grid.GetCell(3, 0)->SetFormat(DT_WORDBREAK);
    const int wanted = grid.GetCell(3, 0)->GetCellExtent(nullptr).height();
    ASSERT_GT(wanted, 20);
    QRect r;
    grid.GetCellRect(4, 0, &r);
    // The pixel lies in row 4, but the divider belongs to the row above it, so row 3 is sized and
    // row 4 stays at 20.
    const QPoint divider(r.center().x(), r.top() + 1);   // just below row 4's top edge
    Move(grid, divider);
    ASSERT_EQ(grid.GetMouseMode(), MOUSE_OVER_ROW_DIVIDE);
    DoubleClick(grid, divider);
    EXPECT_EQ(grid.GetRowHeight(3), wanted);
    EXPECT_EQ(grid.GetRowHeight(4), 20);
}

TEST_F(GridMouseTest, DoubleClickOnACellNotifies)
{
    DoubleClick(grid, CellCentre(grid, 5, 5));
    EXPECT_EQ(recorder.Count(NM_DBLCLK), 1);
    // The release after the double click notifies a click as well, so NM_DBLCLK is not the last
    // thing a handler sees.
    EXPECT_EQ(recorder.records.back().code, NM_CLICK);
}

// The pointer rests below the view with the button down, and the timer does the work: each tick
// reads the pointer, scrolls and extends the selection. The test calls the tick itself, so it
// waits for no real timer.
TEST_F(GridMouseTest, HoldingTheButtonBelowTheGridScrollsAndExtends)
{
    FakeServices fake;
    grid.resize(500, 120);
    QApplication::processEvents();
    const int firstBottomRow = grid.GetVisibleNonFixedCellRange().maxRow;
    SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, 2, 2), Qt::LeftButton);
    // x = 130 lies in column 2 (120 to 179), so the selection grows downwards and not sideways.
    // The fake pointer is given in screen coordinates, hence mapToGlobal.
    const QPoint below = grid.viewport()->mapToGlobal(QPoint(130, grid.viewport()->height() + 15));
    fake.cursor = std::make_pair(below.x(), below.y());
    for (int tick = 0; tick < 4; ++tick)
        grid.OnTimerTick();
    // Four ticks take the focus from row 2 to row 6.
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(6, 2));
    // The selection reaches the cell beside the bottom edge.
    const GridCellRange selected = grid.GetSelectedCellRange();
    EXPECT_EQ(selected.minRow, 2);
    // Looked up at the last pixel row of the view instead of written as a number, because the
    // view's height also depends on a scroll bar below it.
    EXPECT_EQ(selected.maxRow, grid.GetCellFromPt(QPoint(130, grid.viewport()->height() - 1)).row);
    EXPECT_EQ(selected.minCol, 2);
    EXPECT_EQ(selected.maxCol, 2);
    EXPECT_GT(grid.GetVisibleNonFixedCellRange().maxRow, firstBottomRow);
    // Ends the drag, so the grid is not left holding the button when the test finishes.
    SendMouse(grid, QEvent::MouseButtonRelease, CellCentre(grid, 2, 2), Qt::LeftButton);
}

// Touchpads and fine wheels send parts of a notch; the parts add up to whole rows, and a
// turn back starts afresh.
TEST_F(GridMouseTest, WheelPartsOfANotchAddUp)
{
    // Thirty days make 32 rows of 20, 640 high, which no longer fit the 400 high window; the
    // fixture's 8 rows would leave nothing to scroll.
    MakeTimetableGrid(grid, 30, 5);
    grid.ResetScrollBars();
    // A notch is 120 and moves three rows, so one row needs 40. The first scrollable row is 2: two
    // notches reach 2 + 6 = 8, a single 20 moves nothing, and two of them reach row 3. In the last
    // case each 30 falls short of 40 by itself.
    struct Case { const char* name; std::vector<int> deltas; int topRow; } cases[] = {
        {"two notches", {-120, -120}, 8},
        {"eight quarter notches", std::vector<int>(8, -30), 8},
        {"less than a line", {-20}, 2},
        {"parts that reach one line", {-20, -20}, 3},
        {"a turn back drops what was left", {-30, 30, -30}, 2},
    };
    for (const auto& c : cases) {
        grid.SetScrollPos32(SB_VERT, 0);
        // The turn up drops any part left by the case before, and being a full notch it leaves no
        // part of its own.
        Wheel(grid, QPoint(100, 100), 120);   // back at the top, nothing left over
        for (int delta : c.deltas)
            Wheel(grid, QPoint(100, 100), delta);
        EXPECT_EQ(grid.GetFirstScrollableCell().row, c.topRow) << c.name;
    }
}

// Over the bars too the wheel moves by whole rows and columns, never leaving one cut.
TEST_F(GridMouseTest, WheelOverTheScrollBarsScrollsWholeRowsAndColumns)
{
    MakeTimetableGrid(grid, 30, 20);
    grid.ResetScrollBars();
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
    ASSERT_TRUE(grid.horizontalScrollBar()->isVisible());
    auto wheelOn = [](QScrollBar* bar, int delta) {
        const QPoint at = bar->rect().center();
        // The event goes to the bar itself, and its angle is vertical for both bars: an ordinary
        // wheel over the horizontal bar has to move columns.
        QWheelEvent ev(QPointF(at), QPointF(bar->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &ev);
    };
    wheelOn(grid.verticalScrollBar(), -120);
    EXPECT_EQ(grid.GetFirstScrollableCell().row, 5);
    // The position is in pixels, a multiple of the row height: three rows of 20, and below three
    // columns of 60.
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 3 * 20);
    wheelOn(grid.horizontalScrollBar(), -120);
    EXPECT_EQ(grid.GetFirstScrollableCell().col, 4);
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), 3 * 60);
    // Scrolling sideways must not disturb the rows.
    EXPECT_EQ(grid.GetFirstScrollableCell().row, 5);
}

TEST_F(GridMouseTest, WheelScrollsThreeLinesPerNotch)
{
    MakeTimetableGrid(grid, 30, 5);
    grid.ResetScrollBars();
    // Without a range to scroll, the checks below could not tell a wheel that does nothing from
    // one that works.
    ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
    Wheel(grid, QPoint(100, 100), -120);
    EXPECT_EQ(grid.GetFirstScrollableCell().row, 5);
    Wheel(grid, QPoint(100, 100), 120);
    EXPECT_EQ(grid.GetFirstScrollableCell().row, 2);
}

}  // namespace
