// Creating a timetable from the wizard's choices: the stored rows and the new window.
#include "wizards/WizardWorld.h"

#include "mainframe/FrameFixture.h"

#include "controls/grid/GridCtrl.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableWindows.h"
#include "wizards/TimetableCreation.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Runs timetable creation against a test database and checks what it leaves behind: the timetable
// row, its period and day titles, the application's current timetable id, the messages shown and
// the open window. The usual path is to add an owner, write the choices into the application's
// shared m_NewTimetable, then call CreateFromChoices on a new CTimetableCreation and read the id
// back from m_nNewViewId. Nothing is passed to the creation directly, so the choices must be
// complete before that call. The last fixture starts instead from a main window in which a
// timetable is already open.
class TimetableCreation : public WizardWorld {
protected:
    // The base goes first because the steps after it use what it holds, such as the database the
    // groups are written to. The last period ends before it starts on purpose, so tests that store
    // the whole group also cover that case: 9:30 to 9:15 is -15 minutes, and 12 hours more makes
    // 705.
    void SetUp() override
    {
        WizardWorld::SetUp();
        ShowClientArea();
        dayGroup = AddDayGroup(QStringLiteral("School week"), {"Mon", "Tue", "Wed"});
        hourGroup = AddHourGroup(QStringLiteral("Morning"),
                                 {" 9:00:AM - 10:00:AM", " 10:00:AM - 11:30:AM", " 11:45:AM - 12:15:PM", " 9:30:AM - 9:15:AM"});
    }
    // Only fills the application's shared choices; no row or window exists until a creation runs.
    // The group ids are read from the fixture at the moment of the call, so a test that wants
    // other groups must assign dayGroup and hourGroup first.
    void Choose(const char* kind, int ownerId, const QString& name, const char* style = "Pastel Blue")
    {
        NewTimetableChoices& choices = app->m_NewTimetable;
        choices.m_strNewStyleName = QString::fromLatin1(style);
        choices.m_strNewViewBy = QString::fromLatin1(kind);
        choices.m_nNewItemId = ownerId;
        choices.m_strNewTimetableName = name;
        choices.m_nNewDayTemplateId = dayGroup;
        choices.m_nNewHourTemplateId = hourGroup;
    }
    // Reads the stored row back with SQL rather than asking the creation object, so a value held
    // in memory but not written makes the check fail. Callers convert the result to the type they
    // compare.
    QVariant Value(const char* column, int id) const
    {
        return db.Scalar(QStringLiteral("Select %1 from QX_TT_TIMETABLEVIEW_TB where ID = %2").arg(QLatin1String(column)).arg(id));
    }
    // Group ids as given by the database. They are ordinary members rather than constants because
    // the test for empty groups swaps them between passes.
    int dayGroup = 0;
    int hourGroup = 0;
};

