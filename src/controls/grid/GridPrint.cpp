/*
 * Prints the grid page by page. OnBeginPrinting must run first: it measures the device, picks a
 * paper size in print units and stores the page size and page counts in the grid. OnPrint then
 * handles one page, using those values to scale the painter and find the page's first row and
 * column, before it prints headings, body and footer. OnEndPrinting closes the job. Counting
 * pages, finding a page's first row and finding its end all use the same page-break rule, which
 * keeps headings, body and page numbers in step.
 */
#include "controls/grid/GridPrint.h"

#include "controls/grid/GridCtrl.h"
#include "platform/PlatformServices.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <ctime>

namespace GridPrint {

namespace {

std::vector<int> BodyRowHeights(const CGridCtrl& grid)
{
    // Entry 0 is the first row below the fixed ones, so an index into this list needs the fixed
    // row count added to become a grid row.
    std::vector<int> heights;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        heights.push_back(grid.GetRowHeight(row));
    return heights;
}

std::vector<int> BodyColumnWidths(const CGridCtrl& grid)
{
    std::vector<int> widths;
    for (int col = grid.GetFixedColumnCount(); col < grid.GetColumnCount(); ++col)
        widths.push_back(grid.GetColumnWidth(col));
    return widths;
}

int SideMargins(const CGridCtrl& grid)
{
    return (grid.m_nLeftMargin + grid.m_nRightMargin) * grid.m_printCharSize.width();
}

int LeftMargin(const CGridCtrl& grid) { return grid.m_nLeftMargin * grid.m_printCharSize.width(); }

// A page takes rows while they fit; a row too tall for any page takes a page of its own
// (clipped), so no row is dropped and no page without a row is counted.
bool StartsNextPage(int used, int height, int pageHeight)
{
    // With a page height of 100, rows of 40 and 50 share a page and a following 30 starts the next
    // (120 > 100). A row of 150 is accepted while used is 0. Zero-height rows never open a page.
    return used > 0 && height > 0 && used + height > pageHeight;
}

// The row after the last one on the page that starts at the grid's current print row.
int PageRowEnd(const CGridCtrl& grid)
{
    // Walks the rows as CountPages does; a different rule here would repeat or lose rows between
    // pages.
    int used = 0;
    int row = grid.m_nCurrPrintRow;
    for (; row < grid.GetRowCount(); ++row) {
        const int height = grid.GetRowHeight(row);
        if (StartsNextPage(used, height, grid.m_nPageHeight))
            break;
        used += height;
    }
    return row;
}

// Header, footer and the gaps around the body, in print units.
int ReservedHeight(const CGridCtrl& grid)
{
    return (grid.m_nHeaderHeight + grid.m_nFooterHeight + 2 * grid.m_nGap) * grid.m_printCharSize.height();
}

// The paper in print units: the whole grid width across it, and, when the headings and the
// tallest row would not fit its height, scaled down further until they do.
QSize FittedPaper(const CGridCtrl& grid, int horzRes, int vertRes)
{
    int width = SideMargins(grid);
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        width += grid.GetColumnWidth(col);
    int tallest = 0;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        tallest = std::max(tallest, grid.GetRowHeight(row));
    const int needed = ReservedHeight(grid) + grid.GetFixedRowHeight() + tallest;
    // Keeps the device's proportions. On a 2000 by 3000 device a width of 1000 gives a height of
    // 1500; if 1800 is needed, the width grows to 1200 instead. The resolutions are divisors and
    // must not be zero.
    const int height = int(std::lround(double(width) * vertRes / horzRes));
    if (height >= needed)
        return {width, height};
    return {std::max(width, int(std::ceil(double(needed) * horzRes / vertRes))), needed};
}

// The size a merged block takes, from the sizes of its rows and columns.
QSize BlockSize(const CGridCtrl& grid, const GridCellRange& range)
{
    // The range includes both its first and last row and column.
    int width = 0, height = 0;
    for (int col = range.minCol; col <= range.maxCol; ++col)
        width += grid.GetColumnWidth(col);
    for (int row = range.minRow; row <= range.maxRow; ++row)
        height += grid.GetRowHeight(row);
    return {width, height};
}

// A cell prints in its rectangle; the owner of a merged block in the block's size from the
// same corner; a cell covered by a block prints nothing (its owner prints it).
void PrintCellAt(CGridCtrl& grid, QPainter* pDC, int row, int col, const QRect& rect)
{
    if (!grid.IsValidCell(row, col))
        return;
    CGridCellBase* cell = grid.GetCell(row, col);
    if (!cell || cell->IsMergedIntoOther())
        return;
    QRect target = rect;
    // The enlarged rectangle runs over the places of the covered cells, which is why those cells
    // return early above.
    if (cell->IsMerged())
        target = QRect(rect.topLeft(), BlockSize(grid, cell->GetMergeRange()));
    cell->PrintCell(pDC, row, col, target);
}

// The first scrollable column of a column page counted from 0 (pages across exist only when
// printing at screen scale).
int FirstColumnOfColumnPage(const CGridCtrl& grid, int columnPage)
{
    const std::vector<int> widths = BodyColumnWidths(grid);
    // The row paging works on any list of sizes, so widths can be passed to it. Its pages count
    // from 1, hence the added one.
    return grid.GetFixedColumnCount() + FirstRowOfPage(widths, grid.m_nPageWidth, columnPage + 1);
}

void DrawOneLine(QPainter& p, const QRect& rect, const QString& text, Qt::Alignment align)
{
    if (!text.isEmpty())
        p.drawText(rect, int(align | Qt::AlignVCenter | Qt::TextSingleLine), text);
}

}  // namespace

QFont CreatePrintFont()
{
    QFont font(QStringLiteral("Arial"));
    // A pixel size is not scaled by the device's resolution, so character sizes measured from this
    // font can serve as print units.
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

int CountPages(const std::vector<int>& rowHeights, int pageHeight)
{
    // Starting at one means a grid without body rows still gets a page for its headings.
    int pages = 1;
    int used = 0;
    for (int height : rowHeights) {
        if (StartsNextPage(used, height, pageHeight)) {
            ++pages;
            used = 0;
        }
        used += height;
    }
    return pages;
}

int FirstRowOfPage(const std::vector<int>& rowHeights, int pageHeight, int page)
{
    int current = 1;
    int used = 0;
    for (size_t row = 0; row < rowHeights.size(); ++row) {
        if (StartsNextPage(used, rowHeights[row], pageHeight)) {
            ++current;
            used = 0;
        }
        // Tested after the page break, so the row that opens the page is returned: sizes 40, 50,
        // 30 on a height of 100 give index 2 for page 2. A page past the end gives the list's
        // size, and OnPrint then skips the body.
        if (current == page)
            return static_cast<int>(row);
        used += rowHeights[row];
    }
    return static_cast<int>(rowHeights.size());
}

QString PageText(int page, int pageCount)
{
    return QString::asprintf("Page %d of %d", page, pageCount);
}

QString DateText(const QDateTime& when)
{
    std::tm tm{};
    const QDate d = when.date();
    const QTime t = when.time();
    tm.tm_year = d.year() - 1900;
    tm.tm_mon = d.month() - 1;
    tm.tm_mday = d.day();
    tm.tm_hour = t.hour();
    tm.tm_min = t.minute();
    tm.tm_sec = t.second();
    // Qt numbers Sunday as 7 and the C library as 0; the remainder maps one to the other and
    // leaves Monday to Saturday as they are.
    tm.tm_wday = d.dayOfWeek() % 7;
    tm.tm_yday = d.dayOfYear() - 1;
    // A negative value tells the C library that daylight saving is unknown.
    tm.tm_isdst = -1;
    char buffer[128] = {};
    // The text follows the C locale in force. If it did not fit, strftime would return 0 and the
    // result would be an empty string.
    const size_t n = std::strftime(buffer, sizeof buffer, "%c", &tm);
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(n));
}

void OnBeginPrinting(CGridCtrl& grid, QFont& printerFont, QPainter* pDC, GridPrintInfo* pInfo)
{
    if (!pDC || !pInfo || !pDC->device())
        return;
    QPaintDevice* device = pDC->device();
    // The painter's own font is put back on each way out after this point; OnPrint sets the print
    // font again for itself.
    const QFont previous = pDC->font();
    printerFont = CreatePrintFont();
    pDC->setFont(printerFont);

    const QFontMetrics metrics(printerFont, device);
    // Margins, header, footer and gap are counted in characters, and this size turns them into
    // print units.
    grid.m_printCharSize = QSize(metrics.horizontalAdvance(QLatin1String(kCharSizeSample)) / 52,
                                 metrics.height());
    grid.m_printerResolution = QSize(device->width(), device->height());
    const int horzRes = grid.m_printerResolution.width();
    const int vertRes = grid.m_printerResolution.height();
    // These values are divisors further down, so the job's page figures are left untouched when
    // one of them is unusable.
    if (horzRes <= 0 || vertRes <= 0 || device->logicalDpiX() <= 0 || device->logicalDpiY() <= 0) {
        pDC->setFont(previous);
        return;
    }

    if (grid.m_bWysiwygPrinting) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int screenX = screen ? int(screen->logicalDotsPerInchX()) : 96;
        const int screenY = screen ? int(screen->logicalDotsPerInchY()) : 96;
        // Multiplying first keeps the integer division from losing the ratio. A 4800-pixel width
        // at 600 dpi with a 96 dpi screen gives 768, then 576 units; fewer units on the same paper
        // make everything print a third larger.
        grid.m_paperSize = QSize(horzRes * screenX / device->logicalDpiX() * 3 / 4,
                                 vertRes * screenY / device->logicalDpiY() * 3 / 4);
    } else {
        grid.m_paperSize = FittedPaper(grid, horzRes, vertRes);
    }

