// Saving a timetable window as a web page, as CSV and as a picture: the dialogs asked, the
// files written and the picture's pixels.
#include "ReportWorld.h"

#include "timetable/TimetableExport.h"
#include "timetable/TimetableGrid.h"
#include "timetable/WindowImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

using namespace timetable_test;

namespace {

// The save dialogs are answered from the queue fake.saveFiles, so a path is pushed before the
// export that should use it; an export that finds the queue empty counts as cancelled, though its
// request is still recorded in fake.fileRequests. gtest builds a new fixture for each test, and
// the temporary folder goes with it.
class TimetableExportTest : public ReportWorld {
protected:
    void SetUp() override
    {
        ReportWorld::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test writes to a folder that
        // could not be made.
        ASSERT_TRUE(out.isValid());
    }

    // Both bookings are stored before the window opens, so their texts reach the grid by way of
    // the loader. They fall on different days and periods: Smith's lesson on Monday at 09:00, the
    // break on Tuesday at 10:00.
    CSkedraView* OpenClass1A()
    {
        Book(smith, class1A, roomR1, maths, kPeriods[0], kDays[0]);
        Book(1, class1A, 1, 1, kPeriods[1], kDays[1], 2);   // a break
        return Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    }

    // A file that cannot be opened and an empty file both give an empty array, so a test has to
    // check for content before it reads meaning into something being absent.
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString At(const QString& name) const { return out.filePath(name); }
    static QString Home(const QString& name) { return QDir::home().filePath(name); }

    QTemporaryDir out;
};

TEST_F(TimetableExportTest, WebPageIsWrittenUnderTheChosenNameWithItsExtension)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // The answer has no extension. The file is read back below as week.html, so the export itself
    // must add the ending.
    fake.saveFiles.push_back(At(QStringLiteral("week")));
    CTimetableExport::SaveAsWebPage(*view);

    ASSERT_EQ(fake.fileRequests.size(), 1);
    EXPECT_EQ(fake.fileRequests[0].filter, QStringLiteral("HTML Files (*.html)"));
    EXPECT_EQ(fake.fileRequests[0].initialPath, Home(QStringLiteral("1A")));   // the timetable's name
    // The dialog is not asked to supply an extension; if it did so as well as the export, the
    // ending would be doubled.
    EXPECT_TRUE(fake.fileRequests[0].defaultSuffix.isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());
    const QByteArray html = Read(At(QStringLiteral("week.html")));
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.startsWith("<html><head><h1><center>"));
    EXPECT_TRUE(html.endsWith("</table></center></body></html>"));
    // Musty lines, four columns, the two-line title in blue, the booked cell's lines.
    EXPECT_TRUE(html.contains("<tr><td width=\"100%\"colspan=\"4\"bordercolor=#800000><b><font size=\"6\"><p "
                              "align=\"center\"><font color=#0000ff>Hill College</br>Time Table For Class 1A"));
    EXPECT_TRUE(html.contains("<td width=\"25%\"bordercolor=#800000><font color=#ff0000>Smith\r\nMaths\r\nR1</font>"));
    EXPECT_TRUE(html.contains("bgcolor=#ff0000 ><font color=#ff0000>.</font>"));   // the break
    EXPECT_FALSE(html.contains("\n\n"));
    // Equal counts mean that no line feed stands without its carriage return, including those
    // between the lines of a cell's text.
    EXPECT_EQ(html.count('\n'), html.count("\r\n"));

    // The next dialog of this window offers the name chosen.
    EXPECT_EQ(view->m_strFileName, QStringLiteral("week"));
    // Nothing is queued for this second dialog, so it is cancelled; the recorded request is enough
    // to show the name it offered.
    CTimetableExport::SaveAsCsv(*view);
    EXPECT_EQ(fake.fileRequests.last().initialPath, Home(QStringLiteral("week")));
}

