// The editing commands of the current timetable: the break, lunch and unavailable marks,
// the lunch column, Same Size Rows and Columns, Clear and Delete Timetable; the rows each
// writes or removes, the cells it changes, its questions, and every refusal writing nothing.
#include "BookingWorld.h"

#include "app/SkedraDoc.h"
#include "timetable/EditingCommands.h"
#include "timetable/TimetableWindows.h"

#include <QCoreApplication>
#include <QImage>
#include <QMdiSubWindow>

using namespace timetable_test;

namespace {

// Runs the editing commands on open timetables and checks three things together: the stored slot
// rows, the text and colour of the grid cells, and the message boxes. A test opens a window, books
// lessons, selects cells or sets the focus cell, and then calls the command, which works on the
// current timetable. Answers must be queued before the call, because a question is answered while
// the command runs, and one without a queued answer counts as No. Slots are compared as
// comma-joined text that starts with subject, class, tutor and room and ends with the special id;
// an id of 1 means none there.
constexpr COLORREF kDefault = 0xFF000000u;

class EditingCommandsTest : public BookingWorld {
protected:
    static COLORREF Background(CSkedraView* view, int row, int column)
    {
        return view->Grid()->GetCell(row, column)->GetBackColor();
    }

    void AnswerYes() { fake.answers.push_back(Platform::Answer::Yes); }
    QStringList Questions() const
    {
        QStringList texts;
        for (const Platform::MessageRequest& m : fake.messages) {
            // Refusals and notices use other buttons or icons, so a test can tell being asked from
            // being told.
            if (m.buttons == Platform::Buttons::YesNo && m.icon == Platform::Icon::Question)
                texts << m.text;
        }
        return texts;
    }
};

TEST_F(EditingCommandsTest, MarksEmptyTheSelectedCellsAndKeepOnlyTheOwnerInTheirRows)
{
    struct Case {
        const char* name;
        void (*command)();
        int special;
        COLORREF background;
    };
    // A COLORREF keeps red in its lowest byte, so these are red for break, green for lunch and
    // blue for unavailable.
    const Case cases[] = {
        {"Break...", &CEditingCommands::OnBreakPeriods, 2, 0x0000FF},
        {"Lunch...", &CEditingCommands::OnLunchPeriods, 3, 0x00FF00},
        {"Unavailable", &CEditingCommands::OnUnavailablePeriods, 4, 0xFF0000},
    };
    for (const Case& c : cases) {
        // The two cells are the same in each round, so rows left by the mark before would spoil
        // the count of exactly two.
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        CSkedraView* view = OpenClass1A();
        ASSERT_NE(view, nullptr);
        Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        // The selection holds one booked and one empty cell, so a single command has to both
        // change a row and add one.
        Select(view, Row(0), Col(0), Row(0), Col(1));
        c.command();
        // The booked row stays but names only the class; the empty cell gets a row of its own.
        EXPECT_EQ(ClassSlot(0, 0), QStringLiteral("1,%1,1,1,45,%2").arg(class1A).arg(c.special)) << c.name;
        EXPECT_EQ(ClassSlot(1, 0), QStringLiteral("1,%1,1,1,1,%2").arg(class1A).arg(c.special)) << c.name;
        // The tutor must be free again: no row may still name him at the time the class has now
        // marked.
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE TutorID = %1").arg(smith)), 0) << c.name;
        for (int column : {Col(0), Col(1)}) {
            EXPECT_EQ(view->Grid()->GetItemText(Row(0), column), QString()) << c.name;
            EXPECT_EQ(Background(view, Row(0), column), c.background) << c.name;
        }
        EXPECT_EQ(Background(view, Row(0), Col(2)), kDefault) << c.name;
        // And the user sees it: the middle of the unselected cell is painted in the mark's colour.
        view->Grid()->ResetSelectedRange();
        // The focus moves off the tested cell and the selection is reset, since either could paint
        // over the mark's colour.
        view->Grid()->SetFocusCell(Row(1), Col(2));
        QRect rect;
        ASSERT_TRUE(view->Grid()->GetCellRect(Row(0), Col(1), &rect)) << c.name;
        const QImage painted = view->Grid()->viewport()->grab().toImage();
        // The marked cell has no text, so its middle pixel shows the plain background; ToQColor
        // turns the COLORREF into the colour order Qt uses.
        EXPECT_EQ(painted.pixelColor(rect.center()), ToQColor(c.background)) << c.name;
        EXPECT_EQ(SlotCount(), 2) << c.name;
        EXPECT_TRUE(fake.messages.isEmpty()) << c.name << fake.LastText().toStdString();
        CloseAll();
    }
}

TEST_F(EditingCommandsTest, ATutorsOwnUnavailableCellBlocksHimEverywhere)
{
    CSkedraView* tutor = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    ASSERT_NE(tutor, nullptr);
    Select(tutor, Row(1), Col(2), Row(1), Col(2));
    CEditingCommands::OnUnavailablePeriods();
    // The row names only the tutor and carries mark 4; class, subject and room stay at 1.
    EXPECT_EQ(SlotAt("TutorID", smith, kPeriods[2], kDays[1]), QStringLiteral("1,1,%1,1,1,4").arg(smith));
    CloseAll();

    ASSERT_NE(OpenClass1A(), nullptr);
    EXPECT_FALSE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(1), Col(2)));
    // The refusal is read from m_AutoFill at once, before the next placement runs.
    EXPECT_EQ(app->m_AutoFill.m_nResult, 1);
    // The neighbouring period works, so the block covers the marked time and not the whole day.
    EXPECT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(1), Col(1)));
}

