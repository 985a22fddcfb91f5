// The one write path of the timetable windows: every write goes to the timetable of the
// window it acts on, a report window is never written, and a timetable whose row is gone
// is refused.
#include "BookingWorld.h"
#include "ItemBarDriver_test.h"

#include "timetable/DepartmentTimetable.h"
#include "timetable/EditingCommands.h"
#include "timetable/Placement.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <memory>

using namespace timetable_test;

namespace {

// Adds a text snapshot of the slot table, so that one string comparison can show that no row was
// written.
class TimetableWriteTest : public BookingWorld {
protected:
    // Joins the listed columns of each row with commas and the rows with semicolons, in rowid
    // order. A row added or removed, or a change in a listed column, therefore changes the string.
    // An empty table gives an empty string.
    QString AllSlots()
    {
        return db.Scalar(QStringLiteral("SELECT group_concat(slot, ';') FROM (SELECT SubjectID || ',' || ClassID || "
                                        "',' || TutorID || ',' || RoomID || ',' || StartTime || ',' || DOW || ',' || "
                                        "SpecialID AS slot FROM QX_TT_SLOT_TB ORDER BY rowid)"))
            .toString();
    }
};

TEST_F(TimetableWriteTest, NothingWritesThroughADepartmentWindow)
{
    // Class 1A is the last stored timetable; the department window shows Smith's booking.
    ASSERT_NE(OpenClass1A(), nullptr);
    // The booking gives the slot table a row and the report a filled cell, so a write that got
    // through would have something to destroy.
    Book(Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    ASSERT_EQ(CDepartmentTimetable::OpenDepartmentTimetable({QStringLiteral("Sales"), {QStringLiteral("Smith")}}),
              CDepartmentTimetable::Outcome::Built);
    // Most of the writes below take no view and act on the active window, so the report has to be
    // that window or the cases would prove nothing.
    CSkedraView* report = CTimetableWindows::GetActiveTimetableView();
    ASSERT_TRUE(report && report->m_bReportMode);
    const QString before = AllSlots();
    // The slot snapshot does not cover column widths, so their sum is kept as well for the column
    // commands.
    const int widthBefore = db.Scalar(QStringLiteral("SELECT sum(Width) FROM QX_TT_XTITLE_TB")).toInt();
    // With an empty clipboard the two paste cases could pass merely because there was nothing to
    // paste.
    QApplication::clipboard()->setText(QStringLiteral("#ff0000#bkclr\t"));

    struct Case {
        const char* name;
        void (*write)(CSkedraView*);
    };
    // The key cases send their key to the given view's grid; the others ignore the argument and
    // find their window themselves.
    const Case cases[] = {
        {"Ctrl+X", [](CSkedraView* v) { itembar_test::Key(v->Grid(), Qt::Key_X, {}, Qt::ControlModifier); }},
        {"Shift+Delete", [](CSkedraView* v) { itembar_test::Key(v->Grid(), Qt::Key_Delete, {}, Qt::ShiftModifier); }},
        {"Delete", [](CSkedraView* v) { itembar_test::Key(v->Grid(), Qt::Key_Delete); }},
        {"Ctrl+V", [](CSkedraView* v) { itembar_test::Key(v->Grid(), Qt::Key_V, {}, Qt::ControlModifier); }},
        {"Shift+Insert", [](CSkedraView* v) { itembar_test::Key(v->Grid(), Qt::Key_Insert, {}, Qt::ShiftModifier); }},
        {"Edit > Clear", [](CSkedraView*) { CEditingCommands::OnEditClear(); }},
        {"Clear...", [](CSkedraView*) { CEditingCommands::OnClearPeriods(); }},
        {"Break", [](CSkedraView*) { CEditingCommands::OnBreakPeriods(); }},
        {"Lunch", [](CSkedraView*) { CEditingCommands::OnLunchPeriods(); }},
        {"Unavailable", [](CSkedraView*) { CEditingCommands::OnUnavailablePeriods(); }},
        {"Lunch column", [](CSkedraView*) { CEditingCommands::OnLunchColumn(); }},
        {"Same Size Columns", [](CSkedraView*) { CEditingCommands::OnSameSizeColumns(); }},
        {"Same Size Rows", [](CSkedraView*) { CEditingCommands::OnSameSizeRows(); }},
        {"placement", [](CSkedraView*) { CPlacement::PlaceTutor(QStringLiteral("Jones"), Row(0), Col(0)); }},
    };
    for (const Case& c : cases) {
        fake.Clear();
        // A write that asked for confirmation would be told Yes and go ahead. It would also use up
        // an answer, so three left over means no question was asked.
        for (int i = 0; i < 3; ++i)
            fake.answers.push_back(Platform::Answer::Yes);
        Select(report, Row(0), Col(0), Row(0), Col(0));
        c.write(report);
        // Refused before any question: nothing was asked that came to nothing.
        EXPECT_TRUE(fake.messages.isEmpty()) << c.name << ": " << fake.LastText().toStdString();
        EXPECT_EQ(fake.answers.size(), 3u) << c.name;
        EXPECT_EQ(AllSlots(), before) << c.name;
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT sum(Width) FROM QX_TT_XTITLE_TB")).toInt(), widthBefore) << c.name;
        EXPECT_EQ(report->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Smith,1A,R1,Maths")) << c.name;
        fake.answers.clear();
    }
    // Its context menu offers only what reads.
    const std::unique_ptr<QMenu> menu(report->CreateContextMenu());
    QStringList enabled;
    for (const QAction* action : menu->actions()) {
        // Separators are actions too, enabled and without text, and would put empty strings in the
        // list.
        if (!action->isSeparator() && action->isEnabled())
            enabled << action->text();
    }
    EXPECT_EQ(enabled, (QStringList{"&Copy", "Select &All", "&Find", "&Replace"}));
}

TEST_F(TimetableWriteTest, AWriteGoesToTheTimetableOfTheWindowItActsOn)
{
    // The room window is opened first so that class 1A's window, opened after it, is the active
    // one.
    CSkedraView* room = Open(QStringLiteral("Room"), QStringLiteral("R1"), roomR1);
    CSkedraView* view = OpenClass1A();
    ASSERT_TRUE(room && view);
    // Another window left its timetable as the current one.
    app->m_nTimetableId = roomTt;

    ASSERT_TRUE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    // The values are subject, class, tutor, room, duration and special ID. Only the tutor was
    // placed, so subject and room hold 1, the placeholder row.
    EXPECT_EQ(ClassSlot(0, 0), QStringLiteral("1,%1,%2,1,45,5").arg(class1A).arg(smith));
    EXPECT_EQ(SlotAt("RoomID", roomR1, kPeriods[0], kDays[0]), QString());

    // Set again because the placement may have changed the current timetable; the break has to
    // meet the same mismatch.
    app->m_nTimetableId = roomTt;
    Select(view, Row(1), Col(1), Row(1), Col(1));
    CEditingCommands::OnBreakPeriods();
    // ClassSlot takes the period before the day, while Row takes a day and Col a period. A break
    // is stored with duration 1 and special ID 2.
    EXPECT_EQ(ClassSlot(1, 1), QStringLiteral("1,%1,1,1,1,2").arg(class1A));
    // One row for the placement and one for the break: neither write left a second row under the
    // room.
    EXPECT_EQ(SlotCount(), 2);
}

TEST_F(TimetableWriteTest, ATimetableWhoseRowIsGoneIsRefused)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    // The row goes while the window stays open, so the commands still find an active view but no
    // timetable behind it.
    db.Exec(QStringLiteral("DELETE FROM QX_TT_TIMETABLEVIEW_TB WHERE ID = %1").arg(classTt));

    Select(view, Row(0), Col(0), Row(0), Col(0));
    CEditingCommands::OnBreakPeriods();
    EXPECT_EQ(fake.LastText(), QStringLiteral("Invalid TimeTable...Cannot be Updated"));
    // The placement reports the refusal through its return value as well, and neither attempt may
    // leave a slot row.
    EXPECT_FALSE(CPlacement::PlaceTutor(QStringLiteral("Smith"), Row(0), Col(0)));
    EXPECT_EQ(SlotCount(), 0);
}

}  // namespace