TEST_F(TimetableCreation, EachKindStoresItsOwnerInItsOwnColumn)
{
    struct Case { const char* kind; const char* table; int tutor, room, cls; };
    // In the last three numbers -1 marks the column that must hold the owner's id, and 1 is the
    // value expected in a column that doesn't belong to the kind. For Room the row is {1, -1, 1}:
    // RoomID equals the owner, TutorID and ClassID are 1.
    const Case cases[] = {{"Class", "QX_TT_CLASS_TB", 1, 1, -1}, {"Tutor", "QX_TT_TUTOR_TB", -1, 1, 1},
                          {"Room", "QX_TT_ROOM_TB", 1, -1, 1}};
    for (const Case& c : cases) {
        // The apostrophe is deliberate: it would end a quoted SQL text early, so the name comes
        // back whole only if the insert handles it.
        const int owner = AddOwner(c.table, QStringLiteral("O'Brien"));
        Choose(c.kind, owner, QStringLiteral("O'Brien"));
        CTimetableCreation creation;
        creation.CreateFromChoices();
        const int id = creation.m_nNewViewId;
        ASSERT_GT(id, 0) << c.kind;
        EXPECT_EQ(app->m_nTimetableId, id);
        EXPECT_EQ(Value("ViewBy", id).toString(), c.kind);
        EXPECT_EQ(Value("Name", id).toString(), "O'Brien");
        EXPECT_EQ(Value("TutorID", id).toInt(), c.tutor < 0 ? owner : 1) << c.kind;
        EXPECT_EQ(Value("RoomID", id).toInt(), c.room < 0 ? owner : 1) << c.kind;
        EXPECT_EQ(Value("ClassID", id).toInt(), c.cls < 0 ? owner : 1) << c.kind;
        EXPECT_EQ(Value("SubjectID", id).toInt(), 1);
        // The optional is dereferenced without a test, which holds because the three kinds in the
        // table are names the conversion has to know.
        const TimetableRef expected{id, *TimetableKindFromText(QString::fromLatin1(c.kind)), owner, "O'Brien"};
        EXPECT_EQ(creation.m_NewTimetable, expected) << "the ref the new window is to hold";
        const CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->HoldsTimetable());
        EXPECT_EQ(view->Timetable(), expected) << "the new window holds its timetable's ref";
    }
    // Checked once after the loop, so a message from any of the three creations fails the test.
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(TimetableCreation, RowTakesTheStyleAndTheApplicationsElementStyles)
{
    // Every element gets its own font, size and colour, so a value stored under the wrong heading
    // shows up. Colours are stored as one number with red lowest: RGBRef(1, 2, 3) is 1 + 2 * 256 +
    // 3 * 65536 = 197121, and pure blue is 255 * 65536 = 16711680.
    ElementStyle* styles = app->m_Settings.m_ElementStyles;
    styles[kTitleElement] = {"Title", "Courier", RGBRef(1, 2, 3), 30};
    styles[kColumnHeaderElement] = {"ColumnHeader", "Verdana", RGBRef(255, 0, 0), 9};
    styles[kRowHeaderElement] = {"RowHeader", "Tahoma", RGBRef(0, 0, 255), 11};
    styles[kPeriodElement] = {"Period", "Times", RGBRef(0, 128, 0), 7};
    Choose("Class", AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1")), QStringLiteral("Form 1"), "Musty");
    CTimetableCreation creation;
    creation.CreateFromChoices();
    const int id = creation.m_nNewViewId;
    struct Case { const char* column; QVariant value; };
    const Case cases[] = {
        {"Style", "Musty"}, {"FixedRowHeight", 50}, {"FixedColWidth", 50},
        {"TitleFont", "Arial"}, {"TitleFontSize", 12}, {"TitleForeground", 197121},   // the title's font is fixed
        {"ColHeadFont", "Verdana"}, {"ColHeadFontSize", 9}, {"ColHeadForeground", 255},
        {"RowHeadFont", "Tahoma"}, {"RowHeadFontSize", 11}, {"RowHeadForeground", 16711680},
        {"PeriodFont", "Times"}, {"PeriodFontSize", 7}, {"PeriodForeground", 32768},
        {"UnavailableBackground", "10526880"}, {"UnavailableForeground", "4210752"},
    };
    // Both sides are compared as text, which lets one table hold numbers and strings: a stored 50
    // and an expected 50 both read "50".
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.column, id).toString(), c.value.toString()) << c.column;

    // Calls the style step alone with a name that matches no style. The title then ends up with
    // Courier 30 from the element styles, while the Musty row above has Arial 12: the fixed title
    // font comes with a known style, not with every timetable.
    TimetableViewSettings settings;
    CTimetableCreation::ApplyStyleDefaults(QStringLiteral("No such style"), settings);
    EXPECT_TRUE(settings.UnavailableBackground.isEmpty());
    EXPECT_EQ(settings.TitleFont, "Courier");
    EXPECT_EQ(settings.TitleFontSize, 30);
}

// An unknown style name is no reason to refuse the timetable. The name is stored as chosen, and
// only the colours that would come from the style's own row stay empty.
TEST_F(TimetableCreation, StyleWithoutARowStillGivesARowWithEmptyUnavailableColours)
{
    Choose("Room", AddOwner("QX_TT_ROOM_TB", QStringLiteral("Lab")), QStringLiteral("Lab"), "Home made");
    CTimetableCreation creation;
    creation.CreateFromChoices();
    ASSERT_GT(creation.m_nNewViewId, 0);
    EXPECT_EQ(Value("UnavailableBackground", creation.m_nNewViewId).toString(), "");
    EXPECT_EQ(Value("Style", creation.m_nNewViewId).toString(), "Home made");
}