TEST_F(EditingCommandsTest, MarksNeedAChosenCellAndANamedPeriod)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    const QString booked = ClassSlot(0, 0);

    // Focus cell -1, -1 means that no cell is chosen, which each of these commands must notice
    // before it writes.
    view->Grid()->SetFocusCell(-1, -1);
    for (void (*command)() : {&CEditingCommands::OnBreakPeriods, &CEditingCommands::OnLunchPeriods,
                              &CEditingCommands::OnUnavailablePeriods, &CEditingCommands::OnClearPeriods}) {
        fake.Clear();
        command();
        EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Please Select a Position")});
    }
    EXPECT_EQ(ClassSlot(0, 0), booked);

    // Without a "Break" row in the database the command does nothing at all.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_SPECIAL_TB WHERE Name = 'Break'"));
    fake.Clear();
    // A valid cell is selected again, so the missing Break row is the only thing left that can
    // stop the command.
    Select(view, Row(0), Col(0), Row(0), Col(0));
    CEditingCommands::OnBreakPeriods();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(ClassSlot(0, 0), booked);
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
}

TEST_F(EditingCommandsTest, MarksAndTheLunchColumnLeaveTheCapacityReportAlone)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    QMdiSubWindow* frame = CTimetableWindows::FrameOf(view);
    view->GetDocument()->SetTitle(QStringLiteral("Tutor Capacity Report"));
    frame->showMaximized();
    // A maximised subwindow has its title put in brackets in the main window's caption. This makes
    // sure that state is reached before the commands run.
    ASSERT_EQ(CTimetableWindows::MainCaption(), QStringLiteral("Skedra - [Tutor Capacity Report]"));
    Select(view, Row(0), Col(0), Row(0), Col(0));
    // A Yes is waiting, so a command that did ask would go ahead and give itself away by a stored
    // row.
    AnswerYes();
    CEditingCommands::OnBreakPeriods();
    CEditingCommands::OnLunchColumn();
    EXPECT_EQ(SlotCount(), 0);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(Background(view, Row(0), Col(0)), kDefault);
}

TEST_F(EditingCommandsTest, RemovingTheLunchColumnFreesOnlyItsLunchCells)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // The lunch column goes by the focus cell; no range needs to be selected.
    view->Grid()->SetFocusCell(Row(0), Col(1));
    AnswerYes();
    CEditingCommands::OnLunchColumn();
    // Tuesday's lunch is booked over afterwards; Monday's stays lunch.
    Book(Row(1), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    const QString booking = QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1);
    // Booking over a lunch cell replaces its mark: the last field goes from 3 to 5 in the same
    // row. The removal below depends on this difference.
    ASSERT_EQ(ClassSlot(1, 1), booking);

    AnswerYes();
    // The focus must be on Monday, which is still lunch, because the chosen cell decides whether
    // the command sets or removes the column.
    view->Grid()->SetFocusCell(Row(0), Col(1));
    CEditingCommands::OnLunchColumn();
    // The freed row is not deleted; its special id goes back to 1 and the class stays named in it.
    EXPECT_EQ(ClassSlot(1, 0), QStringLiteral("1,%1,1,1,1,1").arg(class1A));
    EXPECT_EQ(ClassSlot(1, 1), booking);
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(1)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(Background(view, Row(0), Col(1)), kDefault);
}

