/*
 * Tests the item bar from the user's side: names are double-clicked or confirmed with Enter in its
 * lists, and the outcome is read back from the messages shown, the rows of QX_TT_SLOT_TB and the
 * lines of the cell. The fixture fills the master tables, adds three timetables and docks a real
 * bar. A test then opens a timetable, which also chooses the target cell, and places names into
 * it. The code in app->m_AutoFill.m_nResult is shared with paste and auto-fill, so several tests
 * check that the bar leaves it at 0.
 */
#include "timetable/ItemBar.h"

#include "support/AppFixture.h"
#include "timetable/ItemBarDriver_test.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableHooks.h"
#include "timetable/TimetableLoader.h"
#include "timetable/TimetableWindows.h"

#include <QMdiSubWindow>

using namespace itembar_test;
using Platform::Answer;

namespace {

// Masters (IDs from 2): classes Form 1, Form 2; tutors Ann Lee (teaches Maths), Bob Roy
// (teaches nothing); subjects Maths, Art; rooms Lab, Hall. Timetables of two days and two
// periods: Form 1 (class), Bob Roy (tutor), Lab (room).
class ItemBarPlacementTest : public AppFixture {
protected:
    // The master rows must exist before ReloadAllLists, or the lists would lack the names that
    // Place looks up. IDs follow the order of insertion within each table, so the taught pair (2,
    // 2) joins Ann Lee to Maths, and Bob Roy, tutor 3, has no pair.
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* sql : {
                 "insert into QX_TT_CLASS_TB (Name) values ('Form 1')",
                 "insert into QX_TT_CLASS_TB (Name) values ('Form 2')",
                 "insert into QX_TT_TUTOR_TB (Name) values ('Ann Lee')",
                 "insert into QX_TT_TUTOR_TB (Name) values ('Bob Roy')",
                 "insert into QX_TT_SUBJECT_TB (Name) values ('Maths')",
                 "insert into QX_TT_SUBJECT_TB (Name) values ('Art')",
                 "insert into QX_TT_ROOM_TB (Name) values ('Lab')",
                 "insert into QX_TT_ROOM_TB (Name) values ('Hall')",
                 "insert into QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB values (2, 2)",
             })
            db.Exec(sql);
        AddTimetable("Class", "Form 1", "ClassID", 2);
        AddTimetable("Tutor", "Bob Roy", "TutorID", 3);
        AddTimetable("Room", "Lab", "RoomID", 2);
        docked = std::make_unique<DockedBar>(QSize(900, 600));
        bar = docked->bar;
        app->m_pMdiArea = docked->mdi;
        bar->ReloadAllLists();
    }
    // The order matters: the timetable windows are closed and their deferred deletes carried out
    // while the docked window still exists, then the bar goes, and the base fixture is taken down
    // last.
    void TearDown() override
    {
        docked->mdi->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        docked.reset();
        AppFixture::TearDown();
    }

    // Adds a timetable of two days and two periods. The three-argument arg() fills %1 to %3 in one
    // step and the next call fills %4, so ("Tutor", "Bob Roy", "TutorID", 3) stores a row with
    // TutorID 3.
    void AddTimetable(const char* kind, const char* name, const char* ownerColumn, int owner)
    {
        db.Exec(QString("insert into QX_TT_TIMETABLEVIEW_TB (ViewBy, Name, %1, Style) values ('%2', '%3', %4, 'Musty')")
                    .arg(ownerColumn, kind, name)
                    .arg(owner));
        // The highest ID is the row just inserted, and the titles below must refer to it.
        const int id = db.Scalar("select max(ID) from QX_TT_TIMETABLEVIEW_TB").toInt();
        for (const char* period : {"9:00", "10:00"})
            db.Exec(QString("insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) values (%1, '%2', 60)")
                        .arg(id)
                        .arg(period));
        for (const char* day : {"Monday", "Tuesday"})
            db.Exec(QString("insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (%1, '%2')").arg(id).arg(day));
    }

    // Opens the timetable as the Open dialog does and chooses the cell (row, column).
    void Open(const QString& name, const QString& kind, int owner, int row = 2, int column = 1)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(CTimetableLoader::OpenTimetable(name, kind, owner)) << fake.LastText().toStdString();
        ASSERT_NE(CTimetableWindows::GetActiveTimetableView(), nullptr);
        // GetCellFirstLine is called for its effect of choosing the cell; the text it returns is
        // dropped. A negative row skips this and leaves the timetable without a chosen cell.
        if (row >= 0)
            CTimetableWindows::GetCellFirstLine(row, column);
        // Messages from opening are dropped, so a test sees only those its own steps cause.
        fake.Clear();
    }

    // Finds the row by its text, so tests don't depend on the order of the list. A name that is
    // missing from the list fails here instead of turning into row -1.
    void Place(QListWidget* list, const QString& name)
    {
        const QStringList names = Names(list);
        ASSERT_TRUE(names.contains(name)) << name.toStdString();
        DoubleClickRow(list, int(names.indexOf(name)));
    }

    // Joins the three lines of a cell with "|". A class timetable gives tutor|subject|room, a room
    // timetable tutor|subject|class, so a room cell with just a class reads "||Form 1".
    QString CellText(int row = 2, int column = 1)
    {
        return CTimetableWindows::GetCellFirstLine(row, column) + "|" + CTimetableWindows::GetCellSecondLine(row, column)
               + "|" + CTimetableWindows::GetCellThirdLine(row, column);
    }

    int Slots(const QString& condition) { return db.Count("QX_TT_SLOT_TB where " + condition); }

    std::unique_ptr<DockedBar> docked;
    CItemBar* bar = nullptr;
};

