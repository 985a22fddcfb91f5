// The tutor capacity report: its grid, the minutes of every tutor and its report window.
#include "ReportWorld.h"

#include "app/SkedraDoc.h"
#include "timetable/CapacityReport.h"
#include "timetable/TimetableExport.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableWindows.h"

#include <QMdiSubWindow>

using namespace timetable_test;

namespace {

// The fixture adds two shortcuts to the shared report world: one books a slot in which only the
// tutor, minutes, special value and day vary, the other runs the report command and hands back its
// window.
class CapacityReportTest : public ReportWorld {
protected:
    // Class, period, room and subject are fixed, so the day is what keeps two bookings of one
    // tutor apart; give each a different day.
    void Slot(int tutor, int minutes, int special, const QString& day)
    {
        Book(tutor, class1A, 1, 1, kPeriods[0], day, special, minutes);
    }

    // The command returns nothing, so the report is taken to be whichever timetable view is active
    // afterwards. A null result means that no window was left, and callers must check it before
    // touching the grid.
    CSkedraView* Report()
    {
        CCapacityReport::OnCapacityReports(nullptr);
        return CTimetableWindows::GetActiveTimetableView();
    }
};

TEST_F(CapacityReportTest, EveryTutorGetsARowWithTheMinutesOfTheirBookings)
{
    // Brown is added last and expected in the last row, although an alphabetical list would put
    // that name first.
    const int brown = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Brown"));
    // Smith's two lengths add up: 45 + 60 = 105. Of Brown's three, just the 20 booked with special
    // value 5 counts, and Jones, with no booking, still gets a row showing 0.
    Slot(smith, 45, 5, QStringLiteral("Monday"));
    Slot(smith, 60, 5, QStringLiteral("Tuesday"));
    Slot(brown, 30, 2, QStringLiteral("Monday"));   // marks are no taught minutes
    Slot(brown, 1, 3, QStringLiteral("Tuesday"));
    Slot(brown, 20, 5, QStringLiteral("Tuesday"));
    Slot(1, 90, 5, QStringLiteral("Monday"));       // the placeholder tutor is no tutor

    CSkedraView* view = Report();
    ASSERT_NE(view, nullptr);
    CGridCtrl& grid = *view->Grid();
    // Row 0 is the title, row 1 the column headings and rows 2 to 4 the three tutors.
    ASSERT_EQ(grid.GetRowCount(), 5);
    ASSERT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    struct Row {
        QString name;
        QString minutes;
    };
    const Row rows[] = {{"Name", "Total of Duration(Min)"}, {"Smith", "105"}, {"Jones", "0"}, {"Brown", "20"}};
    // The expected rows start at the headings, so entry i is compared with grid row i + 1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid.GetItemText(i + 1, 1), rows[i].name) << i;
        EXPECT_EQ(grid.GetItemText(i + 1, 2), rows[i].minutes) << i;
        EXPECT_TRUE(grid.GetItemText(i + 1, 0).isEmpty()) << i;
    }
    EXPECT_EQ(grid.GetItemText(0, 0), QStringLiteral("        "));
    // The title spans columns 1 and 2, so asking for cell (0, 2) leads back to (0, 1), which holds
    // the text and font.
    EXPECT_EQ(grid.GetMergeTopLeftCell(0, 2), GridCellPos(0, 1));
    const CGridCellBase* title = grid.GetCell(0, 1);
    EXPECT_EQ(title->GetText(), QStringLiteral("Tutor Capacity Report"));
    EXPECT_EQ(title->GetTextColor(), 0xFF0000u);
    ASSERT_NE(title->GetFont(), nullptr);
    EXPECT_EQ(title->GetFont()->lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(title->GetFont()->lfWeight, 700);
    EXPECT_EQ(title->GetFont()->lfHeight, 20);
    EXPECT_TRUE(fake.messages.isEmpty());
}

// A length below zero, as a file made elsewhere may hold, is no taught time and takes none away.
TEST_F(CapacityReportTest, ANegativeLengthCountsAsNoMinutes)
{
    Slot(smith, 45, 5, QStringLiteral("Monday"));
    // Plain summing would give Smith 45 - 15 = 30 and Jones -30; the report must show 45 and 0.
    Slot(smith, -15, 5, QStringLiteral("Tuesday"));
    Slot(jones, -30, 5, QStringLiteral("Monday"));
    CSkedraView* view = Report();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Grid()->GetItemText(2, 2), QStringLiteral("45"));
    EXPECT_EQ(view->Grid()->GetItemText(3, 2), QStringLiteral("0"));
}

TEST_F(CapacityReportTest, TheReportIsAReportWindowOutsideTheOpenTitles)
{
    const int current = app->m_nTimetableId = tutorTt;
    CSkedraView* view = Report();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_bReportMode);
    // Calling last() on an empty list is not allowed, so the test stops here if the item bar was
    // never told anything.
    ASSERT_FALSE(itemBarShown.isEmpty());
    EXPECT_FALSE(itemBarShown.last());
    EXPECT_EQ(view->GetDocument()->GetTitle(), QStringLiteral("Tutor Capacity Report"));
    EXPECT_EQ(CTimetableWindows::FrameOf(view)->windowTitle(), QStringLiteral("Tutor Capacity Report"));
    EXPECT_EQ(CTimetableWindows::MainCaption(), QStringLiteral("Skedra - Tutor Capacity Report"));
    EXPECT_TRUE(app->m_arrOpenTitles.isEmpty());
    EXPECT_EQ(app->m_nTimetableId, current);
    EXPECT_FALSE(view->Grid()->GetShowTitleTips());
}

TEST_F(CapacityReportTest, ADatabaseFailureShowsTheSystemTextAndLeavesNoWindow)
{
    // Losing just the bookings table makes the report's query fail while the tutors can still be
    // read.
    db.Exec(QStringLiteral("DROP TABLE QX_TT_SLOT_TB"));
    EXPECT_EQ(Report(), nullptr);   // its window is gone
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.LastText(), QStringLiteral("SQL logic error or missing database"));
}

TEST_F(CapacityReportTest, TheReportSavesAsCsvLikeAnyTimetable)
{
    Slot(jones, 50, 5, QStringLiteral("Monday"));
    CSkedraView* view = Report();
    ASSERT_NE(view, nullptr);
    const ExportText::Table table = CTimetableExport::ReadGrid(*view->Grid());
    // A comma follows each of the three cells, the last one included; the title line ends in two
    // because the cell covered by the merged title is written empty.
    EXPECT_EQ(ExportText::CsvText(table), QStringLiteral("        ,Tutor Capacity Report,,\n"
                                                         ",Name,Total of Duration(Min),\n"
                                                         ",Smith,0,\n"
                                                         ",Jones,50,\n"));
    // The blank corner cell becomes a full stop in white on white, so it is present in the page
    // but cannot be seen.
    EXPECT_TRUE(ExportText::HtmlPage(table).contains(
        QStringLiteral("<tr><td width=\"33%\"bordercolor=#c0c0c0 bgcolor=#FFFFFF ><font color=#FFFFFF>.</font></td>"
                       "<td width=\"100%\"colspan=\"3\"")));
}

}  // namespace
