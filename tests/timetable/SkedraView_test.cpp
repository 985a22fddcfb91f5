// The timetable view: its grid layout, header styles, cell writers, cell lines, painting,
// focus handling and its own commands.
#include "TimetableWorld.h"

#include "app/SkedraDoc.h"
#include "timetable/Placement.h"
#include "timetable/SlotWriter.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableWindows.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <vector>

using namespace timetable_test;

namespace {

// Opens timetable windows on a test college and checks what they show, store and answer. Most
// tests open a view, write a CellItem or send an event, then read the result back from the grid,
// the application's current timetable or the slot table. The current timetable and the hooks are
// shared between windows, so several tests change them on purpose to see that a view keeps to its
// own. Painting is checked on pixels grabbed from the grid's viewport.
class SkedraViewTest : public TimetableWorld {
protected:
    void TearDown() override
    {
        // Tests install lambdas that hold references to their own local variables, and those are
        // gone once the test body returns. The hooks are emptied before the base teardown, so
        // nothing it does can call into them.
        TimetableHooks::SetShowItemBarSections({});
        TimetableHooks::SetShowItemBar({});
        TimetableHooks::SetClearSelectedCells({});
        TimetableHooks::SetRunCommand({});
        TimetableWorld::TearDown();
    }
};

TEST_F(SkedraViewTest, FiveDaysAndEightPeriodsGiveSevenRowsAndNineColumns)
{
    const QStringList days{"Mon", "Tue", "Wed", "Thu", "Fri"};
    const QStringList periods{"1", "2", "3", "4", "5", "6", "7", "8"};
    const int c = AddNamed("QX_TT_CLASS_TB", QStringLiteral("5D"));
    AddTimetable(QStringLiteral("Class"), QStringLiteral("5D"), c, days, periods);
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("5D"), c);
    ASSERT_NE(view, nullptr);
    CGridCtrl& grid = *view->Grid();
    // Five days plus the title row and the period row make 7 rows; eight periods plus the day
    // column make 9 columns.
    EXPECT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(grid.GetColumnCount(), 9);
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    // The title is one merged cell across the full width, so the last column of row 0 answers with
    // (0, 0) as its owner.
    EXPECT_EQ(grid.GetMergeTopLeftCell(0, 8), GridCellPos(0, 0));
    EXPECT_EQ(grid.GetItemText(0, 0), QStringLiteral("Hill College\nTime Table For Class 5D"));
    // Periods start at column 1 and days at row 2, after the fixed cells: "1" is in column 1 and
    // "Fri", index 4, in row 6.
    for (int p = 0; p < periods.size(); ++p)
        EXPECT_EQ(view->GetColumnTitle(p + 1), periods[p]);
    for (int d = 0; d < days.size(); ++d)
        EXPECT_EQ(view->GetRowTitle(d + 2), days[d]);
    EXPECT_EQ(view->GetColumnHeaderText(3), QStringLiteral("3"));
    EXPECT_EQ(view->m_strFileName, QStringLiteral("5D"));
    EXPECT_EQ(view->GetDocument()->GetTitle(), QStringLiteral("Time Table For Class 5D"));

