/*
 * Runs find and replace on booked timetable windows and compares what the user sees with what the
 * database holds. Most tests book cells of class 1A, call CFindReplace directly or through its
 * menu commands, then read back the grid text, the slot row and the messages kept in fake. A
 * command that opens a dialog needs its WhenModal handler set beforehand, because the call returns
 * only after the dialog has closed. Replacing works cell by cell: a refused cell keeps its
 * booking, is added to the view's m_arrRefusedCells and is named afterwards in one message for
 * each reason.
 */
#include "BookingWorld.h"
#include "DialogDriver.h"

#include "controls/grid/GridCellBase.h"
#include "timetable/FindDlg.h"
#include "timetable/FindReplace.h"
#include "timetable/ReplaceDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace timetable_test {
namespace {

using Line = CFindReplace::Line;

// The names come in the order shown, so comparing them with a fixed list checks the sorting as
// well as the content.
QStringList Names(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

QStringList Kinds(const QComboBox* combo)
{
    QStringList kinds;
    for (int i = 0; i < combo->count(); ++i)
        kinds << combo->itemText(i);
    return kinds;
}

// The database, the open windows and the message list are shared by the helpers and checks of one
// test, so a helper that books or moves the focus also changes what later checks see.
class FindReplaceTest : public BookingWorld {
protected:
    void SetUp() override
    {
        BookingWorld::SetUp();
        // A tutor is refused in a cell whose subject they do not teach. Without this pair, putting
        // Jones in Smith's Maths cells would be refused for that reason and the clash tests would
        // see the wrong message.
        Teaches(jones, maths);
    }

    // A booking of class 1A's window at a cell, placed as the item bar places it.
    void BookAt(CSkedraView* view, int row, int column, const QString& tutor, const QString& subject,
                const QString& room)
    {
        // The focus moves before the booking is placed and stays there, so a test that checks the
        // focus later has to set it again.
        view->Grid()->SetFocusCell(row, column);
        Book(row, column, tutor, subject, room);
    }

    // Another timetable's booking of a tutor at a cell's time.
    void BookElsewhere(int tutorId, int period, int day)
    {
        // The row is written straight to the table for class 1B, so no window shows it and it can
        // only be met as a clash. The arguments are period, then day, the reverse of grid row and
        // column: (0, 1) is Tuesday 09:00, the cell Row(1), Col(0).
        db.Exec(QStringLiteral("INSERT INTO QX_TT_SLOT_TB (ClassID, TutorID, SubjectID, RoomID, StartTime, DOW, "
                               "Duration, SpecialID) VALUES (%1, %2, 1, 1, '%3', '%4', 45, 5)")
                    .arg(class1B)
                    .arg(tutorId)
                    .arg(kPeriods[period], kDays[day]));
    }

    // Class 1A booked by Smith in three cells: Monday 09:00 and 10:00, Tuesday 09:00.
    CSkedraView* ThreeSmithCells()
    {
        CSkedraView* view = OpenClass1A();
        // The caller has to assert on the result, since a null view means that nothing was booked.
        if (!view)
            return nullptr;
        BookAt(view, Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        // This cell alone uses R2, so a room replacement from R1 to R2 has two cells to change and
        // one that already holds the new room.
        BookAt(view, Row(0), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R2"));
        BookAt(view, Row(1), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        // The focus is parked on an empty cell, so a later check can tell that replacing has moved
        // it.
        view->Grid()->SetFocusCell(Row(1), Col(2));
        // Messages raised while booking are dropped, so the tests can count from zero.
        fake.Clear();
        return view;
    }

    QString Text(CSkedraView* view, int row, int column) { return view->Grid()->GetItemText(row, column); }
};

// In a class timetable a cell reads tutor, subject, room, as in "Smith\nMaths\nR1". A tutor
// timetable puts the class first and a room timetable puts it last, so the same item can sit on
// different lines. A timetable's own kind appears in none of its cells and has no line, and
// neither has an unknown item or an unknown timetable.
TEST(FindReplaceLines, EachItemKindIsReadFromTheLineItsTimetableShowsItOn)
{
    struct Case {
        const char* item;
        const char* timetable;
        std::optional<Line> line;
    };
    const Case cases[] = {
        {"Tutor", "Class", Line::First},   {"Tutor", "Room", Line::First},    {"Tutor", "Tutor", std::nullopt},
        {"Room", "Class", Line::Rest},     {"Room", "Tutor", Line::Rest},     {"Room", "Room", std::nullopt},
        {"Class", "Room", Line::Rest},     {"Class", "Tutor", Line::First},   {"Class", "Class", std::nullopt},
        {"Subject", "Class", Line::Second}, {"Subject", "Tutor", Line::Second}, {"Subject", "Room", Line::Second},
        {"Class", "", std::nullopt},       {"Teacher", "Class", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFindReplace::LineOf(QString::fromLatin1(c.item), TimetableKindFromText(QString::fromLatin1(c.timetable))), c.line)
            << c.item << " in " << c.timetable;
}

// The search goes row by row from the top whatever cell has the focus, and it changes the
// selection without moving the focus.
TEST_F(FindReplaceTest, FindSelectsTheFirstCellWithAWholeLineEqualToTheTextCaseIgnored)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    BookAt(view, Row(0), Col(2), QStringLiteral("Jones"), QStringLiteral("Art"), QStringLiteral("R2"));
    BookAt(view, Row(1), Col(1), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    BookAt(view, Row(1), Col(2), QStringLiteral("Jones"), QStringLiteral("Maths"), QStringLiteral("R1"));
    // This cell is empty and cannot match, so the focus check in the loop would notice a search
    // that carried the focus along.
    view->Grid()->SetFocusCell(Row(0), Col(0));
    struct Case {
        const char* text;
        GridCellPos cell;
    };
    // Row 0 holds only Jones, Art, R2 in its third column. "MATHS" and "r1" therefore pass over it
    // to Row(1), Col(1), while "jones" stops at it before reaching the Jones of row 1.
    const Case cases[] = {
        {"MATHS", {Row(1), Col(1)}},   // the second line, in other letters
        {"jones", {Row(0), Col(2)}},   // the first line; the first cell row by row
        {"r1", {Row(1), Col(1)}},      // the last line
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(CFindReplace(*view).Find(QString::fromLatin1(c.text))) << c.text;
        // The three searches land on different cells in turn, so a selection left over from the
        // one before would make this two.
        EXPECT_EQ(view->Grid()->GetSelectedCount(), 1) << c.text;
        EXPECT_TRUE(view->Grid()->IsCellSelected(c.cell)) << c.text;
        EXPECT_EQ(view->Grid()->GetFocusCell(), GridCellPos(Row(0), Col(0))) << c.text;
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

// "Math" is only part of the line "Maths", and the other texts stand in title cells, which are not
// searched.
TEST_F(FindReplaceTest, FindMatchesNoPartOfALineAndNoHeadingAndSaysSoWithTheTypedText)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    BookAt(view, Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    fake.Clear();
    // A part of a line, a period title, a day title and a word of the heading.
    for (const char* text : {"Math", "09:00", "Monday", "Hill College"}) {
        EXPECT_FALSE(CFindReplace(*view).Find(QString::fromLatin1(text))) << text;
        // This stops the test before constLast is called on an empty list. Messages pile up over
        // the passes, so the newest is the one to read.
        ASSERT_FALSE(fake.messages.isEmpty());
        const Platform::MessageRequest& box = fake.messages.constLast();
        EXPECT_EQ(box.text, QStringLiteral("Cannot Find \"%1\"").arg(QString::fromLatin1(text)));
        EXPECT_EQ(box.icon, Platform::Icon::Information);
        EXPECT_EQ(box.caption, QStringLiteral("Skedra"));
        EXPECT_EQ(box.owner, view);
    }
}

TEST_F(FindReplaceTest, TheFindButtonWaitsForATextAndTheCommandSelectsWhatWasTyped)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    BookAt(view, Row(1), Col(2), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    // Both flags start false and are set inside the handler, so the test also fails if the dialog
    // never opens.
    bool disabledWhileEmpty = false;
    bool enabledByFirstCharacter = false;
    WhenModal([&](QDialog& dialog) {
        auto* find = qobject_cast<CFindDlg*>(&dialog);
        ASSERT_NE(find, nullptr);
        EXPECT_EQ(find->windowTitle(), QStringLiteral("Find "));
        disabledWhileEmpty = !find->FindButton()->isEnabled();
        // The two pieces add up to "sMITH", which finds Smith because case is ignored.
        TypeText(find->FindEdit(), QStringLiteral("s"));
        enabledByFirstCharacter = find->FindButton()->isEnabled();
        TypeText(find->FindEdit(), QStringLiteral("MITH"));
        ClickMiddle(find->FindButton());
    });
    CFindReplace::OnEditFind(nullptr);
    EXPECT_TRUE(disabledWhileEmpty);
    EXPECT_TRUE(enabledByFirstCharacter);
    EXPECT_TRUE(view->Grid()->IsCellSelected(Row(1), Col(2)));
    EXPECT_EQ(view->Grid()->GetSelectedCount(), 1);
}

TEST_F(FindReplaceTest, CancelledFindSelectsNothingAndWithoutAWindowTheAnswerIsUnused)
{
    CSkedraView* view = OpenClass1A();
    ASSERT_NE(view, nullptr);
    BookAt(view, Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
    // Two cells away from the match are selected first; if they are still selected afterwards, the
    // cancelled dialog has changed nothing.
    view->Grid()->SetSelectedRange(Row(1), Col(1), Row(1), Col(2));
    // The text would match, but Find is never pressed, so the dialog is not accepted.
    WhenModal([](QDialog& dialog) { TypeText(static_cast<CFindDlg&>(dialog).FindEdit(), QStringLiteral("Smith")); });
    CFindReplace::OnEditFind(nullptr);
    EXPECT_FALSE(view->Grid()->IsCellSelected(Row(0), Col(0)));
    EXPECT_EQ(view->Grid()->GetSelectedCount(), 2);

    // With no timetable open the dialog still appears and accepts a text; the text is then dropped
    // without a "Cannot Find" message.
    CloseAll();
    bool shown = false;
    WhenModal([&shown](QDialog& dialog) {
        shown = true;
        auto& find = static_cast<CFindDlg&>(dialog);
        TypeText(find.FindEdit(), QStringLiteral("Smith"));
        ClickMiddle(find.FindButton());
    });
    CFindReplace::OnEditFind(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fake.messages.isEmpty());
}

// The two Monday cells change and the Tuesday one is refused because Jones is busy then, so one
// clash does not undo or stop the rest.
TEST_F(FindReplaceTest, ReplacingATutorChangesEveryCellItCanAndNamesTheClashingCell)
{
    CSkedraView* view = ThreeSmithCells();
    ASSERT_NE(view, nullptr);
    BookElsewhere(jones, 0, 1);   // Jones teaches 1B on Tuesday at 09:00
    // Starting from 0 lets the last check show that the refusal leaves no result code behind for a
    // later command.
    app->m_AutoFill.m_nResult = 0;
    CFindReplace(*view).Replace(QStringLiteral("Tutor"), QStringLiteral("Smith"), QStringLiteral("Jones"));

    EXPECT_EQ(Text(view, Row(0), Col(0)), QStringLiteral("Jones\nMaths\nR1"));
    EXPECT_EQ(Text(view, Row(0), Col(1)), QStringLiteral("Jones\nMaths\nR2"));
    EXPECT_EQ(Text(view, Row(1), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
    // A slot reads subject, class, tutor, room, duration, special. ClassSlot takes period before
    // day, so ClassSlot(1, 0) is Monday 10:00, the cell Row(0), Col(1) with room R2.
    const QString jonesMathsR1 = QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(jones).arg(roomR1);
    EXPECT_EQ(ClassSlot(0, 0), jonesMathsR1);
    EXPECT_EQ(ClassSlot(1, 0), QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(jones).arg(roomR2));
    EXPECT_EQ(ClassSlot(0, 1), QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1));
    // Untouched cells keep their look; the focus ends on the last cell replaced.
    EXPECT_TRUE(Text(view, Row(1), Col(2)).isEmpty());
    EXPECT_EQ(view->Grid()->GetFocusCell(), GridCellPos(Row(0), Col(1)));

    // The refused cells are kept as grid positions, and the message turns them into day and period
    // titles. The outer parentheses keep the macro from splitting the braced list at its commas.
    ASSERT_EQ(view->m_arrRefusedCells, (QList<GridCellPos>{{Row(1), Col(0)}}));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.LastText().toStdString(), "There is a clash for the Tutor \nin Tuesday 09:00 Cell(s)");
    EXPECT_EQ(fake.messages.first().buttons, Platform::Buttons::Ok);
    EXPECT_EQ(app->m_AutoFill.m_nResult, 0);
}

// Smith does not teach Art, so all three cells are refused. They share one reason and therefore
// one message, which lists them row by row with commas between.
TEST_F(FindReplaceTest, ASubjectTheTutorDoesNotTeachLeavesTheCellsAndIsReportedAsNotTaught)
{
    CSkedraView* view = ThreeSmithCells();
    ASSERT_NE(view, nullptr);
    CFindReplace(*view).Replace(QStringLiteral("Subject"), QStringLiteral("Maths"), QStringLiteral("Art"));
    EXPECT_EQ(Text(view, Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(Text(view, Row(1), Col(0)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(ClassSlot(0, 0), QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1));
    // Joining all messages with a bar checks their number as well: a second message would add a
    // bar and break the comparison.
    EXPECT_EQ(fake.Texts().join(QLatin1Char('|')).toStdString(),
              "The tutor is not teaching this subject\nin Monday 09:00, Monday 10:00, Tuesday 09:00 Cell(s)");
}

TEST_F(FindReplaceTest, ATutorWhoDoesNotTeachTheSubjectIsReportedOnceWithTheInformationIcon)
{
    CSkedraView* view = ThreeSmithCells();
    ASSERT_NE(view, nullptr);
    const int brown = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Brown"));
    // Brown teaches Art but not Maths, and has no other booking, so the subject is the only
    // possible reason for a refusal.
    Teaches(brown, art);
    CFindReplace(*view).Replace(QStringLiteral("Tutor"), QStringLiteral("Smith"), QStringLiteral("Brown"));
    EXPECT_EQ(view->m_arrRefusedCells.size(), 3);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.LastText().toStdString(),
              "The tutor is not teaching this subject\nin Monday 09:00, Monday 10:00, Tuesday 09:00 Cell(s)");
    EXPECT_EQ(fake.messages.first().icon, Platform::Icon::Information);
    EXPECT_EQ(app->m_AutoFill.m_nResult, 0);
}

// In each pass one Maths cell clashes, the Art cell is not taught and the other Maths cell is
// replaced. The clash is told first even where its cell comes later: in the first pass Monday
// 10:00 is refused before Tuesday 09:00, yet its message comes second. The messages are thus
// ordered by reason and not by cell.
TEST_F(FindReplaceTest, EveryRefusedCellIsToldWithItsOwnReason)
{
    // Brown teaches Maths only, so the Art cell is refused whatever else is booked.
    struct Case {
        const char* name;
        int bookedPeriod, bookedDay;
        const char* clashText;
    };
    const Case cases[] = {
        {"booked on Tuesday", 0, 1, "There is a clash for the Tutor \nin Tuesday 09:00 Cell(s)"},
        {"booked on Monday", 0, 0, "There is a clash for the Tutor \nin Monday 09:00 Cell(s)"},
    };
    for (const Case& c : cases) {
        // The window is closed and the slots deleted so that the bookings of the pass before
        // cannot clash with the new ones.
        CloseAll();
        db.Exec(QStringLiteral("DELETE FROM QX_TT_SLOT_TB"));
        CSkedraView* view = OpenClass1A();
        ASSERT_NE(view, nullptr) << c.name;
        // Smith must teach Art before the Art cell can be booked for him.
        Teaches(smith, art);
        BookAt(view, Row(0), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        BookAt(view, Row(0), Col(1), QStringLiteral("Smith"), QStringLiteral("Art"), QStringLiteral("R2"));
        BookAt(view, Row(1), Col(0), QStringLiteral("Smith"), QStringLiteral("Maths"), QStringLiteral("R1"));
        // The tutor added in the first pass stays in the table, so each pass uses its own name,
        // "Brown 1" and then "Brown 0", and the lookup by name finds just one.
        const int brown = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Brown %1").arg(c.bookedDay));
        Teaches(brown, maths);
        BookElsewhere(brown, c.bookedPeriod, c.bookedDay);
        fake.Clear();
        CFindReplace(*view).Replace(QStringLiteral("Tutor"), QStringLiteral("Smith"),
                                    QStringLiteral("Brown %1").arg(c.bookedDay));
        EXPECT_EQ(fake.Texts().join(QLatin1Char('|')).toStdString(),
                  std::string(c.clashText) + "|The tutor is not teaching this subject\nin Monday 10:00 Cell(s)")
            << c.name;
        EXPECT_EQ(view->m_arrRefusedCells.size(), 2) << c.name;
    }
}

// One run has all three outcomes: Monday 09:00 is replaced, Monday 10:00 fails in the database and
// Tuesday 09:00 clashes. The failed cell keeps its old text and does not stop the cells after it.
TEST_F(FindReplaceTest, AFailedWriteShowsTheEngineErrorAndIsNeverToldAsAClash)
{
    CSkedraView* view = ThreeSmithCells();
    ASSERT_NE(view, nullptr);
    BookElsewhere(jones, 0, 1);   // the Tuesday cell clashes
    // The trigger fires only when the tutor of a 10:00 slot really changes, so the other two cells
    // are untouched by it. ABORT undoes that one update and hands its text back as the error.
    db.Exec(QStringLiteral("CREATE TRIGGER full BEFORE UPDATE OF TutorID ON QX_TT_SLOT_TB WHEN NEW.TutorID <> OLD.TutorID "
                           "AND OLD.StartTime = '10:00' BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
    CFindReplace(*view).Replace(QStringLiteral("Tutor"), QStringLiteral("Smith"), QStringLiteral("Jones"));
    EXPECT_EQ(Text(view, Row(0), Col(1)), QStringLiteral("Smith\nMaths\nR2"));
    EXPECT_EQ(Text(view, Row(0), Col(0)), QStringLiteral("Jones\nMaths\nR1"));
    // The engine error appears first and the summary of clashes last. The 10:00 cell is missing
    // from the summary, since a failed write is not a refusal.
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_TRUE(fake.messages.first().text.contains(QStringLiteral("the disk is full")));
    EXPECT_EQ(fake.LastText().toStdString(), "There is a clash for the Tutor \nin Tuesday 09:00 Cell(s)");
}

// The rule is kept in two places, because Replace can be called without the dialog: Replace gives
// the message and touches no cell, and the dialog gives the same message and stays open.
TEST_F(FindReplaceTest, ANameIsNeverReplacedByItself)
{
    CSkedraView* view = ThreeSmithCells();
    ASSERT_NE(view, nullptr);
    for (const char* kind : {"Tutor", "Room"}) {
        const QString name = QString::fromLatin1(kind) == QLatin1String("Tutor") ? QStringLiteral("Smith")
                                                                                : QStringLiteral("R1");
        // The list is emptied in each pass, so the comparison below expects exactly one message
        // for each kind.
        fake.Clear();
        CFindReplace(*view).Replace(QString::fromLatin1(kind), name, name);
        EXPECT_EQ(fake.Texts(), QStringList{CReplaceDlg::SameNameText()}) << kind;
        EXPECT_TRUE(view->m_arrRefusedCells.isEmpty()) << kind;
    }
    EXPECT_EQ(Text(view, Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));

    CReplaceDlg dialog(TimetableKind::Class);
    dialog.show();
    fake.Clear();
    ClickItem(dialog.FindList(), QStringLiteral("Smith"));
    ClickItem(dialog.ReplaceList(), QStringLiteral("Smith"));
    ClickMiddle(dialog.OkButton());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(fake.Texts(), QStringList{CReplaceDlg::SameNameText()});
}

// Replacing matches names with their case, unlike finding, so "smith" meets no cell. That is not a
// failure and the call still returns true.
TEST_F(FindReplaceTest, NamesAreComparedExactlyAndAStaleResultCodeIsNeverReported)
{
    CSkedraView* view = ThreeSmithCells();
    ASSERT_NE(view, nullptr);
    app->m_AutoFill.m_nResult = 1;   // left by an earlier paste
    EXPECT_TRUE(CFindReplace(*view).ReplaceTutor(QStringLiteral("smith"), QStringLiteral("Jones")));
    EXPECT_EQ(Text(view, Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR1"));

    // The stale code is set again, so the room replacement starts from it whatever the call before
    // has left. It must reset the code to 0 rather than take the 1 for a refusal of its own.
    app->m_AutoFill.m_nResult = 1;
    CFindReplace(*view).Replace(QStringLiteral("Room"), QStringLiteral("R1"), QStringLiteral("R2"));
    // R2 is already 1A's room on Monday at 10:00, which is no clash for the other two cells.
    EXPECT_EQ(Text(view, Row(0), Col(0)), QStringLiteral("Smith\nMaths\nR2"));
    EXPECT_EQ(Text(view, Row(1), Col(0)), QStringLiteral("Smith\nMaths\nR2"));
    EXPECT_TRUE(view->m_arrRefusedCells.isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(app->m_AutoFill.m_nResult, 0);
}

// Here the class stands on the first line, where a class timetable shows the tutor. Reading the
// line by item alone would miss it.
TEST_F(FindReplaceTest, ReplacingAClassInATutorTimetableReadsItsFirstLine)
{
    CSkedraView* view = Open(QStringLiteral("Tutor"), QStringLiteral("Smith"), smith);
    ASSERT_NE(view, nullptr);
    view->Grid()->SetFocusCell(Row(0), Col(0));
    ASSERT_TRUE(CPlacement::PlaceClass(QStringLiteral("1A"), Row(0), Col(0)));
    ASSERT_TRUE(CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    // The focus leaves the booked cell, so the replacement has to find that cell by its text.
    view->Grid()->SetFocusCell(Row(1), Col(1));
    EXPECT_TRUE(CFindReplace(*view).ReplaceClass(QStringLiteral("1A"), QStringLiteral("1B")));
    // No room was placed, so only the first two lines are compared. The slot check likewise stops
    // after subject, class and tutor.
    EXPECT_EQ(Text(view, Row(0), Col(0)).section(QLatin1Char('\n'), 0, 1), QStringLiteral("1B\nMaths"));
    EXPECT_EQ(SlotAt("TutorID", smith, kPeriods[0], kDays[0]).section(QLatin1Char(','), 0, 2),
              QStringLiteral("%1,%2,%3").arg(maths).arg(class1B).arg(smith));
}

// The dialog tests use the same bookings and helpers and differ only in the name they are reported
// under.
class ReplaceDlgTest : public FindReplaceTest {};

// The kinds and the first choice are set in the constructor, so m_strKind is valid even if the
// user never touches the combo box.
TEST_F(ReplaceDlgTest, TheTimetableOwnKindIsNeverOffered)
{
    struct Case {
        const char* timetable;
        QStringList kinds;
    };
    const Case cases[] = {
        {"Class", {"Tutor", "Subject", "Room"}},
        {"Tutor", {"Class", "Subject", "Room"}},
        {"Room", {"Class", "Subject", "Tutor"}},
    };
    for (const Case& c : cases) {
        CReplaceDlg dialog(TimetableKindFromText(QString::fromLatin1(c.timetable)));
        EXPECT_EQ(Kinds(dialog.KindCombo()), c.kinds) << c.timetable;
        EXPECT_EQ(dialog.KindCombo()->currentIndex(), 0) << c.timetable;
        EXPECT_EQ(dialog.m_strKind, c.kinds.first()) << c.timetable;
    }
    EXPECT_TRUE(fake.messages.isEmpty());
    // Without a timetable kind there is nothing to offer: the combo box stays empty and the
    // constructor itself gives the message, before the dialog is shown.
    CReplaceDlg none{std::nullopt};
    EXPECT_EQ(none.KindCombo()->count(), 0);
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select a Type")});
}

TEST_F(ReplaceDlgTest, BothListsHoldTheKindsNamesSortedAndFollowTheChosenKind)
{
    // The small letter tests the order: sorted by character code "adams" would come after "Smith",
    // but with case ignored it comes first.
    AddNamed("QX_TT_TUTOR_TB", QStringLiteral("adams"));
    CReplaceDlg dialog(TimetableKind::Class);
    dialog.show();
    const QStringList tutors{QStringLiteral("adams"), QStringLiteral("Jones"), QStringLiteral("Smith")};
    EXPECT_EQ(Names(dialog.FindList()), tutors);
    EXPECT_EQ(Names(dialog.ReplaceList()), tutors);

    // The user picks the next kind with the keyboard.
    PressKey(dialog.KindCombo(), Qt::Key_Down);
    // One key press moves from Tutor to Subject, and both lists must be filled anew, or a tutor
    // could be chosen as the replacement for a subject.
    EXPECT_EQ(dialog.m_strKind, QStringLiteral("Subject"));
    const QStringList subjects{QStringLiteral("Art"), QStringLiteral("Maths")};
    EXPECT_EQ(Names(dialog.FindList()), subjects);
    EXPECT_EQ(Names(dialog.ReplaceList()), subjects);
}

// The refused OK keeps the first choice, so picking the second name is enough for the next click
// to succeed.
TEST_F(ReplaceDlgTest, BothNamesMustBeChosenBeforeTheDialogCloses)
{
    CReplaceDlg dialog(TimetableKind::Class);
    dialog.show();
    ClickItem(dialog.FindList(), QStringLiteral("Smith"));
    ClickMiddle(dialog.OkButton());
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.LastText(), QStringLiteral("Please select both the texts to be found in the lists"));
    EXPECT_EQ(fake.messages.first().icon, Platform::Icon::Information);
    EXPECT_EQ(fake.messages.first().caption, QStringLiteral("Skedra"));

    ClickItem(dialog.ReplaceList(), QStringLiteral("Jones"));
    ClickMiddle(dialog.OkButton());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The caller reads the chosen names from these members after the dialog has been accepted.
    EXPECT_EQ(dialog.m_strFind, QStringLiteral("Smith"));
    EXPECT_EQ(dialog.m_strReplace, QStringLiteral("Jones"));
}

// This follows the whole command, from the open window through the dialog to the changed cell.
TEST_F(ReplaceDlgTest, TheCommandOffersKindsByTheWindowsOwnKindAndReplacesTheChosenNames)
{
    // A tutor named after another kind's title must not decide what the window is.
    const int odd = AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Time Table For Class"));
    Teaches(odd, maths);
    AddTimetable(QStringLiteral("Tutor"), QStringLiteral("Time Table For Class"), odd);
    CSkedraView* view = Open(QStringLiteral("Tutor"), QStringLiteral("Time Table For Class"), odd);
    ASSERT_NE(view, nullptr);
    view->Grid()->SetFocusCell(Row(0), Col(0));
    ASSERT_TRUE(CPlacement::PlaceClass(QStringLiteral("1A"), Row(0), Col(0)));
    QStringList offered;
    WhenModal([&offered](QDialog& dialog) {
        auto& replace = static_cast<CReplaceDlg&>(dialog);
        // The kinds are copied out here because the dialog no longer exists when the command
        // returns.
        offered = Kinds(replace.KindCombo());
        ClickItem(replace.FindList(), QStringLiteral("1A"));
        ClickItem(replace.ReplaceList(), QStringLiteral("1B"));
        ClickMiddle(replace.OkButton());
    });
    CFindReplace::OnEditReplace(nullptr);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Class"), QStringLiteral("Subject"), QStringLiteral("Room")}));
    // Only the start is compared; the line end after "1B" makes sure that the whole first line is
    // the new class and not merely a name beginning with it.
    EXPECT_TRUE(Text(view, Row(0), Col(0)).startsWith(QStringLiteral("1B\n")));
    EXPECT_TRUE(fake.messages.isEmpty());
}

}  // namespace
}  // namespace timetable_test
