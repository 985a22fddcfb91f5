#pragma once
// Printing of a timetable window or report: the view hands every step to its grid's
// printing, on the one printer the program shares, so a Print Setup holds for later jobs.
class CSkedraView;
class QWidget;

class CTimetablePrint {
public:
    // Print: the print dialog, then the pages; false when cancelled, failed or no grid.
    static bool Print(CSkedraView& view);
    // Direct print: the pages on the printer as it is set up, without a dialog.
    static bool DirectPrint(CSkedraView& view);
    // Print Preview of the pages.
    static void Preview(CSkedraView& view);
    // Print Setup (the application's command; needs no timetable window).
    static bool PrintSetup(QWidget* owner);
};