    // What is left for body rows once headings, header, footer and gaps are taken off. The count
    // on the next line depends on it.
    grid.m_nPageHeight = grid.m_paperSize.height() - ReservedHeight(grid) - grid.GetFixedRowHeight();
    int pages = CountPages(BodyRowHeights(grid), grid.m_nPageHeight);

    grid.m_nPageWidth = grid.m_paperSize.width() - grid.GetFixedColumnWidth() - SideMargins(grid);
    // Fitted paper is at least as wide as all columns together, so only screen-scale printing can
    // need more pages across.
    grid.m_nPagesAcross = 1;
    if (grid.m_bWysiwygPrinting) {
        grid.m_nPagesAcross = CountPages(BodyColumnWidths(grid), grid.m_nPageWidth);
        pages *= grid.m_nPagesAcross;
    }
    grid.m_nPageCount = pages;
    pInfo->m_nMaxPage = pages;
    pInfo->m_nCurPage = 1;
    pDC->setFont(previous);
}

void OnPrint(CGridCtrl& grid, const QFont& printerFont, QPainter* pDC, GridPrintInfo* pInfo)
{
    if (!pDC || !pInfo)
        return;
    const QSize paper = grid.m_paperSize;
    // Without the sizes OnBeginPrinting stores there is no scale to print at.
    if (paper.width() <= 0 || paper.height() <= 0 || grid.m_printerResolution.isEmpty())
        return;
    pDC->save();
    pDC->setFont(printerFont);
    pDC->setPen(QPen(Qt::black, 0));   // one device pixel at any scale, as the stock pen
    const int charHeight = grid.m_printCharSize.height();
    const int printableWidth = paper.width() - SideMargins(grid);
    // The viewport is in device pixels and the window in print units, and together they scale all
    // drawing below. Starting the window at minus the left margin puts x = 0 at the first column.
    pDC->setViewport(QRect(QPoint(0, 0), grid.m_printerResolution));
    pDC->setWindow(-LeftMargin(grid), 0, paper.width(), paper.height());
    // The header's area; the footer step further down keeps its left, top and right and changes
    // only the bottom.
    pInfo->m_rectDraw = QRect(0, 0, printableWidth, grid.m_nHeaderHeight * charHeight);

    // y = 0 becomes the top of the first row below the fixed rows.
    pDC->translate(0, (grid.m_nHeaderHeight + grid.m_nGap) * charHeight + grid.GetFixedRowHeight());

    const int page = pInfo->m_nCurPage;
    const int across = std::max(1, grid.m_nPagesAcross);
    // Pages run across first, then down. With 3 across, page 5 is row band 2 (5 / 3 = 1, plus one
    // for the remainder) and column page 1, counted from 0.
    const int band = page / across + (page % across ? 1 : 0);
    const int columnPage = (page - 1) % across;
    grid.m_nCurrPrintRow = grid.GetFixedRowCount()
                           + FirstRowOfPage(BodyRowHeights(grid), grid.m_nPageHeight, band);
    grid.m_nCurrPrintColumn = grid.m_bWysiwygPrinting ? FirstColumnOfColumnPage(grid, columnPage)
                                                      : grid.GetFixedColumnCount();

    // Row headings go first because the origin is now at the first body row; the column headings
    // move it up to the fixed rows.
    grid.PrintRowHeadings(pDC, pInfo);
    grid.PrintColumnHeadings(pDC, pInfo);

    // (0, 0) becomes the top-left corner of the first body cell.
    pDC->translate(grid.GetFixedColumnWidth(), grid.GetFixedRowHeight());

    if (grid.m_nCurrPrintRow < grid.GetRowCount()) {
        QRect rect(0, 0, 0, 0);
        // Rectangles here include their last pixel, so starting at -1 makes the first row begin at
        // 0: a height of 20 covers 0 to 19 and the next row starts at 20.
        rect.setBottom(-1);
        const int end = PageRowEnd(grid);
        for (int row = grid.m_nCurrPrintRow; row < end; ++row) {
            rect.setTop(rect.bottom() + 1);
            rect.setBottom(rect.top() + grid.GetRowHeight(row) - 1);
            rect.setRight(-1);
            for (int col = grid.m_nCurrPrintColumn; col < grid.GetColumnCount(); ++col) {
                rect.setLeft(rect.right() + 1);
                rect.setRight(rect.left() + grid.GetColumnWidth(col) - 1);
                // As the right edge is inclusive, this is the same as left plus width being
                // greater than the page width.
                if (rect.right() >= grid.m_nPageWidth)
                    break;
                PrintCellAt(grid, pDC, row, col, rect);
            }
        }
        // Below the last whole row nothing may show (a block reaching past the page, a row
        // taller than the page).
        int fillFrom = rect.bottom() + (end < grid.GetRowCount() ? 2 : 1);
        // Caps the fill for a row taller than the page: with a page height of 100 and a row ending
        // at 149, white starts at 100, not beyond it.
        if (grid.m_nPageHeight > 0)
            fillFrom = std::min(fillFrom, grid.m_nPageHeight);
        // The origin is at the first body cell, so the fill must reach back over the row headings
        // and the margin.
        const int left = -grid.GetFixedColumnWidth() - LeftMargin(grid);
        pDC->fillRect(QRect(left, fillFrom, paper.width() + grid.GetFixedColumnWidth(),
                            paper.height()),
                      Qt::white);
    }

    // The footer lines at the bottom of the paper.
    pInfo->m_rectDraw.setBottom(grid.m_nFooterHeight * charHeight - 1);
    // This clears the window and viewport along with the translations, so the window is set anew.
    // With paper 800 high and a footer of 20, it runs from -780 to 20, which places y = 0 at the
    // footer's top.
    pDC->resetTransform();
    pDC->setWindow(-LeftMargin(grid), grid.m_nFooterHeight * charHeight - paper.height(),
                   paper.width(), paper.height());
    grid.PrintFooter(pDC, pInfo);
    pDC->restore();
}