    // Styles of the stored row: Musty lines, green column heads, blue row heads, bold blue title.
    EXPECT_EQ(view->GetGridLineColour(), 0x000080u);
    // Colours keep red in the low byte: 65280 is 0x00FF00, green, and 16711680 is 0xFF0000, blue.
    // The line colour 0x000080 is therefore a dark red.
    EXPECT_EQ(grid.GetCell(1, 1)->GetTextColor(), 65280u);
    EXPECT_EQ(grid.GetCell(1, 1)->GetFont()->lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(grid.GetCell(1, 1)->GetFont()->lfHeight, 12);
    EXPECT_EQ(grid.GetCell(2, 0)->GetTextColor(), 16711680u);
    EXPECT_EQ(grid.GetCell(0, 0)->GetTextColor(), 0xFF0000u);
    EXPECT_EQ(grid.GetCell(0, 0)->GetFont()->lfWeight, 700);
    EXPECT_EQ(grid.GetCell(0, 0)->GetFont()->lfHeight, 20);
}

TEST_F(SkedraViewTest, HeaderWithoutAStoredRowTakesTheApplicationsElementStyles)
{
    // This is a reference into the live settings, so the change must be made before the window is
    // filled and its header takes its styles.
    ElementStyle& columns = app->m_Settings.m_ElementStyles[kColumnHeaderElement];
    columns.m_strFont = QStringLiteral("Times New Roman");
    columns.m_nSize = 10;
    columns.m_crColor = 0x123456;
    CSkedraView* view = CTimetableWindows::CreateTimetableWindow();
    ASSERT_NE(view, nullptr);
    // The current timetable is pointed at an id with no stored row, which leaves the element
    // styles above as the source of the header's look.
    app->m_nTimetableId = 999;
    TimetableTitles titles;
    titles.m_strStyle = QStringLiteral("Black and White");
    titles.m_strViewBy = QStringLiteral("Department");
    titles.m_strName = QStringLiteral("Sales");
    titles.m_arrDayTitles = kDays;
    titles.m_arrPeriodTitles = kPeriods;
    // OpenTimetableWindow is given titles but no view; it fills the window created above, which is
    // why view carries the header afterwards.
    ASSERT_TRUE(CTimetableWindows::OpenTimetableWindow(titles));
    EXPECT_EQ(view->GetGridLineColour(), 0x000000u);
    EXPECT_EQ(view->Grid()->GetCell(1, 2)->GetTextColor(), 0x123456u);
    EXPECT_EQ(view->Grid()->GetCell(1, 2)->GetFont()->lfFaceName, QStringLiteral("Times New Roman"));
    // The name stands without its kind here, and the match is exact: a space comes before "Sales"
    // in the heading and after it in the window title.
    EXPECT_EQ(view->Grid()->GetItemText(0, 0), QStringLiteral("Hill College\n Sales"));
    EXPECT_EQ(CTimetableWindows::FrameOf(view)->windowTitle(), QStringLiteral("Time Table For Sales "));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// A window draws its header and cells in its own timetable's stored look and reads its
// cells by its own kind, whichever timetable another window left current.
TEST_F(SkedraViewTest, AWindowDrawsAndReadsByItsOwnTimetableNotTheCurrentOne)
{
    // The tutor's stored look is made to differ from the class's in font, size, colour and lines,
    // so a mix-up between the windows shows. It must be stored before Open, which draws the
    // header.
    db.Exec(QStringLiteral("UPDATE QX_TT_TIMETABLEVIEW_TB SET PeriodFont = 'Courier', PeriodFontSize = 9, "
                           "PeriodForeground = 4660, ColHeadFont = 'Courier', Style = 'Black and White' WHERE ID = %1")
                .arg(tutorTt));
    CSkedraView* tutorView = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    CSkedraView* classView = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(tutorView, nullptr);
    ASSERT_NE(classView, nullptr);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(classView->Timetable(), (TimetableRef{classTt, TimetableKind::Class, class1A, QStringLiteral("1A")}));
    EXPECT_EQ(tutorView->Timetable(), (TimetableRef{tutorTt, TimetableKind::Tutor, smith, QStringLiteral("Smith")}));

    // The tutor's timetable is made current while the class's cell is written. A writer that went
    // by the current id would give that cell Courier instead of its own Arial 14.
    app->m_nTimetableId = tutorTt;
    CellItem item;
    item.m_strTutor = QStringLiteral("Smith");
    item.m_strSubject = QStringLiteral("Maths");
    item.m_strRoom = QStringLiteral("R1");
    item.m_strClass = QStringLiteral("1A");
    item.m_nKind = 5;
    classView->SetCellItem(Row(0), Col(0), item);
    const CGridCellBase* cell = classView->Grid()->GetCell(Row(0), Col(0));
    // A class's cell leaves out the class itself and lists tutor, subject and room.
    EXPECT_EQ(cell->GetText(), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(cell->GetFont()->lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(cell->GetFont()->lfHeight, 14);
    EXPECT_EQ(cell->GetTextColor(), 255u);
    tutorView->SetCellItem(Row(0), Col(0), item);
    EXPECT_EQ(tutorView->Grid()->GetCell(Row(0), Col(0))->GetFont()->lfFaceName, QStringLiteral("Courier"));

    // Opened while the class was current, the tutor's window still took its own header.
    EXPECT_EQ(tutorView->Grid()->GetCell(1, 1)->GetFont()->lfFaceName, QStringLiteral("Courier"));
    EXPECT_EQ(tutorView->GetGridLineColour(), 0x000000u);
    EXPECT_EQ(classView->Grid()->GetCell(1, 1)->GetFont()->lfFaceName, QStringLiteral("Arial"));

    // Each window is now read while the other one's timetable is current. The tutor's cell names
    // its class, so "1A" comes back; the class's cell has no class line, so the answer must be
    // empty.
    app->m_nTimetableId = classTt;
    EXPECT_EQ(tutorView->GetClassAtCell(Row(0), Col(0)), QStringLiteral("1A"));
    app->m_nTimetableId = tutorTt;
    EXPECT_TRUE(classView->GetClassAtCell(Row(0), Col(0)).isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// A report window holds no timetable: another window's current timetable lends it no look.
TEST_F(SkedraViewTest, AReportHeaderTakesNoLookOfTheCurrentTimetable)
{
    ElementStyle& columns = app->m_Settings.m_ElementStyles[kColumnHeaderElement];
    columns.m_strFont = QStringLiteral("Times New Roman");
    columns.m_crColor = 0x123456;
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    // Precondition of the test: the class must still be current when the report opens, or there
    // would be no foreign look to borrow.
    ASSERT_EQ(app->m_nTimetableId, classTt);
    CSkedraView* report = CTimetableWindows::CreateTimetableWindow();
    ASSERT_NE(report, nullptr);
    TimetableTitles titles;
    titles.m_strViewBy = QStringLiteral("Department");
    titles.m_strName = QStringLiteral("Sales");
    titles.m_arrDayTitles = kDays;
    titles.m_arrPeriodTitles = kPeriods;
    ASSERT_TRUE(CTimetableWindows::OpenTimetableWindow(titles));
    EXPECT_FALSE(report->HoldsTimetable());
    EXPECT_EQ(report->Grid()->GetCell(1, 2)->GetFont()->lfFaceName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(report->Grid()->GetCell(1, 2)->GetTextColor(), 0x123456u);
    // Only the class's line colour is ruled out here, since the titles name no style for the
    // report.
    EXPECT_NE(report->GetGridLineColour(), 0x000080u) << "the class's Musty lines";
}

TEST_F(SkedraViewTest, ReadingACellsLinesMakesItTheFocusCell)
{
    CSkedraView* view = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
    ASSERT_NE(view, nullptr);
    CellItem item;
    item.m_strTutor = QStringLiteral("Smith");
    item.m_strSubject = QStringLiteral("Maths");
    item.m_strClass = QStringLiteral("1A");
    item.m_nKind = 5;
    view->SetCellItem(Row(1), Col(1), item);
    // Each read also moves the focus to the cell it reads. Nothing else here sets the focus, so
    // the two focus checks below depend on these calls.
    EXPECT_EQ(view->GetCellFirstLine(Row(1), Col(1)), QStringLiteral("Smith"));
    EXPECT_EQ(view->GetCellSecondLine(Row(1), Col(1)), QStringLiteral("Maths"));
    EXPECT_EQ(view->GetClassAtCell(Row(1), Col(1)), QStringLiteral("1A"));
    EXPECT_EQ(view->GetFocusRow(), Row(1));
    EXPECT_EQ(view->GetFocusColumn(), Col(1));

    // The focus writer writes where the lines were read; font and colour of the stored row.
    item.m_strTutor = QStringLiteral("Jones");
    // Takes no row or column: it writes to the focus cell, so a read of some other cell in between
    // would send the text there instead.
    view->SetFocusCellItem(item);
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(1)), QStringLiteral("Jones\nMaths\n1A"));
    EXPECT_EQ(view->GetCell(Row(1), Col(1))->GetTextColor(), 255u);
    EXPECT_EQ(view->GetCell(Row(1), Col(1))->GetFont()->lfHeight, 14);
    // A position without a cell gives null, both below zero and past the rows, so a caller must
    // test the pointer before using it.
    EXPECT_EQ(view->GetCell(-1, 0), nullptr);
    EXPECT_EQ(view->GetCell(Row(2), 0), nullptr);
}

// Over three periods the bold title wraps to a third line (the class's name); the title row
// holds it whole: the painted blue text comes in three bands, the last as tall as the one above.
TEST_F(SkedraViewTest, ATitleWrappedOverFewPeriodsIsPaintedWhole)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    CGridCtrl& grid = *view->Grid();
    const QImage image = grid.viewport()->grab().toImage();
    QRect title;
    ASSERT_TRUE(grid.GetCellRect(0, 0, &title));
    // A pixel counts as ink when it is strongly blue with little red or green, which fits the
    // title's pure blue (0, 0, 255). The dark red grid lines have no blue and do not count, and
    // the margins in x leave out the cell's edges.
    auto inkRow = [&](int y) {
        for (int x = title.left() + 2; x < title.right() - 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                return true;
        }
        return false;
    };
    std::vector<int> bandHeights;
    bool inBand = false;
    // Counts runs of pixel rows that hold ink. A row with ink after a blank one opens a new band,
    // so back() has an entry to count in. For example, blank, ink, ink, blank, ink gives heights 2
    // and 1.
    for (int y = title.top() + 1; y < title.bottom(); ++y) {
        const bool ink = inkRow(y);
        if (ink && !inBand)
            bandHeights.push_back(0);
        if (ink)
            ++bandHeights.back();
        inBand = ink;
    }
    // The bands are "Hill College", "Time Table For Class" and "1A". This has to be an ASSERT
    // because bandHeights[2] is read next.
    ASSERT_EQ(bandHeights.size(), 3u);
    // "1A" stands as tall as the capitals and ascenders of the line above it.
    EXPECT_GE(bandHeights[2], bandHeights[1] - 2);
}

TEST_F(SkedraViewTest, LunchCellPaintsGreenAndABookingPaintsTheDefaultBackground)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    CellItem lunch;
    // Kind 3 marks lunch and kind 5 an ordinary booking; the colour depends on the kind alone
    // here, as neither item has any text.
    lunch.m_nKind = 3;
    view->SetCellItem(Row(0), Col(0), lunch);
    CellItem booking;
    booking.m_nKind = 5;
    view->SetCellItem(Row(1), Col(0), booking);
    CGridCtrl& grid = *view->Grid();
    // The focus is moved to a cell that is not sampled, so its highlight cannot change the colours
    // compared below.
    grid.SetFocusCell(Row(1), Col(2));
    const QImage image = grid.viewport()->grab().toImage();
    const auto centre = [&](int row, int column) {
        QRect rect;
        EXPECT_TRUE(grid.GetCellRect(row, column, &rect));
        // Samples a quarter of the cell right of and below its centre: in a cell of 100 by 40
        // pixels that is 25 right and 10 down, away from both the middle and the borders.
        return image.pixelColor(rect.center() + QPoint(rect.width() / 4, rect.height() / 4));
    };
    EXPECT_EQ(centre(Row(0), Col(0)), QColor(0, 255, 0));
    EXPECT_NE(centre(Row(1), Col(0)), QColor(0, 255, 0));
    // The cell at Row(0), Col(1) was never written, so it supplies the default background without
    // a fixed colour in the test.
    EXPECT_EQ(centre(Row(1), Col(0)), centre(Row(0), Col(1)));
}

TEST_F(SkedraViewTest, FocusOnATimetableOffersTheOtherKindsAndOnAReportHidesTheBar)
{
    QStringList sections;
    QList<bool> shown;
    TimetableHooks::SetShowItemBarSections([&](const QString& kind) { sections << kind; });
    TimetableHooks::SetShowItemBar([&](bool show) { shown << show; });
    CSkedraView* klass = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    CSkedraView* room = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
    ASSERT_TRUE(klass && room);
    // Opening windows may already have called the hooks, so the records are emptied to leave just
    // the calls made by the focus events.
    sections.clear();
    shown.clear();

    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    // The event is sent straight to the grid, so the test does not depend on the desktop giving
    // the window real focus. The class was opened before the room, yet it must become the active
    // view and its timetable the current one.
    QApplication::sendEvent(klass->Grid(), &focusIn);
    EXPECT_EQ(sections, QStringList{QStringLiteral("Class")});
    EXPECT_EQ(shown, QList<bool>{true});
    EXPECT_EQ(app->m_pActiveView, klass);
    EXPECT_EQ(app->m_nTimetableId, classTt);

    // The same view now counts as a report: focus hides the bar, and the active view and current
    // timetable stay with the class.
    room->m_bReportMode = true;
    QApplication::sendEvent(room->Grid(), &focusIn);
    EXPECT_EQ(shown, (QList<bool>{true, false}));
    EXPECT_EQ(app->m_pActiveView, klass);
    EXPECT_EQ(app->m_nTimetableId, classTt);
}

TEST_F(SkedraViewTest, RightClickOnTheGridShowsTheEditMenu)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    QStringList texts;
    // Queued before the menu opens, since sendEvent returns only after the popup closes. The
    // lambda may therefore write to texts by reference, and the list is complete when it is
    // compared.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            for (QAction* action : popup->actions()) {
                if (!action->isSeparator())
                    texts << action->text();
            }
            popup->close();
        }
    });
    QRect cell;
    ASSERT_TRUE(view->Grid()->GetCellRect(Row(1), Col(1), &cell));
    QWidget* viewport = view->Grid()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), viewport->mapToGlobal(cell.center()));
    QApplication::sendEvent(viewport, &event);
    EXPECT_EQ(texts, (QStringList{"Cu&t", "&Copy", "&Paste", "C&lear", "Select &All", "&Find", "&Replace"}));
}

