/*
 * Checks how a grid is divided into printed pages and what is drawn on them. Most tests fill a
 * timetable-like grid, run a job on the recording device, and compare the recorded texts with
 * GridPrint's page arithmetic and with the measures the job leaves in the grid's members, which
 * are therefore read after the job. Others paint into an image, count the pages of written PDF
 * files, or go through the print commands with a replaced dialog. The fixture supplies fake
 * services, whose clock and collected messages some tests read.
 */
#include "controls/grid/GridCtrl.h"
#include "controls/grid/GridPrint.h"
#include "controls/grid/GridPrintCommands.h"
#include "controls/grid/GridPrintDriver.h"
#include "GridPrintRecorder.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <clocale>
#include <gtest/gtest.h>
#include <set>

namespace {

// The grid itself; the test only looks at its print font.
class PrintableGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    // A default-constructed font stands for no print font.
    bool HasPrintFont() const { return m_printerFont != QFont(); }
};

// A timetable-like grid: a merged title row, a row of period titles, a column of day titles.
void FillGrid(CGridCtrl& grid, int bodyRows, int periods, int rowHeight = 20, int colWidth = 60)
{
    // Two heading rows come on top of the body rows, so 60 body rows are grid rows 2 to 61.
    grid.SetRowCount(bodyRows + 2);
    grid.SetColumnCount(periods + 1);
    grid.SetFixedRowCount(2);
    grid.SetFixedColumnCount(1);
    for (int row = 0; row < grid.GetRowCount(); ++row)
        grid.SetRowHeight(row, rowHeight);
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        grid.SetColumnWidth(col, colWidth);
    grid.SetItemText(0, 0, "Title");
    grid.MergeCells(0, 0, 0, periods);
    for (int p = 1; p <= periods; ++p)
        grid.SetItemText(1, p, QString("P%1").arg(p));
    for (int r = 2; r < grid.GetRowCount(); ++r) {
        grid.SetItemText(r, 0, QString("D%1").arg(r));
        // The text names its own row and column, so a recorded text can be traced to one cell.
        for (int p = 1; p <= periods; ++p)
            grid.SetItemText(r, p, QString("r%1c%2").arg(r).arg(p));
    }
}

// Counts the page objects in the raw bytes of a PDF, or gives -1 when the file cannot be opened,
// which no real page count equals.
int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString raw = QString::fromLatin1(file.readAll());
    // The lookahead skips "/Type /Pages", the node of the page tree, which would otherwise count
    // as a page.
    return int(raw.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

class GridPrintTest : public ::testing::Test {
protected:
    FakeServices fake;
};

}  // namespace

