// Saving a timetable window as a web page, as CSV and as a picture: the dialogs asked, the
// files written and the picture's pixels.
#include "ReportWorld.h"

#include "timetable/TimetableExport.h"
#include "timetable/TimetableGrid.h"
#include "timetable/WindowImage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtEndian>

using namespace timetable_test;

namespace {

// The tests queue paths for a fake save dialog, run an export and read back what landed in a
// temporary folder. The fake records each dialog asked for, and cancels when no path is queued.
class TimetableExportTest : public ReportWorld {
protected:
    void SetUp() override
    {
        ReportWorld::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no export starts without a
        // folder to write to.
        ASSERT_TRUE(out.isValid());
    }

    // The lesson and the break are stored before the window opens, so it shows them from the
    // start: Smith on Monday at 09:00, and on Tuesday at 10:00 a break with special 2, which is
    // drawn red.
    CSkedraView* OpenClass1A()
    {
        Book(smith, class1A, roomR1, maths, kPeriods[0], kDays[0]);
        Book(1, class1A, 1, 1, kPeriods[1], kDays[1], 2);   // a break
        return Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    }

    // A file that can't be opened reads as empty, so a missing file and an empty one look alike to
    // the caller.
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString At(const QString& name) const { return out.filePath(name); }
    static QString Home(const QString& name) { return QDir::home().filePath(name); }

    // Each test gets a new folder, which is deleted with its contents when the fixture goes.
    QTemporaryDir out;
};

TEST_F(TimetableExportTest, WebPageIsWrittenUnderTheChosenNameWithItsExtension)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // The path is queued without an extension, so the export has to add .html itself.
    fake.saveFiles.push_back(At(QStringLiteral("week")));
    CTimetableExport::SaveAsWebPage(*view);

    ASSERT_EQ(fake.fileRequests.size(), 1);
    EXPECT_EQ(fake.fileRequests[0].filter, QStringLiteral("HTML Files (*.html)"));
    EXPECT_EQ(fake.fileRequests[0].initialPath, Home(QStringLiteral("1A")));   // the timetable's name
    // The dialog isn't told to add an extension. This is why the export adds it afterwards and, in
    // a later test, asks about replacing the file by itself.
    EXPECT_TRUE(fake.fileRequests[0].defaultSuffix.isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());
    const QByteArray html = Read(At(QStringLiteral("week.html")));
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.startsWith("<html><head><h1><center>"));
    EXPECT_TRUE(html.endsWith("</table></center></body></html>"));
    // Musty lines, four columns, the two-line title in blue, the booked cell's lines.
    EXPECT_TRUE(html.contains("<tr><td width=\"100%\"colspan=\"4\"bordercolor=#800000><b><font size=\"6\"><p "
                              "align=\"center\"><font color=#0000ff>Hill College</br>Time Table For Class 1A"));
    // Line feeds inside a cell are written as CR LF, so the booked lesson spreads over three lines
    // of the file.
    EXPECT_TRUE(html.contains("<td width=\"25%\"bordercolor=#800000><font color=#ff0000>Smith\r\nMaths\r\nR1</font>"));
    EXPECT_TRUE(html.contains("bgcolor=#ff0000 ><font color=#ff0000>.</font>"));   // the break
    EXPECT_FALSE(html.contains("\n\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(html.count('\n'), html.count("\r\n"));

    // The next dialog of this window offers the name chosen.
    EXPECT_EQ(view->m_strFileName, QStringLiteral("week"));
    CTimetableExport::SaveAsCsv(*view);
    // No path was queued for this one, so the CSV dialog was cancelled, but its request was
    // recorded. It offers the new name in the home folder, as no CSV has been saved yet.
    EXPECT_EQ(fake.fileRequests.last().initialPath, Home(QStringLiteral("week")));
}

// The name holds a tag and something that already looks like an entity, so both too little and too
// much escaping would show.
TEST_F(TimetableExportTest, NamesInTheWebPageAreTextNeverMarkup)
{
    const int hostile = AddNamed("QX_TT_CLASS_TB", QStringLiteral("<b>&amp;"));
    AddTimetable(QStringLiteral("Class"), QStringLiteral("<b>&amp;"), hostile);
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("<b>&amp;"), hostile);
    ASSERT_NE(view, nullptr);
    fake.saveFiles.push_back(At(QStringLiteral("hostile")));
    CTimetableExport::SaveAsWebPage(*view);
    const QByteArray html = Read(At(QStringLiteral("hostile.html")));
    // The ampersand has to be replaced before the brackets: &amp; becomes &amp;amp; and <b>
    // becomes &lt;b&gt;. In the other order the new &lt; would be escaped a second time.
    EXPECT_TRUE(html.contains("Time Table For Class &lt;b&gt;&amp;amp;</font>"));
    EXPECT_FALSE(html.contains("<b>&amp;"));
}