TEST_F(EditingCommandsTest, TheLunchColumnCoversEveryDayAndIsRemovedFromAGreenCell)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(1), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    // The focus is on the free Monday while Tuesday is booked, so one run meets both a cell to
    // mark and a cell to leave alone.
    view->Grid()->SetFocusCell(Row(0), Col(1));

    CEditingCommands::OnLunchColumn();   // answered No
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("Are you set this column for a Lunch Break ? ")});
    EXPECT_EQ(ClassSlot(1, 1), QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1));

    // The booked Tuesday keeps its lesson, with the tutor's and room's bookings, and is named.
    fake.Clear();
    AnswerYes();
    CEditingCommands::OnLunchColumn();
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(1)), QString());
    EXPECT_EQ(Background(view, Row(0), Col(1)), 0x00FF00u);
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(1)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(Background(view, Row(1), Col(1)), kDefault);
    EXPECT_EQ(ClassSlot(1, 0), QStringLiteral("1,%1,1,1,1,3").arg(class1A));
    EXPECT_EQ(ClassSlot(1, 1), QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1));
    // The notice comes after the question, so it is the last text.
    EXPECT_EQ(fake.LastText(), QStringLiteral("No lunch break was set over the lessons booked on Tuesday"));
    // One row is Monday's new lunch and the other Tuesday's lesson; no second row is added beside
    // the lesson.
    EXPECT_EQ(SlotCount(), 2);

    fake.Clear();
    AnswerYes();
    // It is the same cell as before, but green by now, so the question changes from setting to
    // removing.
    view->Grid()->SetFocusCell(Row(0), Col(1));
    CEditingCommands::OnLunchColumn();
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("Are you want to remove Lunch Break from this column ? ")});
    EXPECT_EQ(Background(view, Row(0), Col(1)), kDefault);
    // Section 5 counts from zero and takes the sixth field, the special id: a row ending in 1,1
    // gives 1.
    EXPECT_EQ(ClassSlot(1, 0).section(QLatin1Char(','), 5), QStringLiteral("1"));
    EXPECT_EQ(ClassSlot(1, 1).section(QLatin1Char(','), 5), QStringLiteral("5"));
    EXPECT_EQ(SlotCount(), 2);   // the freed row still names the class

    fake.Clear();
    view->Grid()->SetFocusCell(-1, -1);
    CEditingCommands::OnLunchColumn();
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Please Select a Position")});
}