TEST(GridPrintLayout, RowsBreakIntoPagesWhenTheirTotalPassesThePageHeight)
{
    // The first rows are indexes into the heights, one for each expected page.
    struct Case { const char* name; std::vector<int> heights; int pageHeight; int pages; std::vector<int> firstRows; };
    // A page takes rows while their sum does not exceed its height: 15 rows of 20 fill 300
    // exactly, so forty rows start pages at 0, 15 and 30. In the uneven case 100 + 150 fits but 60
    // more makes 310, so row 2 starts a page; 60 + 10 + 290 is 360, so row 4 starts the next.
    const Case cases[] = {
        {"all fit", std::vector<int>(10, 20), 300, 1, {0}},
        {"exactly full", std::vector<int>(15, 20), 300, 1, {0}},
        {"forty rows of twenty", std::vector<int>(40, 20), 300, 3, {0, 15, 30}},
        {"no rows", {}, 300, 1, {0}},
        {"a row taller than a page", {20, 400, 20}, 300, 3, {0, 1, 2}},
        // A tall row that starts the job counts no empty page before it.
        {"the first row taller than a page", {400, 20}, 300, 2, {0, 1}},
        {"only a row taller than a page", {400}, 300, 1, {0}},
        {"a hidden row after a tall one", {400, 0, 20}, 300, 2, {0, 2}},
        {"no room at all", {20, 20}, -5, 2, {0, 1}},
        {"uneven", {100, 150, 60, 10, 290}, 300, 3, {0, 2, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridPrint::CountPages(c.heights, c.pageHeight), c.pages) << c.name;
        for (size_t p = 0; p < c.firstRows.size(); ++p)
            EXPECT_EQ(GridPrint::FirstRowOfPage(c.heights, c.pageHeight, int(p) + 1), c.firstRows[p])
                << c.name << " page " << p + 1;
    }
    // Past the end the answer is the number of rows, so the first row of page p + 1 can serve as
    // the exclusive end of page p, the last one included.
    EXPECT_EQ(GridPrint::FirstRowOfPage(std::vector<int>(40, 20), 300, 4), 40) << "past the last page";
}

// Printed cells share their frame lines: a cell's frame runs one unit outside its left and top
// edges and along its own right and bottom edges, so neighbours draw one line between them
// and the last row's bottom line lies inside the row, above the blank filled below it.
TEST(GridPrintLayout, NeighbouringCellsPrintOneSharedFrameLine)
{
    CGridCtrl grid(2, 2, 0, 0);
    QImage page(80, 60, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before the dark ones are looked for.
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setPen(Qt::black);
        // QRect's corner points are inclusive: the first cell covers x 10 to 29 and its neighbour
        // starts at 30.
        const QRect cells[] = {{QPoint(10, 10), QPoint(29, 19)}, {QPoint(30, 10), QPoint(49, 19)},
                               {QPoint(10, 20), QPoint(29, 29)}, {QPoint(30, 20), QPoint(49, 29)}};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(grid.GetCell(i / 2, i % 2)->PrintCell(&painter, i / 2, i % 2, cells[i]));
    }
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The second cell's left frame falls at 30 - 1 = 29, which is the first cell's own right edge;
    // likewise 20 - 1 = 19 joins the two rows. A doubled line would show up at 30 or 20.
    struct Case { const char* name; int x, y; bool line; } cases[] = {
        {"left frame", 9, 15, true},      {"inside the first cell", 10, 15, false},
        {"shared vertical line", 29, 15, true}, {"no second vertical line", 30, 15, false},
        {"right frame", 49, 15, true},    {"nothing beyond the right", 50, 15, false},
        {"top frame", 20, 9, true},       {"shared horizontal line", 20, 19, true},
        {"no second horizontal line", 20, 20, false}, {"bottom line inside the row", 20, 29, true},
        {"nothing below the last row", 20, 30, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dark(c.x, c.y), c.line) << c.name;
}

TEST(GridPrintLayout, FooterTexts)
{
    EXPECT_EQ(GridPrint::PageText(2, 7), QString("Page 2 of 7"));
    // Calling setlocale with null only asks for the current name. It is copied because a later
    // call may overwrite the returned string.
    const std::string saved = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    // The day is padded to two places, hence the two spaces before the 9.
    EXPECT_EQ(GridPrint::DateText(QDateTime(QDate(2026, 3, 9), QTime(10, 30, 15))),
              QString("Mon Mar  9 10:30:15 2026"));
    std::setlocale(LC_TIME, saved.c_str());
}

TEST_F(GridPrintTest, LayoutScalesTheWholeWidthToThePaper)
{
    PrintableGrid grid;
    FillGrid(grid, 10, 5);
    const Job job = Record(grid);
    const QSize ch = grid.m_printCharSize;
    // Both sizes enter the formulas below, which would lose their margin terms if they were zero.
    ASSERT_GT(ch.width(), 0);
    ASSERT_GT(ch.height(), 0);
    EXPECT_EQ(grid.m_printerResolution, QSize(RecordingDevice::kWidth, RecordingDevice::kHeight));
    // Five periods and the day column make six columns of 60, plus eight character widths of
    // margin.
    EXPECT_EQ(grid.m_paperSize.width(), 8 * ch.width() + 6 * 60);
    // The paper keeps the device's proportions, 1100 to 800.
    EXPECT_EQ(grid.m_paperSize.height(), qRound(grid.m_paperSize.width() * 1100.0 / 800.0));
    // The 40 is the two heading rows of 20, which are taken off because they repeat on each page.
    EXPECT_EQ(grid.m_nPageHeight, grid.m_paperSize.height() - 6 * ch.height() - 40);
    // Without the day column and the margins, 300 units are left, exactly the five period columns.
    EXPECT_EQ(grid.m_nPageWidth, grid.m_paperSize.width() - 60 - 8 * ch.width());
    EXPECT_EQ(job.pageCount, 1);
    EXPECT_FALSE(grid.HasPrintFont()) << "the print font goes with the end of the job";
}

TEST_F(GridPrintTest, PagesRepeatTheHeadingsAndSplitTheBodyRows)
{
    PrintableGrid grid;
    FillGrid(grid, 60, 3);
    const Job job = Record(grid);
    // Body rows only, since the page height already has the headings taken off.
    std::vector<int> heights(60, 20);
    const int expected = GridPrint::CountPages(heights, grid.m_nPageHeight);
    // With a single page the checks of repeating and splitting would prove little.
    ASSERT_GE(expected, 2);
    EXPECT_EQ(job.pageCount, expected);
    EXPECT_EQ(job.printed, expected);
    EXPECT_EQ(int(job.byPage.size()), expected);

    std::set<int> rowsSeen;
    for (int page = 1; page <= expected; ++page) {
        EXPECT_EQ(job.On(page, "Title").size(), 1u) << "page " << page;
        EXPECT_EQ(job.On(page, "P1").size(), 1u) << "page " << page;
        EXPECT_EQ(job.On(page, "P3").size(), 1u) << "page " << page;
        // Adding 2 turns a body row index into a grid row. For the last page, next becomes 2 + 60
        // = 62, one past the last row.
        const int first = 2 + GridPrint::FirstRowOfPage(heights, grid.m_nPageHeight, page);
        const int next = 2 + GridPrint::FirstRowOfPage(heights, grid.m_nPageHeight, page + 1);
        for (int r = 2; r < 62; ++r) {
            // A row must appear on its own page and be absent from the others, so both lost and
            // repeated rows are caught.
            const bool here = r >= first && r < next;
            EXPECT_EQ(job.On(page, QString("D%1").arg(r)).size(), here ? 1u : 0u) << "page " << page << " row " << r;
            EXPECT_EQ(job.On(page, QString("r%1c2").arg(r)).size(), here ? 1u : 0u) << "page " << page << " row " << r;
            if (here)
                rowsSeen.insert(r);
        }
    }
    EXPECT_EQ(rowsSeen.size(), 60u) << "every row is printed once";
}

TEST_F(GridPrintTest, EveryPageEndsWithPageNumberAndDate)
{
    PrintableGrid grid;
    FillGrid(grid, 60, 3);
    const Job job = Record(grid);
    // The footer's date is expected to come from the fake clock, so it can be compared exactly.
    const QString date = GridPrint::DateText(fake.now);
    for (int page = 1; page <= job.pageCount; ++page) {
        const auto number = job.On(page, QString("Page %1 of %2").arg(page).arg(job.pageCount));
        const auto when = job.On(page, date);
        ASSERT_EQ(number.size(), 1u) << "page " << page;
        ASSERT_EQ(when.size(), 1u) << "page " << page;
        // The limits are device pixels: below 990 of 1100 for the height, left of 240 and right of
        // 320 of 800 for the two texts.
        EXPECT_GT(number[0].at.y(), RecordingDevice::kHeight * 0.9) << "at the bottom";
        EXPECT_LT(number[0].at.x(), RecordingDevice::kWidth * 0.3) << "at the left";
        EXPECT_GT(when[0].at.x(), RecordingDevice::kWidth * 0.4) << "at the right";
        EXPECT_NEAR(when[0].at.y(), number[0].at.y(), 2);
        for (const auto& t : job.byPage.at(page))
            if (t.text != number[0].text && t.text != date)
                EXPECT_LT(t.at.y(), number[0].at.y()) << t.text.toStdString() << " is above the footer";
    }
}

TEST_F(GridPrintTest, GridsWithFewRowsPrintOnePage)
{
    struct Case { const char* name; int bodyRows; };
    // With no body rows the layout still counts one page, so the headings and the footer are
    // printed.
    const Case cases[] = {{"a few rows", 4}, {"only fixed rows", 0}};
    for (const auto& c : cases) {
        PrintableGrid grid;
        FillGrid(grid, c.bodyRows, 4);
        const Job job = Record(grid);
        EXPECT_EQ(job.pageCount, 1) << c.name;
        EXPECT_EQ(job.printed, 1) << c.name;
        EXPECT_EQ(job.On(1, "P4").size(), 1u) << c.name;
        EXPECT_EQ(job.On(1, "Page 1 of 1").size(), 1u) << c.name;
    }
}

TEST_F(GridPrintTest, MergedBlocksPrintOnceFromTheirOwner)
{
    PrintableGrid grid;
    FillGrid(grid, 4, 4);
    grid.GetCell(0, 0)->SetFormat(DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    grid.SetItemText(2, 1, "Block");
    // The cells to be covered are emptied first, so the block's only text is its owner's.
    grid.SetItemText(2, 2, "");
    grid.SetItemText(3, 1, "");
    grid.SetItemText(3, 2, "");
    grid.MergeCells(2, 1, 3, 2);
    const Job job = Record(grid);
    ASSERT_EQ(job.On(1, "Title").size(), 1u);
    ASSERT_EQ(job.On(1, "Block").size(), 1u);
    // The title is centred in the whole row, far right of the day column's middle.
    const auto title = job.On(1, "Title")[0];
    const auto p2 = job.On(1, "P2")[0];
    const auto p4 = job.On(1, "P4")[0];
    // Five columns of 60 put the middle of the row at 150, inside the P2 column (120 to 180) and
    // before P4 (from 240). Centred in its own column alone, the title would sit around 30, left
    // of P2.
    EXPECT_GT(title.at.x(), p2.at.x());
    EXPECT_LT(title.at.x(), p4.at.x());
}

TEST_F(GridPrintTest, ThePrintersRangeLimitsThePages)
{
    PrintableGrid grid;
    FillGrid(grid, 90, 2);
    const Job all = Record(grid);
    ASSERT_GE(all.pageCount, 3);
    const Job second = Record(grid, 2, 2);
    EXPECT_EQ(second.printed, 1);
    // The one sheet is recorded as page 1, but its footer keeps the number and the total of the
    // whole job.
    EXPECT_EQ(second.On(1, QString("Page 2 of %1").arg(all.pageCount)).size(), 1u);
}

TEST_F(GridPrintTest, PrintsToPdfWithTheRightPageCount)
{
    QTemporaryDir dir;
    struct Case { const char* name; int bodyRows; };
    const Case cases[] = {{"one page", 5}, {"several pages", 120}};
    for (const auto& c : cases) {
        PrintableGrid grid;
        FillGrid(grid, c.bodyRows, 5);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Each case gets a file of its own, named after its row count, so no count can come from
        // an earlier job.
        const QString path = dir.filePath(QString("%1.pdf").arg(c.bodyRows));
        printer.setOutputFileName(path);
        const int printed = CGridPrintDriver::Run(grid, printer);
        EXPECT_EQ(printed, grid.m_nPageCount) << c.name;
        // The file is read right after Run returns, so the job must have finished writing it by
        // then.
        EXPECT_EQ(PdfPages(path), grid.m_nPageCount) << c.name;
        // Makes sure the long case really spans several pages.
        if (c.bodyRows > 100)
            EXPECT_GT(grid.m_nPageCount, 1) << c.name;
    }
}

TEST_F(GridPrintTest, PrintCommandRunsTheJobOnlyWhenTheDialogSaysPrint)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("print.pdf");
    int asked = 0;
    bool answer = false;
    GridPrintCommands::Dialogs dialogs;
    dialogs.print = [&](QPrinter& printer, QWidget*) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return answer;
    };
    // The installed dialog refers to local variables of this test, so the previous one has to be
    // put back before they go.
    const auto previous = GridPrintCommands::InstallDialogs(dialogs);
    PrintableGrid grid;
    FillGrid(grid, 100, 3);

    EXPECT_FALSE(GridPrintCommands::Print(grid, nullptr));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(path)) << "cancel prints nothing";

    answer = true;
    EXPECT_TRUE(GridPrintCommands::Print(grid, nullptr));
    EXPECT_EQ(PdfPages(path), grid.m_nPageCount);

    // With the old file gone, the pages counted below can only come from the direct print.
    QFile::remove(path);
    EXPECT_TRUE(GridPrintCommands::DirectPrint(grid)) << "the shared printer keeps its setup";
    EXPECT_EQ(asked, 2) << "direct print asks nothing";
    EXPECT_EQ(PdfPages(path), grid.m_nPageCount);
    GridPrintCommands::InstallDialogs(previous);
}

