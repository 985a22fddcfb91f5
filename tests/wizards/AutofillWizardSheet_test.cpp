// The auto-fill wizard as a whole: its pages in order under their captions, the finish
// page's choices, and the Auto Fill command run through the modal wizard.
#include "wizards/AutoFillWorld.h"

#include "wizards/AutoFillRun.h"
#include "wizards/AutofillChooseRoomsPage.h"
#include "wizards/AutofillChooseSubjectsPage.h"
#include "wizards/AutofillChooseTutorsPage.h"
#include "wizards/AutofillFinishPage.h"
#include "wizards/AutofillStartPage.h"
#include "wizards/AutofillWizardSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

using namespace timetable_test;

namespace {

// Two helpers for these tests: one walks a wizard through its pages, the other plays a script into
// the wizard while the modal command is blocking.
class AutofillWizard : public AutofillWizardWorld {
protected:
    // From the start page to the finish page with the subject and the names given.
    void ChooseAll(CAutofillWizardSheet& wizard, const QString& subject, const QString& periods, const QString& room,
                   const QString& tutor)
    {
        // The walk must begin on the start page. Each Next makes the following page active before
        // its widgets are touched, and four presses cover the way through subjects, rooms and
        // tutors to the finish page.
        wizard.PressButton(CPropertySheet::Button::Next);
        CAutofillChooseSubjectsPage* subjects = wizard.SubjectsPage();
        subjects->m_cmbSubjects->setCurrentIndex(subjects->m_cmbSubjects->findText(subject));
        // The periods box takes typed text, and the number says how often the subject is listed:
        // Art with 2 ends up as Art, Art in the run's subject list.
        subjects->m_cmbPeriods->setEditText(periods);
        subjects->m_btnAdd->click();
        wizard.PressButton(CPropertySheet::Button::Next);
        Toggle(wizard.RoomsPage()->m_lstRooms, room);
        wizard.PressButton(CPropertySheet::Button::Next);
        Toggle(wizard.TutorsPage()->m_lstTutors, tutor);
        wizard.PressButton(CPropertySheet::Button::Next);
    }
    // Runs the script on the wizard once the command shows it modally.
    static void WhenWizardShows(std::function<void(CAutofillWizardSheet&)> script)
    {
        // The zero timer fires only when an event loop runs, which here is the one of the modal
        // wizard. The script is captured by copy because this function has returned by then.
        QTimer::singleShot(0, [script] {
            // A failed ASSERT leaves just this lambda, so the test body still goes on after it.
            auto* wizard = qobject_cast<CAutofillWizardSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(wizard, nullptr) << "the wizard did not come up";
            script(*wizard);
            // A script that leaves the wizard open would keep the modal command from returning and
            // hang the test, so the wizard is cancelled here.
            if (wizard->isVisible())
                wizard->PressButton(CPropertySheet::Button::Cancel);
        });
    }
};

TEST_F(AutofillWizard, PagesComeInOrderUnderTheirOwnCaptions)
{
    OpenSheet();
    ASSERT_EQ(sheet->GetPageCount(), 5);
    EXPECT_EQ(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->StartPage()));
    EXPECT_EQ(sheet->windowTitle(), "AutoFill Wizard");
    EXPECT_FALSE(sheet->BackButton()->isEnabled());
    EXPECT_TRUE(sheet->NextButton()->isEnabled());
    ChooseAll(*sheet, "Maths", "1", "R1", "Smith");
    EXPECT_EQ(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->FinishPage()));
    EXPECT_EQ(sheet->windowTitle(), "AutoFill Finished");
    EXPECT_TRUE(sheet->BackButton()->isEnabled());
    EXPECT_TRUE(sheet->FinishButton()->isVisible());
    EXPECT_TRUE(sheet->FinishButton()->isEnabled());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    // Going back from the finish page shows the tutors page again, so the caption has to follow
    // the active page in both directions.
    sheet->PressButton(CPropertySheet::Button::Back);
    EXPECT_EQ(sheet->windowTitle(), "Choose the tutors");
}

