/*
 * Drives the tutor dialog by key presses and clicks, then compares its ticks, its messages and the
 * stored rows with what is expected. Open builds a fresh dialog with its mode and old name, Toggle
 * works the subject list, and a click on the OK button starts the save. An answer to a question
 * has to be queued in fake before that click, because the question comes up during it. Results are
 * then read through Taught, Count and the dialog itself, and a test that opens several dialogs
 * clears fake between them so that earlier messages don't count.
 */
#include "masterdata/AddEditTutorDlg.h"

#include "masterdata/MasterDataWorld.h"
#include "masterdata/MasterNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace masterdata_test;

namespace {

// Compared as a whole text, so any change of the dialog's wording breaks both control-character
// cases below.
const char* const kControlCharMessage = "A name may not contain a tab, a line break or any other control character";

class AddEditTutorDlgTest : public MasterDataWorld {
protected:
    void SetUp() override
    {
        MasterDataWorld::SetUp();
        // Drama sorts between Art and Maths and Smith doesn't teach it yet, so row 1 starts as the
        // unticked entry among his subjects.
        drama = AddNamed("QX_TT_SUBJECT_TB", "Drama");
    }
    void Open(int mode, const QString& oldName = {})
    {
        // The new dialog is built before the assignment destroys the previous one, so both exist
        // for a moment.
        dlg = std::make_unique<CAddEditTutorDlg>();
        dlg->m_nMode = mode;
        dlg->m_strOldName = oldName;
        dlg->show();
        // Qt gives keyboard focus to a widget in the active window; Toggle's setFocus relies on
        // this.
        QApplication::setActiveWindow(dlg.get());
    }
    QStringList Checked() const { return dlg->CheckedSubjects(); }
    // Moves to the entry with the keys and toggles its box with the space bar.
    void Toggle(int row)
    {
        // Rows count from 0, and the row must exist: past the last entry the Down key no longer
        // moves and the first loop would not end. From row 0, Toggle(2) sends Down twice and then
        // Space.
        QListWidget* list = dlg->m_lstSubjects;
        list->setFocus();
        while (list->currentRow() < row)
            PressKey(list, Qt::Key_Down);
        while (list->currentRow() > row)
            PressKey(list, Qt::Key_Up);
        PressKey(list, Qt::Key_Space);
    }
    QStringList Taught(const QString& tutor) const
    {
        // Looks the tutor up by name again, so the result doesn't depend on the dialog's ticks.
        // The order isn't alphabetical: Smith gives Maths, Art here, but Art, Maths in Checked.
        return MasterNames::TaughtSubjects(MasterNames::FindId(ItemBarSection::Tutor, tutor));
    }