TEST_F(TimetableCreation, PeriodAndDayRowsFollowTheGroupsInOrder)
{
    Choose("Class", AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1")), QStringLiteral("Form 1"));
    CTimetableCreation creation;
    creation.CreateFromChoices();
    const int id = creation.m_nNewViewId;
    // The select has no order by, so the lists below compare the rows in the order the database
    // returns them, not in a sorted one.
    const QString periods = QStringLiteral("Select * from QX_TT_XTITLE_TB where TimeTableViewID = %1").arg(id);
    EXPECT_EQ(Column(periods, "StartTime"), QStringList({" 9:00:AM - 10:00:AM", " 10:00:AM - 11:30:AM",
                                                         " 11:45:AM - 12:15:PM", " 9:30:AM - 9:15:AM"}));
    // An end before the start is 12 hours later, never a negative length.
    EXPECT_EQ(Column(periods, "Duration"), QStringList({"60", "90", "30", "705"}));
    EXPECT_EQ(Column(QStringLiteral("Select * from QX_TT_YTITLE_TB where TimeTableViewID = %1").arg(id), "DOW"),
              QStringList({"Mon", "Tue", "Wed"}));
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_SLOT_TB")), 0) << "a new timetable is empty";
}

// The timetable row and its titles are one change: a failing insert of any of them stores none.
TEST_F(TimetableCreation, AFailingInsertStoresNoTimetableAndNoTitles)
{
    const int owner = AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    // Each pass breaks one of the three inserts. Whichever table is written last, its pass has the
    // other inserts succeed first, so finding no rows there proves that they were undone. The
    // owner is shared by the passes: a row left by one would make the next stop at the check for
    // an existing timetable.
    for (const char* table : {"QX_TT_TIMETABLEVIEW_TB", "QX_TT_XTITLE_TB", "QX_TT_YTITLE_TB"}) {
        SCOPED_TRACE(table);
        fake.Clear();
        // The trigger aborts the insert inside the database, so creation meets a genuine SQL error
        // rather than a simulated return value.
        db.Exec(QStringLiteral("create trigger fault before insert on %1 begin select raise(abort, 'disk fault'); end")
                    .arg(QLatin1String(table)));
        Choose("Class", owner, QStringLiteral("Form 1"));
        CTimetableCreation creation;
        creation.CreateFromChoices();
        // Dropped before the checks and the next pass, since a second trigger of the same name
        // could not be created.
        db.Exec(QStringLiteral("drop trigger fault"));
        EXPECT_EQ(creation.m_nNewViewId, 0);
        EXPECT_EQ(app->m_nTimetableId, 0);
        for (const char* stored : {"QX_TT_TIMETABLEVIEW_TB", "QX_TT_XTITLE_TB", "QX_TT_YTITLE_TB"})
            EXPECT_EQ(db.Count(QLatin1String(stored)), 0) << stored;
        EXPECT_EQ(fake.messages.size(), 1) << "the failure is told once";
        EXPECT_TRUE(CTimetableWindows::OpenViews().isEmpty()) << "no window stays over the timetable not stored";
    }
}

TEST_F(TimetableCreation, NewWindowIsTitledAndHeadedFromTheGroups)
{
    Choose("Tutor", AddOwner("QX_TT_TUTOR_TB", QStringLiteral("Ann Lee")), QStringLiteral("Ann Lee"));
    CTimetableCreation creation;
    creation.CreateFromChoices();
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CTimetableWindows::FrameOf(view)->windowTitle(), "Time Table For Tutor Ann Lee");
    EXPECT_EQ(view->GetViewSettings().ViewBy, "Tutor");
    EXPECT_EQ(view->GetViewSettings().TutorId, app->m_NewTimetable.m_nNewItemId);
    const CGridCtrl* grid = view->Grid();
    // The grid has two rows above the days and one column before the periods. Three days and four
    // periods give 5 rows and 5 columns; the first day is at row 2, and the second period's
    // heading is at row 1, column 2.
    EXPECT_EQ(grid->GetRowCount(), 3 + 2);
    EXPECT_EQ(grid->GetColumnCount(), 4 + 1);
    EXPECT_EQ(grid->GetItemText(2, 0), "Mon");
    EXPECT_EQ(grid->GetItemText(4, 0), "Wed");
    EXPECT_EQ(grid->GetItemText(1, 2), " 10:00:AM - 11:30:AM");
}

