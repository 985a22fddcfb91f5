// Open timetable windows follow what the master data does to their timetables: a renamed
// owner's window takes the new name, Delete Old Data closes every window.
#include "mainframe/FrameFixture.h"
#include "masterdata/AddEditDlg.h"
#include "masterdata/AddEditTutorDlg.h"
#include "masterdata/DeleteOldDataDlg.h"
#include "masterdata/MasterDataWorld.h"
#include "timetable/TimetableGrid.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The tests read window titles from two places that must agree: the subwindows of the MDI client
// and the application's own record of open titles. A title left in one and gone from the other is
// what they are meant to catch.
class OwnerWindowsTest : public FrameFixture {
protected:
    // Hidden subwindows are skipped because a closed window can stay in the client's list until
    // its deferred deletion runs.
    QStringList ShownTitles() const
    {
        QStringList titles;
        for (QMdiSubWindow* window : frame->m_wndMDIClient->subWindowList())
            if (!window->isHidden())
                titles << window->windowTitle();
        return titles;
    }
    QStringList OpenTitles() const
    {
        QStringList titles;
        for (const CViewListItem& item : app->m_arrOpenTitles)
            titles << item.m_strTitle;
        return titles;
    }
    // The edit dialog of the kind, confirmed with the new name.
    template <class Dialog>
    void Rename(int mode, const char* oldName, const char* newName)
    {
        // The dialog is driven without exec(): the mode and old name go in before show(), the new
        // name after it, and OnOK() is called directly. A refusal leaves the result other than
        // Accepted, and the last message shown then appears in the failure text.
        Dialog dlg;
        dlg.m_nMode = mode;
        dlg.m_strOldName = QLatin1String(oldName);
        dlg.show();
        dlg.m_editName->setText(QLatin1String(newName));
        dlg.OnOK();
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << fake.LastText().toStdString();
    }
    // The explicit template argument selects the template above; a plain Rename(mode, ...) would
    // call this overload again, since Dialog cannot be deduced. The choice rests on the mode's
    // value alone.
    void Rename(int mode, const char* oldName, const char* newName)
    {
        if (mode == CAddEditTutorDlg::kEditTutor)
            Rename<CAddEditTutorDlg>(mode, oldName, newName);
        else
            Rename<CAddEditDlg>(mode, oldName, newName);
    }
};

TEST_F(OwnerWindowsTest, ARenamedOwnersWindowTakesTheNewNameAndOpeningItAgainGivesNoSecondWindow)
{
    struct Case {
        int mode;
        const char* kind;
        const char* oldName;
        const char* newName;
    };
    const Case cases[] = {
        {CAddEditDlg::kEditClass, "Class", "Form 1", "Form One"},
        {CAddEditDlg::kEditRoom, "Room", "Lab", "LAB"},   // a change of letter case alone
        {CAddEditTutorDlg::kEditTutor, "Tutor", "Ann Lee", "Ann Brown"},
    };
    // The windows are left open from case to case, so each rename happens beside those already
    // renamed, and three must be shown at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName);
        CSkedraView* view = Open(c.oldName, c.kind, 2);
        ASSERT_TRUE(view);
        Rename(c.mode, c.oldName, c.newName);
        // For the first case this gives "Time Table For Class Form One".
        const QString title = QStringLiteral("Time Table For %1 %2").arg(QLatin1String(c.kind), QLatin1String(c.newName));
        EXPECT_EQ(CTimetableWindows::FrameOf(view)->windowTitle(), title);
        EXPECT_EQ(OpenTitles().count(title), 1);
        EXPECT_EQ(view->GetViewSettings().Name, c.newName);
        EXPECT_TRUE(view->Grid()->GetItemText(0, 0).endsWith(title)) << view->Grid()->GetItemText(0, 0).toStdString();

        // A false result means that no new window was made. The title must still count once and
        // the first view must be the active one.
        EXPECT_FALSE(CTimetableLoader::OpenTimetable(QLatin1String(c.newName), QLatin1String(c.kind), 2));
        QApplication::processEvents();
        EXPECT_EQ(ShownTitles().count(title), 1) << ShownTitles().join('|').toStdString();
        EXPECT_EQ(CTimetableWindows::GetActiveTimetableView(), view);
    }
    EXPECT_EQ(ShownTitles().size(), 3);
}

TEST_F(OwnerWindowsTest, OtherWindowsShowARenamedNameInTheirCellsAtOnce)
{
    db.Exec("insert into QX_TT_SUBJECT_TB (Name) values ('Maths')");
    // The slot refers to its class, subject, tutor and room by id 2. The cell text checked before
    // the renames proves that these ids lead to the expected names.
    db.Exec("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, SpecialID) "
            "values (2, 2, 2, 2, '9:00', 'Monday', 60, 5)");
    CSkedraView* tutor = Open("Ann Lee", "Tutor", 2);
    ASSERT_TRUE(tutor);
    ASSERT_EQ(tutor->Grid()->GetItemText(2, 1), QStringLiteral("Form 1\nMaths\nLab"));

    // Neither rename concerns the tutor who owns the window, and no events are processed before
    // the check, so the cell must be up to date when OnOK() returns.
    Rename(CAddEditDlg::kEditClass, "Form 1", "Form One");
    Rename(CAddEditDlg::kEditSubject, "Maths", "Algebra");

    EXPECT_EQ(tutor->Grid()->GetItemText(2, 1), QStringLiteral("Form One\nAlgebra\nLab"));
}

TEST_F(OwnerWindowsTest, ClosingAnOwnersWindowsLeavesTheOthersAndFreesTheTitleAtOnce)
{
    ASSERT_TRUE(Open("Form 1", "Class", 2));
    ASSERT_TRUE(Open("Ann Lee", "Tutor", 2));
    // The result is the number of windows closed: one of the two, as the other belongs to a tutor.
    EXPECT_EQ(CTimetableWindows::CloseOwnerWindows(QStringLiteral("Class"), 2), 1);
    EXPECT_EQ(OpenTitles(), QStringList({"Time Table For Tutor Ann Lee"}));
    // Opened again before the closed window is gone, it keeps its title once that one goes.
    CSkedraView* reopened = Open("Form 1", "Class", 2);
    ASSERT_TRUE(reopened);
    // Deferred deletions are sent by name here because an ordinary processEvents() need not
    // deliver them. If the old window dropped its title only now, it would take the reopened
    // window's entry with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenTitles(), QStringList({"Time Table For Tutor Ann Lee", "Time Table For Class Form 1"}));
    EXPECT_EQ(ShownTitles().size(), 2);
}

TEST_F(OwnerWindowsTest, DeleteOldDataClosesEveryTimetableWindow)
{
    ASSERT_TRUE(Open("Form 1", "Class", 2));
    ASSERT_TRUE(Open("Lab", "Room", 2));
    // The answer and the modal hook are both set up before Run(), which does not return until the
    // dialog is closed.
    fake.answers.push_back(Platform::Answer::Yes);
    masterdata_test::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CDeleteOldDataDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->m_chkDeleteAll->click();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(CDeleteOldDataDlg::Run(frame.get()));
    QApplication::processEvents();
    EXPECT_TRUE(ShownTitles().isEmpty()) << ShownTitles().join('|').toStdString();
    EXPECT_TRUE(app->m_arrOpenTitles.isEmpty());
    EXPECT_EQ(CTimetableWindows::GetActiveTimetableView(), nullptr);
}

}  // namespace