// Only the font is reset; the sizes and counts in the grid stay as they are.
void OnEndPrinting(QFont& printerFont) { printerFont = QFont(); }

void PrintRowHeadings(CGridCtrl& grid, QPainter* pDC, GridPrintInfo* pInfo)
{
    if (!pDC || !pInfo)
        return;
    const int lines = grid.GetGridLines();
    const bool horizontal = lines == GVL_HORZ || lines == GVL_BOTH;
    const bool vertical = lines == GVL_VERT || lines == GVL_BOTH;
    QRect rect(0, 0, 0, 0);
    rect.setRight(-1);
    bool firstCell = true;
    const int end = PageRowEnd(grid);
    for (int col = 0; col < grid.GetFixedColumnCount(); ++col) {
        rect.setLeft(rect.right() + 1);
        rect.setRight(rect.left() + grid.GetColumnWidth(col) - 1);
        rect.setTop(0);
        rect.setBottom(-1);
        // Starts at the current print row and stops at PageRowEnd, just as the body does, so each
        // heading lines up with its row.
        for (int row = grid.m_nCurrPrintRow; row < end; ++row) {
            rect.setTop(rect.bottom() + 1);
            rect.setBottom(rect.top() + grid.GetRowHeight(row) - 1);
            if (CGridCellBase* cell = grid.GetCell(row, col))
                cell->PrintCell(pDC, row, col, rect);
            if (horizontal) {
                // Reaches one unit back to meet the line at the right of the column before.
                const int from = col > 0 ? rect.left() - 1 : rect.left();
                pDC->drawLine(from, rect.bottom(), rect.right(), rect.bottom());
                if (firstCell)
                    pDC->drawLine(from, rect.top(), rect.right(), rect.top());
            }
            if (vertical) {
                const int from = row > 0 ? rect.top() - 1 : rect.top();
                pDC->drawLine(rect.right(), from, rect.right(), rect.bottom());
                // Only the first column needs a left line; later ones share the right line of
                // their neighbour.
                if (col == 0)
                    pDC->drawLine(rect.left(), from, rect.left(), rect.bottom());
            }
            firstCell = false;
        }
    }
}

