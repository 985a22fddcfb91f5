// Title tips, the drop target and the header edges that follow the focus cell.
#include "GridTestSupport.h"
#include "controls/grid/GridCellEdit.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Shows a grid of 4 days by 4 periods, which is 6 rows by 5 columns, or 300 by 120 pixels. That
// fits the 500 by 300 window, so the tests can point at cells without scrolling.
class GridTipsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTimetableGrid(grid, 4, 4);
        // Overwrites the short "c12" with text wider than the 60 pixel column, making (3, 2) the
        // cell that earns a tip. Its neighbours keep their short texts.
        grid.SetItemText(3, 2, QStringLiteral("A subject name far too long for its cell"));
        ShowGrid(grid, 500, 300);
        grid.activateWindow();
        grid.setFocus();
        QApplication::processEvents();
    }
    // Some tests end with the tip still up, so it is taken down while the grid still exists.
    void TearDown() override { grid.TitleTip().Hide(); }
    CGridCtrl grid;
};

TEST_F(GridTipsTest, ATipShowsTheFullTextOfANarrowCell)
{
    Move(grid, CellCentre(grid, 3, 2));
    ASSERT_TRUE(grid.IsTitleTipShown());
    // The tip puts one space on either side of the cell's text.
    EXPECT_EQ(grid.TitleTip().ShownText(), QStringLiteral(" A subject name far too long for its cell "));
    QRect cell;
    grid.GetCellRect(3, 2, &cell);
    // The hover area reaches one pixel further right and down than the rectangle GetCellRect
    // reports.
    EXPECT_EQ(grid.TitleTip().HoverRect(), cell.adjusted(0, 0, 1, 1));
    EXPECT_GT(grid.TitleTip().width(), cell.width());
}

TEST_F(GridTipsTest, NoTipForTextThatFitsOrWhenTipsAreOff)
{
    // Cell (3, 3) holds "c13", which fits into 60 pixels.
    Move(grid, CellCentre(grid, 3, 3));
    EXPECT_FALSE(grid.IsTitleTipShown());
    // Cell (3, 2) does get a tip while tips are on, so the switch alone accounts for its absence
    // below.
    grid.SetShowTitleTips(false);
    Move(grid, CellCentre(grid, 3, 2));
    EXPECT_FALSE(grid.IsTitleTipShown());
}

TEST_F(GridTipsTest, NoTipOverACellBeingEdited)
{
    grid.SetFocusCell(3, 2);
    // F2 opens the editor on the focus cell, which is why the focus is set first.
    Key(grid, Qt::Key_F2);
    ASSERT_TRUE(grid.IsItemEditing(3, 2));
    Move(grid, CellCentre(grid, 3, 2));
    EXPECT_FALSE(grid.IsTitleTipShown());
}

TEST_F(GridTipsTest, APressOnTheTipReachesTheCellUnderIt)
{
    Move(grid, CellCentre(grid, 3, 2));
    ASSERT_TRUE(grid.IsTitleTipShown());
    CGridTitleTip& tip = grid.TitleTip();
    // The tip is a widget with its own coordinates, so the cell's centre is taken to global
    // coordinates and from there into the tip's.
    const QPoint global = grid.viewport()->mapToGlobal(CellCentre(grid, 3, 2));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(tip.mapFromGlobal(global)), QPointF(global),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&tip, &press);
    EXPECT_FALSE(grid.IsTitleTipShown());
    // The event queue is run before the focus is checked, so the test also holds if the press is
    // passed on to the grid by a posted event.
    QApplication::processEvents();
    EXPECT_EQ(grid.GetFocusCell(), GridCellPos(3, 2));
}

