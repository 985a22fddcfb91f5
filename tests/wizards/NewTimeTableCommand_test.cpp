// The whole New TimeTable command on a fresh database, driven as a user drives it.
#include "wizards/WizardWorld.h"

#include "controls/grid/GridCtrl.h"
#include "controls/widgets/TimePicker.h"
#include "data/ProfileStore.h"
#include "timetable/SkedraView.h"
#include "timetable/TimetableGrid.h"
#include "timetable/TimetableWindows.h"
#include "wizards/CustomDaysDlg.h"
#include "wizards/CustomHoursDlg.h"
#include "wizards/NewChooseClassPage.h"
#include "wizards/NewChooseDaysPage.h"
#include "wizards/NewChooseHoursPage.h"
#include "wizards/NewChooseTypePage.h"
#include "wizards/NewTimeTableWizardSheet.h"
#include "wizards/TimetableCreation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Runs the New TimeTable command from start to finish, with one UserRun describing what the user
// does. Execute registers a driver for the modal wizard and then starts the command; the driver
// walks the pages and opens the Custom dialogs, which have handlers of their own. A handler must
// be registered before the call that opens its dialog, because that call returns only once the
// dialog has closed. Runs within a test share the database, so groups made by the first serve the
// later ones.
struct UserRun {
    QString kind;
    QString owner;            // typed as a new owner
    bool defineGroups;        // make the day and hour groups with Custom on the way
    // Runs that leave this out of their braces press Finish; false presses Cancel on the last page
    // instead.
    bool finish = true;
};

class NewTimeTableCommand : public WizardWorld {
protected:
    void SetUp() override
    {
        WizardWorld::SetUp();
        ShowClientArea();
    }

    static void DefineDays(QWidget* dialog)
    {
        auto* dlg = qobject_cast<CCustomDaysDlg*>(dialog);
        ASSERT_NE(dlg, nullptr);
        dlg->m_editTitle->setText(QStringLiteral("Week"));
        for (const char* day : {"WK 1 Mon", "WK 1 Tue", "WK 1 Wed"}) {
            dlg->m_comboDay->setEditText(QString::fromLatin1(day));
            dlg->OnAddDay();
        }
        dlg->accept();
    }
    static void DefineHours(QWidget* dialog)
    {
        auto* dlg = qobject_cast<CCustomHoursDlg*>(dialog);
        ASSERT_NE(dlg, nullptr);
        // These two pickers supply just the title, "9:00 AM to 12:00 PM". The periods come from
        // the four times below, which make three of 60, 90 and 30 minutes.
        dlg->m_pickerStart->setTime(QTime(9, 0));
        dlg->m_pickerEnd->setTime(QTime(12, 0));
        for (const QTime& time : {QTime(9, 0), QTime(10, 0), QTime(11, 30), QTime(12, 0)}) {
            dlg->m_pickerHour->setTime(time);
            dlg->OnAddHour();
        }
        dlg->accept();
    }
    // What the user does in the wizard; the owner page may refuse, which ends the run with Cancel.
    void Drive(CNewTimeTableWizardSheet* sheet, const UserRun& run)
    {
        // A failed assertion returns from the lambda alone, so Drive carries on with its remaining
        // steps. Execute's closing Cancel then ends a wizard that is still open.
        const auto next = [sheet] { ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Next)); };
        next();   // welcome
        next();   // style
        // The kind page starts at "Class", so that kind needs no picking.
        if (run.kind != QLatin1String("Class"))
            UserPicks(sheet->TypePage()->m_comboType, run.kind);
        next();
        CNewChooseClassPage* owner = sheet->OwnerPage();
        // An owner stored by an earlier run is in the list and gets picked. The second run for
        // "Form 1" takes this branch, the first types the name.
        if (owner->m_comboItem->findText(run.owner) >= 0) {
            UserPicks(owner->m_comboItem, run.owner);
        } else {
            owner->m_editNewName->setText(run.owner);   // "Create New..." is selected as the page shows
        }
        next();
        // Still on the owner page means Next was refused. The steps below count on being one page
        // further, so the run stops here.
        if (sheet->GetActivePage() == owner) {
            sheet->PressButton(CPropertySheet::Button::Cancel);
            return;
        }
        if (run.defineGroups) {
            WhenModal(DefineDays);
            sheet->DaysPage()->m_btnCustom->click();   // the new group is the chosen one
        }
        // When no groups are defined on the way, the page's own selection is taken, which is the
        // group left by the earlier run.
        next();
        if (run.defineGroups) {
            WhenModal(DefineHours);
            sheet->HoursPage()->m_btnCustom->click();
        }
        next();
        sheet->PressButton(run.finish ? CPropertySheet::Button::Finish : CPropertySheet::Button::Cancel);
    }
    void Execute(const UserRun& run)
    {
        // The run is captured by value, so the callback owns its copy when it is called from
        // inside the command.
        WhenModal([this, run](QWidget* dialog) {
            auto* sheet = qobject_cast<CNewTimeTableWizardSheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            Drive(sheet, run);
            if (sheet->isVisible())
                sheet->PressButton(CPropertySheet::Button::Cancel);   // a failed step must not hang the test
        });
        CTimetableCreation::Run(nullptr);
    }
    QString OpenTitles() const
    {
        // The windows come in the order they were created, which is what the expected titles rely
        // on; hidden ones are left out.
        QStringList titles;
        for (QMdiSubWindow* window : area->subWindowList())
            if (!window->isHidden())
                titles << window->windowTitle();
        return titles.join(QLatin1Char('|'));
    }
};

