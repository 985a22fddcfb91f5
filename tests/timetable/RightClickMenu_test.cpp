// The edit menu of a timetable window acts on the cells a click chose: a right-click on a
// cell outside the selection clears or cuts that cell and leaves the selection's bookings;
// a click on the title chooses nothing to clear.
#include "BookingWorld.h"

#include "timetable/EditingCommands.h"
#include "timetable/TimetableHooks.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

using namespace timetable_test;

namespace {

// Drives the grid's edit menu with synthetic mouse events and checks which bookings stay in the
// slot table. SetUp books three cells and selects two of them, so one booking starts outside the
// selection. ChooseFromMenu turns a cell into a pixel through Centre, clicks through Send and
// triggers the item from a timer while the menu is open.
class RightClickMenuTest : public BookingWorld {
protected:
    void SetUp() override
    {
        BookingWorld::SetUp();
        // The view hands Clear on to this hook, so it must be set for the menu item to reach the
        // slots.
        TimetableHooks::SetClearSelectedCells([] { CEditingCommands::OnEditClear(); });
        view = OpenClass1A();
        ASSERT_NE(view, nullptr);
        Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        Book(Row(0), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        Book(Row(1), Col(2), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        Select(view, Row(0), Col(0), Row(0), Col(1));
    }
    void TearDown() override
    {
        // The hook is shared by the whole process, so it is emptied before the next test can
        // inherit it.
        TimetableHooks::SetClearSelectedCells({});
        BookingWorld::TearDown();
    }

    QPoint Centre(int row, int column) const
    {
        QRect cell;
        EXPECT_TRUE(view->Grid()->GetCellRect(row, column, &cell));
        return cell.center();
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        QWidget* viewport = view->Grid()->viewport();
        // A press reports its button as held and a release reports none, as Qt does for a real
        // click.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // A right-click on the cell, then the menu item with this text.
    void ChooseFromMenu(int row, int column, const QString& item)
    {
        // The timer is queued before the click because the open menu keeps sendEvent from
        // returning; it fires inside the menu's own event loop. Closing the popup ends that loop
        // even when no action has the text.
        QTimer::singleShot(0, [item] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            for (QAction* action : popup->actions()) {
                if (action->text() == item)
                    action->trigger();
            }
            popup->close();
        });
        const QPoint at = Centre(row, column);
        QWidget* viewport = view->Grid()->viewport();
        Send(QEvent::MouseButtonPress, at, Qt::RightButton);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menu);
        Send(QEvent::MouseButtonRelease, at, Qt::RightButton);
    }

    CSkedraView* view = nullptr;
};

TEST_F(RightClickMenuTest, ClearOrCutActsOnTheCellRightClickedOutsideTheSelection)
{
    for (const QString& item : {QStringLiteral("C&lear"), QStringLiteral("Cu&t")}) {
        const QString booked = ClassSlot(0, 0);
        ASSERT_FALSE(booked.isEmpty());
        ChooseFromMenu(Row(1), Col(2), item);
        // ClassSlot takes the period before the day, so (2, 1) is the cell at Row(1), Col(2).
        EXPECT_TRUE(ClassSlot(2, 1).isEmpty()) << item.toStdString();
        EXPECT_TRUE(view->Grid()->GetItemText(Row(1), Col(2)).isEmpty()) << item.toStdString();
        EXPECT_EQ(ClassSlot(0, 0), booked) << item.toStdString();
        EXPECT_EQ(ClassSlot(1, 0), booked) << item.toStdString();
        EXPECT_FALSE(view->Grid()->GetItemText(Row(0), Col(1)).isEmpty()) << item.toStdString();
        // Restores the cleared booking and the selection, so that Cut starts from the same state
        // as Clear did.
        Book(Row(1), Col(2), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        Select(view, Row(0), Col(0), Row(0), Col(1));
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(RightClickMenuTest, ClearOnACellInsideTheSelectionClearsTheWholeSelection)
{
    ChooseFromMenu(Row(0), Col(1), QStringLiteral("C&lear"));
    EXPECT_TRUE(ClassSlot(0, 0).isEmpty());
    EXPECT_TRUE(ClassSlot(1, 0).isEmpty());
    EXPECT_FALSE(ClassSlot(2, 1).isEmpty());
}

TEST_F(RightClickMenuTest, AClickOnTheTitleLeavesNothingToClear)
{
    // With all cells selected first, a selection that outlived the title click would cost all
    // three bookings and SlotCount would drop from 3.
    view->Grid()->SelectAllCells();
    QRect title;
    ASSERT_TRUE(view->Grid()->GetCellRect(0, 0, &title));
    // Over the day column and over the last period.
    for (const QPoint at : {QPoint(title.left() + 3, title.center().y()), QPoint(title.right() - 3, title.center().y())}) {
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
        view->OnEditClear();
    }
    EXPECT_EQ(SlotCount(), 3);
    ChooseFromMenu(0, 0, QStringLiteral("C&lear"));
    EXPECT_EQ(SlotCount(), 3);
}

}  // namespace