TEST_F(GridTipsTest, MovingOffTheCellHidesTheTip)
{
    Move(grid, CellCentre(grid, 3, 2));
    ASSERT_TRUE(grid.IsTitleTipShown());
    CGridTitleTip& tip = grid.TitleTip();
    // This is the cell one row below the tip's own. The move is sent to the tip, which has to
    // notice for itself that the pointer has left its cell.
    const QPoint global = grid.viewport()->mapToGlobal(CellCentre(grid, 4, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(tip.mapFromGlobal(global)), QPointF(global),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&tip, &move);
    EXPECT_FALSE(grid.IsTitleTipShown());
}

TEST_F(GridTipsTest, AKeyOrADeactivationHidesTheTip)
{
    // Shift on its own moves no focus and types nothing, so the tip goes because a key was pressed
    // and not because the grid changed.
    auto key = [this] { Key(grid, Qt::Key_Shift); };
    auto deactivate = [this] {
        // Sending the event directly to the grid makes the test independent of how the window
        // system activates windows.
        QEvent deactivated(QEvent::WindowDeactivate);
        QApplication::sendEvent(&grid, &deactivated);
    };
    struct Case { const char* name; std::function<void()> hide; } cases[] = {
        {"a key", key}, {"a deactivation", deactivate}};
    for (const auto& c : cases) {
        // The pointer visits another cell first, so that the move to (3, 2) counts as entering it
        // anew. Without this the second round would start with the pointer already on the cell.
        Move(grid, CellCentre(grid, 4, 4));
        Move(grid, CellCentre(grid, 3, 2));
        ASSERT_TRUE(grid.IsTitleTipShown()) << c.name;
        c.hide();
        EXPECT_FALSE(grid.IsTitleTipShown()) << c.name;
        // A tip that hid but kept the mouse grab would swallow later mouse input meant for other
        // widgets.
        EXPECT_NE(QWidget::mouseGrabber(), &grid.TitleTip()) << c.name << ": the mouse is free";
    }
}

// The caller owns the result. Drag events only borrow the pointer, so the tests keep the data in a
// unique_ptr that outlives the events.
QMimeData* TextData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

TEST_F(GridTipsTest, WithDragAndDropOffTheGridRefusesDrops)
{
    std::unique_ptr<QMimeData> data(TextData(QStringLiteral("dropped")));
    QDragEnterEvent enter(CellCentre(grid, 3, 3), Qt::CopyAction | Qt::MoveAction, data.get(),
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // The drop target stays registered while dragging is off, so the refusal comes from the
    // setting and not from a missing target.
    EXPECT_TRUE(grid.DropTarget().IsRegistered());
}

TEST_F(GridTipsTest, WithDragAndDropOnADropPastesIntoTheCell)
{
    grid.SetDragAndDrop(true);
    std::unique_ptr<QMimeData> data(TextData(QStringLiteral("dropped")));
    const QPoint at = CellCentre(grid, 3, 3);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    // The enter event comes before the drop, as in a real drag. It marks the cell under the
    // pointer, and the drop then takes the mark away and replaces "c13" with the dropped text.
    QApplication::sendEvent(grid.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(grid.GetItemState(3, 3) & GRID_STATE_DROPHIGHLIGHTED);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &drop);
    EXPECT_EQ(grid.GetItemText(3, 3), QStringLiteral("dropped"));
    EXPECT_FALSE(grid.GetItemState(3, 3) & GRID_STATE_DROPHIGHLIGHTED);
}

TEST_F(GridTipsTest, HeadersOfTheFocusRowAndColumnAreDrawnDifferently)
{
    // Grabs one header cell from the viewport, so pixel (0, 5) of the image lies on the header's
    // left edge, five pixels down.
    auto header = [&](int row, int col) {
        QRect r;
        grid.GetCellRect(row, col, &r);
        return grid.viewport()->grab(r).toImage();
    };
    // The left edge of a header is light when raised and dark when sunken.
    grid.SetFocusCell(3, 2);
    // With the focus on (3, 2), the headers of column 2 and row 3 are compared with those of
    // column 3 and row 4, which do not hold the focus.
    EXPECT_NE(header(1, 2).pixel(0, 5), header(1, 3).pixel(0, 5));
    EXPECT_NE(header(3, 0).pixel(0, 5), header(4, 0).pixel(0, 5));
    // The focus cell stays where it is; switching the tracking off is enough to make the headers
    // look alike again.
    grid.SetTrackFocusCell(false);
    EXPECT_EQ(header(3, 0).pixel(0, 5), header(4, 0).pixel(0, 5));
    EXPECT_EQ(header(1, 2).pixel(0, 5), header(1, 3).pixel(0, 5));
}

}  // namespace