void PrintColumnHeadings(CGridCtrl& grid, QPainter* pDC, GridPrintInfo* pInfo)
{
    if (!pDC || !pInfo)
        return;
    // The shift is still in force on return, and OnPrint's next translation takes it back.
    pDC->translate(0, -grid.GetFixedRowHeight());
    const int savedWidth = grid.m_nPageWidth;
    // PrintRowCells checks against this width, but x starts at the fixed columns here and not
    // after them. A body width of 500 with 80 of fixed columns needs a limit of 580. The saved
    // value is put back at the end, as the body uses it next.
    grid.m_nPageWidth += grid.GetFixedColumnWidth();
    const bool firstColumnPage = grid.m_nCurrPrintColumn == grid.GetFixedColumnCount();
    QRect rect(0, 0, 0, 0);
    rect.setBottom(-1);
    for (int row = 0; row < grid.GetFixedRowCount(); ++row) {
        rect.setTop(rect.bottom() + 1);
        rect.setBottom(rect.top() + grid.GetRowHeight(row) - 1);
        rect.setLeft(0);
        rect.setRight(-1);
        if (firstColumnPage) {
            grid.PrintRowCells(0, grid.GetColumnCount(), row, rect, pDC);
        } else {
            grid.PrintRowCells(0, grid.GetFixedColumnCount(), row, rect, pDC);
            // Carries on from the right edge the first call left in rect, so the page's own
            // columns follow the repeated fixed ones without a gap.
            grid.PrintRowCells(grid.m_nCurrPrintColumn, grid.GetColumnCount(), row, rect, pDC);
        }
    }
    grid.m_nPageWidth = savedWidth;
}