TEST_F(GridPrintTest, PreviewShowsTheGridsPages)
{
    PrintableGrid grid;
    FillGrid(grid, 100, 3);
    int shownPages = -1;
    // Preview does not return while its dialog is open, so the check is queued beforehand and runs
    // from the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // Without a dialog shownPages stays -1, which fails the comparison at the end.
        if (!dialog)
            return;
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            shownPages = preview->pageCount();
        // Closing the dialog lets Preview return; the page count is taken before that.
        dialog->reject();
    });
    GridPrintCommands::Preview(grid, nullptr);
    ASSERT_GT(grid.m_nPageCount, 1);
    EXPECT_EQ(shownPages, grid.m_nPageCount);
}

TEST_F(GridPrintTest, ScreenScaleBreaksWideGridsIntoPagesAcross)
{
    PrintableGrid grid;
    FillGrid(grid, 5, 29);
    // At screen scale the width is not shrunk to the paper, so 30 columns of 60, 1800 units in
    // all, have to be split.
    grid.m_bWysiwygPrinting = true;
    const Job job = Record(grid);
    // The 29 period columns only; the day column repeats and is already taken off the page width.
    const std::vector<int> widths(29, 60);
    const int across = GridPrint::CountPages(widths, grid.m_nPageWidth);
    ASSERT_GE(across, 2);
    EXPECT_EQ(grid.m_nPagesAcross, across);
    EXPECT_EQ(job.pageCount, across) << "one band of rows";
    // The row arithmetic serves for columns too; adding 1 skips the day column.
    const int secondStarts = 1 + GridPrint::FirstRowOfPage(widths, grid.m_nPageWidth, 2);
    EXPECT_EQ(job.On(1, "P1").size(), 1u);
    EXPECT_EQ(job.On(2, "P1").size(), 0u);
    EXPECT_EQ(job.On(2, QString("P%1").arg(secondStarts)).size(), 1u);
    // The column just before the break belongs to page 1 and must not be repeated.
    EXPECT_EQ(job.On(2, QString("P%1").arg(secondStarts - 1)).size(), 0u);
    EXPECT_EQ(job.On(2, "D3").size(), 1u) << "the day column on every page across";
    EXPECT_EQ(job.On(2, QString("r3c%1").arg(secondStarts)).size(), 1u);
}