TEST_F(TimetableExportTest, NamesInTheWebPageAreTextNeverMarkup)
{
    // The name holds a tag and something that already looks like an entity. Escaping has to treat
    // the ampersand as plain text too, so "&amp;" in the name must come out as "&amp;amp;" or a
    // browser would show a different name.
    const int hostile = AddNamed("QX_TT_CLASS_TB", QStringLiteral("<b>&amp;"));
    AddTimetable(QStringLiteral("Class"), QStringLiteral("<b>&amp;"), hostile);
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("<b>&amp;"), hostile);
    ASSERT_NE(view, nullptr);
    fake.saveFiles.push_back(At(QStringLiteral("hostile")));
    CTimetableExport::SaveAsWebPage(*view);
    const QByteArray html = Read(At(QStringLiteral("hostile.html")));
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
    // The ending is added even to a name that already has it, so the typed week.csv becomes
    // week.csv.csv and no file of the typed name appears.
    EXPECT_FALSE(QFile::exists(At(QStringLiteral("week.csv"))));
    const QByteArray csv = Read(At(QStringLiteral("week.csv.csv")));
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
    ASSERT_TRUE(QDir(out.path()).mkpath(QStringLiteral("pages")));
    ASSERT_TRUE(QDir(out.path()).mkpath(QStringLiteral("sheets")));
    fake.saveFiles.push_back(At(QStringLiteral("pages/week")));
    CTimetableExport::SaveAsWebPage(*view);
    fake.saveFiles.push_back(At(QStringLiteral("sheets/week")));
    CTimetableExport::SaveAsCsv(*view);
    CTimetableExport::SaveAsWebPage(*view);   // cancelled
    CTimetableExport::SaveAsCsv(*view);
    CTimetableExport::SaveAsImage(*view);
    ASSERT_EQ(fake.fileRequests.size(), 5);
    EXPECT_EQ(fake.fileRequests[0].initialPath, Home(QStringLiteral("1A")));
    // The web page export has changed the offered name to "week" but not the folder for CSV, which
    // has none of its own yet and so starts at home.
    EXPECT_EQ(fake.fileRequests[1].initialPath, Home(QStringLiteral("week")));
    EXPECT_EQ(fake.fileRequests[2].initialPath, At(QStringLiteral("pages/week")));
    EXPECT_EQ(fake.fileRequests[3].initialPath, At(QStringLiteral("sheets/week")));
    // The picture export has saved nothing so far, so neither of the two remembered folders may
    // leak into its request.
    EXPECT_EQ(fake.fileRequests[4].initialPath, Home(QStringLiteral("week")));
    // When the tests are run from the home folder the two paths are the same, and the check below
    // would fail for a correct request.
    if (QDir::currentPath() != QDir::homePath())
        for (const auto& request : fake.fileRequests)
            EXPECT_NE(QFileInfo(request.initialPath).absolutePath(), QDir::currentPath());

    // A remembered folder that has gone leaves the home folder.
    ASSERT_TRUE(QDir(At(QStringLiteral("pages"))).removeRecursively());
    CTimetableExport::SaveAsWebPage(*view);
    EXPECT_EQ(fake.fileRequests.last().initialPath, Home(QStringLiteral("week")));
}

