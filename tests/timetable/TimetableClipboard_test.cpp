// Cut, copy and paste in timetable windows, driven by the keys a user presses: the tokens
// put on the clipboard, the slot rows a cut erases and a paste books again through every
// clash check, each refusal with its text writing nothing, and Tab on the last cell.
#include "BookingWorld.h"
#include "ItemBarDriver_test.h"

#include "timetable/EditingCommands.h"
#include "timetable/Placement.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>

using namespace timetable_test;

namespace {

// The caption of the class window, which a copy stores in m_strClipboardSource. The tests compare
// it as a whole string, so a change to the caption's wording shows up here first.
const QString kClassTitle = QStringLiteral("Time Table For Class 1A");

// Each test sends keys to a window's grid and reads the result in up to three places: the
// clipboard text, the text and colour of the cells, and the rows of the slot table. The three are
// checked apart because a cell can show something the table doesn't hold, and the other way round.
class TimetableClipboardTest : public BookingWorld {
protected:
    void SetUp() override
    {
        BookingWorld::SetUp();
        // The clipboard belongs to the application and not to the fixture, so text copied by an
        // earlier test would still be there.
        QApplication::clipboard()->clear();
        // An active window, so that activating a timetable window moves the focus as it does
        // for a user (and the current timetable follows).
        area->activateWindow();
        QApplication::setActiveWindow(area.get());
    }

    // The key goes straight to the grid of the window passed in, so the caller decides which
    // window handles it, whatever has the focus.
    static void Press(CSkedraView* view, int key, Qt::KeyboardModifiers mods)
    {
        itembar_test::Key(view->Grid(), key, {}, mods);
    }

    static QString Clipboard() { return QApplication::clipboard()->text(); }
    static QString Text(CSkedraView* view, int row, int column) { return view->Grid()->GetItemText(row, column); }

    // Builds the row text that ClassSlot returns for a lesson of class 1A, in the order subject,
    // class, tutor, room, duration, special. Booking(art, jones, roomR2) gives art, class1A, jones
    // and roomR2 as ids, then 45 and 5. A special of 5 is a booked lesson; the colour test below
    // shows 1 for a free slot and 2 to 4 for the marks.
    QString Booking(int subject, int tutor, int room, int special = 5)
    {
        return QStringLiteral("%1,%2,%3,%4,45,%5").arg(subject).arg(class1A).arg(tutor).arg(room).arg(special);
    }
};

// Row 0 gets one booked cell and one marked cell, so a single copy has to produce both sorts of
// token.
TEST_F(TimetableClipboardTest, CopyWritesATokenPerSelectedCellAndRemembersTheWindow)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Select(view, Row(0), Col(1), Row(0), Col(1));
    // The command takes no cell, so the selection has to be made first. On an empty hour it stores
    // a new row with 1 in every id but the class, duration 1 and special 3.
    CEditingCommands::OnLunchPeriods();
    ASSERT_EQ(ClassSlot(1, 0), QStringLiteral("1,%1,1,1,1,3").arg(class1A));

    Select(view, Row(0), Col(0), Row(0), Col(1));
    Press(view, Qt::Key_C, Qt::ControlModifier);
    // A booked cell gives its lines joined by line feeds, a marked one gives its colour followed
    // by #bkclr. A tab closes each token, the last one too, so two cells give two tabs.
    EXPECT_EQ(Clipboard(), QStringLiteral("Smith\nMaths\nR1\t#00ff00#bkclr\t"));
    // The count is kept in the grid beside the clipboard text, and a later paste compares its
    // selection with it.
    EXPECT_EQ(view->Grid()->m_nCopiedCells, 2);
    EXPECT_EQ(app->m_strClipboardSource, kClassTitle);

