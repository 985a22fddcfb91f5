// What the grid paints: backgrounds of the four areas, grid lines, merged blocks,
// selection and own colours, read back from the painted viewport.
#include "GridTestSupport.h"
#include "controls/grid/GridPaint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using GridPaint::SysColor;

class GridDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeTimetableGrid(grid, 6, 10);
        // Columns are 60 pixels wide and rows 20 high, which the fixed pixel positions in the
        // tests rely on. The eight rows take 160 of the 260 pixels, while the eleven columns need
        // 660 and so do not all fit in 500.
        ShowGrid(grid, 500, 260);
    }
    // Grabbing renders the viewport anew, so the image shows the grid's state at the time of the
    // call. Change the grid first, then paint.
    QImage Paint() { return grid.viewport()->grab().toImage(); }
    // A pixel inside a cell, away from its text (texts are short and start at the left).
    static QPoint Interior(const CGridCtrl& g, int row, int col)
    {
        // Four pixels in from the right and top edges also keeps clear of the grid line on the
        // cell's last pixel.
        QRect r;
        g.GetCellRect(row, col, &r);
        return QPoint(r.right() - 4, r.top() + 4);
    }
    COLORREF At(const QImage& image, QPoint p) { return FromQColor(image.pixelColor(p)); }
    CGridCtrl grid;
};

TEST_F(GridDrawingTest, AreasHaveTheirDefaultBackgrounds)
{
    const QImage image = Paint();
    EXPECT_EQ(At(image, Interior(grid, 3, 2)), GridPaint::GetSysColor(SysColor::Window));
    EXPECT_EQ(At(image, Interior(grid, 1, 2)), GridPaint::GetSysColor(SysColor::Face3D));
    EXPECT_EQ(At(image, Interior(grid, 4, 0)), GridPaint::GetSysColor(SysColor::Face3D));
}

// QRect's right() and bottom() are the last pixels inside the rectangle, so the line belongs to
// the cell itself. One pixel further left the background must already show.
TEST_F(GridDrawingTest, GridLinesLieOnTheLastPixelOfEachCell)
{
    const QImage image = Paint();
    QRect r;
    grid.GetCellRect(3, 2, &r);
    EXPECT_EQ(At(image, QPoint(r.right(), r.center().y())), grid.GetGridLineColor());
    EXPECT_EQ(At(image, QPoint(r.center().x(), r.bottom())), grid.GetGridLineColor());
    EXPECT_EQ(At(image, QPoint(r.right() - 1, r.center().y())), GridPaint::GetSysColor(SysColor::Window));
}

TEST_F(GridDrawingTest, MergedTitleIsDrawnAsOneBlock)
{
    grid.SetItemBackColor(0, 0, RGBRef(200, 10, 10));
    const QImage image = Paint();
    // Where column 1 meets column 2 inside the title row there is no edge or line.
    QRect r;
    // The x position comes from the period row, whose cells are not merged like the title. Column
    // 6 ends at x = 419, and y = 10 is the middle of the 20 pixel title row. A title drawn cell by
    // cell would show an edge there.
    grid.GetCellRect(1, 6, &r);   // right of the title's text
    const QPoint inside(r.right(), 10);
    EXPECT_EQ(At(image, inside), RGBRef(200, 10, 10));
    EXPECT_EQ(At(image, QPoint(480, 10)), RGBRef(200, 10, 10));
    // Below it, in the period row, the header cells have their own edges.
    EXPECT_NE(At(image, QPoint(r.right(), r.center().y())), GridPaint::GetSysColor(SysColor::Face3D));
}

TEST_F(GridDrawingTest, MergedTitleStillDrawsWhenItsOwnerIsScrolledAway)
{
    // Without fixed columns, column 0 scrolls like the others. After two steps the title's owner,
    // cell (0, 0), is out of view, yet the visible part of the block must still take its colour
    // from it.
    grid.SetFixedColumnCount(0);
    grid.SetItemBackColor(0, 0, RGBRef(10, 200, 30));
    grid.OnHScroll(SB_LINERIGHT);
    grid.OnHScroll(SB_LINERIGHT);
    ASSERT_EQ(grid.GetFirstScrollableCell().col, 2);
    const QImage image = Paint();
    EXPECT_EQ(At(image, QPoint(200, 10)), RGBRef(10, 200, 30));
}

TEST_F(GridDrawingTest, ScrolledDownTheHeaderRowsStayAndTheDaysMove)
{
    grid.SetItemBackColor(4, 3, RGBRef(0, 200, 0));
    // The eight rows need 160 pixels, so a height of 120 makes vertical scrolling possible.
    // Pending events are handled before the scrolling starts.
    grid.resize(500, 120);
    QApplication::processEvents();
    grid.OnVScroll(SB_LINEDOWN);
    grid.OnVScroll(SB_LINEDOWN);
    // Rows 0 and 1 are fixed, so scrolling starts with row 2 as the first, and two steps make it
    // row 4.
    ASSERT_EQ(grid.GetFirstScrollableCell().row, 4);
    const QImage image = Paint();
    QRect r;
    grid.GetCellRect(4, 3, &r);
    EXPECT_EQ(r.top(), 40);   // right below the two header rows
    EXPECT_EQ(At(image, QPoint(r.right() - 4, 44)), RGBRef(0, 200, 0));
    EXPECT_EQ(At(image, Interior(grid, 1, 3)), GridPaint::GetSysColor(SysColor::Face3D));
}

TEST_F(GridDrawingTest, BeyondTheLastColumnIsTheGridBackground)
{
    // The count includes the header column, so columns 0 to 3 remain and end at x = 240. The first
    // point, x = 260, lies to the right of them, and the second, y = 180, lies below the last row,
    // which ends at 160.
    grid.SetColumnCount(4);
    const QImage image = Paint();
    EXPECT_EQ(At(image, QPoint(4 * 60 + 20, 100)), grid.GetGridBkColor());
    EXPECT_EQ(At(image, QPoint(100, 8 * 20 + 20)), grid.GetGridBkColor());
}

