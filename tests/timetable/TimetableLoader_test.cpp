// Opening saved timetables: bookings into the cells of their titles, stored sizes, the
// refusals, the row lookups and the Open Time Table dialog.
#include "TimetableWorld.h"

#include "controls/grid/GridCellBase.h"
#include "controls/widgets/ListCtrlEx.h"
#include "data/AdoRecordset.h"
#include "timetable/OpenTimeTableDlg.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableLookups.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QEvent>

using namespace timetable_test;

namespace {

class TimetableLoaderTest : public TimetableWorld {
protected:
    // Day and period are stored as title texts, not as positions, and loading has to match them to
    // the grid's titles. Rows go straight into the table, so no booking code takes part.
    void AddSlot(int subject, int klass, int tutor, int room, const QString& period, const QString& day, int special)
    {
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, "
                               "Duration, SpecialID) VALUES (%1, %2, %3, %4, '%5', '%6', 45, %7)")
                    .arg(subject).arg(klass).arg(tutor).arg(room).arg(period, day).arg(special));
    }
};

TEST_F(TimetableLoaderTest, BookingsGoToTheCellsOfTheirTitles)
{
    // ID 1 stands for "none" in the tutor, subject and room columns: here the tutor line stays
    // empty and nothing is reported.
    AddSlot(maths, class1A, 1, roomR1, kPeriods[0], kDays[0], 5);   // no tutor
    AddSlot(1, class1A, 1, 1, kPeriods[1], kDays[1], 3);             // lunch
    AddSlot(art, class1A, jones, roomR2, kPeriods[2], kDays[0], 1);  // freed: not read
    AddSlot(art, class1A, jones, roomR2, QStringLiteral("13:00"), kDays[0], 5);   // no such period
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    const CGridCtrl& grid = *view->Grid();
    // A cell's text is tutor, subject and room on a line each. A missing one keeps its line break,
    // so the lunch cell below reads as two bare breaks and is not empty.
    EXPECT_EQ(grid.GetItemText(Row(0), Col(0)), QStringLiteral("\nMaths\nR1"));
    EXPECT_EQ(grid.GetItemText(Row(1), Col(1)), QStringLiteral("\n\n"));
    EXPECT_EQ(grid.GetCell(Row(1), Col(1))->GetBackColor(), 0x00FF00u);
    EXPECT_TRUE(grid.GetItemText(Row(0), Col(2)).isEmpty());
    // The freed booking and the one at 13:00 are both Art, so one search of the period cells shows
    // that neither was placed.
    for (int row = Row(0); row <= Row(1); ++row)
        for (int column = Col(0); column <= Col(2); ++column)
            EXPECT_FALSE(grid.GetItemText(row, column).contains(QStringLiteral("Art")));

    const TimetableViewSettings settings = view->GetViewSettings();
    EXPECT_EQ(settings.ViewBy, QStringLiteral("Class"));
    EXPECT_EQ(settings.Name, QStringLiteral("1A"));
    EXPECT_EQ(settings.ID, classTt);
    EXPECT_EQ(settings.ClassId, class1A);
    EXPECT_EQ(settings.TutorId, 1);
    EXPECT_EQ(app->m_nTimetableId, classTt);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    // Four rows were added above, so an equal count means that opening neither added nor removed a
    // booking.
    EXPECT_EQ(SlotCount(), 4);   // the loader writes nothing
}

