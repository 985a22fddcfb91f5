/*
 * Runs the print, preview and page-setup commands against one shared printer and one replaceable
 * set of dialogs. A command asks its dialog first, where it has one, and then hands the grid and
 * the printer to CGridPrintDriver::Run, which does the drawing. An empty dialog function counts as
 * a cancel.
 */
#include "controls/grid/GridPrintCommands.h"

#include "controls/grid/GridPrintDriver.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace GridPrintCommands {

namespace {
Dialogs& Installed()
{
    // Starts out with the Qt dialogs on first use; InstallDialogs later overwrites this same
    // object.
    static Dialogs dialogs = QtDialogs();
    return dialogs;
}
}  // namespace

Dialogs QtDialogs()
{
    Dialogs dialogs;
    dialogs.print = [](QPrinter& printer, QWidget* owner) {
        QPrintDialog dialog(&printer, owner);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.pageSetup = [](QPrinter& printer, QWidget* owner) {
        QPageSetupDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.preview = [](QPrinter& printer, QWidget* owner,
                         const std::function<void(QPrinter*)>& paint) {
        QPrintPreviewDialog dialog(&printer, owner);
        // Capturing paint by reference works because exec() below blocks until the window closes,
        // so paint outlives the connection.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter* target) { paint(target); });
        dialog.exec();
    };
    return dialogs;
}

Dialogs InstallDialogs(Dialogs dialogs)
{
    Dialogs previous = Installed();
    Installed() = std::move(dialogs);
    return previous;
}

QPrinter& AppPrinter()
{
    // Kept for the whole run (and still reachable at exit) so every job shares its setup.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

bool Print(CGridCtrl& grid, QWidget* owner)
{
    QPrinter& printer = AppPrinter();
    // The printer keeps its settings between jobs, so the last job's page range is cleared before
    // the dialog opens. Run reads 0 and 0 as no limit.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    if (!Installed().print || !Installed().print(printer, owner))
        return false;
    return CGridPrintDriver::Run(grid, printer) > 0;
}

bool DirectPrint(CGridCtrl& grid)
{
    QPrinter& printer = AppPrinter();
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return CGridPrintDriver::Run(grid, printer) > 0;
}

void Preview(CGridCtrl& grid, QWidget* owner)
{
    if (!Installed().preview)
        return;
    // Each paint request runs a whole job on the printer the preview supplies.
    Installed().preview(AppPrinter(), owner,
                        [&grid](QPrinter* target) { CGridPrintDriver::Run(grid, *target); });
}

bool PageSetup(QWidget* owner)
{
    return Installed().pageSetup && Installed().pageSetup(AppPrinter(), owner);
}

}  // namespace GridPrintCommands
