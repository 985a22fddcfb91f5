// The department timetable: the chosen tutors' bookings merged on one layout, its report
// window, and what it refuses.
#include "ReportWorld.h"

#include "app/SkedraDoc.h"
#include "timetable/DepartmentTimetable.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

using namespace timetable_test;

namespace {

// Runs the department report against a prepared database and reads the result back from the window
// it opens. Bookings go in first, then Build hands the department name and tutor names to
// OpenDepartmentTimetable, and the merged cells are read through the active view. The outcome, the
// boxes recorded in fake, the visible windows and the open titles in app must agree: a finished
// window comes with Built, while a refusal or failure shows a message and leaves no new window.
// ActiveGrid dereferences the active view unchecked, so a test calls it only after asserting
// Built.
class DepartmentTimetableTest : public ReportWorld {
protected:
    CDepartmentTimetable::Outcome Build(const QStringList& tutors, const QString& department = QStringLiteral("Sales"))
    {
        return CDepartmentTimetable::OpenDepartmentTimetable({department, tutors});
    }

    CGridCtrl& ActiveGrid() { return *CTimetableWindows::GetActiveTimetableView()->Grid(); }
    int WindowCount() const
    {
        // Hidden frames stay out of the count, so a subwindow that is still in the area's list but
        // no longer shown does not pass for an open one.
        int count = 0;
        for (QMdiSubWindow* frame : area->subWindowList())
            count += frame->isHidden() ? 0 : 1;
        return count;
    }
};

TEST_F(DepartmentTimetableTest, BookingsAtTheSameTimeShareACellInTheOrderOfTheTutors)
{
    Book(smith, class1A, roomR1, maths, kPeriods[0], kDays[0]);
    Book(jones, class1B, roomR2, art, kPeriods[0], kDays[0]);
    Book(jones, class1B, 1, 1, kPeriods[2], kDays[1]);   // no room, no subject
    const QString smithLine = QStringLiteral("Smith,1A,R1,Maths");
    const QString jonesLine = QStringLiteral("Jones,1B,R2,Art");
    struct Case {
        QStringList tutors;
        QString cell;
    };
    // Jones has no timetable of his own: his bookings lie on Smith's days and periods.
    const Case cases[] = {{{"Smith", "Jones"}, smithLine + "\n" + jonesLine},
                          {{"Jones", "Smith"}, jonesLine + "\n" + smithLine}};
    for (const Case& c : cases) {
        // Each order of tutors starts with no window open, so the text read below comes from this
        // build alone.
        CloseAll();
        ASSERT_EQ(Build(c.tutors), CDepartmentTimetable::Outcome::Built);
        CGridCtrl& grid = ActiveGrid();
        EXPECT_EQ(grid.GetItemText(Row(0), Col(0)), c.cell);
        // Id 1 for room and subject gives empty fields but keeps their commas, so a line has four
        // fields whatever is missing.
        EXPECT_EQ(grid.GetItemText(Row(1), Col(2)), QStringLiteral("Jones,1B,,"));
        EXPECT_TRUE(grid.GetItemText(Row(0), Col(1)).isEmpty());
        // The lines are joined by a newline, which needs word breaking to show below each other;
        // the mask leaves the other format bits out of the comparison.
        EXPECT_EQ(grid.GetCell(Row(0), Col(0))->GetFormat() & DT_WORDBREAK, static_cast<uint32_t>(DT_WORDBREAK));
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(DepartmentTimetableTest, TheWindowIsATitledReportLaidOutOnTheFirstTutorsTimetable)
{
    // Another timetable is made current first, so that a build which changed the current id would
    // show at the end of the test.
    const int current = app->m_nTimetableId = classTt;
    Book(smith, class1A, roomR1, maths, kPeriods[1], kDays[1]);
    ASSERT_EQ(Build({"Jones", "Smith"}), CDepartmentTimetable::Outcome::Built);
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    ASSERT_NE(view, nullptr);
    CGridCtrl& grid = *view->Grid();
    // Two rows more than days and one column more than periods: with two days and three periods
    // the grid is 4 by 4.
    EXPECT_EQ(grid.GetRowCount(), kDays.size() + 2);
    EXPECT_EQ(grid.GetColumnCount(), kPeriods.size() + 1);
    EXPECT_EQ(grid.GetItemText(0, 0), QStringLiteral("Hill College\n Sales"));
    // Title indexes count the header column, so index 2 is the second period.
    EXPECT_EQ(view->GetColumnTitle(2), kPeriods[1]);
    EXPECT_EQ(view->GetRowTitle(Row(1)), kDays[1]);
    EXPECT_EQ(grid.GetItemText(Row(1), Col(1)), QStringLiteral("Smith,1A,R1,Maths"));
    // The trailing space belongs to the title, and the list of open windows must carry exactly the
    // same text.
    EXPECT_EQ(view->GetDocument()->GetTitle(), QStringLiteral("Time Table For Sales "));
    ASSERT_EQ(app->m_arrOpenTitles.size(), 1);
    EXPECT_EQ(app->m_arrOpenTitles[0].m_strTitle, QStringLiteral("Time Table For Sales "));
    EXPECT_TRUE(view->m_bReportMode);
    // The list keeps every change of the bar's state and only the latest counts; it must hold an
    // entry before last() may be called.
    ASSERT_FALSE(itemBarShown.isEmpty());
    EXPECT_FALSE(itemBarShown.last());
    const TimetableViewSettings settings = view->GetViewSettings();
    EXPECT_EQ(settings.ViewBy, QStringLiteral("Tutor"));
    EXPECT_EQ(settings.Name, QStringLiteral("Sales"));
    // Jones is named first but has no timetable, so the id kept is that of Smith, whose timetable
    // gave the layout.
    EXPECT_EQ(settings.TutorId, smith);
    EXPECT_EQ(settings.ClassId, 1);
    EXPECT_EQ(settings.FixedRowHeight, 50);
    EXPECT_EQ(app->m_nTimetableId, current);   // a report is never the current timetable
}

TEST_F(DepartmentTimetableTest, TimesTheLayoutDoesNotHaveAreLeftOutAndMarksShowAsTheMark)
{
    // 13:00 is no period and Sunday no day of Smith's layout, so these two lessons have no cell;
    // the build still ends in Built.
    Book(smith, class1A, roomR1, maths, QStringLiteral("13:00"), kDays[0]);
    Book(smith, class1A, roomR1, maths, kPeriods[0], QStringLiteral("Sunday"));
    Book(smith, 1, 1, 1, kPeriods[2], kDays[0], 2);   // marks of the tutor's own timetable
    Book(smith, 1, 1, 1, kPeriods[1], kDays[1], 3);
    Book(smith, 1, 1, 1, kPeriods[2], kDays[1], 4);
    ASSERT_EQ(Build({"Smith"}), CDepartmentTimetable::Outcome::Built);
    CGridCtrl& grid = ActiveGrid();
    // Indexed by day, then period. The empty entries matter as much as the marks: they prove that
    // the two lessons without a place did not land in some other cell.
    const QString marks[2][3] = {{{}, {}, QStringLiteral("Smith,Break")},
                                 {{}, QStringLiteral("Smith,Lunch"), QStringLiteral("Smith,Unavailable")}};
    for (int d = 0; d < kDays.size(); ++d) {
        for (int p = 0; p < kPeriods.size(); ++p) {
            const QString& expected = marks[d][p];
            EXPECT_EQ(grid.GetItemText(Row(d), Col(p)), expected) << d << p;
        }
    }
}

TEST_F(DepartmentTimetableTest, WithoutABookingTheNewWindowGoesAndTheRefusalShows)
{
    const int brown = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Brown"));
    // This booking is what separates the two refusals: Brown has a lesson but no layout, while
    // Smith in the first case has a layout but no lesson.
    Book(brown, class1A, roomR1, maths, kPeriods[0], kDays[0]);   // booked, but with no timetable
    struct Case {
        const char* name;
        QStringList tutors;
        const char* refusal;
    };
    const char* nothing = "No Tutor Time Table to Display";
    const Case cases[] = {
        {"nobody booked", {"Smith", "Jones"}, nothing},
        {"only tutors without a timetable",
         {"Brown"},
         "The chosen tutors have lessons, but none of them has a timetable of their own to lay them out on"},
        {"an unknown name", {"Nobody"}, nothing}};
    for (const Case& c : cases) {
        fake.Clear();
        EXPECT_EQ(Build(c.tutors), CDepartmentTimetable::Outcome::Refused) << c.name;
        EXPECT_EQ(fake.Texts(), QStringList{QString::fromLatin1(c.refusal)}) << c.name;
        // Events are not processed between the build and this count, so the window must be gone or
        // hidden by the time the call returns.
        EXPECT_EQ(WindowCount(), 0) << c.name;
        EXPECT_TRUE(app->m_arrOpenTitles.isEmpty()) << c.name;
    }
}

TEST_F(DepartmentTimetableTest, LessonsOfATutorWithoutATimetableLieOnAnotherChosenTutorsTimetable)
{
    const int brown = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Brown"));
    Book(brown, class1A, roomR1, maths, kPeriods[1], kDays[0]);
    // Each tutor supplies one half: Brown the lesson, Smith the days and periods. Brown comes
    // first, so the layout search has to go past him.
    ASSERT_EQ(Build({"Brown", "Smith"}), CDepartmentTimetable::Outcome::Built);   // Smith: no lessons
    EXPECT_EQ(ActiveGrid().GetItemText(Row(0), Col(1)), QStringLiteral("Brown,1A,R1,Maths"));
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(DepartmentTimetableTest, TitlesThatCannotBeReadLeaveNoPlaceholderWindow)
{
    Book(smith, class1A, roomR1, maths, kPeriods[0], kDays[0]);
    // The timetable row is still there and only its column titles are missing, so the build fails
    // while reading the layout.
    db.Exec(QStringLiteral("DROP TABLE QX_TT_XTITLE_TB"));
    Build({"Smith"});
    EXPECT_EQ(fake.messages.size(), 1);   // the database's own words
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_TRUE(app->m_arrOpenTitles.isEmpty());
}

TEST_F(DepartmentTimetableTest, ADatabaseFailureShowsUnknownErrorAndLeavesNoUnfinishedWindow)
{
    Book(smith, class1A, roomR1, maths, kPeriods[0], kDays[0]);
    // With the timetable table renamed, its queries fail, which must come out as Failed and not as
    // a refusal for want of a timetable.
    db.Exec(QStringLiteral("ALTER TABLE QX_TT_TIMETABLEVIEW_TB RENAME TO Gone"));
    EXPECT_EQ(Build({"Smith"}), CDepartmentTimetable::Outcome::Failed);
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Unknown Error")});
    EXPECT_EQ(WindowCount(), 0);
}

TEST_F(DepartmentTimetableTest, BuildingTheSameDepartmentAgainBuildsItAfreshInPlaceOfTheOldWindow)
{
    Book(smith, class1A, roomR1, maths, kPeriods[0], kDays[0]);
    ASSERT_EQ(Build({"Smith"}), CDepartmentTimetable::Outcome::Built);
    // A QPointer turns null when its view is deleted, so the comparison after the second build
    // never uses a dangling pointer.
    QPointer<CSkedraView> first = CTimetableWindows::GetActiveTimetableView();
    // Opening a class window makes the department window inactive, so the second build has to find
    // the old one by more than being active.
    Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    Book(jones, class1B, roomR2, art, kPeriods[0], kDays[0]);
    ASSERT_EQ(Build({"Smith", "Jones"}), CDepartmentTimetable::Outcome::Built);
    CSkedraView* second = CTimetableWindows::GetActiveTimetableView();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Smith,1A,R1,Maths\nJones,1B,R2,Art"));
    QApplication::processEvents();
    EXPECT_EQ(WindowCount(), 2);   // the class window and the new department window
    ASSERT_EQ(app->m_arrOpenTitles.size(), 2);
    // With two entries in the list and one of them the new view, the entry of the replaced window
    // must have gone.
    EXPECT_TRUE(std::any_of(app->m_arrOpenTitles.begin(), app->m_arrOpenTitles.end(),
                            [&](const CViewListItem& item) { return item.m_pView == second; }));

    // A refused build leaves the window built before.
    ASSERT_EQ(Build({"Nobody"}), CDepartmentTimetable::Outcome::Refused);
    QApplication::processEvents();
    EXPECT_EQ(WindowCount(), 2);
}

TEST_F(DepartmentTimetableTest, NamesAreJoinedAsTheyAre)
{
    CellItem item;
    // The percent signs would be taken as places to fill if the names went through chained arg
    // calls, and the comma inside the room shows that nothing is escaped or quoted.
    item.m_strTutor = QStringLiteral("A%1");
    item.m_strClass = QStringLiteral("<b>");
    item.m_strRoom = QStringLiteral("R, 2");
    item.m_strSubject = QStringLiteral("%2%s");
    EXPECT_EQ(CDepartmentTimetable::CellLine(item), QStringLiteral("A%1,<b>,R, 2,%2%s"));
    EXPECT_EQ(CDepartmentTimetable::CellLine(CellItem()), QStringLiteral(",,,"));
}

TEST_F(DepartmentTimetableTest, AppendingALineAddsItBelowTheCellsText)
{
    CellItem item;
    item.m_strTutor = QStringLiteral("Smith");
    CDepartmentTimetable::AppendCellRecord(Row(0), Col(0), item);   // no window: nothing
    EXPECT_TRUE(fake.messages.isEmpty());
    CSkedraView* view = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    ASSERT_NE(view, nullptr);
    // The first line goes into an empty cell and gets no newline before it; the second is set
    // below it, giving two lines and no blank one.
    CDepartmentTimetable::AppendCellRecord(Row(1), Col(2), item);
    item.m_strClass = QStringLiteral("1B");
    CDepartmentTimetable::AppendCellRecord(Row(1), Col(2), item);
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(2)), QStringLiteral("Smith,,,\nSmith,1B,,"));
}

}  // namespace
