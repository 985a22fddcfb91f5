// What the grid asks of its host while the mouse and keys work: repaints, cursors,
// the auto-scroll timer and the posted command.
#include "GridTestSupport.h"

#include <QFocusEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Stands in for the window side of the grid. Repaints, cursors and commands are kept as lists in
// call order, so a test can count them and must clear what it does not want; the timer is kept
// only as its present state. CursorPos hands back whatever the test has put into cursor.
struct RecordingHost final : CGridHost {
    std::vector<QRect> invalidated;
    std::vector<Qt::CursorShape> cursors;
    std::vector<int> commands;
    int timerMsecs = 0;
    bool timerRunning = false;
    QPoint cursor;

    void Invalidate(const QRect& rect) override { invalidated.push_back(rect); }
    void SetCursorShape(Qt::CursorShape shape) override { cursors.push_back(shape); }
    void StartAutoScroll(int msecs) override { timerMsecs = msecs, timerRunning = true; }
    void StopAutoScroll() override { timerRunning = false; }
    void PostCommand(int id) override { commands.push_back(id); }
    QPoint CursorPos() override { return cursor; }
};

// Each test works on a shown grid with cells of 60 by 20, two fixed rows and one fixed column. The
// host is set last, so the calls made while filling and showing the grid are not in its lists.
class GridHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTimetableGrid(grid, 6, 10);
        ShowGrid(grid, 500, 300);
        grid.SetDlgCtrlID(77);
        grid.SetHost(&host);
    }
    // host is declared after grid and so is destroyed first. Without this the grid would hold a
    // pointer to a dead host while its own destructor runs.
    void TearDown() override { grid.SetHost(nullptr); }
    QRect Rect(int row, int col)
    {
        QRect r;
        grid.GetCellRect(row, col, &r);
        return r;
    }
    CGridCtrl grid;
    RecordingHost host;
};

TEST_F(GridHostTest, PressOnTheCellsRunsTheAutoScrollTimerUntilRelease)
{
    SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, 3, 3), Qt::LeftButton);
    EXPECT_TRUE(host.timerRunning);
    // The interval is in milliseconds and belongs to the grid; the host only runs the timer.
    EXPECT_EQ(host.timerMsecs, 25);
    SendMouse(grid, QEvent::MouseButtonRelease, CellCentre(grid, 3, 3), Qt::LeftButton);
    EXPECT_FALSE(host.timerRunning);
    // The whole list is compared, so a press and release post exactly one command, with the
    // control's id.
    EXPECT_EQ(host.commands, std::vector<int>{77});
}

TEST_F(GridHostTest, HeaderPressesRunNoTimer)
{
    // A period header, a day header and the corner: presses there select whole columns, rows or
    // everything, and a drag timer has no part in that.
    for (GridCellPos header : {GridCellPos(1, 3), GridCellPos(4, 0), GridCellPos(1, 0)}) {
        SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, header.row, header.col), Qt::LeftButton);
        EXPECT_FALSE(host.timerRunning) << header.row << "," << header.col;
        SendMouse(grid, QEvent::MouseButtonRelease, CellCentre(grid, header.row, header.col), Qt::LeftButton);
    }
}

TEST_F(GridHostTest, DividersChangeTheCursorOnlyWhenTheModeChanges)
{
    // The rectangle's right edge is inclusive, so one more is the first pixel of the next column:
    // column 2 ends at 179 and the divider is taken at 180.
    const QPoint divider(Rect(1, 2).right() + 1, Rect(1, 2).center().y());
    Move(grid, divider);
    Move(grid, divider + QPoint(1, 0));
    ASSERT_FALSE(host.cursors.empty());
    EXPECT_EQ(host.cursors.front(), Qt::SizeHorCursor);
    // Both 180 and 181 count as the divider, so the second move changes no mode and must not ask
    // for the cursor again.
    EXPECT_EQ(std::count(host.cursors.begin(), host.cursors.end(), Qt::SizeHorCursor), 1);
    Move(grid, CellCentre(grid, 4, 4));
    EXPECT_EQ(host.cursors.back(), Qt::ArrowCursor);
    const QPoint rowDivider(Rect(3, 0).center().x(), Rect(3, 0).bottom() + 1);
    Move(grid, rowDivider);
    EXPECT_EQ(host.cursors.back(), Qt::SizeVerCursor);
}