TEST_F(TimetableLoaderTest, AFullTimetableReadsItsNamesAndPeriodStyleOnceForAllItsCells)
{
    // The counter is shared by all recordsets and keeps running, so only the difference around one
    // opening means anything.
    const auto statementsToOpen = [this] {
        const long long before = CAdoRecordset::StatementCount();
        EXPECT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
        return CAdoRecordset::StatementCount() - before;
    };
    AddSlot(maths, class1A, smith, roomR1, kPeriods[0], kDays[0], 5);
    const long long oneCell = statementsToOpen();
    // Closes the first window so that the second count is taken over a fresh load.
    CloseAll();
    // Every other cell with a tutor and a room of its own.
    for (int day = 0; day < kDays.size(); ++day) {
        // Day 0 starts at period 1 because its first cell was booked above, before the first
        // count.
        for (int period = day == 0 ? 1 : 0; period < kPeriods.size(); ++period) {
            // The label makes names unique by cell: day 1 and period 2 give "B2", hence "Tutor B2"
            // and "RB2" in the checks below.
            const QString cell = QStringLiteral("%1%2").arg(QChar(u'A' + day)).arg(period);
            AddSlot(art, class1A, AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Tutor ") + cell),
                    AddNamed("QX_TT_ROOM_TB", QStringLiteral("R") + cell), kPeriods[period], kDays[day], 5);
        }
    }
    // Each added booking brings a new tutor and a new room, so reading names cell by cell would
    // raise this count.
    EXPECT_EQ(statementsToOpen(), oneCell);
    // The lambda returns only a number, so the view it opened is fetched as the active one.
    const CGridCtrl& grid = *CTimetableWindows::GetActiveTimetableView()->Grid();
    EXPECT_EQ(grid.GetItemText(Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(grid.GetItemText(Row(1), Col(2)), QStringLiteral("Tutor B2\nArt\nRB2"));
    for (int day = 0; day < kDays.size(); ++day) {
        for (int period = 0; period < kPeriods.size(); ++period) {
            const CGridCellBase* cell = grid.GetCell(Row(day), Col(period));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->GetFont()->lfFaceName, QStringLiteral("Arial"));
            EXPECT_EQ(cell->GetFont()->lfHeight, 14);
            EXPECT_EQ(cell->GetTextColor(), 255u);
        }
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(TimetableLoaderTest, ABookingOfAMissingRowStillReportsItAndTheOthersShow)
{
    AddSlot(maths, class1A, smith, roomR1, kPeriods[0], kDays[0], 5);
    AddSlot(art, class1A, 99, roomR2, kPeriods[1], kDays[0], 5);   // tutor 99 has no row
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
    // The line of the missing tutor stays empty as it does for ID 1, but here one message is
    // shown; subject and room still appear.
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(1)), QStringLiteral("\nArt\nR2"));
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST_F(TimetableLoaderTest, StoredSizesApplyToEveryRowAndColumnButTheTitleOnes)
{
    // Opened first with the stored sizes untouched, to measure the sizes that must remain where no
    // stored size applies.
    CSkedraView* plain = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(plain, nullptr);
    const int titleHeight = plain->Grid()->GetRowHeight(0);
    const int dayWidth = plain->Grid()->GetColumnWidth(0);
    const int periodWidth = plain->Grid()->GetColumnWidth(1);
    CloseAll();

    db.Exec(QStringLiteral("UPDATE QX_TT_YTITLE_TB SET Height = 40 WHERE TimeTableViewID = %1").arg(classTt));
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    // Starts at row 1, so the row of column headers gets the stored height as well; only row 0
    // keeps its own.
    for (int row = 1; row <= Row(1); ++row)
        EXPECT_EQ(view->Grid()->GetRowHeight(row), 40) << row;
    EXPECT_EQ(view->Grid()->GetRowHeight(0), titleHeight);
    EXPECT_EQ(view->Grid()->GetColumnWidth(1), periodWidth);   // Width still 1065: not set
    CloseAll();

    db.Exec(QStringLiteral("UPDATE QX_TT_XTITLE_TB SET Width = 120 WHERE TimeTableViewID = %1").arg(classTt));
    view = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(view, nullptr);
    // As with the rows, only index 0 is exempt: the column of day names keeps the width measured
    // at first.
    for (int column = 1; column <= Col(2); ++column)
        EXPECT_EQ(view->Grid()->GetColumnWidth(column), 120) << column;
    EXPECT_EQ(view->Grid()->GetColumnWidth(0), dayWidth);
}

// The titles come in the order they were stored, whatever their alphabetical order, and the
// bookings, written as one batch, leave the grid sized as a fresh auto-size sizes it.
TEST_F(TimetableLoaderTest, TitlesKeepTheirStoredOrderAndTheBookingsSizeTheGrid)
{
    // Neither list is in sorted order, forwards or backwards, so sorting the titles anywhere on
    // the way would show.
    const QStringList days{QStringLiteral("Wednesday"), QStringLiteral("Monday"), QStringLiteral("Friday")};
    const QStringList periods{QStringLiteral("14:00"), QStringLiteral("09:00"), QStringLiteral("11:00")};
    const int timetable = AddTimetable(QStringLiteral("Class"), QStringLiteral("1B"), class1B, days, periods);
    TimetableTitles titles;
    ASSERT_TRUE(CTimetableLoader::LoadTimetableTitles(timetable, titles));
    EXPECT_EQ(titles.m_arrDayTitles, days);
    EXPECT_EQ(titles.m_arrPeriodTitles, periods);

    AddSlot(maths, class1B, smith, roomR1, periods[0], days[0], 5);
    // periods[2] is "11:00" and days[1] is "Monday", so this booking belongs in the second day row
    // and third period column.
    AddSlot(art, class1B, jones, roomR2, periods[2], days[1], 5);
    // Renamed before the window opens, so the long text is already there when the grid is sized
    // during loading.
    db.Exec(QStringLiteral("UPDATE QX_TT_TUTOR_TB SET Name = 'Jones-Fotheringham of the annexe' WHERE ID = %1").arg(jones));
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1B"), class1B);
    ASSERT_NE(view, nullptr);
    CGridCtrl& grid = *view->Grid();
    EXPECT_EQ(grid.GetItemText(Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(grid.GetItemText(Row(1), Col(2)), QStringLiteral("Jones-Fotheringham of the annexe\nArt\nR2"));
    // Heights first, then widths, copied into one vector, so that the whole layout can be compared
    // in one step.
    const auto sizes = [&] {
        std::vector<int> all;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            all.push_back(grid.GetRowHeight(row));
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            all.push_back(grid.GetColumnWidth(column));
        return all;
    };
    const std::vector<int> loaded = sizes();
    // The middle period has no booking and serves as the measure. Without this check, the
    // comparison below could pass although the long text had no effect on the width.
    EXPECT_GT(grid.GetColumnWidth(Col(2)), grid.GetColumnWidth(Col(1))) << "the long booking widened its column";
    grid.AutoSize();
    EXPECT_EQ(loaded, sizes());
}

// Two owners may bear one name (a file edited by hand): the list's owner ID opens that
// owner's own timetable, and the window holds it.
TEST_F(TimetableLoaderTest, TheListsOwnerOpensItsOwnTimetableWhereTwoBearTheName)
{
    // Differs from the first class only in case, and the two count as the same name.
    const int twin = AddNamed("QX_TT_CLASS_TB", QStringLiteral("1a"));
    const int twinTt = AddTimetable(QStringLiteral("Class"), QStringLiteral("1a"), twin);
    // The two owners are booked in different periods, so the cell that is filled tells whose
    // timetable was read.
    AddSlot(art, twin, jones, roomR2, kPeriods[1], kDays[0], 5);
    AddSlot(maths, class1A, smith, roomR1, kPeriods[0], kDays[0], 5);
    CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1a"), twin);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Timetable(), (TimetableRef{twinTt, TimetableKind::Class, twin, QStringLiteral("1a")}));
    EXPECT_EQ(view->GetViewSettings().ClassId, twin);
    EXPECT_EQ(view->GetViewSettings().ID, twinTt);
    EXPECT_EQ(app->m_nTimetableId, twinTt);
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(1)), QStringLiteral("Jones\nArt\nR2"));
    EXPECT_TRUE(view->Grid()->GetItemText(Row(0), Col(0)).isEmpty());
    CloseAll();
    // Without an owner ID of that name the first that bears it opens, as a search finds it.
    view = Open(QStringLiteral("Class"), QStringLiteral("1A"), 0);
    ASSERT_NE(view, nullptr);
    // The search ignores the other class bearing the name and lands on the first one's timetable,
    // with the owner ID filled in from it.
    EXPECT_EQ(view->Timetable().id, classTt);
    EXPECT_EQ(view->GetViewSettings().ClassId, class1A);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(TimetableLoaderTest, NothingOpensForAnUnknownOwnerOrUnreadableTitles)
{
    EXPECT_FALSE(CTimetableLoader::OpenTimetable(QStringLiteral("9Z"), QStringLiteral("Class"), 77));
    // A kind that is not known is refused silently even though both the name and the owner ID
    // exist.
    EXPECT_FALSE(CTimetableLoader::OpenTimetable(QStringLiteral("1A"), QStringLiteral("Department"), class1A));
    EXPECT_TRUE(fake.messages.isEmpty());
    // An owner without a timetable is a reported failure.
    AddNamed("QX_TT_CLASS_TB", QStringLiteral("3E"));
    EXPECT_FALSE(CTimetableLoader::OpenTimetable(QStringLiteral("3E"), QStringLiteral("Class"), 0));
    EXPECT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(area->subWindowList().isEmpty());

    db.Exec(QStringLiteral("DROP TABLE QX_TT_XTITLE_TB"));
    // Drops the message from the refusal above, so that the count of 1 below belongs to the failed
    // reading of titles.
    fake.Clear();
    EXPECT_FALSE(CTimetableLoader::OpenTimetable(QStringLiteral("1A"), QStringLiteral("Class"), class1A));
    EXPECT_EQ(fake.messages.size(), 1);
    // Qt carries out deleteLater only when such events are delivered, and no event loop runs here.
    // Sending them by hand removes a discarded window before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_TRUE(app->m_arrOpenTitles.isEmpty());
}

TEST_F(TimetableLoaderTest, TitlesAreFoundOnlyAsExactTexts)
{
    // The lookups take no grid as an argument and work on the open timetable, so one must be open
    // first.
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    // The number is how many titles are searched, and the result is a grid row rather than a title
    // index. "Tuesday" is the second title: found with 2, missed with 1.
    EXPECT_EQ(CTimetableLoader::FindRowByTitle(QStringLiteral("Tuesday"), 2), Row(1));
    EXPECT_EQ(CTimetableLoader::FindRowByTitle(QStringLiteral("tuesday"), 2), -1);
    EXPECT_EQ(CTimetableLoader::FindRowByTitle(QStringLiteral("Tuesday"), 1), -1);
    EXPECT_EQ(CTimetableLoader::FindColumnByTitle(QStringLiteral("11:00"), 3), Col(2));
    EXPECT_EQ(CTimetableLoader::FindColumnByTitle(QStringLiteral("11:00 "), 3), -1);
}

TEST(TimetableLoaderPlaces, ATitleHasTheFirstPlaceOfItsExactText)
{
    // The last argument is the place of the first title, so "Mon" gets 2 and "Tue" 3. The second
    // "Mon" would be 4 but must not replace the earlier entry.
    const QHash<QString, int> places =
        CTimetableLoader::PlacesOfTitles({QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Mon")}, 2);
    struct Case { const char* title; int place; };
    const Case cases[] = {{"Mon", 2}, {"Tue", 3}, {"mon", -1}, {"Mon ", -1}, {"", -1}};
    // A title not in the hash yields the default -1, which is how differences in case and trailing
    // spaces show up as misses.
    for (const Case& c : cases)
        EXPECT_EQ(places.value(QLatin1String(c.title), -1), c.place) << c.title;
}

TEST_F(TimetableLoaderTest, FinishedStatementsRunAsTheyAre)
{
    // The name contains printf-style markers and an apostrophe. A statement passed through a
    // formatting step would have %s and %d replaced and then find no row.
    const int odd = AddNamed("QX_TT_CLASS_TB", QStringLiteral("50%s %d's"));
    EXPECT_EQ(CTimetableLookups::GetTimetableIdByQuery(
                  QStringLiteral("SELECT * FROM QX_TT_CLASS_TB WHERE Name = '50%s %d''s'")),
              odd);
    EXPECT_EQ(CTimetableLoader::GetFirstName(QStringLiteral("SELECT * FROM QX_TT_CLASS_TB WHERE ID = %1").arg(odd)),
              QStringLiteral("50%s %d's"));
    EXPECT_TRUE(fake.messages.isEmpty());

    // A query without a row gives -1 and a message, whereas GetFirstName below gives an empty
    // name.
    EXPECT_EQ(CTimetableLookups::GetTimetableIdByQuery(QStringLiteral("SELECT * FROM QX_TT_CLASS_TB WHERE ID = 0")), -1);
    EXPECT_EQ(fake.LastText(), QStringLiteral("Error while retrieving ID from TimeTable"));
    EXPECT_TRUE(CTimetableLoader::GetFirstName(QStringLiteral("SELECT * FROM QX_TT_CLASS_TB WHERE ID = 0")).isEmpty());
}

TEST_F(TimetableLoaderTest, TimetableRowLookups)
{
    EXPECT_EQ(CTimetableLookups::GetTimetableViewBy(tutorTt), QStringLiteral("Tutor"));
    EXPECT_EQ(CTimetableLookups::GetTimetableName(roomTt), QStringLiteral("R1"));
    EXPECT_EQ(CTimetableLookups::GetTimetableOwnerId(roomTt), roomR1);
    EXPECT_TRUE(fake.messages.isEmpty());
    // The three lookups treat an unknown ID differently: this one returns an empty text silently,
    // the name lookup also reports, and the owner lookup gives -1. The check for silence must come
    // before the reporting call.
    EXPECT_TRUE(CTimetableLookups::GetTimetableViewBy(0).isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(CTimetableLookups::GetTimetableName(0).isEmpty());
    EXPECT_EQ(fake.LastText(), QStringLiteral("Error while retrieving Name of TimeTable"));
    EXPECT_EQ(CTimetableLookups::GetTimetableOwnerId(0), -1);
}

TEST_F(TimetableLoaderTest, OpenDialogListsSavedTimetablesAndOpensTheChosenOne)
{
    AddSlot(maths, class1A, smith, roomR1, kPeriods[0], kDays[1], 5);
    COpenTimeTableDlg dlg;
    CListCtrlEx* list = dlg.List();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(1, 0), QStringLiteral("Smith"));
    EXPECT_EQ(list->GetItemText(1, 1), QStringLiteral("Tutor"));
    // The data behind an entry is the owner's ID, not the timetable's; opening needs it to tell
    // apart owners of the same name.
    EXPECT_EQ(list->GetItemData(1), smith);
    EXPECT_EQ(list->GetItemData(2), roomR1);
    EXPECT_EQ(list->GetColumnWidth(0), 275);

    dlg.OnOK();
    EXPECT_EQ(fake.LastText(), QStringLiteral("Please select a Time Table"));
    // Rejected is also the result a QDialog starts with, so this means only that OK without a
    // selection did not accept.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(area->subWindowList().isEmpty());

    list->SetItemSelected(1, true);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_strTimetableName, QStringLiteral("Smith"));
    EXPECT_EQ(dlg.m_strTimetableKind, QStringLiteral("Tutor"));
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    ASSERT_NE(view, nullptr);
    // In a tutor's timetable the first line names the class, since the tutor is the same for the
    // whole grid.
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(0)), QStringLiteral("1A\nMaths\nR1"));
    EXPECT_EQ(app->m_nTimetableId, tutorTt);
}

TEST_F(TimetableLoaderTest, DoubleClickInTheOpenDialogOpensTheRow)
{
    COpenTimeTableDlg dlg;
    dlg.show();
    CListCtrlEx* list = dlg.List();
    // An item has a valid rectangle only in a laid-out list, which is why the dialog is shown
    // first.
    const QRect rect = list->visualItemRect(list->topLevelItem(2));
    ASSERT_TRUE(rect.isValid());
    QWidget* viewport = list->viewport();
    const QPoint at = rect.center();
    // The buttons argument is the state after the event: the left button is held on a press and no
    // button on a release, while the button that caused the event is the left one each time.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // This is the order in which Qt delivers a real double click: the second press arrives as the
    // double-click event, followed by its own release.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_strTimetableKind, QStringLiteral("Room"));
    ASSERT_NE(CTimetableWindows::GetActiveTimetableView(), nullptr);
    // The view's settings carry the room's owner ID, which shows that the third entry was opened
    // under its own kind.
    EXPECT_EQ(CTimetableWindows::GetActiveTimetableView()->GetViewSettings().RoomId, roomR1);
    EXPECT_EQ(app->m_nTimetableId, roomTt);
}

}  // namespace
