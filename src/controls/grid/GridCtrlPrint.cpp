// The grid's print steps; the work is done by the printing functions, so that a derived
// grid that overrides one step still runs through the same driver.
#include "controls/grid/GridCtrl.h"
#include "controls/grid/GridPrint.h"
#include "controls/grid/GridPrintCommands.h"
#include "controls/grid/GridPrintDriver.h"

void CGridCtrl::Print(QPrinter* pPrinter)
{
    if (pPrinter)
        CGridPrintDriver::Run(*this, *pPrinter);
    else
        GridPrintCommands::Print(*this, this);
}

void CGridCtrl::OnBeginPrinting(QPainter* pDC, GridPrintInfo* pInfo)
{
    GridPrint::OnBeginPrinting(*this, m_printerFont, pDC, pInfo);
}

void CGridCtrl::OnPrint(QPainter* pDC, GridPrintInfo* pInfo) { GridPrint::OnPrint(*this, m_printerFont, pDC, pInfo); }

void CGridCtrl::OnEndPrinting(QPainter*, GridPrintInfo*) { GridPrint::OnEndPrinting(m_printerFont); }

void CGridCtrl::PrintRowCells(int nStartColumn, int nStopColumn, int row, QRect& rect, QPainter* pDC)
{
    GridPrint::PrintRowCells(*this, nStartColumn, nStopColumn, row, rect, pDC);
}

void CGridCtrl::PrintColumnHeadings(QPainter* pDC, GridPrintInfo* pInfo)
{
    GridPrint::PrintColumnHeadings(*this, pDC, pInfo);
}

void CGridCtrl::PrintHeader(QPainter* pDC, GridPrintInfo* pInfo) { GridPrint::PrintHeader(*this, pDC, pInfo); }

void CGridCtrl::PrintFooter(QPainter* pDC, GridPrintInfo* pInfo) { GridPrint::PrintFooter(*this, pDC, pInfo); }

void CGridCtrl::PrintRowHeadings(QPainter* pDC, GridPrintInfo* pInfo)
{
    GridPrint::PrintRowHeadings(*this, pDC, pInfo);
}