    // Ctrl+Insert is the same Copy; an empty cell of the default colour is "#000000".
    app->m_strClipboardSource.clear();
    // The source was emptied just before, so only this second copy can have set it again.
    Select(view, Row(1), Col(0), Row(1), Col(0));
    Press(view, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("#000000#bkclr\t"));
    EXPECT_EQ(view->Grid()->m_nCopiedCells, 1);
    EXPECT_EQ(app->m_strClipboardSource, kClassTitle);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(TimetableClipboardTest, CopyWithoutASelectionLeavesTheClipboardAlone)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // The focus stays on a cell while the selection is emptied, so a copy that fell back on the
    // focus cell would be caught.
    view->Grid()->SetFocusCell(Row(0), Col(0));
    view->Grid()->ResetSelectedRange();
    // Cut has to refuse in the same way as copy, with the same single text and without touching
    // what the clipboard holds.
    for (const int key : {int(Qt::Key_C), int(Qt::Key_X)}) {
        fake.Clear();
        Press(view, key, Qt::ControlModifier);
        EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select atleast one from the timeTable")});
        EXPECT_EQ(Clipboard(), QStringLiteral("kept"));
    }
}

// Goes through a full round: three lessons are cut, pasted back into the same cells, then pasted a
// second time on top of themselves.
TEST_F(TimetableClipboardTest, CutErasesTheBookingsAndPasteBooksThemAgain)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Book(Row(0), Col(1), QStringLiteral("Jones"), QStringLiteral("Art"), QStringLiteral("R2"));
    // Smith and Maths come twice, at 09:00 and at 11:00. Different hours don't clash, so the same
    // names must be able to go back twice in one paste.
    Book(Row(0), Col(2), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R2"));
    ASSERT_EQ(SlotCount(), 3);
    Select(view, Row(0), Col(0), Row(0), Col(2));

    // Delete and Shift+Delete belong to in-place editing, which a timetable never allows.
    Press(view, Qt::Key_Delete, Qt::NoModifier);
    Press(view, Qt::Key_Delete, Qt::ShiftModifier);
    // Neither key may reach the table: the three rows must still be there before the real cut
    // starts.
    EXPECT_EQ(SlotCount(), 3);

    Press(view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(SlotCount(), 0);
    // The tokens stand in column order, and the text is complete although the cut has emptied the
    // cells it was taken from.
    EXPECT_EQ(Clipboard(), QStringLiteral("Smith\nMaths\nR1\tJones\nArt\nR2\tSmith\nMaths\nR2\t"));
    for (int period = 0; period < 3; ++period)
        EXPECT_EQ(Text(view, Row(0), Col(period)), QString()) << period;
    EXPECT_FALSE(view->Grid()->GetAllowEdit());

    Select(view, Row(0), Col(0), Row(0), Col(2));
    // The clipboard holds names only, so the paste has to find the ids again. The three rows must
    // come out equal to the ones the cut erased.
    Press(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ClassSlot(0, 0), Booking(maths, smith, roomR1));
    EXPECT_EQ(ClassSlot(1, 0), Booking(art, jones, roomR2));
    EXPECT_EQ(ClassSlot(2, 0), Booking(maths, smith, roomR2));
    EXPECT_EQ(Text(view, Row(0), Col(1)), QStringLiteral("Jones\nArt\nR2"));
    // A paste that succeeds drops the selection, which is why the cells are selected again before
    // the second paste.
    EXPECT_EQ(view->Grid()->GetSelectedCount(), 0);
    EXPECT_FALSE(view->Grid()->GetAllowEdit());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();

    // The clipboard stays as it was: the same cells paste again, and every tutor now clashes.
    Select(view, Row(0), Col(0), Row(0), Col(2));
    Press(view, Qt::Key_Insert, Qt::ShiftModifier);
    // The first cell already meets Smith's own lesson at Monday 09:00 and ends the paste. One
    // clash text appears, not three, and the closing text lists that cell and the ones after it.
    EXPECT_EQ(fake.Texts(), (QStringList{QStringLiteral("There is a clash in the allotment of this Tutor for the suggested hour"),
                                         QStringLiteral("These cells were not pasted: Monday 09:00, Monday 10:00, Monday 11:00")}));
    EXPECT_EQ(SlotCount(), 3);
}

// Only the number of cells has to fit, not their shape: two cells in one column go into two cells
// of one row.
TEST_F(TimetableClipboardTest, TwoRowsPasteIntoOneRowInRowMajorOrder)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Book(Row(1), Col(0), QStringLiteral("Jones"), QStringLiteral("Art"), QStringLiteral("R2"));
    Select(view, Row(0), Col(0), Row(1), Col(0));
    Press(view, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("Smith\nMaths\nR1\tJones\nArt\nR2\t"));

    // The first token, from Monday, goes to 10:00 and the second, from Tuesday, to 11:00. Both
    // land on Monday, where Smith and Jones are free at those hours.
    Select(view, Row(0), Col(1), Row(0), Col(2));
    Press(view, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(ClassSlot(1, 0), Booking(maths, smith, roomR1));
    EXPECT_EQ(ClassSlot(2, 0), Booking(art, jones, roomR2));
    // Two rows from the bookings and two from the paste: a copy leaves its source in place.
    EXPECT_EQ(SlotCount(), 4);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// Both refusals must come before any write, so the table keeps its one row and the target cells
// stay empty.
TEST_F(TimetableClipboardTest, PasteNeedsAsManySelectedCellsAsWereCopied)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Select(view, Row(0), Col(0), Row(0), Col(2));
    Press(view, Qt::Key_C, Qt::ControlModifier);
    // Empty cells count as well: one lesson and two empty cells make three.
    ASSERT_EQ(view->Grid()->m_nCopiedCells, 3);

    struct Case {
        const char* name;
        int lastCol;   // -1: nothing selected
        QString text;
    };
    // The texts are compared whole, including the blank at the end of the first one. The 3 in it
    // is the number copied, not the number now selected.
    const Case cases[] = {
        {"two of three", Col(1), QStringLiteral("Select 3 Cell before Paste ")},
        {"none", -1, QStringLiteral("Select cell before Paste")},
    };
    for (const Case& c : cases) {
        fake.Clear();
        if (c.lastCol < 0) {
            view->Grid()->SetFocusCell(Row(1), Col(0));
            view->Grid()->ResetSelectedRange();
        } else {
            Select(view, Row(1), Col(0), Row(1), c.lastCol);
        }
        Press(view, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(fake.Texts(), QStringList{c.text}) << c.name;
        EXPECT_EQ(SlotCount(), 1) << c.name;
        EXPECT_EQ(Text(view, Row(1), Col(0)), QString()) << c.name;
    }
}

// The window is still open when its timetable row disappears, so the paste is what meets the
// missing record.
TEST_F(TimetableClipboardTest, AMissingTimetableRowStopsThePasteWithTheErrorsDescription)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Select(view, Row(0), Col(0), Row(0), Col(0));
    Press(view, Qt::Key_C, Qt::ControlModifier);
    // The row goes after the copy, since the copy is meant to succeed and only the paste to fail.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt));

    Select(view, Row(1), Col(1), Row(1), Col(1));
    Press(view, Qt::Key_V, Qt::ControlModifier);
    // This is ADO's wording for reading a record where there is none. It reaches the user
    // unchanged and is the only text shown.
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Either BOF or EOF is True, or the current record has been deleted.")});
    EXPECT_EQ(SlotCount(), 1);
    EXPECT_EQ(Text(view, Row(1), Col(1)), QString());
    // The edit flag must be off after a failed paste as well as after a good one; otherwise the
    // keys of in-place editing would start to work on a timetable.
    EXPECT_FALSE(view->Grid()->GetAllowEdit());
}

// The window is compared by the source remembered at the copy. The test tries a foreign window
// first, then returns to the right one with the same clipboard.
TEST_F(TimetableClipboardTest, PasteGoesOnlyBackIntoTheWindowTheCellsCameFrom)
{
    CSkedraView* klass = OpenClass1A();
    ASSERT_NE(klass, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Select(klass, Row(0), Col(0), Row(0), Col(0));
    Press(klass, Qt::Key_C, Qt::ControlModifier);

    CSkedraView* room = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
    ASSERT_NE(room, nullptr);
    // Opening a window makes its timetable the current one. The paste depends on that, so it is
    // made certain before the key is pressed.
    ASSERT_EQ(app->m_nTimetableId, roomTt);
    room->Grid()->m_nCopiedCells = 1;   // even with a count that fits
    Select(room, Row(1), Col(1), Row(1), Col(1));
    fake.Clear();
    Press(room, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Paste operation is allowed only on the same time table")});
    EXPECT_EQ(SlotCount(), 1);

    // Back in the class window, through its context menu.
    area->setActiveSubWindow(CTimetableWindows::FrameOf(klass));
    // Activating the class window has to bring its timetable back as the current one, or the
    // menu's Paste would be judged against the room's.
    ASSERT_EQ(app->m_nTimetableId, classTt);
    Select(klass, Row(1), Col(1), Row(1), Col(1));
    fake.Clear();
    // The caller owns the menu, so the pointer deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(klass->CreateContextMenu());
    // The action is found by its text, ampersand included. If no action matches, nothing is
    // triggered and the check of the slot below fails.
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("&Paste"))
            action->trigger();
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(ClassSlot(1, 1), Booking(maths, smith, roomR1));
}

// The middle cell of three is refused. What was placed before it stays, and what comes after it
// isn't tried.
TEST_F(TimetableClipboardTest, ARefusedPlacementEndsThePasteAndKeepsTheCellsBeforeIt)
{
    const int class1BTt = AddTimetable(QStringLiteral("Class"), QStringLiteral("1B"), class1B);
    ASSERT_GT(class1BTt, 0);
    // Smith is given a lesson with class 1B on Tuesday at 10:00, the hour at which the second
    // pasted cell will need him. Writing the row directly needs no window of 1B.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, Duration, DOW, "
                           "SpecialID) VALUES (%1, %2, %3, 1, '10:00', 45, 'Tuesday', 5)")
                .arg(maths)
                .arg(class1B)
                .arg(smith));
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Jones"), QStringLiteral("Art"), QStringLiteral("R2"));
    Book(Row(0), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    // The third cell is empty, so the copy holds two lessons and one colour token. That last token
    // shows whether the paste goes on after a refusal.
    Select(view, Row(0), Col(0), Row(0), Col(2));
    Press(view, Qt::Key_C, Qt::ControlModifier);

    Select(view, Row(1), Col(0), Row(1), Col(2));
    Press(view, Qt::Key_V, Qt::ControlModifier);
    // The list begins with the refused cell itself, Tuesday 10:00, and goes on with 11:00, which
    // was never reached. 09:00 is missing from it because it was pasted.
    EXPECT_EQ(fake.Texts(), (QStringList{QStringLiteral("There is a clash in the allotment of this Tutor for the suggested hour"),
                                         QStringLiteral("These cells were not pasted: Tuesday 10:00, Tuesday 11:00")}));
    EXPECT_EQ(ClassSlot(0, 1), Booking(art, jones, roomR2));
    EXPECT_EQ(ClassSlot(1, 1), QString());
    EXPECT_EQ(ClassSlot(2, 1), QString());   // the empty cell after the refusal is not marked
    EXPECT_EQ(Text(view, Row(1), Col(1)), QString());
    EXPECT_FALSE(view->Grid()->GetAllowEdit());
}

// The target cell is booked already, so old and new parts could mix: in the checks, in the stored
// row or in the text shown.
TEST_F(TimetableClipboardTest, APastedCellIsTestedAsPastedAndShowsExactlyItsRow)
{
    struct Case {
        const char* name;
        QString clipboard;
        QString slot;   // of Tuesday 09:00
        QString text;
    };
    const Case cases[] = {
        // Jones is free and teaches Art: the old subject Maths is no test of him.
        {"tutor and subject", "Jones\nArt\nR2\t", Booking(art, jones, roomR2), "Jones\nArt\nR2"},
        // An empty room line leaves the room booked, and the cell says so.
        {"no room line", "Jones\nArt\n\t", Booking(art, jones, roomR1), "Jones\nArt\nR1"},
    };
    for (const Case& c : cases) {
        // The windows are closed before the rows are deleted, so each round opens a window that
        // has read an empty table.
        CloseAll();
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        CSkedraView* view = OpenClass1A();
        ASSERT_NE(view, nullptr);
        Book(Row(1), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        // Copying one empty cell sets the two things a paste asks for, the source window and a
        // count of 1. The text of the clipboard is replaced afterwards, which changes neither.
        Select(view, Row(0), Col(0), Row(0), Col(0));
        Press(view, Qt::Key_C, Qt::ControlModifier);   // the window is the clipboard's source
        Select(view, Row(1), Col(0), Row(1), Col(0));
        QApplication::clipboard()->setText(c.clipboard);
        Press(view, Qt::Key_V, Qt::ControlModifier);

        EXPECT_TRUE(fake.messages.isEmpty()) << c.name << ": " << fake.LastText().toStdString();
        EXPECT_EQ(ClassSlot(0, 1), c.slot) << c.name;
        EXPECT_EQ(Text(view, Row(1), Col(0)), c.text) << c.name;
        // A reopened window fills its cells from the table. The same text as before shows that the
        // paste drew what it stored.
        CloseAll();
        view = OpenClass1A();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(view, Row(1), Col(0)), c.text) << c.name << " reopened";
        fake.Clear();
    }
}

// A colour token books no lesson. It turns the slot into a free or marked one and empties the
// cell's text.
TEST_F(TimetableClipboardTest, ColourTokensMarkTheCellsAndTheirSlots)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(1), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Select(view, Row(0), Col(0), Row(0), Col(0));
    Press(view, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(Clipboard(), QStringLiteral("#000000#bkclr\t"));

    struct Case {
        const char* name;
        QString clipboard;
        // A COLORREF keeps red in the lowest byte, the reverse of the token's order, so #ff0000
        // becomes 0x0000FF and #0000ff becomes 0xFF0000. 0xFF000000 is the default colour and
        // differs from black, which would be 0.
        COLORREF background;
        int special;
    };
    const Case cases[] = {
        {"black frees a booked cell, which shows as free", "#000000#bkclr\t", 0xFF000000, 1},
        {"red", "#ff0000#bkclr\t", 0x0000FF, 2},
        {"green", "#00ff00#bkclr\t", 0x00FF00, 3},
        {"blue", "#0000ff#bkclr\t", 0xFF0000, 4},
        {"a colour of no mark frees it, and it shows as free", "#123456#bkclr\t", 0xFF000000, 1},
    };
    // The rounds build on each other: the first one frees the booked lesson, and each later one
    // changes the mark that the round before it left.
    for (const Case& c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        Select(view, Row(1), Col(0), Row(1), Col(0));
        Press(view, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(view, Row(1), Col(0)), QString()) << c.name;
        EXPECT_EQ(view->Grid()->GetCell(Row(1), Col(0))->GetBackColor(), c.background) << c.name;
        // Subject, tutor and room fall back to 1, but the duration stays 45, because the row of
        // the old booking is changed and not replaced by a new one.
        EXPECT_EQ(ClassSlot(0, 1), QStringLiteral("1,%1,1,1,45,%2").arg(class1A).arg(c.special)) << c.name;
    }
    // Five pastes on one cell still leave one row.
    EXPECT_EQ(SlotCount(), 1);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

// Text from elsewhere can lack the closing tab or hold commas and quotes. It may select a tutor by
// name, but no part of it may run as SQL.
TEST_F(TimetableClipboardTest, TextOfAnotherProgramIsOnlyEverNames)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Select(view, Row(0), Col(0), Row(0), Col(0));
    Press(view, Qt::Key_C, Qt::ControlModifier);

    struct Case {
        const char* name;
        QString clipboard;
        QString slot;   // of Monday 09:00
        QStringList texts;
    };
    // The first text is cut at the comma, so "Smith, J." finds Smith. The second matches no tutor
    // and ends in the ordinary clash text. With one cell to paste, no list of cells left out
    // follows.
    const Case cases[] = {
        {"a comma ends the first name; no closing tab", "Smith, J.\nMaths\nR1",
         QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1), {}},
        {"quotes stay in the name", "O'Brien'; DELETE FROM QX_TT_SLOT_TB; --\nMaths\nR1\t", QString(),
         {QStringLiteral("There is a clash in the allotment of this Tutor for the suggested hour")}},
    };
    for (const Case& c : cases) {
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        // Deleting the rows doesn't redraw the open window, so the cell's text has to be emptied
        // by hand to match the table.
        view->Grid()->SetItemText(Row(0), Col(0), QString());
        fake.Clear();
        QApplication::clipboard()->setText(c.clipboard);
        Select(view, Row(0), Col(0), Row(0), Col(0));
        Press(view, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ClassSlot(0, 0), c.slot) << c.name;
        EXPECT_EQ(fake.Texts(), c.texts) << c.name;
    }
    // The argument carries its own WHERE clause. Neither paste may have added a second Smith or
    // removed the first.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TUTOR_TB WHERE Name = 'Smith'")), 1);
}