TEST_F(SkedraViewTest, ACellClickedWithTheMouseTakesThePlacement)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    QRect cell;
    ASSERT_TRUE(view->Grid()->GetCellRect(Row(1), Col(2), &cell));
    QWidget* viewport = view->Grid()->viewport();
    const QPoint at = cell.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The press and release have to go to the viewport, since GetCellRect gives its coordinates.
    // The click alone must set the focus that PlaceTutor is then given as row and column.
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    ASSERT_EQ(CTimetableWindows::GetFocusRow(), Row(1));
    ASSERT_EQ(CTimetableWindows::GetFocusColumn(), Col(2));
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), CTimetableWindows::GetFocusRow(),
                                       CTimetableWindows::GetFocusColumn()));
    // The two line breaks stay although subject and room are empty, so each line keeps its place
    // for later readers.
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(2)), QStringLiteral("Smith\n\n"));
    // The stored values are subject, class, tutor, room, minutes and special. A tutor placed on a
    // class's timetable fills two of them; subject and room hold 1, the value for a dimension left
    // unfilled.
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[2], kDays[1]), QStringLiteral("1,%1,%2,1,45,5").arg(class1A).arg(smith));
}

TEST_F(SkedraViewTest, TheViewAnswersItsOwnCommandsAndPassesOthersOn)
{
    int cleared = 0;
    QList<int> passed;
    TimetableHooks::SetClearSelectedCells([&] { ++cleared; });
    TimetableHooks::SetRunCommand([&](int id) { passed << id; });
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    view->Grid()->SetFocusCell(Row(0), Col(0));
    EXPECT_TRUE(view->OnCmdMsg(57642));   // Select All
    EXPECT_TRUE(view->IsCellSelected(Row(1), Col(2)));
    EXPECT_TRUE(view->OnCmdMsg(57632));   // Clear
    // The view does not clear by itself: it calls the hook once, and what is cleared is up to the
    // hook.
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(view->OnCmdMsg(57643));   // Undo: answered, nothing done
    // False tells the caller that the view did not take the command, unlike Undo, which is taken
    // although it does nothing.
    EXPECT_FALSE(view->OnCmdMsg(57636));  // Find belongs to the main window's table
    // The caller owns the returned menu, so the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(view->CreateContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("&Replace"))
            action->trigger();
    }
    // Holds one id only: the menu item went through the run hook, while the ids given to OnCmdMsg
    // above did not.
    EXPECT_EQ(passed, QList<int>{57641});
}

