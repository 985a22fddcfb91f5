// The Department TimeTable Report dialog, driven through its real widgets: the tutor list,
// Select All, the refusals that keep it open and the name it remembers.
#include "ReportWorld.h"

#include "data/ProfileStore.h"
#include "app/SkedraDoc.h"
#include "timetable/DepartmentReportDlg.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableWindows.h"

#include <QApplication>
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace timetable_test;

namespace {

// The events are delivered synchronously, straight to the widget, so their effect is complete on
// return and no window needs the system's keyboard focus.
void Key(QWidget* target, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// For letters the Qt key code equals the upper-case character, so 's' goes out as Key_S with the
// text "s". The line edit inserts the text, not the key, which is why capitals work without a
// Shift modifier.
void Type(QWidget* target, const QString& text)
{
    for (const QChar ch : text)
        Key(target, ch.toUpper().unicode(), QString(ch));
}

// A button counts a click when press and release both fall inside it, hence the centre for both.
// The release reports no button still held, as a real one would.
void Click(QWidget* target)
{
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// One booking is set up for Smith and none for Jones, so tests can choose between a tutor who
// yields a timetable and one who does not.
class DepartmentReportDlgTest : public ReportWorld {
protected:
    void SetUp() override
    {
        ReportWorld::SetUp();
        Book(smith, class1A, roomR1, maths, kPeriods[0], kDays[0]);
    }

    // The dialog is shown rather than executed, so control returns at once and the test can drive
    // it. The caller owns it, and it is destroyed with the returned pointer.
    std::unique_ptr<CDepartmentReportDlg> Show()
    {
        auto dialog = std::make_unique<CDepartmentReportDlg>();
        dialog->show();
        return dialog;
    }

    // The button is found by its label, ampersand included. If the label changes this returns
    // null, and Click would then dereference it.
    static QPushButton* OkButton(QDialog& dialog)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("&OK"))
                return button;
        }
        return nullptr;
    }

    // Checks or unchecks a tutor with the space bar, as the user would.
    static void Toggle(QListWidget* list, int row)
    {
        list->setFocus();
        // The space bar acts on the current item, so the row must be made current before the key
        // is sent.
        list->setCurrentRow(row);
        Key(list, Qt::Key_Space, QStringLiteral(" "));
    }

    static QList<bool> Checks(const QListWidget* list)
    {
        QList<bool> checks;
        for (int row = 0; row < list->count(); ++row)
            checks << (list->item(row)->checkState() == Qt::Checked);
        return checks;
    }
};

TEST_F(DepartmentReportDlgTest, OpensWithEveryTutorUncheckedAndTheLastDepartment)
{
    // The name is stored before the dialog is created, so that it is there to be read when the box
    // is filled.
    GetProfileStore().WriteString(QStringLiteral("DefaultSettings"), QStringLiteral("DefaultDepartmentName"),
                                  QStringLiteral("Science"));
    auto dialog = Show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Department TimeTable Report"));
    QListWidget* list = dialog->m_listTutors;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Smith"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Jones"));
    EXPECT_EQ(Checks(list), (QList<bool>{false, false}));
    EXPECT_EQ(dialog->m_editDepartment->text(), QStringLiteral("Science"));
}

TEST_F(DepartmentReportDlgTest, SelectAllChecksAndUnchecksEveryTutor)
{
    auto dialog = Show();
    // Starting from a mixed list shows that Select All sets every row: flipping each would turn
    // {false, true} into {true, false}.
    Toggle(dialog->m_listTutors, 1);
    EXPECT_EQ(Checks(dialog->m_listTutors), (QList<bool>{false, true}));
    Key(dialog->m_chkSelectAll, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Checks(dialog->m_listTutors), (QList<bool>{true, true}));
    Key(dialog->m_chkSelectAll, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Checks(dialog->m_listTutors), (QList<bool>{false, false}));
}

TEST_F(DepartmentReportDlgTest, RefusalsKeepTheDialogOpen)
{
    auto dialog = Show();
    Toggle(dialog->m_listTutors, 0);
    Click(OkButton(*dialog));
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Please Enter Department Name")});
    EXPECT_TRUE(dialog->isVisible());
    // Besides refusing, the dialog moves the focus to the box that needs filling.
    EXPECT_EQ(dialog->focusWidget(), dialog->m_editDepartment);

    // Without clearing, the first refusal would still be in the list compared below.
    fake.Clear();
    Toggle(dialog->m_listTutors, 0);   // unchecked again
    // The box needs no clearing first, since the refusal above showed that it was empty.
    Type(dialog->m_editDepartment, QStringLiteral("Sales"));
    Click(OkButton(*dialog));
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select at least one Tutor")});
    EXPECT_TRUE(dialog->isVisible());
    // Neither refusal may leave a report window behind.
    EXPECT_EQ(area->subWindowList().size(), 0);
}