void PrintRowCells(CGridCtrl& grid, int nStartColumn, int nStopColumn, int row, QRect& rect,
                   QPainter* pDC)
{
    if (!pDC)
        return;
    for (int col = nStartColumn; col < nStopColumn; ++col) {
        // On entry the rectangle's right edge must be one less than where the first cell starts;
        // on return it holds the edge of the last column tried.
        rect.setLeft(rect.right() + 1);
        rect.setRight(rect.left() + grid.GetColumnWidth(col) - 1);
        if (rect.right() >= grid.m_nPageWidth)
            return;
        PrintCellAt(grid, pDC, row, col, rect);
    }
}

void PrintFooter(CGridCtrl&, QPainter* pDC, GridPrintInfo* pInfo)
{
    if (!pDC || !pInfo)
        return;
    const QRect rect = pInfo->m_rectDraw;
    pDC->save();
    pDC->setPen(QPen(Qt::black, 0));
    pDC->drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    QFont bold = pDC->font();
    bold.setWeight(QFont::Bold);
    pDC->setFont(bold);
    pDC->setBackgroundMode(Qt::TransparentMode);
    DrawOneLine(*pDC, rect, PageText(pInfo->m_nCurPage, pInfo->m_nMaxPage), Qt::AlignLeft);
    // The clock is read for each footer, so pages of a long job can show different times.
    DrawOneLine(*pDC, rect, DateText(Platform::Get().Now()), Qt::AlignRight);
    pDC->restore();
}

void PrintHeader(CGridCtrl& grid, QPainter* pDC, GridPrintInfo* pInfo)
{
    if (!pDC || !pInfo)
        return;
    QString title;
    // Takes the nearest ancestor window with a title, starting above the grid itself. If none has
    // one, the centre of the header stays empty.
    for (QWidget* w = grid.parentWidget(); w && title.isEmpty(); w = w->parentWidget())
        title = w->windowTitle();
    const QRect rect = pInfo->m_rectDraw;
    pDC->save();
    QFont bold = pDC->font();
    bold.setWeight(QFont::Bold);
    pDC->setFont(bold);
    pDC->setBackgroundMode(Qt::TransparentMode);
    pDC->setPen(Qt::black);
    DrawOneLine(*pDC, rect, title, Qt::AlignHCenter);
    DrawOneLine(*pDC, rect, QGuiApplication::applicationDisplayName(), Qt::AlignRight);
    pDC->setPen(QPen(Qt::black, 0));
    pDC->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    pDC->restore();
}

}  // namespace GridPrint