TEST_F(SkedraViewTest, ClearScreenClosesEveryTimetableWindow)
{
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_TRUE(view && Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith));
    ASSERT_EQ(app->m_arrOpenTitles.size(), 2);
    view->OnClearScreen();
    // Closed windows are deleted through a posted event, and no event loop runs here to deliver
    // it. Without this call they could still be in the area's list; after it, view must not be
    // used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_TRUE(app->m_arrOpenTitles.isEmpty());
    EXPECT_EQ(CTimetableWindows::GetActiveTimetableView(), nullptr);
}

}  // namespace

// A new college name reaches the headings of the timetables already open; the rest of each
// heading and the row and column sizes stay.
TEST_F(SkedraViewTest, OpenHeadingsTakeANewCollegeName)
{
    CSkedraView* classView = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    CSkedraView* tutorView = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    ASSERT_TRUE(classView && tutorView);
    const int width = classView->Grid()->GetColumnWidth(0);
    // The name must be set first, because ShowCollegeName takes no argument and writes the
    // application's current name into the open headings.
    app->SetCollegeName(QString::fromUtf8("\u00c9cole Dale"));
    CTimetableWindows::ShowCollegeName();
    // Only the text before the line break changes; the second line still names each window's own
    // kind and name, whichever window is active.
    EXPECT_EQ(classView->Grid()->GetItemText(0, 0), QString::fromUtf8("\u00c9cole Dale\nTime Table For Class 1A"));
    EXPECT_EQ(tutorView->Grid()->GetItemText(0, 0), QString::fromUtf8("\u00c9cole Dale\nTime Table For Tutor Smith"));
    EXPECT_EQ(classView->Grid()->GetColumnWidth(0), width);

    // With no name set the placeholder comes back.
    app->SetCollegeName(QString());
    CTimetableWindows::ShowCollegeName();
    EXPECT_EQ(classView->Grid()->GetItemText(0, 0), QStringLiteral("College Name\nTime Table For Class 1A"));
}