// Tab has two meanings here: inside the grid it moves to the next cell, and from the very last
// cell it leaves the grid.
TEST_F(TimetableClipboardTest, TabOnTheLastCellHandsTheFocusToTheItemBar)
{
    itembar_test::DockedBar docked;
    // The application has to point at the docked area before the window is opened, so that the
    // grid and the item bar share one main window and Tab can pass between them.
    app->m_pMdiArea = docked.mdi;
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    CTimetableGrid* grid = view->Grid();
    grid->setFocus();
    // A change of focus may wait for pending events, and the check that follows needs it done.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), grid);

    grid->SetFocusCell(Row(0), Col(2));   // the end of a row: Tab is the grid's own move
    EXPECT_EQ(itembar_test::TabFromFocus(), grid);
    // From Monday's last period the focus cell wraps to Tuesday's first one, while the keyboard
    // focus stays on the grid.
    EXPECT_EQ(grid->GetFocusCell(), GridCellPos(Row(1), Col(0)));

    grid->SetFocusCell(Row(1), Col(2));   // the last row's last cell
    EXPECT_EQ(itembar_test::TabFromFocus(), docked.bar->m_editSubject);

    CloseAll();
    docked.mdi->closeAllSubWindows();
    // Closed windows may only be marked for deletion. Delivering those deletions now removes them
    // while the docked bar and its area still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The docked area ends with this scope, so the application must get the fixture's area back
    // before that.
    app->m_pMdiArea = area.get();
}