TEST_F(TimetableExportTest, CsvHasEveryCellWithCrLfLineEnds)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    fake.saveFiles.push_back(At(QStringLiteral("week.csv")));   // typed with its extension
    CTimetableExport::SaveAsCsv(*view);
    EXPECT_EQ(fake.fileRequests[0].filter, QStringLiteral("CSV Files (*.csv)"));
    EXPECT_FALSE(QFile::exists(At(QStringLiteral("week.csv.csv"))));
    // A comma follows every cell, so the four columns give four commas a line and each line ends
    // in one. Line breaks within a cell become blanks, which makes the lesson "Smith Maths R1".
    const QByteArray csv = Read(At(QStringLiteral("week.csv")));
    // The break holds only its two line breaks: two blanks.
    EXPECT_EQ(csv.toStdString(), std::string("Hill College Time Table For Class 1A,,,,\r\n"
                              ",09:00,10:00,11:00,\r\n"
                              "Monday,Smith Maths R1,,,\r\n"
                              "Tuesday,,  ,,\r\n"));
    EXPECT_EQ(view->m_strFileName, QStringLiteral("1A"));   // CSV keeps the offered name
}

// Each kind of file opens where the last one of that kind went; otherwise in the home
// folder, never in the working folder, which is the program's own.
TEST_F(TimetableExportTest, EachExportOpensInTheFolderLastUsedForItsKind)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // The two folders are made first, because an export doesn't create folders and only saves that
    // succeed are meant to be remembered here.
    ASSERT_TRUE(QDir(out.path()).mkpath(QStringLiteral("pages")));
    ASSERT_TRUE(QDir(out.path()).mkpath(QStringLiteral("sheets")));
    fake.saveFiles.push_back(At(QStringLiteral("pages/week")));
    CTimetableExport::SaveAsWebPage(*view);
    fake.saveFiles.push_back(At(QStringLiteral("sheets/week")));
    CTimetableExport::SaveAsCsv(*view);
    CTimetableExport::SaveAsWebPage(*view);   // cancelled
    CTimetableExport::SaveAsCsv(*view);
    CTimetableExport::SaveAsImage(*view);
    // Cancelled dialogs are recorded too: two saves and three cancelled ones.
    ASSERT_EQ(fake.fileRequests.size(), 5);
    EXPECT_EQ(fake.fileRequests[0].initialPath, Home(QStringLiteral("1A")));
    // The name goes over from the web page to the CSV, but the folder doesn't: week is offered in
    // the home folder. The picture, last in the list, behaves the same way.
    EXPECT_EQ(fake.fileRequests[1].initialPath, Home(QStringLiteral("week")));
    EXPECT_EQ(fake.fileRequests[2].initialPath, At(QStringLiteral("pages/week")));
    EXPECT_EQ(fake.fileRequests[3].initialPath, At(QStringLiteral("sheets/week")));
    EXPECT_EQ(fake.fileRequests[4].initialPath, Home(QStringLiteral("week")));
    // If the tests run in the home folder itself, the two paths are equal and the comparison would
    // fail without meaning anything.
    if (QDir::currentPath() != QDir::homePath())
        for (const auto& request : fake.fileRequests)
            EXPECT_NE(QFileInfo(request.initialPath).absolutePath(), QDir::currentPath());

    // A remembered folder that has gone leaves the home folder.
    ASSERT_TRUE(QDir(At(QStringLiteral("pages"))).removeRecursively());
    // Only the folder is forgotten; the offered name is still week.
    CTimetableExport::SaveAsWebPage(*view);
    EXPECT_EQ(fake.fileRequests.last().initialPath, Home(QStringLiteral("week")));
}