// The period and day of row 2, column 1, which is the default cell of Open and CellText.
const char* const kMondayNine = "DOW = 'Monday' and StartTime = '9:00'";

}  // namespace

// The tutor goes in before the subject, and Ann Lee teaches Maths, so no question comes up. All
// three placements must end in one row, with SpecialID 5 as in the other booked rows here; the
// last count would show a second row.
TEST_F(ItemBarPlacementTest, DoubleClicksFillAClassCellLineByLine)
{
    Open("Form 1", "Class", 2);
    Place(bar->m_listTutor, "Ann Lee");
    Place(bar->m_listSubject, "Maths");
    Place(bar->m_listRoom, "Lab");

    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(CellText(), "Ann Lee|Maths|Lab");
    EXPECT_EQ(Slots(QString("ClassID = 2 and TutorID = 2 and SubjectID = 2 and RoomID = 2 and SpecialID = 5 and ")
                    + kMondayNine),
              1);
    EXPECT_EQ(db.Count("QX_TT_SLOT_TB"), 1);
}

// One key press must place once. Placing the same tutor again into the same cell is reported as a
// clash, so an unwanted second placement, from the release or from key repeat, would show up as a
// message.
TEST_F(ItemBarPlacementTest, EnterInAListPlacesOncePerKeyPress)
{
    Open("Form 1", "Class", 2);
    bar->m_listTutor->setFocus();
    bar->m_listTutor->setCurrentRow(0);
    Enter(bar->m_listTutor);   // press and release: a second placement would be a clash
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(Slots(QString("TutorID = 2 and ") + kMondayNine), 1);

    // The last argument marks the event as auto-repeat, which is what sets it apart from a new
    // press.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(bar->m_listTutor, &held);   // the key held down repeats
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();

    // A new press does act again, which shows that the silence above came from the repeat flag and
    // not from a list that had stopped reacting.
    Enter(bar->m_listTutor);   // the same tutor again: the cell's own row is a clash
    EXPECT_EQ(fake.Texts(), QStringList({"The Tutor is already allotted in another class for the suggested hour"}));
}

// One refused placement: the state to set up, the timetable to open, the name to double-click and
// the exact message. A null booking means that no other row is needed.
struct RefusalCase {
    const char* name;
    const char* booking;   // slot row another timetable already holds
    const char* kind;
    const char* owner;
    int ownerId;
    bool prepareCell;   // Ann Lee with Maths placed into the cell first
    // A pointer to member, because the table is built before any bar exists; the test applies it
    // to its own bar.
    QListWidget* CItemBar::*list;
    const char* item;
    const char* message;
};