// Pasting one lesson takes several writes. Each case makes a different step fail, and each time
// the table and both open windows must look as they did before the key.
TEST_F(TimetableClipboardTest, APastedCellGoesInWholeOrNotAtAllWhicheverPartFails)
{
    struct Case {
        const char* name;
        QString setup;     // a trigger that makes one write fail, or a booking that clashes
        QString message;   // the text shown
    };
    // The text completes a trigger, and %1 takes its condition. RAISE(ABORT) makes the one
    // statement fail with the given text, by which the test recognises the error later.
    const QString fail = QStringLiteral(" ON QX_TT_SLOT_TB WHEN %1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    const QString roomClash = QStringLiteral("There is a clash in the allotment of this Room for the suggested hour");
    // The cases follow the order of the writes: tutor, subject, room, then the removal of the
    // room's free row. The conditions on NEW and OLD let an update pass that leaves the value as
    // it was. An empty message means that the trigger's own text is expected.
    const Case cases[] = {
        {"the tutor's row is refused",
         QStringLiteral("CREATE TRIGGER fail BEFORE INSERT") + fail.arg(QStringLiteral("NEW.DOW = 'Tuesday'")), {}},
        {"the subject's write is refused",
         QStringLiteral("CREATE TRIGGER fail BEFORE UPDATE OF SubjectID")
             + fail.arg(QStringLiteral("NEW.DOW = 'Tuesday' AND NEW.SubjectID <> OLD.SubjectID")),
         {}},
        {"the room's write is refused",
         QStringLiteral("CREATE TRIGGER fail BEFORE UPDATE OF RoomID")
             + fail.arg(QStringLiteral("NEW.DOW = 'Tuesday' AND NEW.RoomID <> OLD.RoomID")),
         {}},
        {"the room's free row cannot go",
         QStringLiteral("CREATE TRIGGER fail BEFORE DELETE") + fail.arg(QStringLiteral("OLD.DOW = 'Tuesday'")), {}},
        {"the room clashes",
         QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, RoomID, StartTime, DOW, SpecialID) VALUES (%1, %2, "
                        "'09:00', 'Tuesday', 5)")
             .arg(class1B)
             .arg(roomR1),
         roomClash},
    };
    // Smith's window stays open beside the class window, because a half-finished paste could show
    // there too. The class window is opened after it and so is the current one.
    CSkedraView* tutorView = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    ASSERT_NE(tutorView, nullptr);
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Select(view, Row(0), Col(0), Row(0), Col(0));
    Press(view, Qt::Key_C, Qt::ControlModifier);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The room's own timetable holds a free row then, which the room's placement drops.
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, Duration, "
                               "DOW, SpecialID) VALUES (1, 1, 1, %1, '09:00', 45, 'Tuesday', 1)")
                    .arg(roomR1));
        db.Exec(c.setup);
        // Counted after the setup, since the free row and, in the last case, the clashing booking
        // belong to the state that must survive.
        const int rowsBefore = SlotCount();
        fake.Clear();
        Select(view, Row(1), Col(0), Row(1), Col(0));
        Press(view, Qt::Key_V, Qt::ControlModifier);

        EXPECT_EQ(ClassSlot(0, 1), QString());
        EXPECT_EQ(SlotAt("TutorID", smith, kPeriods[0], kDays[1]), QString());
        // Field 5 is the special, counted from 0: a row ending in 45,1 gives 1. The room's slot is
        // therefore still the free one.
        EXPECT_EQ(SlotAt("RoomID", roomR1, kPeriods[0], kDays[1]).section(QLatin1Char(','), 5), QStringLiteral("1"));
        EXPECT_EQ(SlotCount(), rowsBefore);
        EXPECT_EQ(Text(view, Row(1), Col(0)).trimmed(), QString());
        EXPECT_EQ(Text(tutorView, Row(1), Col(0)).trimmed(), QString());
        ASSERT_EQ(fake.Texts().size(), 1) << fake.Texts().join(QLatin1Char('|')).toStdString();
        if (c.message.isEmpty())
            EXPECT_TRUE(fake.LastText().contains(QStringLiteral("refused by the test"))) << fake.LastText().toStdString();
        else
            EXPECT_EQ(fake.LastText(), c.message);
        // The trigger must go before the rows do, because the one on DELETE would refuse the
        // clean-up below. The last case creates no trigger, hence IF EXISTS.
        db.Exec(QStringLiteral("DROP TRIGGER IF EXISTS fail"));
        // Only Tuesday is emptied; Monday keeps the lesson that was copied.
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB WHERE DOW = 'Tuesday'"));
    }
    // With nothing in the way the same cell goes in whole.
    Select(view, Row(1), Col(0), Row(1), Col(0));
    Press(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ClassSlot(0, 1), Booking(maths, smith, roomR1));
    // Smith's open window shows the new lesson at once and in its own order, with the class on the
    // first line.
    EXPECT_EQ(Text(tutorView, Row(1), Col(0)), QStringLiteral("1A\nMaths\nR1"));
}