TEST_F(TimetableExportTest, CancelWritesNothingButAnUnnamedWindowIsThenUntitled)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // Without a name there is nothing to offer, so the first dialog has to supply one.
    view->m_strFileName.clear();
    CTimetableExport::SaveAsWebPage(*view);   // the fake cancels
    EXPECT_EQ(fake.fileRequests[0].initialPath, Home(QStringLiteral("Untitled")));
    // The name Untitled is stored in the window even though the dialog was cancelled, and the
    // picture's dialog then offers it too.
    EXPECT_EQ(view->m_strFileName, QStringLiteral("Untitled"));
    CTimetableExport::SaveAsImage(*view);
    EXPECT_EQ(fake.fileRequests[1].initialPath, Home(QStringLiteral("Untitled")));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(TimetableExportTest, AFileThatCannotBeMadeIsReportedByEveryExport)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // Neither missing nor folder exists, so no file can be created there.
    const QString nowhere = At(QStringLiteral("missing/folder/week"));
    // The three exports share one signature, which lets a single loop run them all through the
    // same check.
    for (auto save : {&CTimetableExport::SaveAsWebPage, &CTimetableExport::SaveAsCsv, &CTimetableExport::SaveAsImage}) {
        fake.Clear();
        fake.saveFiles.push_back(nowhere);
        save(*view);
        EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Unknown error")});
    }
    // The missing folders must not have been created on the way to the error.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST(TimetableExportNames, TheExtensionIsAddedOnlyWhenTheNameLacksIt)
{
    struct Case { const char* chosen; const char* extension; const char* file; };
    // Upper and lower case count as the same, so WEEK.CSV stays as it is. Only the export's own
    // extension counts: term.2027 becomes term.2027.bmp. A dot in a folder's name, as in
    // /t.d/week, has no effect.
    const Case cases[] = {
        {"/t/week", "csv", "/t/week.csv"},
        {"/t/week.csv", "csv", "/t/week.csv"},
        {"/t/WEEK.CSV", "csv", "/t/WEEK.CSV"},
        {"/t/week.html", "csv", "/t/week.html.csv"},   // another export's extension is part of the name
        {"/t/term.2027", "bmp", "/t/term.2027.bmp"},
        {"/t/week.bmp", "bmp", "/t/week.bmp"},
        {"/t.d/week", "html", "/t.d/week.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTimetableExport::WithExtension(QString::fromLatin1(c.chosen), QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.file)) << c.chosen;
}

// The save dialog asks before replacing the name chosen; a file that only the added
// extension names is asked about here, and kept unless the answer is Yes.
TEST_F(TimetableExportTest, AFileOnlyTheAddedExtensionNamesIsReplacedOnlyWhenTheUserSaysSo)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // A content that no export would write, so any change to one of the files can be seen.
    const QByteArray old(64, 'x');
    for (const char* name : {"week.html", "week.csv", "week.bmp"}) {
        QFile file(At(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const auto exports = {&CTimetableExport::SaveAsWebPage, &CTimetableExport::SaveAsCsv, &CTimetableExport::SaveAsImage};
    for (auto save : exports) {
        fake.Clear();
        fake.saveFiles.push_back(At(QStringLiteral("week")));
        save(*view);   // the fake answers No
        // Exactly one question per export, and the fake's answer of No must leave the file alone.
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.messages[0].buttons, Platform::Buttons::YesNo);
        EXPECT_TRUE(fake.messages[0].text.startsWith(QStringLiteral("week."))) << fake.LastText().toStdString();
        EXPECT_TRUE(fake.messages[0].text.endsWith(QStringLiteral(" already exists.\nDo you want to replace it?")));
    }
    for (const char* name : {"week.html", "week.csv", "week.bmp"})
        EXPECT_EQ(Read(At(QString::fromLatin1(name))), old) << name;
    // Still three files: a refused export leaves nothing extra behind, such as a copy under
    // another name.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 3);

    // Chosen with their extensions, the files were asked about by the dialog: no second question.
    fake.Clear();
    // The paths stand in the order of the exports, one for each save: page, CSV, picture.
    fake.saveFiles.assign({At(QStringLiteral("week.html")), At(QStringLiteral("week.csv")), At(QStringLiteral("week.bmp"))});
    for (auto save : exports)
        save(*view);
    EXPECT_TRUE(fake.messages.isEmpty());
    for (const char* name : {"week.html", "week.csv", "week.bmp"})
        EXPECT_NE(Read(At(QString::fromLatin1(name))), old) << name;
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 3);
}

// The old file is much longer than the new one, so a file that was overwritten but not cut to
// length would still end in old bytes.
TEST_F(TimetableExportTest, AnExportReplacesAnOlderFileWhole)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    {
        QFile old(At(QStringLiteral("week.csv")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    fake.saveFiles.push_back(At(QStringLiteral("week")));
    fake.answers.push_back(Platform::Answer::Yes);   // replace week.csv
    CTimetableExport::SaveAsCsv(*view);
    EXPECT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(Read(At(QStringLiteral("week.csv"))).startsWith("Hill College"));
    // The letter x occurs nowhere in this timetable's CSV, so a single one would have to come from
    // the old file.
    EXPECT_FALSE(Read(At(QStringLiteral("week.csv"))).contains('x'));
}

// Reads a little-endian number at any offset, aligned or not. The offset isn't checked, so the
// caller makes sure of the size first, as the picture test does.
quint32 Le32(const QByteArray& bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 Le16(const QByteArray& bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

TEST_F(TimetableExportTest, PictureIsABitmapFileOfTheGridAsShown)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    fake.saveFiles.push_back(At(QStringLiteral("week")));
    CTimetableExport::SaveAsImage(*view);
    EXPECT_EQ(fake.fileRequests[0].filter, QStringLiteral("Picture Files (*.bmp)"));
    EXPECT_EQ(fake.fileRequests[0].initialPath, Home(QStringLiteral("1A")));
    const QByteArray bmp = Read(At(QStringLiteral("week.bmp")));
    CGridCtrl& grid = *view->Grid();
    // The virtual size covers the whole grid and not just the part in view. The size of the file
    // follows from it: 54 bytes of headers and four for each pixel.
    const int width = grid.GetVirtualWidth(), height = grid.GetVirtualHeight();
    // The screen's own depth: four bytes a pixel, so no row is padded.
    ASSERT_EQ(bmp.size(), 54 + 4 * width * height);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    // The offsets are those of the BMP format: a file header of 14 bytes, then an information
    // header of 40, which puts the first pixel at 54.
    EXPECT_EQ(Le32(bmp, 2), static_cast<quint32>(bmp.size()));
    EXPECT_EQ(Le32(bmp, 6), 0u);
    EXPECT_EQ(Le32(bmp, 10), 54u);   // true colour: no colour table
    EXPECT_EQ(Le32(bmp, 14), 40u);
    EXPECT_EQ(static_cast<int>(Le32(bmp, 18)), width);
    // The height is positive, which in a BMP means that the rows are stored from the bottom up.
    EXPECT_EQ(static_cast<int>(Le32(bmp, 22)), height);
    EXPECT_EQ(Le16(bmp, 26), 1);
    EXPECT_EQ(Le16(bmp, 28), 32);
    EXPECT_EQ(Le32(bmp, 30), 0u);   // uncompressed
    EXPECT_EQ(Le32(bmp, 34), static_cast<quint32>(4 * width * height));

    // The break cell is red in the middle of its rectangle.
    const QImage picture = QImage::fromData(bmp, "BMP");
    // The cell's rectangle can serve as a place in the picture because nothing is scrolled here.
    // The next test scrolls, so it adds up widths and heights instead.
    QRect cell;
    ASSERT_TRUE(grid.GetCellRect(Row(1), Col(1), &cell));
    EXPECT_EQ(picture.pixelColor(cell.center()), QColor(255, 0, 0));
}

// A timetable larger than its window: the picture holds every day and period, drawn from
// the first, whatever is scrolled into view, with no scroll bar and no selection on it.
TEST_F(TimetableExportTest, PictureHoldsTheWholeTimetableWithoutBarsOrSelection)
{
    // Twelve days and fourteen periods, from 7:00 to 20:00, fill grid rows 2 to 13 and columns 1
    // to 14.
    QStringList days, periods;
    for (int d = 1; d <= 12; ++d)
        days << QStringLiteral("Day %1").arg(d);
    for (int p = 1; p <= 14; ++p)
        periods << QStringLiteral("%1:00").arg(p + 6);
    const int klass = AddNamed("QX_TT_CLASS_TB", QStringLiteral("9Z"));
    AddTimetable(QStringLiteral("Class"), QStringLiteral("9Z"), klass, days, periods);
    Book(1, klass, 1, 1, periods.first(), days.first(), 2);   // breaks at both ends
    Book(1, klass, 1, 1, periods.last(), days.last(), 2);
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("9Z"), klass);
    ASSERT_NE(view, nullptr);
    view->parentWidget()->resize(300, 200);
    // The scroll ranges have to be worked out for the new size before they are checked and used.
    QApplication::processEvents();
    CGridCtrl& grid = *view->Grid();
    // If the grid fitted its window, nothing could be scrolled and the test would prove nothing.
    ASSERT_GT(grid.GetVirtualWidth(), grid.viewport()->width());
    ASSERT_GT(grid.GetVirtualHeight(), grid.viewport()->height());
    // Every day and period is selected and the focus set on the last cell, so any highlight that
    // got into the picture would fall on the cells examined.
    grid.SetSelectedRange(2, 1, 13, 14);
    grid.SetFocusCell(13, 14);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());

    fake.saveFiles.push_back(At(QStringLiteral("whole")));
    CTimetableExport::SaveAsImage(*view);
    const QImage picture(At(QStringLiteral("whole.bmp")), "BMP");
    ASSERT_EQ(picture.size(), QSize(grid.GetVirtualWidth(), grid.GetVirtualHeight()));
    // Adds up the columns and rows before the cell and then half of its own size. Counting from
    // the grid's origin makes the point independent of the scroll position.
    const auto centre = [&](int row, int column) {
        int x = 0, y = 0;
        for (int c = 0; c < column; ++c)
            x += grid.GetColumnWidth(c);
        for (int r = 0; r < row; ++r)
            y += grid.GetRowHeight(r);
        return QPoint(x + grid.GetColumnWidth(column) / 2, y + grid.GetRowHeight(row) / 2);
    };
    EXPECT_EQ(picture.pixelColor(centre(2, 1)), QColor(255, 0, 0));     // scrolled out of view
    EXPECT_EQ(picture.pixelColor(centre(13, 14)), QColor(255, 0, 0));   // the focus cell
    const QColor plain = picture.pixelColor(centre(7, 7));              // selected, empty
    // An empty cell in the middle of the selection must have the plain colour of a default cell.
    EXPECT_EQ(plain, ToQColor(grid.GetDefaultCell(false, false)->GetBackColor()));
    // The window itself still shows where the user works.
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), grid.horizontalScrollBar()->maximum());
    // Taking the picture must leave the selection in the window as it was.
    EXPECT_TRUE(grid.IsCellSelected(7, 7));
}

// File() gives a null pointer as long as there is no picture, so callers have to test it before
// use.
TEST(WindowImageTest, HoldsNothingBeforeACaptureOrAfterAFailedOne)
{
    CWindowImage image;
    EXPECT_EQ(image.File(), nullptr);
    EXPECT_FALSE(image.CaptureWindow(nullptr));
    EXPECT_EQ(image.File(), nullptr);
    QWidget window;
    window.resize(30, 20);
    window.setStyleSheet(QStringLiteral("background: #00ff00"));
    window.setAttribute(Qt::WA_StyledBackground);
    // The window is never shown, so a capture has to work for a widget that isn't on the screen.
    ASSERT_TRUE(image.CaptureWindow(&window));
    ASSERT_NE(image.File(), nullptr);
    const QImage picture = QImage::fromData(*image.File(), "BMP");
    EXPECT_EQ(picture.size(), QSize(30, 20));
    EXPECT_EQ(picture.pixelColor(15, 10), QColor(0, 255, 0));
}

}  // namespace
