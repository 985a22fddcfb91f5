#pragma once
// How a grid prints: its whole width scaled to the paper's, the fixed rows repeated at the
// top and the fixed columns at the left of every page, the other rows broken into pages, and
// a footer with the page number and the date on each page. CGridCtrl's print steps hand over
// to these functions; a grid subclass may override a step and still call the others.
#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

class CGridCtrl;
class QPainter;
struct GridPrintInfo;

namespace GridPrint {

// Measures one character of the print font: the sample's width / 52, and its height.
inline constexpr char kCharSizeSample[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";

// "Arial", a character height of 10 units, normal weight.
QFont CreatePrintFont();

// Pages needed for rows of these heights below the fixed rows: a page takes rows while
// their total stays within the page height; a row that does not fit starts the next page,
// and a row taller than a page has that page to itself.
int CountPages(const std::vector<int>& rowHeights, int pageHeight);
// The index (into rowHeights) of the first row of a page counted from 1; rowHeights.size()
// when the page starts past the last row.
int FirstRowOfPage(const std::vector<int>& rowHeights, int pageHeight, int page);

// "Page 3 of 7".
QString PageText(int page, int pageCount);
// The date and time in the locale's own form ("%c").
QString DateText(const QDateTime& when);

// The print job's steps; each does nothing without a painter or print information.
void OnBeginPrinting(CGridCtrl& grid, QFont& printerFont, QPainter* pDC, GridPrintInfo* pInfo);
void OnPrint(CGridCtrl& grid, const QFont& printerFont, QPainter* pDC, GridPrintInfo* pInfo);
void OnEndPrinting(QFont& printerFont);
void PrintRowHeadings(CGridCtrl& grid, QPainter* pDC, GridPrintInfo* pInfo);
void PrintColumnHeadings(CGridCtrl& grid, QPainter* pDC, GridPrintInfo* pInfo);
void PrintRowCells(CGridCtrl& grid, int nStartColumn, int nStopColumn, int row, QRect& rect,
                   QPainter* pDC);
void PrintFooter(CGridCtrl& grid, QPainter* pDC, GridPrintInfo* pInfo);
void PrintHeader(CGridCtrl& grid, QPainter* pDC, GridPrintInfo* pInfo);

}  // namespace GridPrint