TEST_F(GridPrintTest, HeaderNamesTheWindowAndTheProgram)
{
    QWidget window;
    window.setWindowTitle("Time Table For Class 1A");
    // The window is the grid's parent and deletes it, and it is also where the expected title
    // comes from.
    auto* grid = new PrintableGrid(0, 0, 0, 0, &window);
    FillGrid(*grid, 2, 2);
    RecordingDevice device;
    QPainter painter(&device);
    GridPrintInfo info;
    // The header is drawn directly, outside a job, so no scaling applies and the positions below
    // are in units of this 600 wide rectangle.
    info.m_rectDraw = QRect(0, 0, 600, 30);
    grid->PrintHeader(&painter, &info);
    painter.end();
    const auto& texts = device.Engine().texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QString("Time Table For Class 1A"));
    // A centred title starts left of the middle at 300, while the program's name starts in the
    // last quarter.
    EXPECT_GT(texts[0].at.x(), 100);
    EXPECT_LT(texts[0].at.x(), 300);
    EXPECT_EQ(texts[1].text, QGuiApplication::applicationDisplayName());
    EXPECT_GT(texts[1].at.x(), 450);
}

namespace {

// Every cell's text, headings included, printed exactly once in the whole job.
void ExpectEveryTextOnce(const CGridCtrl& grid, const Job& job, const char* name)
{
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col) {
            const QString text = grid.GetItemText(row, col);
            // Cells covered by the merged title have no text and are passed over.
            if (text.isEmpty())
                continue;
            // Heading rows are drawn again on each page, body rows once. This holds for jobs one
            // page wide, as pages across would repeat the day column too.
            const int expected = row < grid.GetFixedRowCount() ? job.pageCount : 1;
            EXPECT_EQ(job.Count(text), expected) << name << ": " << text.toStdString();
        }
}

}  // namespace