TEST_F(GridDrawingTest, SelectedAndOwnColouredCells)
{
    grid.SetSelectedRange(3, 2, 3, 3);
    grid.SetItemBackColor(5, 4, RGBRef(0, 0, 255));
    grid.SetItemTextColor(5, 4, RGBRef(255, 255, 0));
    const QImage image = Paint();
    EXPECT_EQ(At(image, Interior(grid, 3, 3)), GridPaint::GetSysColor(SysColor::Highlight));
    EXPECT_EQ(At(image, Interior(grid, 4, 3)), GridPaint::GetSysColor(SysColor::Window));
    EXPECT_EQ(At(image, Interior(grid, 5, 4)), RGBRef(0, 0, 255));
    // An own background is framed in the text colour when grid lines are drawn.
    QRect r;
    grid.GetCellRect(5, 4, &r);
    EXPECT_EQ(At(image, QPoint(r.right(), r.center().y())), RGBRef(255, 255, 0));
}

TEST_F(GridDrawingTest, FocusedSelectedCellIsHighlighted)
{
    grid.SetFocusCell(4, 4);
    grid.SetSelectedRange(4, 4, 4, 4);
    const QImage image = Paint();
    EXPECT_EQ(At(image, Interior(grid, 4, 4)), GridPaint::GetSysColor(SysColor::Highlight));
}

TEST_F(GridDrawingTest, HiddenColumnIsNotDrawn)
{
    grid.SetItemBackColor(3, 2, RGBRef(255, 0, 0));
    grid.SetColumnWidth(2, 0);
    const QImage image = Paint();
    QRect r;
    grid.GetCellRect(3, 3, &r);
    // Columns 0 and 1 take 60 pixels each, so column 3 starts at 120, where the hidden column
    // would have been. Red just inside its left edge would mean that the hidden cell was painted.
    EXPECT_EQ(r.left(), 120);
    EXPECT_EQ(At(image, QPoint(r.left() + 2, r.top() + 4)), GridPaint::GetSysColor(SysColor::Window));
}

TEST_F(GridDrawingTest, CellTextIsDrawnInTheTextColour)
{
    grid.SetItemText(3, 2, QStringLiteral("MMMMMM"));
    grid.SetItemTextColor(3, 2, RGBRef(255, 0, 0));
    const QImage image = Paint();
    QRect r;
    grid.GetCellRect(3, 2, &r);
    int red = 0;
    // The outermost pixels are left out so that edges and grid lines do not count. The limits
    // accept smoothed glyph edges that are only partly red, but not the white background, whose
    // green and blue are high. Asking for more than ten pixels avoids depending on the exact font.
    for (int x = r.left() + 1; x < r.right(); ++x)
        for (int y = r.top() + 1; y < r.bottom(); ++y)
        {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
    EXPECT_GT(red, 10);
}

TEST_F(GridDrawingTest, RedrawCellPaintsTheWholeMergedBlock)
{
    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    // Black marks what the call leaves untouched. The title row must turn green as far as x = 300,
    // well beyond column 0, while the period row at y = 30 stays black.
    image.fill(Qt::black);
    QPainter painter(&image);
    grid.SetItemBackColor(0, 0, RGBRef(0, 128, 0));
    ASSERT_TRUE(grid.RedrawCell(0, 0, &painter));
    painter.end();
    EXPECT_EQ(At(image, QPoint(300, 10)), RGBRef(0, 128, 0));
    EXPECT_EQ(At(image, QPoint(300, 30)), RGBRef(0, 0, 0));
}

TEST_F(GridDrawingTest, DefaultColoursFollowThePaletteOwnColoursStay)
{
    CGridDefaultCell* def = grid.GetDefaultCell(false, false);
    // This colour equals the current system window colour, so it counts as a default and must
    // change with the palette's Base. The (1, 2, 3) below matches no such default and must stay.
    def->SetBackColor(GridPaint::GetSysColor(SysColor::Window));
    grid.GetDefaultCell(true, false)->SetBackColor(RGBRef(1, 2, 3));   // chosen by the program
    QPalette palette = QApplication::palette();
    const QPalette before = palette;
    palette.setColor(QPalette::Base, QColor(10, 20, 30));
    QApplication::setPalette(palette);
    QApplication::processEvents();
    EXPECT_EQ(def->GetBackColor(), RGBRef(10, 20, 30));
    EXPECT_EQ(grid.GetDefaultCell(true, false)->GetBackColor(), RGBRef(1, 2, 3));
    EXPECT_EQ(At(Paint(), Interior(grid, 3, 2)), RGBRef(10, 20, 30));
    // The palette is shared by the whole application and would colour later tests. The checks
    // above are EXPECT rather than ASSERT, so a failed one does not skip this line.
    QApplication::setPalette(before);
}

TEST_F(GridDrawingTest, AFontGivenToTheGridReachesEveryDefaultCell)
{
    QFont font = grid.font();
    font.setPixelSize(31);
    grid.setFont(font);
    for (bool fixedRow : {false, true})
        for (bool fixedCol : {false, true}) {
            CGridDefaultCell* def = grid.GetDefaultCell(fixedRow, fixedCol);
            EXPECT_EQ(def->GetFontObject().pixelSize(), 31);
            // The height is one and a half times the font height, rounded down because the
            // multiplication comes first: a font height of 37 gives 111 / 2 = 55.
            EXPECT_EQ(def->GetHeight(), QFontMetrics(def->GetFontObject()).height() * 3 / 2);
        }
}

}  // namespace
