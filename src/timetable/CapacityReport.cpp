/*
 * Opens a new timetable window and turns it into a table of tutors and their total minutes. The
 * report borrows the view's grid: the totals are read first, then the grid is emptied, filled and
 * sized, and the view is marked last. Errors while drawing are shown on the spot and not passed
 * up, so the opener looks at m_bReportMode to learn whether the window may stay.
 */
#include "timetable/CapacityReport.h"

#include "app/DatabaseFileWaitCursor.h"
#include "app/SkedraApp.h"
#include "app/SkedraDoc.h"
#include "controls/grid/GridCtrl.h"
#include "data/DbError.h"
#include "platform/PlatformServices.h"
#include "timetable/ReportWindow.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableMessage.h"
#include "timetable/TimetableWindows.h"

#include <QMdiSubWindow>
#include <algorithm>
#include <exception>

namespace {

const QString kReportTitle = QStringLiteral("Tutor Capacity Report");

void SetTitleCell(CGridCtrl& grid)
{
    CGridCellBase* title = grid.GetCell(0, 1);
    if (!title)
        return;
    // Starts from the cell's own font when it has one, so the settings not named below are kept. A
    // weight of 700 is bold.
    LOGFONT font = title->GetFont() ? *title->GetFont() : LOGFONT();
    font.lfFaceName = QStringLiteral("Arial");
    font.lfWeight = 700;
    font.lfHeight = 20;
    title->SetFont(&font);
    // Colours run 0x00BBGGRR, so this is blue, not red.
    title->SetTextColor(0xFF0000);
    title->SetText(kReportTitle);
}

void TitleWindow(CSkedraView& view)
{
    view.GetDocument()->SetTitle(kReportTitle);
    if (QMdiSubWindow* frame = CTimetableWindows::FrameOf(&view))
        frame->setWindowTitle(kReportTitle);
    TimetableHooks::CaptionChanged();
}

}  // namespace

void CCapacityReport::OnCapacityReports(QWidget* owner)
{
    try {
        OpenCapacityReport();
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbDescription(e);
    } catch (...) {
        Platform::Message(QStringLiteral("Unknown Error"), Platform::Icon::None, Platform::Buttons::Ok, owner);
    }
}

void CCapacityReport::OpenCapacityReport()
{
    try {
        if (!CTimetableWindows::CreateTimetableWindow())
            return;
        CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
        if (!view)
            return;
        ShowTutorCapacityReport(*view);
        // A report that failed before it was drawn would leave placeholder cells that
        // read as a report: its window goes.
        if (!view->m_bReportMode)
            ReportWindow::Close(*view);
    } catch (const CDbError&) {
        TimetableMessage::Show(QStringLiteral("Unknown Error"));
    }
}

// The title takes row 0 and the headings row 1, so tutor i goes to row i + 2: two tutors give four
// rows, with the tutors in rows 2 and 3. An empty list leaves just the two heading rows.
void CCapacityReport::FillCapacityGrid(CGridCtrl& grid, const QList<TutorCapacity>& tutors)
{
    grid.SetFixedRowCount(2);
    grid.SetFixedColumnCount(1);
    grid.SetRowCount(static_cast<int>(tutors.size()) + 2);
    grid.SetColumnCount(3);
    // Joins columns 1 and 2 of row 0; the title goes into the left one of them, cell (0, 1).
    grid.MergeCells(0, 1, 0, 2);
    ReportWindow::SetWrappedText(grid, 0, 0, QStringLiteral("        "));
    SetTitleCell(grid);
    ReportWindow::SetWrappedText(grid, 1, 1, QStringLiteral("Name"));
    ReportWindow::SetWrappedText(grid, 1, 2, QStringLiteral("Total of Duration(Min)"));
    for (qsizetype i = 0; i < tutors.size(); ++i) {
        const int row = static_cast<int>(i) + 2;
        ReportWindow::SetWrappedText(grid, row, 1, tutors.at(i).m_strName);
        ReportWindow::SetWrappedText(grid, row, 2, QString::number(tutors.at(i).m_nMinutes));
    }
}

void CCapacityReport::ShowTutorCapacityReport(CSkedraView& view)
{
    const CDatabaseFileWaitCursor wait;
    CGridCtrl* grid = view.Grid();
    if (!grid)
        return;
    try {
        // Read before the grid is touched: if the query raises, neither the cells nor the window's
        // title have changed.
        const QList<TutorCapacity> tutors = CReportStore(CSkedraApp::Get().m_Connection).TutorCapacities();
        grid->DeleteAllItems();
        grid->SetShowTitleTips(false);
        TitleWindow(view);
        FillCapacityGrid(*grid, tutors);
        // Comes after the filling because the sizes follow from the texts in the cells.
        grid->AutoSize();
        // Has to stay last: an exception in a step above skips it, and OpenCapacityReport then
        // closes the window.
        ReportWindow::Mark(view);
    } catch (const CDbError& e) {
        CSkedraApp::Get().ShowDbMessage(e);
    } catch (const std::exception& e) {
        TimetableMessage::Show(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        TimetableMessage::Show(QStringLiteral("Exception occur while filling capacity report"));
    }
}