    int drama = 0;
    std::unique_ptr<CAddEditTutorDlg> dlg;
};

TEST_F(AddEditTutorDlgTest, EditShowsTheTutorsSubjectsTickedInSortedOrder)
{
    Open(CAddEditTutorDlg::kEditTutor, "Smith");
    EXPECT_EQ(dlg->windowTitle(), "Edit Tutor");
    EXPECT_EQ(dlg->m_editName->text(), "Smith");
    EXPECT_EQ(Names(dlg->m_lstSubjects), QStringList({"Art", "Drama", "Maths"}));
    EXPECT_EQ(Checked(), QStringList({"Art", "Maths"}));
    EXPECT_FALSE(dlg->m_chkSelectAll->isChecked());
}

TEST_F(AddEditTutorDlgTest, SelectAllFollowsTheTicksBothWays)
{
    Teaches(smith, drama);
    Open(CAddEditTutorDlg::kEditTutor, "Smith");
    EXPECT_TRUE(dlg->m_chkSelectAll->isChecked()) << "every subject is taught";

    Toggle(1);
    EXPECT_EQ(Checked(), QStringList({"Art", "Maths"}));
    EXPECT_FALSE(dlg->m_chkSelectAll->isChecked());

    // From a partly ticked list the first click ticks all three entries; the second one clears
    // them.
    dlg->m_chkSelectAll->click();
    EXPECT_EQ(Checked(), QStringList({"Art", "Drama", "Maths"}));
    EXPECT_TRUE(dlg->m_chkSelectAll->isChecked());
    dlg->m_chkSelectAll->click();
    EXPECT_TRUE(Checked().isEmpty());

    for (int row = 0; row < 3; ++row)
        Toggle(row);
    EXPECT_TRUE(dlg->m_chkSelectAll->isChecked()) << "ticking the last entry ticks SelectAll";
}

TEST_F(AddEditTutorDlgTest, ANewTutorIsStoredInItsWrittenFormWithTheTickedSubjects)
{
    Open(CAddEditTutorDlg::kAddTutor);
    EXPECT_EQ(dlg->windowTitle(), "Add Tutor");
    EXPECT_TRUE(Checked().isEmpty());
    // Two blanks shrink to one and each word gets a capital, while the letter after the apostrophe
    // stays small: the result is Mary O'neil.
    dlg->m_editName->setText("mary  o'neil");
    Toggle(1);
    Toggle(2);
    dlg->OkButton()->click();

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(Taught("Mary O'neil"), QStringList({"Drama", "Maths"}));
    EXPECT_EQ(Count("QX_TT_TUTOR_TB where Name='Mary O''neil'"), 1) << "stored as normalised, compared exactly";
}

TEST_F(AddEditTutorDlgTest, RefusedNamesKeepTheDialogOpenAndWriteNothing)
{
    struct Case {
        const char* typed;
        int mode;
        const char* message;
        const char* editAfter;
    };
    // Digits, a hyphen and a full stop make a name invalid, and the box is then emptied. A taken
    // name or one with a control character stays in the box for correction. SMITH and jones show
    // that case doesn't make a name new, and the line break after Smith isn't trimmed off to give
    // his own name.
    const Case cases[] = {
        {"Agent 007", CAddEditTutorDlg::kAddTutor, "Please Enter a Valid Name.", ""},
        {"Lee-Smith", CAddEditTutorDlg::kEditTutor, "Please Enter a Valid Name.", ""},
        {"Mr.", CAddEditTutorDlg::kAddTutor, "Please Enter a Valid Name.", ""},
        {"", CAddEditTutorDlg::kAddTutor, "Please Enter Tutor Name", ""},
        {"SMITH", CAddEditTutorDlg::kAddTutor, "Tutor already exists", "SMITH"},
        {"jones", CAddEditTutorDlg::kEditTutor, "Tutor already exists", "jones"},
        {"Ann\tLee", CAddEditTutorDlg::kAddTutor, kControlCharMessage, "Ann\tLee"},
        {"Smith\r\n", CAddEditTutorDlg::kEditTutor, kControlCharMessage, "Smith\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        fake.Clear();
        Open(c.mode, "Smith");
        dlg->m_editName->setText(c.typed);
        dlg->OkButton()->click();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(fake.Texts(), QStringList({c.message}));
        EXPECT_EQ(dlg->m_editName->text(), c.editAfter);
    }
    // The count covers all eight rounds: three tutors before and after.
    EXPECT_EQ(Count("QX_TT_TUTOR_TB"), 3);
    EXPECT_EQ(Taught("Smith"), QStringList({"Maths", "Art"}));
}

TEST_F(AddEditTutorDlgTest, EditingRenamesTheTutorAndItsTimetableAndReplacesItsSubjects)
{
    Open(CAddEditTutorDlg::kEditTutor, "Smith");
    dlg->m_editName->setText("john smith");
    // Two of three subjects are ticked at the start, so it takes a second click to clear the list.
    dlg->m_chkSelectAll->click();
    dlg->m_chkSelectAll->click();   // nothing ticked: the tutor teaches nothing
    fake.answers.push_back(Platform::Answer::Yes);   // his booked lessons stay
    dlg->OkButton()->click();

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The id is unchanged, so a rename keeps the tutor's row and whatever refers to it.
    EXPECT_EQ(MasterNames::FindId(ItemBarSection::Tutor, "John Smith"), smith);
    EXPECT_TRUE(Taught("John Smith").isEmpty());
    EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB where ID=%1 and Name='John Smith'").arg(tutorTt)), 1);
}

// Smith teaches Art on Tuesday at 10:00 (and twice more here); unticking Art keeps those
// lessons, which no new placement of him on Art would pass.
TEST_F(AddEditTutorDlgTest, UntickingABookedSubjectSaysHowManyLessonsStayAndLetsTheUserGoBack)
{
    AddSlot(art, class1A, smith, roomHall, "09:00", "Tuesday");
    AddSlot(art, class2B, smith, roomHall, "09:00", "Wednesday");
    // The break is Smith's too, yet the question must list Art with 3 lessons and nothing else.
    db.Exec(QStringLiteral("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, "
                           "SpecialID) values (1, 1, %1, 1, '11:00', 'Monday', 60, 2)").arg(smith));   // a break
    const QString question = QStringLiteral("Smith keeps these lessons of the subjects no longer ticked:\nArt: 3 "
                                            "lesson(s)\nThey stay in the timetables. Save anyway?");
    struct Case {
        Platform::Answer answer;
        bool saved;
    };
    // No comes first because it leaves the data as it was; after Yes, Smith no longer teaches Art
    // and the question would not come again.
    for (const Case& c : {Case{Platform::Answer::No, false}, Case{Platform::Answer::Yes, true}}) {
        fake.Clear();
        Open(CAddEditTutorDlg::kEditTutor, "Smith");
        Toggle(0);   // Art
        ASSERT_EQ(Checked(), QStringList({"Maths"}));
        fake.answers.push_back(c.answer);
        dlg->OkButton()->click();
        // Has to be fatal, since the next line takes the last message and needs one to be there.
        ASSERT_EQ(fake.Texts(), QStringList{question});
        EXPECT_EQ(fake.messages.last().buttons, Platform::Buttons::YesNo);
        EXPECT_EQ(dlg->isVisible(), !c.saved);
        EXPECT_EQ(Taught("Smith"), c.saved ? QStringList({"Maths"}) : QStringList({"Maths", "Art"}));
    }
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SLOT_TB where TutorID=%1 and SubjectID=%2").arg(smith).arg(art)), 3);

    // Unticking a subject without lessons asks nothing.
    fake.Clear();
    // Smith now has Maths and Drama. Art's lessons are still booked, but its tick went in the
    // round before, so it raises no question here.
    Teaches(smith, drama);
    Open(CAddEditTutorDlg::kEditTutor, "Smith");
    Toggle(1);   // Drama
    dlg->OkButton()->click();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(AddEditTutorDlgTest, ATutorGoneSinceTheListWasReadIsReported)
{
    // No tutor Brown is stored, which shows at first just as an empty set of ticks; the message
    // comes with OK.
    Open(CAddEditTutorDlg::kEditTutor, "Brown");
    EXPECT_TRUE(Checked().isEmpty());
    dlg->m_editName->setText("Green");
    dlg->OkButton()->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(fake.Texts(), QStringList({"The Tutor Does not Exist"}));
    EXPECT_EQ(fake.messages.last().owner, dlg.get());
    // A failed edit must not turn into a new tutor.
    EXPECT_EQ(Count("QX_TT_TUTOR_TB where Name='Green'"), 0);
}

}  // namespace