TEST_F(NewTimeTableCommand, ClassTutorAndRoomTimetablesFromAFreshDatabase)
{
    Execute({QStringLiteral("Class"), QStringLiteral("Form 1"), true});
    // Typed in small letters and expected as "Ann O'neil": the first letter of each word is
    // raised, the one after the apostrophe is not.
    Execute({QStringLiteral("Tutor"), QStringLiteral("ann o'neil"), false});
    Execute({QStringLiteral("Room"), QStringLiteral("Lab 'A'"), false});
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(OpenTitles(), "Time Table For Class Form 1|Time Table For Tutor Ann O'neil|Time Table For Room Lab 'A'");

    // Windows 0 and 2 are the class and the room. The room's run defined no groups, so equal grids
    // show that it took over those made in the first run.
    for (CSkedraView* view : {qobject_cast<CSkedraView*>(area->subWindowList().at(0)->widget()),
                              qobject_cast<CSkedraView*>(area->subWindowList().at(2)->widget())}) {
        ASSERT_NE(view, nullptr);
        const CGridCtrl* grid = view->Grid();
        // Three days under two heading rows, and three periods beside one heading column. The
        // first day is therefore in row 2 and the last period in column 3.
        EXPECT_EQ(grid->GetRowCount(), 3 + 2);
        EXPECT_EQ(grid->GetColumnCount(), 3 + 1);
        EXPECT_EQ(grid->GetItemText(2, 0), "WK 1 Mon");
        EXPECT_EQ(grid->GetItemText(1, 3), " 11:30:AM - 12:00:PM");
    }
    EXPECT_EQ(Column(QStringLiteral("Select * from QX_TT_TIMETABLEVIEW_TB"), "Name"),
              QStringList({"Form 1", "Ann O'neil", "Lab 'A'"}));
    const int roomTimetable = db.Scalar(QStringLiteral("Select ID from QX_TT_TIMETABLEVIEW_TB where ViewBy = 'Room'")).toInt();
    EXPECT_EQ(app->m_nTimetableId, roomTimetable);
    // The lengths of 9:00 to 10:00, 10:00 to 11:30 and 11:30 to 12:00.
    EXPECT_EQ(Column(QStringLiteral("Select * from QX_TT_XTITLE_TB where TimeTableViewID = %1").arg(roomTimetable), "Duration"),
              QStringList({"60", "90", "30"}));
    // Three timetables with three days each.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_YTITLE_TB")), 9);
    EXPECT_EQ(GetProfileStore().GetString(QStringLiteral("DefaultSettings"), QStringLiteral("DefaultDays")), "Week");
    EXPECT_EQ(GetProfileStore().GetString(QStringLiteral("DefaultSettings"), QStringLiteral("DefaultHours")),
              "9:00 AM to 12:00 PM");
}

TEST_F(NewTimeTableCommand, ASecondTimetableForTheSameOwnerIsRefused)
{
    Execute({QStringLiteral("Class"), QStringLiteral("Form 1"), true});
    fake.Clear();
    // This run ends at the owner page, before any group is needed. The single row and window
    // counted below are those of the first run.
    Execute({QStringLiteral("Class"), QStringLiteral("Form 1"), false});
    EXPECT_EQ(fake.Texts(), QStringList({"Time table for the Class Form 1 already exist.\n Please open the time table "
                                         "from view menu for editing"}));
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 1);
    EXPECT_EQ(area->subWindowList().size(), 1);
}

TEST_F(NewTimeTableCommand, CancelCreatesNothingButKeepsWhatThePagesWrote)
{
    Execute({QStringLiteral("Class"), QStringLiteral("Form 1"), true, false});
    // Counts cannot be negative, so a sum of 0 means that all three tables are empty.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")) + db.Count(QStringLiteral("QX_TT_XTITLE_TB"))
                  + db.Count(QStringLiteral("QX_TT_YTITLE_TB")),
              0);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    // The owner is stored when Next leaves its page and a group when its Custom dialog is
    // accepted, so a later Cancel takes neither back. The three items are the periods between the
    // four times.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_CLASS_TB where Name = 'Form 1'")), 1);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DOW_TEMPLATE_TB where Name = 'Week'")), 1);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_HOUR_TEMPLATE_ITEM_TB")), 3);
}

}  // namespace