// A mark is drawn as a colour, so a failed write would be easy to miss if the cell were coloured
// before its row was stored.
TEST_F(TimetableClipboardTest, APastedMarkThatCannotBeStoredIsNotShown)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Select(view, Row(0), Col(1), Row(0), Col(1));
    CEditingCommands::OnLunchPeriods();
    Press(view, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(Clipboard(), QStringLiteral("#00ff00#bkclr\t"));
    // The trigger refuses any insert, so it may only be created once the lunch mark to be copied
    // has been stored.
    db.Exec(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON QX_TT_SLOT_TB BEGIN "
                           "SELECT RAISE(ABORT, 'refused by the test'); END"));
    fake.Clear();
    Select(view, Row(1), Col(2), Row(1), Col(2));
    Press(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(fake.LastText().contains(QStringLiteral("refused by the test"))) << fake.LastText().toStdString();
    EXPECT_EQ(ClassSlot(2, 1), QString());
    // The target keeps the default colour, in line with the table, which has no row for that hour.
    EXPECT_EQ(view->Grid()->GetCell(Row(1), Col(2))->GetBackColor(), 0xFF000000u);
}

// The lines of a token mean different things in a tutor's, a room's and a class's window, so each
// kind is booked, cut and pasted within its own window.
TEST_F(TimetableClipboardTest, EveryKindPastesItsLinesInItsOwnOrderInAMaximisedWindow)
{
    struct Case {
        const char* kind;
        const char* name;
        int owner;
        const char* ownerColumn;
        // The booking as the item bar would make it in that window.
        bool (*book)(int row, int column);
        QString text;
    };
    // A tutor whose name holds the words of a class caption is still pasted as a tutor.
    const QString captionName = QStringLiteral("Time Table For Class 9");
    // The tutor needs the subject Art and a timetable of his own, since the first case opens his
    // window and books Art there.
    const int captionTutor = AddNamed("QX_TT_TUTOR_TB", captionName);
    Teaches(captionTutor, art);
    ASSERT_GT(AddTimetable(QStringLiteral("Tutor"), captionName, captionTutor), 0);
    // The first line is the class in a tutor's window and the tutor in a room's or class's window.
    // The third is the room, except in a room's window, where it is the class.
    const Case cases[] = {
        {"Tutor", "Time Table For Class 9", captionTutor, "TutorID",
         [](int r, int c) {
             // The && chain ends at the first placement that is refused, and the ASSERT on c.book
             // below then stops the test.
             return CPlacement::PlaceClass(QStringLiteral("1B"), r, c) && CPlacement::PlaceSubject(QStringLiteral("Art"), r, c)
                 && CPlacement::PlaceRoom(QStringLiteral("R1"), r, c);
         },
         QStringLiteral("1B\nArt\nR1")},
        {"Tutor", "Smith", smith, "TutorID",
         [](int r, int c) {
             return CPlacement::PlaceClass(QStringLiteral("1B"), r, c) && CPlacement::PlaceSubject(QStringLiteral("Maths"), r, c)
                 && CPlacement::PlaceRoom(QStringLiteral("R2"), r, c);
         },
         QStringLiteral("1B\nMaths\nR2")},
        {"Room", "R1", roomR1, "RoomID",
         [](int r, int c) {
             return CPlacement::PlaceTutor(QStringLiteral("Jones"), r, c) && CPlacement::PlaceSubject(QStringLiteral("Art"), r, c)
                 && CPlacement::PlaceClass(QStringLiteral("1A"), r, c);
         },
         QStringLiteral("Jones\nArt\n1A")},
        {"Class", "1A", class1A, "ClassID",
         [](int r, int c) {
             return CPlacement::PlaceTutor(QStringLiteral("Jones"), r, c) && CPlacement::PlaceSubject(QStringLiteral("Art"), r, c)
                 && CPlacement::PlaceRoom(QStringLiteral("R1"), r, c);
         },
         QStringLiteral("Jones\nArt\nR1")},
    };
    for (const Case& c : cases) {
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        fake.Clear();
        const int owner = c.owner;
        CSkedraView* view = Open(QString::fromUtf8(c.kind), QString::fromUtf8(c.name), owner);
        ASSERT_NE(view, nullptr) << c.kind;
        CTimetableWindows::FrameOf(view)->showMaximized();
        // Qt puts the title of a maximised window in square brackets at the end of the main
        // caption. The closing bracket proves that the paste really runs in that state.
        ASSERT_TRUE(CTimetableWindows::MainCaption().endsWith(QLatin1Char(']'))) << c.kind;
        ASSERT_TRUE(c.book(Row(0), Col(0))) << c.kind;
        ASSERT_EQ(Text(view, Row(0), Col(0)), c.text) << c.kind;
        // The row text holds neither day nor hour, so the row pasted on Tuesday at 11:00 can be
        // compared with this one field for field.
        const QString booked = SlotAt(c.ownerColumn, owner, kPeriods[0], kDays[0]);

        Select(view, Row(0), Col(0), Row(0), Col(0));
        Press(view, Qt::Key_X, Qt::ControlModifier);
        // A tutor's or room's cut takes only its owner out: the class keeps its lesson.
        EXPECT_EQ(SlotAt(c.ownerColumn, owner, kPeriods[0], kDays[0]), QString()) << c.kind;
        EXPECT_EQ(SlotCount(), qstrcmp(c.ownerColumn, "ClassID") == 0 ? 0 : 1) << c.kind;
        Select(view, Row(1), Col(2), Row(1), Col(2));
        Press(view, Qt::Key_V, Qt::ControlModifier);
        // Period 2 and day 1 are the cell at Row(1), Col(2) that was just pasted into, looked up
        // by its owner's column.
        EXPECT_EQ(SlotAt(c.ownerColumn, owner, kPeriods[2], kDays[1]), booked) << c.kind;
        EXPECT_EQ(Text(view, Row(1), Col(2)), c.text) << c.kind;
        EXPECT_TRUE(fake.messages.isEmpty()) << c.kind << fake.LastText().toStdString();
        CloseAll();
    }
}

}  // namespace