TEST_F(EditingCommandsTest, SameSizeGivesEveryColumnOrRowTheFocusSizeButTheHeaders)
{
    struct Case {
        const char* name;
        void (*command)();
        const char* refusal;
        const char* question;
        bool columns;
    };
    const Case cases[] = {
        {"columns", &CEditingCommands::OnSameSizeColumns, "Please select a Column",
         "Are you set all columns to the same Width ? ", true},
        {"rows", &CEditingCommands::OnSameSizeRows, "Please Select a Row", "Are you set all Rows to the same Height ? ",
         false},
    };
    for (const Case& c : cases) {
        CSkedraView* view = OpenClass1A();
        ASSERT_NE(view, nullptr);
        CTimetableGrid* grid = view->Grid();
        // These two helpers let one body test both directions: i is a column in the first case and
        // a row in the second.
        const auto size = [&](int i) { return c.columns ? grid->GetColumnWidth(i) : grid->GetRowHeight(i); };
        const auto setSize = [&](int i, int s) { c.columns ? grid->SetColumnWidth(i, s) : grid->SetRowHeight(i, s); };
        const char* table = c.columns ? "QX_TT_XTITLE_TB" : "QX_TT_YTITLE_TB";
        const char* field = c.columns ? "Width" : "Height";
        const int count = c.columns ? grid->GetColumnCount() : grid->GetRowCount();
        // Every line gets a size of its own, 30, 31, 32 and so on, so equal sizes afterwards can
        // only come from the command.
        for (int i = 0; i < count; ++i)
            setSize(i, 30 + i);
        // The header's size is read back from the grid and must survive the command, which starts
        // with the line after it.
        const int header = size(0);

        fake.Clear();
        grid->SetFocusCell(-1, -1);
        c.command();
        EXPECT_EQ(fake.Texts(), QStringList{QString::fromUtf8(c.refusal)}) << c.name;

        fake.Clear();
        grid->SetFocusCell(Row(1), Col(1));
        // The size to spread is that of the focus cell's own column or row, not the header's and
        // not an average.
        const int focusSize = size(c.columns ? Col(1) : Row(1));
        c.command();   // answered No
        EXPECT_EQ(Questions(), QStringList{QString::fromUtf8(c.question)}) << c.name;
        // After a No, no title may carry the size. This also shows that the value was not stored
        // before, which gives the counts after the Yes their meaning.
        EXPECT_EQ(db.Count(QStringLiteral("%1 WHERE %2 = %3").arg(table, field).arg(focusSize)), 0) << c.name;

        AnswerYes();
        c.command();
        EXPECT_EQ(size(0), header) << c.name;
        for (int i = 1; i < count; ++i)
            EXPECT_EQ(size(i), focusSize) << c.name << i;
        // The table holds one row for each period or day, so the header has no stored size to
        // count.
        const int stored = c.columns ? kPeriods.size() : kDays.size();
        EXPECT_EQ(db.Count(QStringLiteral("%1 WHERE TimeTableViewID = %2 AND %3 = %4").arg(table).arg(classTt).arg(field).arg(focusSize)),
                  stored)
            << c.name;
        // Other timetables keep their own sizes even where they have the same periods and days.
        EXPECT_EQ(db.Count(QStringLiteral("%1 WHERE TimeTableViewID <> %2 AND %3 = %4").arg(table).arg(classTt).arg(field).arg(focusSize)),
                  0)
            << c.name;
        CloseAll();
    }
}

TEST_F(EditingCommandsTest, ClearErasesTheOwnersRowsOfTheSelectedCells)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Book(Row(1), Col(0), QStringLiteral("Jones"), QStringLiteral("Art"), QStringLiteral("R2"));
    Select(view, Row(0), Col(1), Row(0), Col(1));
    CEditingCommands::OnBreakPeriods();
    // Room R1 books the same time for another class: not the class's row, so it stays.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, RoomID, StartTime, DOW, SpecialID) "
                           "VALUES (%1, %2, '10:00', 'Monday', 5)").arg(class1B).arg(roomR2));
    // The four rows are two lessons, one break and the booking of class 1B.
    ASSERT_EQ(SlotCount(), 4);

    // Monday's three cells are a lesson, a break and an empty cell; the empty one has no row to
    // erase and must not cause a message.
    Select(view, Row(0), Col(0), Row(0), Col(2));
    CEditingCommands::OnEditClear();
    // An empty text means that there is no row: Clear deletes it, while a mark would keep it with
    // the owner's name.
    EXPECT_EQ(ClassSlot(0, 0), QString());
    EXPECT_EQ(ClassSlot(1, 0), QString());
    EXPECT_NE(ClassSlot(0, 1), QString());
    // What stays is Jones's lesson on Tuesday, outside the selection, and the row of class 1B,
    // which has another owner.
    EXPECT_EQ(SlotCount(), 2);
    for (int period = 0; period < 3; ++period) {
        EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(period)), QString()) << period;
        EXPECT_EQ(Background(view, Row(0), Col(period)), kDefault) << period;
    }
    EXPECT_EQ(view->Grid()->GetItemText(Row(1), Col(0)), QStringLiteral("Jones\nArt\nR2"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();

    // Clear... of the Period menu is the same erase.
    Select(view, Row(1), Col(0), Row(1), Col(0));
    CEditingCommands::OnClearPeriods();
    EXPECT_EQ(ClassSlot(0, 1), QString());
    EXPECT_EQ(SlotCount(), 1);
}

TEST_F(EditingCommandsTest, ClearAndDeleteFindTheOwnerByIdNotByName)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    // The timetable carries another class's name (left so by an old rename): 1B's own
    // booking at the same time must survive, and 1A's goes.
    db.Exec(QStringLiteral("UPDATE QX_TT_TIMETABLEVIEW_TB SET Name = '1B' WHERE ID = %1").arg(classTt));
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, StartTime, DOW, SpecialID) "
                           "VALUES (%1, '09:00', 'Monday', 5)").arg(class1B));
    // Class 1B now has a row at the very time that is cleared below; an erase that looked the
    // owner up by the changed name would take this one.
    const QString classOneB = SlotAt("ClassID", class1B, kPeriods[0], kDays[0]);

    Select(view, Row(0), Col(0), Row(0), Col(0));
    CEditingCommands::OnEditClear();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(ClassSlot(0, 0), QString());
    EXPECT_EQ(SlotAt("ClassID", class1B, kPeriods[0], kDays[0]), classOneB);

    Book(Row(1), Col(1), QStringLiteral("Jones"), QStringLiteral("Art"), QStringLiteral("R2"));
    AnswerYes();
    CEditingCommands::OnDeleteTimetable();
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt)), 0);
    // Deleting takes the class's rows at any time, here Jones's lesson on Tuesday, without a
    // selection that covers them.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE ClassID = %1").arg(class1A)), 0);
    EXPECT_EQ(SlotAt("ClassID", class1B, kPeriods[0], kDays[0]), classOneB);
}