TEST_F(DepartmentReportDlgTest, OkBuildsTheTimetableAndRemembersTheName)
{
    {
        // The inner scope destroys the dialog before the report window is examined, so the report
        // has to outlive the dialog that built it.
        auto dialog = Show();
        // Typing inserts into whatever the box already holds, so a remembered name has to go
        // first.
        dialog->m_editDepartment->clear();
        Type(dialog->m_editDepartment, QStringLiteral("Sales"));
        Toggle(dialog->m_listTutors, 0);
        Click(OkButton(*dialog));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_TRUE(fake.messages.isEmpty());
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_bReportMode);
    // The first cell lists the booking made in SetUp as tutor, class, room and subject.
    EXPECT_EQ(view->Grid()->GetItemText(Row(0), Col(0)), QStringLiteral("Smith,1A,R1,Maths"));
    EXPECT_EQ(CDepartmentReportDlg::GetDefaultDepartmentName(), QStringLiteral("Sales"));
    // The name is checked twice: as the stored default and as a newly opened dialog shows it.
    auto next = Show();
    EXPECT_EQ(next->m_editDepartment->text(), QStringLiteral("Sales"));
}

TEST_F(DepartmentReportDlgTest, TheBuildRunsUnderTheWaitCursorThatGoesWithIt)
{
    // It stays empty if no window is activated, so the comparison below fails instead of passing
    // unnoticed.
    std::optional<Qt::CursorShape> duringBuild;
    const QObject watch;   // the watch ends with the test
    // The activation of the new report window is the moment during the build at which the cursor
    // can be observed. Tying the connection to the watch object, destroyed before duringBuild,
    // keeps later activations from writing to a dead variable.
    QObject::connect(area.get(), &QMdiArea::subWindowActivated, &watch, [&duringBuild] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        duringBuild = cursor ? cursor->shape() : Qt::ArrowCursor;
    });
    auto dialog = Show();
    dialog->m_editDepartment->clear();
    Type(dialog->m_editDepartment, QStringLiteral("Sales"));
    Toggle(dialog->m_listTutors, 0);
    Click(OkButton(*dialog));
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(duringBuild, Qt::WaitCursor);
    // A null override cursor means that the wait cursor was taken off again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DepartmentReportDlgTest, ARefusedBuildClosesTheDialogWithoutRememberingTheName)
{
    // A known name is stored first, so that "Arts" replacing it would show.
    CDepartmentReportDlg::SetDefaultDepartmentName(QStringLiteral("Science"));
    auto dialog = Show();
    dialog->m_editDepartment->clear();
    Type(dialog->m_editDepartment, QStringLiteral("Arts"));
    Toggle(dialog->m_listTutors, 1);   // Jones has no booking
    Click(OkButton(*dialog));
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("No Tutor Time Table to Display")});
    // Unlike missing input, a build with nothing to display closes the dialog.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(CDepartmentReportDlg::GetDefaultDepartmentName(), QStringLiteral("Science"));
}

TEST_F(DepartmentReportDlgTest, TheCommandRunsTheDialogModally)
{
    bool seen = false;
    // Run blocks until the dialog closes, so the steps are queued beforehand and carried out by
    // the dialog's own event loop.
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<CDepartmentReportDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        dialog->m_editDepartment->clear();
        Type(dialog->m_editDepartment, QStringLiteral("Sales"));
        // This checks Jones too, who has no booking; Smith's is enough for the report to be built.
        Key(dialog->m_chkSelectAll, Qt::Key_Space, QStringLiteral(" "));
        Click(OkButton(*dialog));
    });
    CDepartmentReportDlg::Run(nullptr);
    EXPECT_TRUE(seen);
    CSkedraView* view = CTimetableWindows::GetActiveTimetableView();
    ASSERT_NE(view, nullptr);
    // The title ends in a space after the department's name, and the comparison is exact.
    EXPECT_EQ(view->GetDocument()->GetTitle(), QStringLiteral("Time Table For Sales "));
}

TEST_F(DepartmentReportDlgTest, AListThatCannotBeReadShowsTheDatabasesWords)
{
    // The table goes before the dialog opens, because the list is read on opening.
    db.Exec(QStringLiteral("DROP TABLE QX_TT_TUTOR_TB"));
    auto dialog = Show();
    EXPECT_EQ(dialog->m_listTutors->count(), 0);
    ASSERT_EQ(fake.messages.size(), 1);
    // Just the table's name is looked for, since the rest of the wording is the database's own.
    EXPECT_TRUE(fake.LastText().contains(QStringLiteral("QX_TT_TUTOR_TB"))) << fake.LastText().toStdString();
}

}  // namespace