TEST_F(TimetableExportTest, CancelWritesNothingButAnUnnamedWindowIsThenUntitled)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // With no name to offer, the export falls back to "Untitled" and stores that in the window
    // before the dialog is answered, so it remains after a cancel.
    view->m_strFileName.clear();
    CTimetableExport::SaveAsWebPage(*view);   // the fake cancels
    EXPECT_EQ(fake.fileRequests[0].initialPath, Home(QStringLiteral("Untitled")));
    EXPECT_EQ(view->m_strFileName, QStringLiteral("Untitled"));
    CTimetableExport::SaveAsImage(*view);
    EXPECT_EQ(fake.fileRequests[1].initialPath, Home(QStringLiteral("Untitled")));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(TimetableExportTest, AFileThatCannotBeMadeIsReportedForTextButNotForAPicture)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // The parent folders do not exist, so opening the file for writing fails whichever ending is
    // added.
    const QString nowhere = At(QStringLiteral("missing/folder/week"));
    for (auto save : {&CTimetableExport::SaveAsWebPage, &CTimetableExport::SaveAsCsv}) {
        // Clearing between the passes keeps the first export's message out of the second one's
        // list, which must hold exactly one text.
        fake.Clear();
        fake.saveFiles.push_back(nowhere);
        save(*view);
        EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Unknown error")});
    }
    fake.Clear();
    fake.saveFiles.push_back(nowhere);
    CTimetableExport::SaveAsImage(*view);
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(TimetableExportTest, AnExportReplacesAnOlderFileWhole)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    {
        QFile old(At(QStringLiteral("week.csv")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old content is far longer than the new CSV and uses a letter that the CSV does not
        // contain, so a file overwritten without being cut short would show leftover x's at its
        // end.
        old.write(QByteArray(5000, 'x'));
    }
    fake.saveFiles.push_back(At(QStringLiteral("week")));
    CTimetableExport::SaveAsCsv(*view);
    EXPECT_TRUE(Read(At(QStringLiteral("week.csv"))).startsWith("Hill College"));
    EXPECT_FALSE(Read(At(QStringLiteral("week.csv"))).contains('x'));
}

// Bitmap headers are little-endian, so the bytes are converted rather than cast, which also gives
// the right value on a big-endian machine. There is no bounds check: the caller must first make
// sure that the array reaches past the offset.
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
    // The screen's own depth: four bytes a pixel, so no row is padded.
    ASSERT_EQ(bmp.size(), 54 + 4 * grid.width() * grid.height());
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(Le32(bmp, 2), static_cast<quint32>(bmp.size()));
    EXPECT_EQ(Le32(bmp, 6), 0u);
    EXPECT_EQ(Le32(bmp, 10), 54u);   // true colour: no colour table
    EXPECT_EQ(Le32(bmp, 14), 40u);
    EXPECT_EQ(static_cast<int>(Le32(bmp, 18)), grid.width());
    // A positive height means that the rows are stored from the bottom up.
    EXPECT_EQ(static_cast<int>(Le32(bmp, 22)), grid.height());
    EXPECT_EQ(Le16(bmp, 26), 1);
    EXPECT_EQ(Le16(bmp, 28), 32);
    EXPECT_EQ(Le32(bmp, 30), 0u);   // uncompressed
    EXPECT_EQ(Le32(bmp, 34), static_cast<quint32>(4 * grid.width() * grid.height()));

    // The break cell is red in the middle of its rectangle.
    const QImage picture = QImage::fromData(bmp, "BMP");
    QRect cell;
    ASSERT_TRUE(grid.GetCellRect(Row(1), Col(1), &cell));
    // The cell's rectangle is in viewport coordinates, while the picture covers the whole grid
    // widget with its frame and scroll bars, so the point is mapped before the pixel is read.
    const QPoint middle = grid.viewport()->mapTo(&grid, cell.center());
    EXPECT_EQ(picture.pixelColor(middle), QColor(255, 0, 0));
}

TEST(WindowImageTest, HoldsNothingBeforeACaptureOrAfterAFailedOne)
{
    CWindowImage image;
    EXPECT_EQ(image.File(), nullptr);
    // A null window is refused with false and leaves no file behind, so File() stays null.
    EXPECT_FALSE(image.CaptureWindow(nullptr));
    EXPECT_EQ(image.File(), nullptr);
    QWidget window;
    // Width and height differ, so a picture with the two swapped would fail the size check.
    window.resize(30, 20);
    window.setStyleSheet(QStringLiteral("background: #00ff00"));
    // This attribute makes the widget paint its style sheet background, which gives the picture a
    // known colour to look for.
    window.setAttribute(Qt::WA_StyledBackground);
    ASSERT_TRUE(image.CaptureWindow(&window));
    ASSERT_NE(image.File(), nullptr);
    const QImage picture = QImage::fromData(*image.File(), "BMP");
    EXPECT_EQ(picture.size(), QSize(30, 20));
    EXPECT_EQ(picture.pixelColor(15, 10), QColor(0, 255, 0));
}

}  // namespace