TEST_F(EditingCommandsTest, ClearAndDeleteRefuseATimetableWhoseOwnerIsGone)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    // Only the class itself goes; its timetable and booking stay, so the commands find a timetable
    // whose owner can no longer be looked up.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_CLASS_TB WHERE ID = %1").arg(class1A));

    Select(view, Row(0), Col(0), Row(0), Col(0));
    CEditingCommands::OnEditClear();
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Error while retrieving ID from TimeTable")});
    EXPECT_EQ(SlotCount(), 1);
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));

    fake.Clear();
    AnswerYes();
    CEditingCommands::OnDeleteTimetable();
    // The question comes first and the refusal after it, so only the last text is compared.
    EXPECT_EQ(fake.Texts().last(), QStringLiteral("Error while retrieving ID from TimeTable"));
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt)), 1);
    // A refused delete must also leave the window open, since the timetable it shows is still
    // stored.
    EXPECT_EQ(CTimetableWindows::GetActiveTimetableView(), view);

    fake.Clear();
    // With the timetable row gone as well, the command stops one step earlier and gives a
    // different message.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt));
    CEditingCommands::OnEditClear();
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Invalid TimeTable...Cannot be Updated")});
    EXPECT_EQ(SlotCount(), 1);
}

TEST_F(EditingCommandsTest, DeleteTimetableRemovesItsBookingsTitlesRowAndWindow)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    Book(Row(1), Col(2), QStringLiteral("Jones"), QStringLiteral("Art"), QStringLiteral("R2"));
    // A booking of the tutor's own timetable for another class stays.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, TutorID, StartTime, DOW, SpecialID) "
                           "VALUES (%1, %2, '11:00', 'Monday', 5)").arg(class1B).arg(smith));
    // The list is filled before the delete, so its fall from three to two entries shows that the
    // command brought it up to date.
    ASSERT_TRUE(CTimetableWindows::LoadTimetableList());
    ASSERT_EQ(app->m_arrTimetables.size(), 3);

    CEditingCommands::OnDeleteTimetable();   // answered No
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("Are you want to Delete this TimeTable ? ")});
    EXPECT_EQ(SlotCount(), 3);

    AnswerYes();
    CEditingCommands::OnDeleteTimetable();
    // No event loop is running in the test, so deletions put off with deleteLater take effect only
    // when flushed here, before the window list is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB WHERE ClassID = %1").arg(class1A)), 0);
    // The row left is class 1B's. It names Smith too, but deleting a class timetable goes by the
    // class alone.
    EXPECT_EQ(SlotCount(), 1);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_XTITLE_TB WHERE TimeTableViewID = %1").arg(classTt)), 0);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_YTITLE_TB WHERE TimeTableViewID = %1").arg(classTt)), 0);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt)), 0);
    // Two timetables with three periods each keep six column titles.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_XTITLE_TB")), 6);   // the other two keep theirs
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_TRUE(app->m_arrOpenTitles.isEmpty());
    ASSERT_EQ(app->m_arrTimetables.size(), 2);
    for (const TimetableEntry& entry : app->m_arrTimetables)
        EXPECT_NE(entry.m_strViewBy, QStringLiteral("Class"));
    // Each of the two calls asked once, and the successful delete adds no notice of its own.
    EXPECT_EQ(fake.Texts().size(), 2);   // the two questions, nothing else
}