// Each booking occupies Monday 9:00, the cell that Open chooses. In the first case Form 2 (class
// 3) already has Ann Lee (tutor 2) then, so she can't go to Form 1. The last case books Form 1 in
// Hall (room 3) while the open timetable is Lab's.
const RefusalCase kRefusals[] = {
    {"tutor booked elsewhere",
     "insert into QX_TT_SLOT_TB (ClassID, TutorID, StartTime, DOW, Duration, SpecialID) "
     "values (3, 2, '9:00', 'Monday', 60, 5)",
     "Class", "Form 1", 2, false, &CItemBar::m_listTutor, "Ann Lee",
     "The Tutor is already allotted in another class for the suggested hour"},
    {"tutor not teaching the cell's subject", nullptr, "Class", "Form 1", 2, true, &CItemBar::m_listTutor, "Bob Roy",
     "The Selected Tutor is Not Teaching this Subject"},
    {"room booked elsewhere",
     "insert into QX_TT_SLOT_TB (ClassID, RoomID, StartTime, DOW, Duration, SpecialID) "
     "values (3, 2, '9:00', 'Monday', 60, 5)",
     "Class", "Form 1", 2, false, &CItemBar::m_listRoom, "Lab",
     "The Room is allotted in another Class for the suggested hour"},
    {"class booked elsewhere",
     "insert into QX_TT_SLOT_TB (ClassID, RoomID, StartTime, DOW, Duration, SpecialID) "
     "values (2, 3, '9:00', 'Monday', 60, 5)",
     "Room", "Lab", 2, false, &CItemBar::m_listClass, "Form 1",
     "There is a clash in the allotment of this Class for the suggested hour"},
};

class ItemBarRefusalTest : public ItemBarPlacementTest, public ::testing::WithParamInterface<RefusalCase> {};

// After a refusal the user has seen one message, the shared code is back at 0, and both the row
// count and the cell are as they were.
TEST_P(ItemBarRefusalTest, IsReportedWithItsCodeClearedAndNothingWritten)
{
    const RefusalCase& c = GetParam();
    if (c.booking)
        db.Exec(c.booking);
    Open(c.owner, c.kind, c.ownerId);
    if (c.prepareCell) {
        Place(bar->m_listTutor, "Ann Lee");
        Place(bar->m_listSubject, "Maths");
        ASSERT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    }
    // Taken after the preparation, so the rows that the setup itself writes are not counted as a
    // change.
    const int rowsBefore = db.Count("QX_TT_SLOT_TB");
    const QString cellBefore = CellText();

    Place(bar->*c.list, c.item);
    EXPECT_EQ(fake.Texts(), QStringList(c.message));
    EXPECT_EQ(app->m_AutoFill.m_nResult, 0);
    EXPECT_EQ(db.Count("QX_TT_SLOT_TB"), rowsBefore);
    EXPECT_EQ(CellText(), cellBefore);
}

