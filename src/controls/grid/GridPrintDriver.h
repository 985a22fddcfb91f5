#pragma once
// A print job of one grid: the grid's begin step, its page step for every page of the job,
// and its end step, on a printer or on any other paint device.
#include <functional>

class CGridCtrl;
class QPainter;
class QPrinter;

class CGridPrintDriver {
public:
    using NewPage = std::function<bool()>;

    // Prints the printer's chosen page range (every page when none is chosen); the number
    // of pages printed, 0 when the printer could not start (the user is told).
    static int Run(CGridCtrl& grid, QPrinter& printer);
    // The same on a painter that is already active; newPage starts each page after the first.
    // A range of 0 means from the first or to the last page.
    static int Run(CGridCtrl& grid, QPainter& painter, QPrinter* printer, const NewPage& newPage,
                   int fromPage = 0, int toPage = 0);
};