TEST_F(TimetableCreation, ANewTutorsOrRoomsWindowShowsTheBookingsAlreadyStored)
{
    struct Case {
        const char* kind;
        const char* table;
        const char* column;
        QString text;   // of the booked cell
    };
    // A booked cell leaves out the window's own owner and names the other parties around the
    // subject: a room's window shows tutor and class, a tutor's window shows class and room.
    const Case cases[] = {
        {"Room", "QX_TT_ROOM_TB", "RoomID", QStringLiteral("Ann Lee\nMaths\n10A")},
        {"Tutor", "QX_TT_TUTOR_TB", "TutorID", QStringLiteral("10A\nMaths\nRoom 101")},
    };
    const int classId = AddOwner("QX_TT_CLASS_TB", QStringLiteral("10A"));
    const int tutorId = AddOwner("QX_TT_TUTOR_TB", QStringLiteral("Ann Lee"));
    const int roomId = AddOwner("QX_TT_ROOM_TB", QStringLiteral("Room 101"));
    const int subjectId = AddOwner("QX_TT_SUBJECT_TB", QStringLiteral("Maths"));
    // The booking is stored before either timetable exists and carries no timetable id, so a
    // window can find it only through its owner, day and period. The StartTime text is the hour
    // group's title character for character, leading space included.
    db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, Duration, DOW, "
                           "SpecialID) VALUES (%1, %2, %3, %4, ' 10:00:AM - 11:30:AM', 90, 'Tue', 5)")
                .arg(subjectId)
                .arg(classId)
                .arg(tutorId)
                .arg(roomId));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Wrapping both sides compares the characters; comparing the bare pointers would not.
        const bool room = QLatin1String(c.kind) == QLatin1String("Room");
        Choose(c.kind, room ? roomId : tutorId, room ? QStringLiteral("Room 101") : QStringLiteral("Ann Lee"));
        CTimetableCreation creation;
        creation.CreateFromChoices();
        CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
        ASSERT_NE(view, nullptr);
        // Tue is day 1 counting from 0, so row 2 + 1 = 3; the 10:00 period is number 1, so column
        // 1 + 1 = 2. The cell above, Mon in the same period, must stay empty.
        EXPECT_EQ(view->Grid()->GetItemText(3, 2), c.text);
        EXPECT_TRUE(view->Grid()->GetItemText(2, 2).isEmpty());
    }
}

// A group made elsewhere may hold no items: it is refused before a window or a row is made.
TEST_F(TimetableCreation, AnEmptyDayOrHourGroupIsRefusedBeforeAnythingIsMade)
{
    struct Case { bool daysEmpty; const char* message; };
    const Case cases[] = {
        {true, "The chosen day group has no days: choose another group or make one with Custom"},
        {false, "The chosen hour group has no periods: choose another group or make one with Custom"},
    };
    const int owner = AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    // The filled groups are kept aside because the loop overwrites both members. Only one group is
    // empty in each pass, so the message shows which of the two was found empty.
    const int filledDays = dayGroup, filledHours = hourGroup;
    const int emptyDays = AddDayGroup(QStringLiteral("None"), {});
    const int emptyHours = AddHourGroup(QStringLiteral("None"), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fake.Clear();
        dayGroup = c.daysEmpty ? emptyDays : filledDays;
        hourGroup = c.daysEmpty ? filledHours : emptyHours;
        Choose("Class", owner, QStringLiteral("Form 1"));
        CTimetableCreation creation;
        creation.CreateFromChoices();
        EXPECT_EQ(creation.m_nNewViewId, 0);
        EXPECT_EQ(fake.LastText(), c.message);
        EXPECT_EQ(fake.messages.size(), 1);
        for (const char* stored : {"QX_TT_TIMETABLEVIEW_TB", "QX_TT_XTITLE_TB", "QX_TT_YTITLE_TB"})
            EXPECT_EQ(db.Count(QLatin1String(stored)), 0) << stored;
        EXPECT_TRUE(CTimetableWindows::OpenViews().isEmpty()) << "no window for a timetable never made";
    }
}

TEST_F(TimetableCreation, AnOwnerWithATimetableGetsNoSecondOne)
{
    const int owner = AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    Choose("Class", owner, QStringLiteral("Form 1"));
    CTimetableCreation first;
    first.CreateFromChoices();
    const int rows = db.Count(QStringLiteral("QX_TT_XTITLE_TB"));
    CTimetableCreation second;
    // Takes the steps one by one instead of through CreateFromChoices, to look at the storing step
    // without the window. The choices must be copied before the settings are built from them. On a
    // duplicate the object takes over the id of the stored timetable, and neither the view table
    // nor the period titles grow.
    second.CopyChoices();
    second.CreateTimetableView(second.BuildViewSettings());
    EXPECT_EQ(fake.LastText(), "TimeTable Already Exist");
    EXPECT_EQ(second.m_nNewViewId, first.m_nNewViewId);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 1);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_XTITLE_TB")), rows);
}