TEST_F(AutofillWizard, FinishPageStartsWithFreeCellsGroupedByRoom)
{
    // Values planted as if left from an earlier run. The checks below show that by the time the
    // finish page is up both have been replaced by its defaults.
    app->m_AutoFill.m_nFillMode = 2;
    app->m_AutoFill.m_nGroupBy = 3;
    OpenSheet();
    ChooseAll(*sheet, "Maths", "1", "R1", "Smith");
    CAutofillFinishPage* page = sheet->FinishPage();
    EXPECT_TRUE(page->m_radioAvailable->isChecked());
    EXPECT_EQ(page->m_cmbGroupBy->currentText(), "Room");
    EXPECT_EQ(page->m_cmbGroupBy->count(), 2);
    EXPECT_EQ(page->m_cmbGroupBy->itemText(1), "Tutor");
    EXPECT_EQ(app->m_AutoFill.m_nFillMode, CAutoFillRun::kFillFree);
    EXPECT_EQ(app->m_AutoFill.m_nGroupBy, CAutoFillRun::kGroupByRoom);

    // The choices reach the application's settings as soon as they are made, without Finish being
    // pressed.
    page->m_radioOverwrite->click();
    EXPECT_EQ(app->m_AutoFill.m_nFillMode, CAutoFillRun::kFillOverwrite);
    // The box has two entries, so Down moves from Room at index 0 to Tutor at index 1, and Up
    // later moves back.
    Press(page->m_cmbGroupBy, Qt::Key_Down);
    EXPECT_EQ(app->m_AutoFill.m_nGroupBy, CAutoFillRun::kGroupByTutor);
    page->m_radioAvailable->click();
    Press(page->m_cmbGroupBy, Qt::Key_Up);
    EXPECT_EQ(app->m_AutoFill.m_nFillMode, CAutoFillRun::kFillFree);
    EXPECT_EQ(app->m_AutoFill.m_nGroupBy, CAutoFillRun::kGroupByRoom);
}

TEST_F(AutofillWizard, AutoFillCommandFillsTheTimetableOnFinish)
{
    // The break occupies the first cell of the first day. Filling free cells has to pass over it,
    // so the two Maths periods land in columns 1 and 2.
    Store(class1A, 1, 1, 1, 0, 0, 2);   // a break on Monday 09:00
    CloseAll();
    ASSERT_NE(OpenClass(), nullptr);
    // The script has to be queued before Run is called, because Run does not come back until the
    // wizard has closed.
    WhenWizardShows([this](CAutofillWizardSheet& wizard) {
        ChooseAll(wizard, "Maths", "2", "R1", "Smith");
        EXPECT_TRUE(wizard.PressButton(CPropertySheet::Button::Finish));
    });
    CAutoFillRun::Run(nullptr);
    EXPECT_EQ(Cell(Row(0), Col(1)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(Cell(Row(0), Col(2)), QStringLiteral("Smith\nMaths\nR1"));
    EXPECT_EQ(Cell(Row(1), Col(0)), QString());
    // The order is subject, class, tutor and room, and the closing 5 marks the row as a booking,
    // where the break above has 2.
    const QString booking = QStringLiteral("%1,%2,%3,%4,45,5").arg(maths).arg(class1A).arg(smith).arg(roomR1);
    EXPECT_EQ(ClassSlot(1, 0), booking);
    EXPECT_EQ(ClassSlot(2, 0), booking);
    // The untouched break and the two new bookings.
    EXPECT_EQ(SlotCount(), 3);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(AutofillWizard, CancelRunsNothingAndKeepsWhatThePagesWrote)
{
    WhenWizardShows([this](CAutofillWizardSheet& wizard) {
        ChooseAll(wizard, "Art", "2", "R2", "Jones");
        EXPECT_TRUE(wizard.PressButton(CPropertySheet::Button::Cancel));
    });
    CAutoFillRun::Run(nullptr);
    EXPECT_EQ(SlotCount(), 0);
    EXPECT_EQ(Cell(Row(0), Col(0)), QString());
    // Cancel does not roll back what the pages stored on the way. Art stands there twice, once for
    // each of the two periods asked for.
    EXPECT_EQ(app->m_AutoFill.m_arrSubjects, QStringList({"Art", "Art"}));
    EXPECT_EQ(app->m_AutoFill.m_arrRooms, QStringList({"R2"}));
    EXPECT_EQ(app->m_AutoFill.m_arrTutors, QStringList({"Jones"}));
}

}  // namespace
