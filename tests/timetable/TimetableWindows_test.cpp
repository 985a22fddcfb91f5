// Timetable windows: one window per timetable, the open-title list, the current timetable
// following the focused window, the saved-timetable list and the main window's caption.
#include "TimetableWorld.h"

#include "timetable/Placement.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>

using namespace timetable_test;

namespace {

class TimetableWindowsTest : public TimetableWorld {
protected:
    void TearDown() override
    {
        // The hooks are cleared before the base tears down, because a test may have set lambdas
        // that refer to its own local variables. Those are gone by now, and a hook called while
        // windows close would use them.
        TimetableHooks::SetShowItemBarSections({});
        TimetableHooks::SetShowItemBar({});
        TimetableWorld::TearDown();
    }
    // Activates the frame, then hands the grid a focus event directly, so the result does not
    // depend on the platform giving real keyboard focus. sendEvent returns after the event is
    // handled, so callers can check the current timetable at once.
    void Focus(CSkedraView* view)
    {
        area->setActiveSubWindow(CTimetableWindows::FrameOf(view));
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(view->Grid(), &focusIn);
    }
};

TEST_F(TimetableWindowsTest, ASecondWindowForAnOpenTimetableIsRefused)
{
    CSkedraView* first = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1), nullptr);
    // The window opened last is the current one. This sets the starting point for the refusal
    // below, which has to move the current timetable back from the room's to the class's.
    EXPECT_EQ(app->m_nTimetableId, roomTt);

    // A refused open returns null, yet it has an effect: the window already open for that
    // timetable becomes the active one and its timetable the current one.
    EXPECT_EQ(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    // Carries out deletions that are still pending, so a window given up during the refusal is not
    // counted in the list below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(app->m_arrOpenTitles.size(), 2);
    EXPECT_EQ(app->m_arrOpenTitles.at(0).m_strTitle, QStringLiteral("Time Table For Class 1A"));
    EXPECT_EQ(CTimetableWindows::GetActiveTimetableView(), first);
    EXPECT_EQ(app->m_pActiveView, first);
    EXPECT_EQ(app->m_nTimetableId, classTt);
}

TEST_F(TimetableWindowsTest, SameNameOfTwoKindsOpensSideBySide)
{
    // The room gets the same name as the class on purpose. The kind is part of the title, "Class
    // 1A" against "Room 1A", so the two are not taken for one timetable.
    const int room = AddNamed("QX_TT_ROOM_TB", QStringLiteral("1A"));
    AddTimetable(QStringLiteral("Room"), QStringLiteral("1A"), room);
    ASSERT_NE(Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A), nullptr);
    ASSERT_NE(Open(QStringLiteral("Room"), QStringLiteral("1A"), room), nullptr);
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(app->m_arrOpenTitles.at(1).m_strTitle, QStringLiteral("Time Table For Room 1A"));
}

TEST_F(TimetableWindowsTest, ClosingTheLastWindowEmptiesTheListAndShowsEverySection)
{
    QStringList sections;
    QList<bool> barShown;
    TimetableHooks::SetShowItemBarSections([&](const QString& kind) { sections << kind; });
    TimetableHooks::SetShowItemBar([&](bool show) { barShown << show; });
    CSkedraView* klass = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    CSkedraView* tutor = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    ASSERT_TRUE(klass && tutor);
    // Forgets the calls made while opening, so that what is collected from here on comes from
    // closing. barShown is not cleared, so the single true expected at the end also shows that
    // opening never called that hook.
    sections.clear();

    CTimetableWindows::FrameOf(klass)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(app->m_arrOpenTitles.size(), 1);
    EXPECT_EQ(app->m_arrOpenTitles.at(0).m_strTitle, QStringLiteral("Time Table For Tutor Smith"));
    // Tutor Smith's window is still open after the first close, so the sections are left as they
    // were.
    EXPECT_TRUE(sections.isEmpty());

    CTimetableWindows::FrameOf(tutor)->close();
    // close() leaves the deletion to the event loop, so the view still exists here. It must
    // already have stopped counting as active, or a command in between would work on a window that
    // is going away.
    EXPECT_EQ(CTimetableWindows::GetActiveTimetableView(), nullptr);   // closing, not yet deleted
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->m_arrOpenTitles.isEmpty());
    EXPECT_TRUE(sections.isEmpty()) << "no kind is hidden: the item bar shows every section";
    EXPECT_EQ(barShown, QList<bool>{true});
    // With no window left, the focus position falls back to row 1, column 0. That is just outside
    // the lesson cells, which begin at row 2, column 1, and asking for a day title gives an empty
    // string rather than a failure.
    EXPECT_EQ(CTimetableWindows::GetFocusRow(), 1);
    EXPECT_EQ(CTimetableWindows::GetFocusColumn(), 0);
    EXPECT_TRUE(CTimetableWindows::GetDayTitle(Row(0)).isEmpty());
}