TEST_F(TimetableCreation, ASecondCreationForTheSameOwnerLeavesNoEmptyWindowOverTheStoredOne)
{
    ShowClientArea();
    const int owner = AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    Choose("Class", owner, QStringLiteral("Form 1"));
    CTimetableCreation first;
    first.CreateFromChoices();
    ASSERT_NE(first.m_nNewViewId, 0);
    // The first window has to be gone before the second creation, otherwise the check for open
    // views would find it and say nothing about the second. Running the pending events lets the
    // closing finish.
    CTimetableWindows::CloseAllTimetableWindows();
    QCoreApplication::processEvents();
    CTimetableCreation second;
    second.CreateFromChoices();
    EXPECT_EQ(fake.LastText(), "TimeTable Already Exist");
    EXPECT_TRUE(CTimetableWindows::OpenViews().isEmpty());
    // Unlike the direct call in the test before, the full path ends with no current timetable: the
    // duplicate is reported and its window is not kept.
    EXPECT_EQ(app->m_nTimetableId, 0);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 1);
}

TEST_F(TimetableCreation, IconListIsRefreshedOnlyWhenThePreferenceAsks)
{
    // The order of the passes matters. The first stores one room's timetable with the preference
    // off and the list stays empty; the second adds another with it on, and the refreshed list
    // holds both, hence 2 rather than 1.
    for (int load : {0, 1}) {
        app->m_Settings.m_Preferences.m_bLoadTimetableList = load;
        // Emptied so that the size checked afterwards comes from this creation alone.
        app->m_arrTimetables.clear();
        Choose("Room", AddOwner("QX_TT_ROOM_TB", QStringLiteral("Room %1").arg(load)), QStringLiteral("Room %1").arg(load));
        CTimetableCreation creation;
        creation.CreateFromChoices();
        EXPECT_EQ(app->m_arrTimetables.size(), load == 1 ? 2 : 0) << load;
    }
}

}  // namespace

namespace {

// Creation in the main window, over a window left open on a timetable that is gone.
class CreationOverAStaleWindow : public FrameFixture {};

TEST_F(CreationOverAStaleWindow, TheNewTimetablesWindowShowsItsOwnDaysAndPeriods)
{
    // A QPointer turns null by itself when the view is destroyed, so it can be tested later
    // without touching a deleted object.
    const QPointer<CSkedraView> stale = Open("Form 1", "Class", 2);
    ASSERT_TRUE(stale);
    // The class's timetable went, its window stayed (as an older Delete Old Data left it).
    db.Exec("delete from QX_TT_TIMETABLEVIEW_TB where ID = 1");
    // The new groups have three days and one period, so the expected grid of 5 rows and 2 columns
    // can be told from the one already open.
    db.Exec("insert into QX_TT_DOW_TEMPLATE_TB (ID, Name) values (5, 'Three days')");
    for (const char* day : {"Mon", "Tue", "Wed"})
        db.Exec(QStringLiteral("insert into QX_TT_DOW_TEMPLATE_ITEM_TB (DOWTemplateID, Name) values (5, '%1')")
                    .arg(QLatin1String(day)));
    db.Exec("insert into QX_TT_HOUR_TEMPLATE_TB (ID, Name) values (6, 'Morning')");
    db.Exec("insert into QX_TT_HOUR_TEMPLATE_ITEM_TB (HourTemplateID, HourName, Pos) values (6, ' 9:00:AM - 10:00:AM', 1)");
    // The owner is the same class, id 2, as that of the window left open, so both windows would
    // carry the same title.
    app->m_NewTimetable = {1, QStringLiteral("Pastel Blue"), QStringLiteral("Class"), 2, QStringLiteral("Form 1"), 5, 6};

    CTimetableCreation creation;
    creation.CreateFromChoices();
    // Objects released with deleteLater go only when their deferred delete events are delivered.
    // The test does not return to an event loop, so it delivers them here; otherwise the old view
    // could still be alive at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(stale.isNull());
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Grid()->GetRowCount(), 3 + 2);
    EXPECT_EQ(view->Grid()->GetColumnCount(), 1 + 1);
    EXPECT_EQ(view->Grid()->GetItemText(4, 0), "Wed");
    // One entry means the old window's record went with it. As the title would be the same for
    // either window, the view pointer is what proves that the entry belongs to the new one.
    ASSERT_EQ(app->m_arrOpenTitles.size(), 1);
    EXPECT_EQ(app->m_arrOpenTitles.at(0).m_strTitle, "Time Table For Class Form 1");
    EXPECT_EQ(app->m_arrOpenTitles.at(0).m_pView, view);
    EXPECT_EQ(app->m_nTimetableId, creation.m_nNewViewId);
}

}  // namespace