TEST_F(EditingCommandsTest, ErasersAndMarksInATutorsOrRoomsWindowTakeOnlyThatOwnerOutOfTheClassLesson)
{
    struct Case {
        const char* name;
        const char* kind;
        void (*command)();
        int ownSpecial;   // of the owner's own row afterwards; 0 none
        QString lesson;   // class 1A's Monday 09:00 row afterwards
    };
    // The 1 stands where the owner was taken out. The third value is the one that stays: the room
    // for a tutor's window, the tutor for a room's.
    const QString withoutTutor = QStringLiteral("%1,%2,1,%3,45,5");
    const QString withoutRoom = QStringLiteral("%1,%2,%3,1,45,5");
    const Case cases[] = {
        {"tutor, clear", "Tutor", &CEditingCommands::OnEditClear, 0, withoutTutor},
        {"tutor, clear...", "Tutor", &CEditingCommands::OnClearPeriods, 0, withoutTutor},
        {"tutor, break", "Tutor", &CEditingCommands::OnBreakPeriods, 2, withoutTutor},
        {"tutor, unavailable", "Tutor", &CEditingCommands::OnUnavailablePeriods, 4, withoutTutor},
        {"tutor, delete timetable", "Tutor", &CEditingCommands::OnDeleteTimetable, 0, withoutTutor},
        {"room, clear", "Room", &CEditingCommands::OnEditClear, 0, withoutRoom},
        {"room, lunch", "Room", &CEditingCommands::OnLunchPeriods, 3, withoutRoom},
        {"room, delete timetable", "Room", &CEditingCommands::OnDeleteTimetable, 0, withoutRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAll();
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        fake.Clear();
        CSkedraView* classView = OpenClass1A();
        ASSERT_NE(classView, nullptr);
        // The lesson is booked in the class window before the owner's window opens, so the command
        // meets a row that belongs to the class first.
        Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        const bool tutor = QLatin1String(c.kind) == QLatin1String("Tutor");
        const char* ownerColumn = tutor ? "TutorID" : "RoomID";
        const int owner = tutor ? smith : roomR1;
        CSkedraView* view = Open(QString::fromLatin1(c.kind), tutor ? QStringLiteral("Smith") : QStringLiteral("R1"), owner);
        ASSERT_NE(view, nullptr);
        Select(view, Row(0), Col(0), Row(0), Col(0));
        // Only Delete Timetable asks; the marks and both clears run without using this answer.
        AnswerYes();
        c.command();

        // For a tutor this gives maths, class 1A, 1, R1, 45, 5: the lesson keeps its subject,
        // class and room and loses only Smith.
        const QString lesson = c.lesson.arg(maths).arg(class1A).arg(tutor ? roomR1 : smith);
        EXPECT_EQ(ClassSlot(0, 0), lesson);
        const QString own = SlotAt(ownerColumn, owner, kPeriods[0], kDays[0]);
        // Marks put the owner in a row of his own beside the lesson, while the erasers leave him
        // none, which reads as 0 here.
        EXPECT_EQ(own.isEmpty() ? 0 : own.section(QLatin1Char(','), 5).toInt(), c.ownSpecial) << own.toStdString();
        // The class window is open but not the active one, and it must show the change too; the
        // owner's line stays as an empty line, so the others keep their places.
        EXPECT_EQ(classView->Grid()->GetItemText(Row(0), Col(0)),
                  tutor ? QStringLiteral("\nMaths\nR1") : QStringLiteral("Smith\nMaths\n"));
    }
}

TEST_F(EditingCommandsTest, ATimetableWithoutPeriodsOrDaysSaysWhyTheColumnCommandsCannotAct)
{
    struct Case {
        const char* name;
        QStringList days;
        QStringList periods;
    };
    const Case cases[] = {
        {"no periods", kDays, {}},
        {"no days", {}, kPeriods},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAll();
        // The timetable 1B already has is removed first, so the one without days or periods is the
        // one opened.
        db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ClassID = %1").arg(class1B));
        ASSERT_GT(AddTimetable(QStringLiteral("Class"), QStringLiteral("1B"), class1B, c.days, c.periods), 0);
        CSkedraView* view = Open(QStringLiteral("Class"), QStringLiteral("1B"), class1B);
        ASSERT_NE(view, nullptr);
        for (void (*command)() : {&CEditingCommands::OnLunchColumn, &CEditingCommands::OnSameSizeColumns,
                                  &CEditingCommands::OnSameSizeRows}) {
            fake.Clear();
            // The last cell of the grid is given the focus, so the refusal cannot be the one for a
            // missing position.
            view->Grid()->SetFocusCell(view->Grid()->GetRowCount() - 1, view->Grid()->GetColumnCount() - 1);
            AnswerYes();
            command();
            // The check comes before the question: nobody is asked to confirm a change that cannot
            // be made, even with a Yes waiting.
            EXPECT_TRUE(Questions().isEmpty());
            EXPECT_EQ(fake.LastText(),
                      QStringLiteral("This timetable has no days or no periods: there are no cells to change"));
        }
        EXPECT_EQ(SlotCount(), 0);
    }
}

TEST_F(EditingCommandsTest, AFailedWriteIsToldAndTheWindowKeepsShowingWhatIsStored)
{
    struct Case {
        const char* name;
        const char* trigger;   // the refused change
        void (*command)();
        int column;            // the chosen cell's period
    };
    // Each trigger blocks the kind of statement its command needs. The lunch column uses period 1,
    // which is empty, because only an empty cell leads to an insert.
    const Case cases[] = {
        {"clear", "BEFORE DELETE ON QX_TT_SLOT_TB", &CEditingCommands::OnEditClear, 0},
        {"break", "BEFORE UPDATE ON QX_TT_SLOT_TB", &CEditingCommands::OnBreakPeriods, 0},
        {"lunch column", "BEFORE INSERT ON QX_TT_SLOT_TB", &CEditingCommands::OnLunchColumn, 1},
        {"delete timetable", "BEFORE DELETE ON QX_TT_TIMETABLEVIEW_TB", &CEditingCommands::OnDeleteTimetable, 0},
    };
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    const QString lesson = ClassSlot(0, 0);
    const int titles = db.Count(QStringLiteral("QX_TT_XTITLE_TB"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        // SQLite's RAISE(ABORT) undoes the statement and returns the given text as the error. The
        // trigger is made after the booking, so it can hit only the command.
        db.Exec(QStringLiteral("CREATE TRIGGER fail %1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                    .arg(QLatin1String(c.trigger)));
        Select(view, Row(0), Col(c.column), Row(0), Col(c.column));
        AnswerYes();
        c.command();
        // The trigger goes before the checks, so the next case meets only its own.
        db.Exec(QStringLiteral("DROP TRIGGER fail"));
        EXPECT_TRUE(fake.LastText().contains(QStringLiteral("refused by the test"))) << fake.LastText().toStdString();
        EXPECT_EQ(ClassSlot(0, 0), lesson);
        EXPECT_EQ(SlotCount(), 1);
        // Delete Timetable is refused at the timetable row, yet bookings and titles are all there
        // afterwards: it removes everything or nothing.
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_XTITLE_TB")), titles);
        EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
        // The lunch column would have coloured both days, so both are checked for a colour that
        // has no stored row behind it.
        for (int day : {0, 1})
            EXPECT_EQ(Background(view, Row(day), Col(1)), kDefault) << day;
        EXPECT_EQ(area->subWindowList().size(), 1);
    }
}

TEST_F(EditingCommandsTest, ACommandOverManyCellsKeepsTheCellsItDidAndNamesTheOneThatFailed)
{
    struct Case {
        const char* name;
        const char* trigger;   // refused for the 10:00 row only
        void (*command)();
        const char* told;
    };
    // The condition on OLD.StartTime lets the 09:00 row through and stops the 10:00 one, so the
    // command succeeds on its first cell and fails on its second.
    const Case cases[] = {
        {"clear", "BEFORE DELETE ON QX_TT_SLOT_TB WHEN OLD.StartTime = '10:00'", &CEditingCommands::OnEditClear,
         "These cells were not cleared: Monday 10:00"},
        {"break", "BEFORE UPDATE ON QX_TT_SLOT_TB WHEN OLD.StartTime = '10:00'", &CEditingCommands::OnBreakPeriods,
         "These cells were not changed: Monday 10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSkedraView* view = OpenClass1A();
        ASSERT_NE(view, nullptr);
        Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        Book(Row(0), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        // Both cells hold the same lesson at different times; this copy of the second must match
        // after the failure.
        const QString kept = ClassSlot(1, 0);
        db.Exec(QStringLiteral("CREATE TRIGGER fail %1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                    .arg(QLatin1String(c.trigger)));
        fake.Clear();
        Select(view, Row(0), Col(0), Row(0), Col(1));
        AnswerYes();
        c.command();
        db.Exec(QStringLiteral("DROP TRIGGER fail"));
        // One box for the whole command: the engine's words and the cell left as it was.
        ASSERT_EQ(fake.messages.size(), 1) << fake.Texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(fake.LastText().contains(QStringLiteral("refused by the test"))) << fake.LastText().toStdString();
        // The list of cells closes the message, after the engine's own words, and names day and
        // period: Monday 10:00.
        EXPECT_TRUE(fake.LastText().endsWith(QLatin1String(c.told))) << fake.LastText().toStdString();
        EXPECT_NE(ClassSlot(0, 0), QStringLiteral("1,%1,1,1,45,5").arg(class1A));
        EXPECT_EQ(ClassSlot(1, 0), kept);
        EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(1)), QStringLiteral("Smith\nMaths\nR1"));
        CloseAll();
        // Rows kept or marked in this round would get in the way of the next one, which books the
        // same two cells.
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
    }
}

TEST_F(EditingCommandsTest, TheFrameReachesEveryCommandByItsId)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    struct Case {
        int id;
        int special;   // of Monday 09:00 afterwards; 0: no row
    };
    // The cases build on each other in the same cell. 32812 comes twice: the first finds the cell
    // cleared and sets lunch, 3, and the second finds lunch and frees it, leaving 1.
    const Case cases[] = {
        {32821, 2}, {32822, 4}, {32820, 3}, {32819, 0}, {32812, 3}, {32812, 1}, {57632, 0},
    };
    for (const Case& c : cases) {
        Select(view, Row(0), Col(0), Row(0), Col(0));
        AnswerYes();
        EXPECT_TRUE(CEditingCommands::Execute(c.id)) << c.id;
        const QString slot = ClassSlot(0, 0);
        // A missing row and a special id of 0 both read as 0; here 0 stands for a cleared cell.
        EXPECT_EQ(slot.isEmpty() ? 0 : slot.section(QLatin1Char(','), 5).toInt(), c.special) << c.id;
    }
    // Commands that do not ask leave their Yes unused. These are dropped so that the two size
    // commands are answered No and only their questions are counted.
    fake.answers.clear();
    for (const int id : {32810, 32811}) {
        fake.Clear();
        EXPECT_TRUE(CEditingCommands::Execute(id)) << id;
        EXPECT_EQ(Questions().size(), 1) << id;
    }
    // False tells the caller that the id is not handled here, so it can be passed on.
    EXPECT_FALSE(CEditingCommands::Execute(32826));   // Paste is the view's
    AnswerYes();
    // This one comes last because it removes the timetable the other cases work on.
    EXPECT_TRUE(CEditingCommands::Execute(32827));
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt)), 0);
}

}  // namespace