TEST_F(TimetableWindowsTest, PlacementWritesTheTimetableOfTheWindowLastFocused)
{
    CSkedraView* klass = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    CSkedraView* room = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
    ASSERT_TRUE(klass && room);

    Focus(klass);
    EXPECT_EQ(app->m_nTimetableId, classTt);
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    // SlotAt lists subject, class, tutor, room, duration and special id. Only the tutor was
    // placed, so subject and room hold 1, the "(none)" row, and the last two are 45 minutes and 5
    // for a booking.
    EXPECT_EQ(SlotAt("ClassID", class1A, kPeriods[0], kDays[0]), QStringLiteral("1,%1,%2,1,45,5").arg(class1A).arg(smith));
    // Lines for a missing subject and room stay in the text as empty ones, so the tutor's name is
    // followed by two line breaks.
    EXPECT_EQ(klass->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Smith\n\n"));

    Focus(room);
    EXPECT_EQ(app->m_nTimetableId, roomTt);
    // The same cell in the other window gives a row of its own: room R1 with class 1. The row
    // written for class 1A has no room, so the two do not meet.
    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Jones"), Row(0), Col(0)));
    EXPECT_EQ(SlotAt("RoomID", roomR1, kPeriods[0], kDays[0]), QStringLiteral("1,1,%1,%2,45,5").arg(jones).arg(roomR1));
    EXPECT_EQ(room->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Jones\n\n"));

    // Its timetable deleted meanwhile, a window makes the current timetable 0.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt));
    // Focusing looks the timetable up again, so the deleted row is noticed here. The placement
    // that follows then fails with a message and returns false.
    Focus(klass);
    EXPECT_EQ(app->m_nTimetableId, 0);
    EXPECT_FALSE(CPlacement::PlaceRoom(QStringLiteral("R2"), Row(1), Col(1)));
    EXPECT_EQ(fake.LastText(), QStringLiteral("Invalid TimeTable...Cannot be Updated"));
}

// A window made before its timetable row (the creation's) takes the timetable once the row
// exists; the current timetable is read from the owner's row at each focus, so a row gone
// since leaves none current even for a window that holds it.
TEST_F(TimetableWindowsTest, TheFocusedWindowTakesItsTimetableAsItsOwnersRowNowStands)
{
    CSkedraView* created = CTimetableWindows::CreateTimetableWindow();
    ASSERT_NE(created, nullptr);
    TimetableViewSettings settings;
    settings.ViewBy = QStringLiteral("Room");
    settings.Name = QStringLiteral("R1");
    settings.RoomId = roomR1;
    created->SetViewSettings(settings);
    // Settings alone do not give the window a timetable, even though room R1's row is already
    // stored. The focus below makes it look the row up by kind and owner.
    EXPECT_FALSE(created->HoldsTimetable());
    Focus(created);
    EXPECT_EQ(created->Timetable(), (TimetableRef{roomTt, TimetableKind::Room, roomR1, QStringLiteral("R1")}));
    EXPECT_EQ(app->m_nTimetableId, roomTt);

    CSkedraView* opened = Open(QStringLiteral("Class"), QStringLiteral("1A"), class1A);
    ASSERT_NE(opened, nullptr);
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt));
    Focus(opened);
    EXPECT_EQ(app->m_nTimetableId, 0);
    // Losing the timetable is silent at focus time. The user gets no message merely for switching
    // windows.
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(TimetableWindowsTest, CaptionNamesTheCurrentWindowAndBracketsItWhenMaximised)
{
    EXPECT_EQ(CTimetableWindows::MainCaption(), QStringLiteral("Skedra"));
    CSkedraView* view = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CTimetableWindows::MainCaption(), QStringLiteral("Skedra - Time Table For Tutor Smith"));
    CTimetableWindows::FrameOf(view)->showMaximized();
    EXPECT_EQ(CTimetableWindows::MainCaption(), QStringLiteral("Skedra - [Time Table For Tutor Smith]"));
    // Depends on its argument alone: null gives the bare program name even while Smith's window is
    // still open.
    EXPECT_EQ(CTimetableWindows::ComposeMainCaption(nullptr), QStringLiteral("Skedra"));
    CloseAll();
    EXPECT_EQ(CTimetableWindows::MainCaption(), QStringLiteral("Skedra"));
}

TEST_F(TimetableWindowsTest, SavedTimetableListHoldsEveryRowWithItsOwner)
{
    ASSERT_TRUE(CTimetableWindows::LoadTimetableList());
    // The three timetables of the fixture come back in the order class, tutor, room, and the
    // checks by index below rely on that.
    ASSERT_EQ(app->m_arrTimetables.size(), 3);
    EXPECT_EQ(app->m_arrTimetables.at(0).m_strName, QStringLiteral("1A"));
    EXPECT_EQ(app->m_arrTimetables.at(0).m_nOwnerId, class1A);
    EXPECT_EQ(app->m_arrTimetables.at(1).m_strViewBy, QStringLiteral("Tutor"));
    EXPECT_EQ(app->m_arrTimetables.at(1).m_nOwnerId, smith);
    EXPECT_EQ(app->m_arrTimetables.at(2).m_nOwnerId, roomR1);

    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB"));
    // An empty table counts as a successful load. The call returns true and drops the three
    // entries from the first load instead of keeping them.
    EXPECT_TRUE(CTimetableWindows::LoadTimetableList());
    EXPECT_TRUE(app->m_arrTimetables.isEmpty());
}

}  // namespace
