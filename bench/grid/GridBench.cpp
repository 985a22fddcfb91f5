// A full repaint and an auto-size of a timetable-shaped grid (6 days x 10 periods,
// title merged over every column) and of a 50 x 30 grid, and the same repaint on a
// QTableWidget holding the same cells for comparison.
#include "controls/grid/GridCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 1000, kHeight = 700;

// Rows and cols are totals that include the fixed ones; title asks for row 0 to be merged into one
// cell.
struct Shape {
    int rows, cols, fixedRows, fixedCols;
    bool title;
};
// 6 days plus 2 fixed rows and 10 periods plus 1 fixed column give 8 x 11 = 88 cells, against 1500
// in the large shape.
constexpr Shape kTimetable{6 + 2, 10 + 1, 2, 1, true};
constexpr Shape kLarge{50, 30, 1, 1, false};

// Three lines per cell, so that painting and sizing have to deal with line breaks: row 2, column 3
// gives Sub2, Tut3 and Rm5.
QString CellText(int row, int col)
{
    return QStringLiteral("Sub%1\nTut%2\nRm%3").arg(row).arg(col).arg(row + col);
}

// The sizing comes after the texts, formats and merge, since it works from the cells' content. The
// final resize gives each measured widget the same outer size, whatever its cells need.
void Fill(CGridCtrl& grid, const Shape& s)
{
    grid.SetRowCount(s.rows);
    grid.SetColumnCount(s.cols);
    grid.SetFixedRowCount(s.fixedRows);
    grid.SetFixedColumnCount(s.fixedCols);
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c) {
            grid.SetItemText(r, c, CellText(r, c));
            grid.GetCell(r, c)->SetFormat(DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        }
    if (s.title)
        grid.MergeCells(0, 0, 0, s.cols - 1);
    grid.AutoSize();
    grid.resize(kWidth, kHeight);
}

// Copies row heights and column widths from a grid that is already filled and sized, so both
// widgets lay out the same cells at the same sizes and the timings compare painting, not layout.
void Fill(QTableWidget& table, const Shape& s, const CGridCtrl& sized)
{
    table.setRowCount(s.rows);
    table.setColumnCount(s.cols);
    // The fixed rows and columns are ordinary items in this table, so its own headers would be
    // extra cells and would take room from the viewport.
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    for (int r = 0; r < s.rows; ++r) {
        table.setRowHeight(r, sized.GetRowHeight(r));
        for (int c = 0; c < s.cols; ++c) {
            auto* item = new QTableWidgetItem(CellText(r, c));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // The table takes ownership of the item here and deletes it with itself.
            table.setItem(r, c, item);
        }
    }
    for (int c = 0; c < s.cols; ++c)
        table.setColumnWidth(c, sized.GetColumnWidth(c));
    // setSpan takes a row count and a column count, 1 by s.cols, where MergeCells above takes the
    // last row and column, 0 and s.cols - 1.
    if (s.title)
        table.setSpan(0, 0, 1, s.cols);
    table.resize(kWidth, kHeight);
}

void GridRepaint(benchmark::State& state, Shape shape)
{
    CGridCtrl grid;
    Fill(grid, shape);
    grid.show();
    // Delivers the pending show and resize events first, so that the viewport has its final size
    // when the image is made from it and none of that work falls into the timed loop.
    QApplication::processEvents();
    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // Renders the viewport into the image at once, without waiting for a paint event, so every
        // iteration is a complete repaint.
        grid.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void GridAutoSize(benchmark::State& state, Shape shape)
{
    CGridCtrl grid;
    Fill(grid, shape);
    for (auto _ : state) {
        // Fill has sized the grid once already, so each iteration measures sizing it again with
        // unchanged texts.
        grid.AutoSize();
        benchmark::DoNotOptimize(grid.GetVirtualWidth());
    }
}

void TableWidgetRepaint(benchmark::State& state, Shape shape)
{
    // This grid is never shown; it only supplies the row and column sizes for the table.
    CGridCtrl sized;
    Fill(sized, shape);
    QTableWidget table;
    Fill(table, shape, sized);
    table.show();
    QApplication::processEvents();
    QImage image(table.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        table.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK_CAPTURE(GridRepaint, Timetable6x10, kTimetable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TableWidgetRepaint, Timetable6x10, kTimetable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridRepaint, Grid50x30, kLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TableWidgetRepaint, Grid50x30, kLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridAutoSize, Timetable6x10, kTimetable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridAutoSize, Grid50x30, kLarge)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
