/*
 * Drives a print job through the grid's begin, page and end steps. The printer overload opens a
 * painter and supplies the page feed; the other overload holds the page loop and works on whatever
 * the painter draws to.
 */
#include "controls/grid/GridPrintDriver.h"

#include "controls/grid/GridCtrl.h"
#include "platform/PlatformServices.h"

#include <QPainter>
#include <QPrinter>

namespace {
// The framework's text for a printer that does not start.
const char* const kCouldNotStartPrint = "Could not start print job.";
}  // namespace

int CGridPrintDriver::Run(CGridCtrl& grid, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        Platform::Message(QString::fromLatin1(kCouldNotStartPrint), Platform::Icon::Warning,
                          Platform::Buttons::Ok, grid.window());
        return 0;
    }
    const int printed = Run(grid, painter, &printer, [&printer] { return printer.newPage(); },
                            printer.fromPage(), printer.toPage());
    painter.end();
    return printed;
}

int CGridPrintDriver::Run(CGridCtrl& grid, QPainter& painter, QPrinter* printer,
                          const NewPage& newPage, int fromPage, int toPage)
{
    GridPrintInfo info;
    info.m_pPrinter = printer;
    // Must come before the limits are read, since this step can set them in info.
    grid.OnBeginPrinting(&painter, &info);
    // Pages asked for are cut to those that exist: 3 to 9 with limits 1 to 5 prints 3 to 5.
    const int first = fromPage > 0 ? std::max(fromPage, info.m_nMinPage) : info.m_nMinPage;
    const int last = toPage > 0 ? std::min(toPage, info.m_nMaxPage) : info.m_nMaxPage;
    int printed = 0;
    for (int page = first; page <= last; ++page) {
        // The first page is already open, so only later ones need a feed; a failed feed ends the
        // loop but the end step still runs.
        if (page != first && !newPage())
            break;
        info.m_nCurPage = page;
        grid.OnPrint(&painter, &info);
        ++printed;
    }
    grid.OnEndPrinting(&painter, &info);
    return printed;
}
