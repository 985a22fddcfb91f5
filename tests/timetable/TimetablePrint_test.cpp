// Printing a timetable window: each command reaches the shared printer through its dialog,
// and the pages of the window's grid come out.
#include "TimetableWorld.h"

#include "controls/grid/GridPrintCommands.h"
#include "controls/grid/GridPrintRecorder.h"
#include "resource.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableExport.h"
#include "timetable/TimetablePrint.h"

#include <QFile>
#include <QPageSize>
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
        // The printer is pointed at the PDF before the answer is returned, even for a cancel. With
        // acceptPrint false the missing file therefore shows that nothing was painted, not that
        // the output went elsewhere.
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
        // Calls paint at once, standing in for the preview's own request for pages, so the PDF is
        // complete before the command returns.
        dialogs.preview = [this](QPrinter& printer, QWidget* owner, const std::function<void(QPrinter*)>& paint) {
            calls << QStringLiteral("preview");
            owners << owner;
            ToPdf(printer);
            paint(&printer);
        };
        // InstallDialogs hands back the set it replaces, which TearDown needs to put back.
        previous = GridPrintCommands::InstallDialogs(dialogs);
        // Direct print goes to the printer as it is set up: a file of this test.
        ToPdf(GridPrintCommands::AppPrinter());
    }
    void TearDown() override
    {
        // The installed lambdas capture this, so they must be taken out before the fixture is
        // destroyed.
        GridPrintCommands::InstallDialogs(previous);
        // The application printer outlives the test while the temporary directory does not, so the
        // file name must not stay behind for a later job.
        GridPrintCommands::AppPrinter().setOutputFileName(QString());
        TimetableWorld::TearDown();
    }

    void ToPdf(QPrinter& printer)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Pdf());
    }
    QString Pdf() const { return out.filePath(QStringLiteral("job.pdf")); }
    // A file that is missing or cannot be opened gives an empty array, which then simply fails the
    // check for the PDF signature.
    QByteArray PdfBytes() const
    {
        QFile file(Pdf());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each test has its own fixture and so its own directory: job.pdf does not exist until
    // something prints.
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
        // A PDF left by the previous command would satisfy the signature check below, so each case
        // starts without one.
        QFile::remove(Pdf());
        EXPECT_TRUE(CTimetableExport::OnCommand(*view, c.id)) << c.id;
        EXPECT_EQ(calls, c.calls) << c.id;
        // For direct print no dialog runs, owners stays empty and this loop checks nothing; the
        // comparison of calls covers that case.
        for (QWidget* owner : owners)
            EXPECT_EQ(owner, view) << c.id;
        EXPECT_TRUE(PdfBytes().startsWith("%PDF")) << c.id;
    }
    // A command that is not a print or export one must be reported as unhandled.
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

// One period over six days: the auto-sized grid is narrow and its wrapped title tall, so
// scaled to the paper's width the headings alone would fill an A4 landscape page.
TEST_F(TimetablePrintTest, ANarrowTimetablePrintsEveryCellOnA4Landscape)
{
    const QStringList days{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const int timetable = AddTimetable(QStringLiteral("Class"), QStringLiteral("1B"), class1B, days,
                                       QStringList{QStringLiteral("09:00")});
    ASSERT_GT(timetable, 0);
    QStringList subjects;
    // Each day gets its own subject, so each cell carries a text that can be counted on its own.
    // The rows are stored before the window opens and loads them.
    for (int day = 0; day < days.size(); ++day) {
        subjects << QStringLiteral("Subject%1").arg(day + 1);
        const int subject = AddNamed("QX_TT_SUBJECT_TB", subjects.last());
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, "
                               "Duration, SpecialID) VALUES (%1, %2, %3, %4, '09:00', '%5', 45, 5)")
                    .arg(subject).arg(class1B).arg(smith).arg(roomR1).arg(days[day]));
    }
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1B"), class1B);
    ASSERT_NE(view, nullptr);
    CGridCtrl& grid = *view->Grid();
    // Days run down the grid and periods across, so the sixth day is Row(5) in the only period
    // column. Checking it first shows that the bookings were loaded before the printout is judged.
    ASSERT_EQ(grid.GetItemText(Row(5), Col(0)), QStringLiteral("Smith\nSubject6\nR1"));

    // This printer only supplies the page size in device pixels and the resolution; the pages
    // themselves go to the recorder.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    const Job job = Record(grid, 0, 0, QSize(printer.width(), printer.height()), printer.resolution());
    ASSERT_GE(job.pageCount, 1);
    EXPECT_EQ(job.printed, job.pageCount);
    // Counts the recorded texts that contain the given one, over all pages; each match adds 1.
    auto printed = [&job](const QString& text) {
        int n = 0;
        for (const auto& t : job.texts)
            n += t.text.contains(text);
        return n;
    };
    for (const QString& day : days)
        EXPECT_EQ(printed(day), 1) << day.toStdString();
    // Exactly one match means the cell was neither dropped nor repeated at a page break. The
    // search is by substring, which works for Subject1 to Subject6; with ten days, Subject1 would
    // also match Subject10.
    for (const QString& subject : subjects)
        EXPECT_EQ(printed(subject), 1) << subject.toStdString();
    // Six days times one period, each booked with Smith, gives six cells.
    EXPECT_EQ(printed(QStringLiteral("Smith")), 6);
}

TEST_F(TimetablePrintTest, APrinterThatCannotStartSaysSo)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    // Replaces the path set in SetUp with one in a directory that does not exist, so the file
    // cannot be created and the job fails to start.
    GridPrintCommands::AppPrinter().setOutputFileName(out.filePath(QStringLiteral("no such folder/job.pdf")));
    EXPECT_FALSE(CTimetablePrint::DirectPrint(*view));
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Could not start print job.")});
}

TEST_F(TimetablePrintTest, PrintSetupNeedsNoWindowAndOwnsItsDialog)
{
    QWidget frame;
    EXPECT_TRUE(CTimetablePrint::PrintSetup(&frame));
    EXPECT_EQ(calls, QStringList{QStringLiteral("setup")});
    EXPECT_EQ(owners, QList<QWidget*>{&frame});
}

}  // namespace
