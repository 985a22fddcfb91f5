// Printing a timetable window: each command reaches the shared printer through its dialog,
// and the pages of the window's grid come out.
#include "TimetableWorld.h"

#include "controls/grid/GridPrintCommands.h"
#include "resource.h"
#include "timetable/TimetableExport.h"
#include "timetable/TimetablePrint.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace timetable_test;

namespace {

class TimetablePrintTest : public TimetableWorld {
protected:
    void SetUp() override
    {
        TimetableWorld::SetUp();
        ASSERT_TRUE(out.isValid());
        GridPrintCommands::Dialogs dialogs;
        dialogs.print = [this](QPrinter& printer, QWidget* owner) {
            calls << QStringLiteral("print");
            owners << owner;
            ToPdf(printer);
            return acceptPrint;
        };
        dialogs.pageSetup = [this](QPrinter&, QWidget* owner) {
            calls << QStringLiteral("setup");
            owners << owner;
            return true;
        };
        dialogs.preview = [this](QPrinter& printer, QWidget* owner, const std::function<void(QPrinter*)>& paint) {
            calls << QStringLiteral("preview");
            owners << owner;
            ToPdf(printer);
            paint(&printer);
        };
        previous = GridPrintCommands::InstallDialogs(dialogs);
        // Direct print goes to the printer as it is set up: a file of this test.
        ToPdf(GridPrintCommands::AppPrinter());
    }
    void TearDown() override
    {
        GridPrintCommands::InstallDialogs(previous);
        GridPrintCommands::AppPrinter().setOutputFileName(QString());
        TimetableWorld::TearDown();
    }

    void ToPdf(QPrinter& printer)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Pdf());
    }
    QString Pdf() const { return out.filePath(QStringLiteral("job.pdf")); }
    QByteArray PdfBytes() const
    {
        QFile file(Pdf());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir out;
    GridPrintCommands::Dialogs previous;
    QStringList calls;
    QList<QWidget*> owners;
    bool acceptPrint = true;
};

TEST_F(TimetablePrintTest, EachPrintCommandOfTheViewUsesItsDialogAndPrintsTheGrid)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    struct Case {
        int id;
        QStringList calls;
    };
    const Case cases[] = {
        {ID_FILE_PRINT, {"print"}},
        {57608, {}},   // direct print: no dialog
        {ID_FILE_PRINT_PREVIEW, {"preview"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        owners.clear();
        QFile::remove(Pdf());
        EXPECT_TRUE(CTimetableExport::OnCommand(*view, c.id)) << c.id;
        EXPECT_EQ(calls, c.calls) << c.id;
        for (QWidget* owner : owners)
            EXPECT_EQ(owner, view) << c.id;
        EXPECT_TRUE(PdfBytes().startsWith("%PDF")) << c.id;
    }
    EXPECT_FALSE(CTimetableExport::OnCommand(*view, ID_EDIT_FIND));
}

TEST_F(TimetablePrintTest, ACancelledPrintDialogPrintsNothing)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    acceptPrint = false;
    EXPECT_FALSE(CTimetablePrint::Print(*view));
    EXPECT_EQ(calls, QStringList{QStringLiteral("print")});
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(TimetablePrintTest, PrintSetupNeedsNoWindowAndOwnsItsDialog)
{
    QWidget frame;
    EXPECT_TRUE(CTimetablePrint::PrintSetup(&frame));
    EXPECT_EQ(calls, QStringList{QStringLiteral("setup")});
    EXPECT_EQ(owners, QList<QWidget*>{&frame});
}

}  // namespace