// Rows taller than what is left of a page below the headings: the layout scales further
// down until the tallest fits, so every page holds body rows and none is dropped.
TEST_F(GridPrintTest, RowsTallerThanThePageStillPrint)
{
    // A tallRow of -1 leaves the body rows as they are.
    struct Case { const char* name; int bodyRows, periods, tallRow, tallHeight; };
    const Case cases[] = {
        {"one column, tall headings", 6, 1, -1, 0},
        {"one row far taller than the rest", 20, 3, 5, 3000},
    };
    for (const auto& c : cases) {
        PrintableGrid grid;
        FillGrid(grid, c.bodyRows, c.periods);
        // With one period the columns' 120 units bring only 165 units of paper height, against 320
        // of headings, so fitting the width alone would leave too little room for the body.
        grid.SetRowHeight(0, 300);   // a title wrapped over few columns
        if (c.tallRow >= 0)
            grid.SetRowHeight(c.tallRow, c.tallHeight);
        const Job job = Record(grid);
        ASSERT_GE(job.pageCount, 1) << c.name;
        EXPECT_EQ(job.printed, job.pageCount) << c.name;
        // Taken over the body rows alone, from row 2, because the headings are not part of the
        // page height.
        int tallest = 0;
        for (int row = 2; row < grid.GetRowCount(); ++row)
            tallest = std::max(tallest, grid.GetRowHeight(row));
        EXPECT_GE(grid.m_nPageHeight, tallest) << c.name;
        for (int page = 1; page <= job.pageCount; ++page) {
            int bodyTexts = 0;
            // A page that received no text has no entry; its count stays 0 and fails below.
            if (job.byPage.count(page))
                for (const auto& t : job.byPage.at(page))
                    bodyTexts += t.text.startsWith('r');
            EXPECT_GT(bodyTexts, 0) << c.name << " page " << page << " has body rows";
        }
        ExpectEveryTextOnce(grid, job, c.name);
    }
}

