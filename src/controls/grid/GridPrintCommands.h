#pragma once
// The print commands of a window that shows a grid (Print, direct Print, Print Preview,
// Print Setup) on one printer that the whole program shares, so a page setup holds for
// every later job. The print, setup and preview dialogs can be replaced (tests do).
#include <functional>

class CGridCtrl;
class QPrinter;
class QWidget;

namespace GridPrintCommands {

struct Dialogs {
    // The print dialog; true when the user chose to print.
    std::function<bool(QPrinter&, QWidget*)> print;
    // The page-setup dialog; true when accepted.
    std::function<bool(QPrinter&, QWidget*)> pageSetup;
    // The preview window; it asks for its pages through paint, as often as it needs them.
    std::function<void(QPrinter&, QWidget*, const std::function<void(QPrinter*)>& paint)> preview;
};

// The Qt dialogs.
Dialogs QtDialogs();
// Installs dialogs and returns the previous ones.
Dialogs InstallDialogs(Dialogs dialogs);

// The program's printer, made on first use.
QPrinter& AppPrinter();

// Print: the print dialog, then the job; false when cancelled or the printer failed.
bool Print(CGridCtrl& grid, QWidget* owner);
// Direct print: the job on the program's printer as it is set up, without a dialog.
bool DirectPrint(CGridCtrl& grid);
// Print Preview of the grid's pages.
void Preview(CGridCtrl& grid, QWidget* owner);
// Print Setup: page size, orientation and margins for later jobs.
bool PageSetup(QWidget* owner);

}  // namespace GridPrintCommands