TEST_F(GridHostTest, AKeyMoveRepaintsOnlyTheCellsThatChange)
{
    grid.SetFocusCell(3, 2);
    // The host is already attached, so repaints caused by SetFocusCell would otherwise be judged
    // together with those of the key.
    host.invalidated.clear();
    Key(grid, Qt::Key_Right);
    ASSERT_FALSE(host.invalidated.empty());
    // The areas are one pixel larger to the right and below to take in the grid lines: cells (3,2)
    // and (3,3) cover x 120 to 239 and may repaint up to 240.
    const QRect changed = Rect(3, 2).united(Rect(3, 3)).adjusted(0, 0, 1, 1);
    const QRect headers = Rect(1, 2).united(Rect(1, 3)).adjusted(0, 0, 1, 1);
    // The title above shares the headers' columns through its covered cells.
    const QRect title(Rect(1, 2).left(), 0, Rect(1, 3).right() - Rect(1, 2).left() + 2, Rect(1, 2).top() + 1);
    for (const QRect& r : host.invalidated) {
        // An empty rectangle asks for the whole view. It has to be ruled out by itself, as it says
        // nothing about which cells changed.
        EXPECT_FALSE(r.isEmpty()) << "whole view repainted";
        EXPECT_TRUE(changed.contains(r) || headers.contains(r) || title.contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

TEST_F(GridHostTest, AutoScrollTickReadsThePointerFromTheHost)
{
    SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, 3, 3), Qt::LeftButton);
    // The position is in viewport coordinates, 20 pixels beyond the right edge and level with row
    // 3, so only the column should change.
    host.cursor = QPoint(grid.viewport()->width() + 20, CellCentre(grid, 3, 3).y());
    grid.OnTimerTick();
    // One tick moves the focus by one column, from 3 to 4, and not straight to the column at the
    // edge.
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 4));
    EXPECT_TRUE(grid.IsCellSelected(3, 4));
    SendMouse(grid, QEvent::MouseButtonRelease, CellCentre(grid, 3, 3), Qt::LeftButton);
}

// The release of a press can go to another window: a focus taken away, a window deactivated
// or a move with no button held ends the press; the timer stops and the next moves neither
// select nor size.
TEST_F(GridHostTest, LosingTheMouseTheFocusOrTheActivationEndsADrag)
{
    auto focusOut = [this] {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&grid, &out);
    };
    auto deactivate = [this] {
        QEvent deactivated(QEvent::WindowDeactivate);
        QApplication::sendEvent(&grid, &deactivated);
    };
    // A move that arrives with no button held is the only sign the grid gets that the release went
    // elsewhere.
    auto releasedElsewhere = [this] { Move(grid, CellCentre(grid, 4, 4), Qt::NoButton); };
    struct Case { const char* name; std::function<void()> lose; } cases[] = {
        {"focus", focusOut}, {"activation", deactivate}, {"mouse", releasedElsewhere}};
    grid.SetAllowEdit(false);   // a press on the focus cell selects, as in a timetable
    // No release is sent between the cases, so each press also shows that the case before it left
    // nothing behind. From the second case on, the press falls on a cell that already has the
    // focus.
    for (const auto& c : cases) {
        SendMouse(grid, QEvent::MouseButtonPress, CellCentre(grid, 3, 3), Qt::LeftButton);
        ASSERT_TRUE(host.timerRunning) << c.name;
        c.lose();
        EXPECT_FALSE(host.timerRunning) << c.name;
        EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING) << c.name;
        // Were the drag still alive, this move would stretch the selection to (5,6).
        Move(grid, CellCentre(grid, 5, 6), Qt::NoButton);
        EXPECT_EQ(grid.GetSelectedCellRange(), Range(3, 3, 3, 3)) << c.name;
        EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 3)) << c.name;
    }
}

TEST_F(GridHostTest, LosingTheFocusWhileSizingLeavesTheColumnAsItWas)
{
    const QPoint divider(Rect(1, 2).right() + 1, Rect(1, 2).center().y());
    Move(grid, divider);
    SendMouse(grid, QEvent::MouseButtonPress, divider, Qt::LeftButton);
    // A release here would make column 2 110 wide instead of 60. The focus is lost first, so the
    // later release finds no sizing to finish and the width stays.
    Move(grid, divider + QPoint(50, 0), Qt::LeftButton);
    ASSERT_EQ(grid.GetMouseMode(), MOUSE_SIZING_COL);
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&grid, &out);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
    SendMouse(grid, QEvent::MouseButtonRelease, divider + QPoint(50, 0), Qt::LeftButton);
    EXPECT_EQ(grid.GetColumnWidth(2), 60);
}

}  // namespace