// At screen scale the paper is fixed: a row taller than the page gets a page of its own.
TEST_F(GridPrintTest, AtScreenScaleATallRowTakesAPageOfItsOwn)
{
    PrintableGrid grid;
    FillGrid(grid, 6, 2);
    grid.m_bWysiwygPrinting = true;
    // Rows 2 and 3 go on the first page, row 4 alone on the second and rows 5 to 7 on the third.
    grid.SetRowHeight(4, 5000);
    const Job job = Record(grid);
    EXPECT_LT(grid.m_nPageHeight, 5000);
    ExpectEveryTextOnce(grid, job, "screen scale");
    ASSERT_EQ(job.pageCount, 3);
    EXPECT_EQ(job.On(2, "r4c1").size(), 1u);
    EXPECT_EQ(job.On(2, "r3c1").size(), 0u);
    EXPECT_EQ(job.On(2, "r5c1").size(), 0u);
}

TEST_F(GridPrintTest, APrinterThatCannotStartSaysSo)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the file cannot be created and the printer fails to start.
    printer.setOutputFileName(dir.filePath("no such folder/job.pdf"));
    PrintableGrid grid;
    FillGrid(grid, 3, 2);
    EXPECT_EQ(CGridPrintDriver::Run(grid, printer), 0);
    // The warning lands in the fake services instead of a message box, and its presence is
    // asserted before it is read.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QString("Could not start print job."));
    EXPECT_EQ(fake.messages[0].icon, Platform::Icon::Warning);
}