INSTANTIATE_TEST_SUITE_P(Sections, ItemBarRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "tutor booked elsewhere" becomes
                             // "tutor_booked_elsewhere". The cast keeps isalnum within its valid
                             // range where char is signed.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The code is set by hand before a placement that succeeds. The bar must not take the old value
// for its own result, and must leave 0 behind.
TEST_F(ItemBarPlacementTest, AStaleCodeFromAnotherCallerIsNotReportedForASuccess)
{
    Open("Form 1", "Class", 2);
    const struct {
        int stale;   // left by paste or auto-fill
        int column;
        const char* period;
    } cases[] = {{1, 1, "9:00"}, {2, 2, "10:00"}};
    // Ann Lee goes into 9:00 and then 10:00; using the same period twice would be a real clash and
    // hide what is tested.
    for (const auto& c : cases) {
        fake.Clear();
        CTimetableWindows::GetCellFirstLine(2, c.column);
        app->m_AutoFill.m_nResult = c.stale;
        Place(bar->m_listTutor, "Ann Lee");
        EXPECT_TRUE(fake.messages.isEmpty()) << c.stale << ": " << fake.LastText().toStdString();
        EXPECT_EQ(Slots(QString("TutorID = 2 and DOW = 'Monday' and StartTime = '%1'").arg(c.period)), 1) << c.stale;
        EXPECT_EQ(app->m_AutoFill.m_nResult, 0) << c.stale;
    }
}

// Bob Roy teaches nothing, so Maths raises the question. No must leave both the taught table and
// the cell alone; Yes must record the pair (3, 2) and then place the subject.
TEST_F(ItemBarPlacementTest, ASubjectTheTutorDoesNotTeachIsOfferedForRecording)
{
    const QString question = "This Subject is not Allotted to the specified Tutor.\nDo you want to do it now?";
    Open("Form 1", "Class", 2);
    Place(bar->m_listTutor, "Bob Roy");
    ASSERT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();

    fake.answers = {Answer::No};
    Place(bar->m_listSubject, "Maths");
    ASSERT_EQ(fake.Texts(), QStringList(question));
    EXPECT_EQ(fake.messages.constLast().buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(fake.messages.constLast().icon, Platform::Icon::Question);
    EXPECT_EQ(db.Count("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID = 3"), 0);
    EXPECT_EQ(CellText(), "Bob Roy||");
    EXPECT_EQ(app->m_AutoFill.m_nResult, 0);

    fake.Clear();
    fake.answers = {Answer::Yes};
    Place(bar->m_listSubject, "Maths");
    EXPECT_EQ(fake.Texts(), QStringList(question));
    EXPECT_EQ(db.Count("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID = 3 and SubjectID = 2"), 1);
    EXPECT_EQ(CellText(), "Bob Roy|Maths|");
    EXPECT_EQ(Slots(QString("ClassID = 2 and TutorID = 3 and SubjectID = 2 and ") + kMondayNine), 1);
}

// The first line of a cell here is the class, so the tutor to record is the timetable's owner, ID
// 3. The two cases use different subjects, since a pair recorded by the first would stop the
// question in the second.
TEST_F(ItemBarPlacementTest, InATutorTimetableTheSubjectIsRecordedForItsOwner)
{
    Open("Bob Roy", "Tutor", 3);
    const struct {
        bool maximised;   // the caption then ends in "]"
        int row;
        const char* day;
        const char* subject;
        int subjectId;
    } cases[] = {{false, 2, "Monday", "Art", 3}, {true, 3, "Tuesday", "Maths", 2}};
    for (const auto& c : cases) {
        fake.Clear();
        // The window state is changed before placing because it alters the caption, and the owner
        // must be found either way.
        if (c.maximised)
            docked->mdi->currentSubWindow()->showMaximized();
        else
            docked->mdi->currentSubWindow()->showNormal();
        CTimetableWindows::GetCellFirstLine(c.row, 1);
        Place(bar->m_listClass, "Form 1");
        fake.answers = {Answer::Yes};
        Place(bar->m_listSubject, c.subject);
        EXPECT_EQ(fake.Texts().size(), 1) << c.maximised << fake.Texts().join(" / ").toStdString();
        EXPECT_EQ(db.Count(QString("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID = 3 and SubjectID = %1")
                               .arg(c.subjectId)),
                  1)
            << c.maximised;
        EXPECT_EQ(Slots(QString("TutorID = 3 and ClassID = 2 and SubjectID = %1 and DOW = '%2' and StartTime = '9:00'")
                            .arg(c.subjectId)
                            .arg(c.day)),
                  1)
            << c.maximised;
    }
}

TEST_F(ItemBarPlacementTest, AClassNamedLikeATutorTimetableStillUsesTheCellsTutor)
{
    // The window's title reads "... Time Table For Class Time Table For Tutor Bob Roy": the
    // kind comes from the view, so the tutor is the one in the cell.
    db.Exec("insert into QX_TT_CLASS_TB (Name) values ('Time Table For Tutor Bob Roy')");
    // Classes 2 and 3 are taken, so the new class has ID 4. The list is refilled afterwards to
    // include it.
    AddTimetable("Class", "Time Table For Tutor Bob Roy", "ClassID", 4);
    bar->FillClassList();
    Open("Time Table For Tutor Bob Roy", "Class", 4);
    Place(bar->m_listTutor, "Ann Lee");
    fake.answers = {Answer::Yes};
    Place(bar->m_listSubject, "Art");
    EXPECT_EQ(db.Count("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID = 2 and SubjectID = 3"), 1);
    // Tutor 3 is Bob Roy, whose name stands in the title; a record for him would mean the title
    // had been read as the kind.
    EXPECT_EQ(db.Count("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID = 3"), 0);
    EXPECT_EQ(CellText(), "Ann Lee|Art|");
}

TEST_F(ItemBarPlacementTest, WithoutAChosenCellThePlacementIsRefused)
{
    Open("Form 1", "Class", 2, -1);
    // Checks the precondition: no grid row is in focus.
    ASSERT_LT(CTimetableWindows::GetFocusRow(), 1);
    Place(bar->m_listTutor, "Ann Lee");
    EXPECT_EQ(fake.Texts(), QStringList({"Please Select A Position"}));
    EXPECT_EQ(db.Count("QX_TT_SLOT_TB"), 0);
}

// clearSelection leaves the list's current row as it is, so Enter has to go by the selection.
TEST_F(ItemBarPlacementTest, EnterWithNoSelectedNamePlacesNothing)
{
    Open("Form 1", "Class", 2);
    bar->m_listTutor->clearSelection();
    Enter(bar->m_listTutor);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(db.Count("QX_TT_SLOT_TB"), 0);
}

// The hook collects each kind the bar is asked to show. Placing a class must end with the sections
// for "Room", the kind of the open view.
TEST_F(ItemBarPlacementTest, PlacingAClassShowsTheSectionsOfTheViewWorkedIn)
{
    QStringList kinds;
    TimetableHooks::SetShowItemBarSections([&kinds](const QString& kind) { kinds << kind; });
    Open("Lab", "Room", 2);
    kinds.clear();
    Place(bar->m_listClass, "Form 1");
    // The hook refers to the local list, so it is removed before an ASSERT can end the test.
    TimetableHooks::SetShowItemBarSections({});
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    ASSERT_FALSE(kinds.isEmpty());
    EXPECT_EQ(kinds.constLast(), "Room");
    EXPECT_EQ(app->m_pActiveView, CTimetableWindows::GetActiveTimetableView());
}

TEST_F(ItemBarPlacementTest, ASubjectThatCannotBeRecordedIsReportedAndNotPlaced)
{
    Open("Form 1", "Class", 2);
    Place(bar->m_listTutor, "Bob Roy");
    // The record of taught subjects goes away while the question is up.
    fake.onMessage = [this](const Platform::MessageRequest& request) {
        if (request.buttons == Platform::Buttons::YesNo)
            db.Exec("drop table QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB");
    };
    fake.answers = {Answer::Yes};
    Place(bar->m_listSubject, "Maths");
    fake.onMessage = nullptr;
    const QStringList texts = fake.Texts();
    ASSERT_EQ(texts.size(), 3) << texts.join(" / ").toStdString();
    EXPECT_TRUE(texts[1].contains("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB")) << texts[1].toStdString();
    EXPECT_EQ(texts[2], "Cannot Add this Subject");
    EXPECT_EQ(CellText(), "Bob Roy||");
}

// Form 2 is free on Monday at 9:00, so this refusal comes from the lesson already in the cell and
// not from a clash.
TEST_F(ItemBarPlacementTest, AClassDoubleClickedIntoARoomCellKeepsTheLessonOfTheClassThere)
{
    Open("Lab", "Room", 2);
    Place(bar->m_listClass, "Form 1");
    ASSERT_EQ(Slots(QString("RoomID = 2 and ClassID = 2 and ") + kMondayNine), 1);
    fake.Clear();
    Place(bar->m_listClass, "Form 2");
    EXPECT_EQ(fake.Texts(),
              QStringList({"This cell holds the lesson of class Form 1: clear it before placing another class"}));
    EXPECT_EQ(Slots(QString("ClassID = 2 and ") + kMondayNine), 1);
    EXPECT_EQ(Slots("ClassID = 3"), 0);
    EXPECT_EQ(CellText(), "||Form 1");
}

TEST_F(ItemBarPlacementTest, ASubjectTheDatabaseRefusesIsReportedWithTheEnginesText)
{
    Open("Form 1", "Class", 2);
    Place(bar->m_listTutor, "Ann Lee");
    // The trigger is made after the tutor is placed, so the row exists and setting its SubjectID
    // is the update that aborts. The cell must go on showing what the table holds.
    db.Exec("CREATE TRIGGER fail BEFORE UPDATE OF SubjectID ON QX_TT_SLOT_TB BEGIN "
            "SELECT RAISE(ABORT, 'refused by the test'); END");
    fake.Clear();
    Place(bar->m_listSubject, "Maths");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains("refused by the test")) << fake.LastText().toStdString();
    EXPECT_EQ(Slots("SubjectID = 2"), 0);
    EXPECT_EQ(CellText(), "Ann Lee||");
}
