// What the wizard, the dialogs and the creation do when the database fails under them:
// the user is told, the step stops, and what was already written stays.
#include "wizards/WizardWorld.h"

#include "data/DbError.h"
#include "wizards/CustomDaysDlg.h"
#include "wizards/NewChooseClassPage.h"
#include "wizards/NewChooseHoursPage.h"
#include "wizards/NewTimeTableWizardSheet.h"
#include "wizards/TimetableCreation.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Breaks the database by dropping a table or adding a trigger that aborts inserts, then checks the
// messages, the page or dialog left showing and the rows that remain. A dropped table fails any
// statement that names it, while an insert trigger leaves reading intact, so the lookups before a
// write still work. The outcome depends on the step: the owner page holds the user back, the day
// page lets the user go on, and groups and timetables are stored whole or not at all.
class DatabaseFailures : public WizardWorld {};

TEST_F(DatabaseFailures, OwnerCheckShowsTheErrorAndKeepsThePage)
{
    AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    CNewTimeTableWizardSheet sheet;
    sheet.show();
    sheet.PressButton(CPropertySheet::Button::Next);
    sheet.PressButton(CPropertySheet::Button::Next);
    sheet.PressButton(CPropertySheet::Button::Next);
    UserPicks(sheet.OwnerPage()->m_comboItem, QStringLiteral("Form 1"));
    // Dropped after the owner is picked, so the check that Next runs is what meets the loss. "Form
    // 1" has no timetable, so with the table in place this Next would move on.
    db.Exec(QStringLiteral("Drop table QX_TT_TIMETABLEVIEW_TB"));
    fake.Clear();
    sheet.PressButton(CPropertySheet::Button::Next);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains("no such table")) << fake.LastText().toStdString();
    EXPECT_EQ(sheet.GetActivePage(), sheet.OwnerPage());
}

TEST_F(DatabaseFailures, DayPageMovesOnAndKeepsThePreviousChoice)
{
    AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1"));
    AddDayGroup(QStringLiteral("Week"), {"Mon"});
    // A marker rather than the id of the group just added: finding 77 at the end shows that the
    // failed step wrote no id over it.
    app->m_NewTimetable.m_nNewDayTemplateId = 77;
    CNewTimeTableWizardSheet sheet;
    sheet.show();
    for (int page = 0; page < 3; ++page)
        sheet.PressButton(CPropertySheet::Button::Next);
    UserPicks(sheet.OwnerPage()->m_comboItem, QStringLiteral("Form 1"));
    sheet.PressButton(CPropertySheet::Button::Next);
    // The day page is already showing, so this breaks the step that leaves it and not the walk up
    // to it.
    db.Exec(QStringLiteral("Drop table QX_TT_DOW_TEMPLATE_TB"));
    fake.Clear();
    sheet.PressButton(CPropertySheet::Button::Next);
    EXPECT_TRUE(fake.LastText().contains("no such table")) << fake.LastText().toStdString();
    EXPECT_EQ(sheet.GetActivePage(), static_cast<CPropertyPage*>(sheet.HoursPage()));
    EXPECT_EQ(app->m_NewTimetable.m_nNewDayTemplateId, 77);
}

TEST_F(DatabaseFailures, ANewOwnerThatCannotBeStoredIsNeitherListedNorLookedFor)
{
    db.Exec(QStringLiteral("CREATE TRIGGER refuse_class BEFORE INSERT ON QX_TT_CLASS_TB "
                           "BEGIN SELECT RAISE(ABORT, 'class refused'); END"));
    CNewTimeTableWizardSheet sheet;
    sheet.show();
    for (int page = 0; page < 3; ++page)
        sheet.PressButton(CPropertySheet::Button::Next);
    ASSERT_EQ(sheet.GetActivePage(), sheet.OwnerPage());
    sheet.OwnerPage()->m_editNewName->setText(QStringLiteral("Form 9"));
    fake.Clear();
    sheet.PressButton(CPropertySheet::Button::Next);
    // Exactly one message: going on to look for the row that was never stored would report a
    // second.
    ASSERT_EQ(fake.messages.size(), 1) << fake.Texts().join(" | ").toStdString();
    EXPECT_TRUE(fake.LastText().contains("class refused")) << fake.LastText().toStdString();
    EXPECT_EQ(sheet.GetActivePage(), sheet.OwnerPage());
    EXPECT_EQ(sheet.OwnerPage()->m_comboItem->findText(QStringLiteral("Form 9")), -1);
}

TEST_F(DatabaseFailures, AFailedFillLeavesAnEmptyOwnerList)
{
    db.Exec(QStringLiteral("Drop table QX_TT_ROOM_TB"));
    app->m_NewTimetable.m_strNewViewBy = QStringLiteral("Room");
    CNewChooseClassPage page;
    page.FillItemCombo();
    EXPECT_TRUE(fake.LastText().contains("no such table"));
    EXPECT_EQ(page.m_comboItem->count(), 1) << "only the Create New... entry";
    // "Teacher" is not a kind the page can fill a list for. It answers with its own text instead
    // of a database error, and the list loses even the entry for a new owner.
    app->m_NewTimetable.m_strNewViewBy = QStringLiteral("Teacher");
    page.FillItemCombo();
    EXPECT_EQ(fake.LastText(), "Error occur while filling Combobox");
    EXPECT_EQ(page.m_comboItem->count(), 0);
}

TEST_F(DatabaseFailures, CustomDaysStoresTheGroupWithItsDaysOrNothing)
{
    db.Exec(QStringLiteral("create trigger fault before insert on QX_TT_DOW_TEMPLATE_ITEM_TB "
                           "begin select raise(abort, 'disk fault'); end"));
    CCustomDaysDlg dlg;
    dlg.show();
    dlg.m_editTitle->setText(QStringLiteral("Week"));
    // Nothing is typed, so this adds the combo's starting text, "WK 1 Sun", which the last check
    // looks for.
    dlg.OnAddDay();
    // The second round proves the first was undone: a leftover "Week" row would bring the
    // taken-title message instead of these two. The database's text comes first, then the dialog's
    // own.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        fake.Clear();
        dlg.accept();
        ASSERT_EQ(fake.messages.size(), 2);
        EXPECT_EQ(fake.Texts().first(), "disk fault");
        EXPECT_EQ(fake.LastText(), "Error while Adding Days to Table");
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DOW_TEMPLATE_TB where Name = 'Week'")), 0)
            << "no group is kept without its days, so the same title can be tried again";
    }
    // The same dialog still holds its title and day, so once the cause is gone OK works without
    // entering anything again.
    db.Exec(QStringLiteral("drop trigger fault"));
    fake.Clear();
    dlg.accept();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DOW_TEMPLATE_TB where Name = 'Week'")), 1);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DOW_TEMPLATE_ITEM_TB where Name = 'WK 1 Sun'")), 1);
}

TEST_F(DatabaseFailures, PeriodRowsFailingLeaveNoTimetableAndNoDays)
{
    ShowClientArea();
    NewTimetableChoices& choices = app->m_NewTimetable;
    // Filled by position, so the values must follow the order in which the struct declares its
    // fields. The Add helpers run inside the list and supply the ids of the rows they insert.
    choices = {1, "Musty", "Class", AddOwner("QX_TT_CLASS_TB", QStringLiteral("Form 1")), "Form 1",
               AddDayGroup(QStringLiteral("Week"), {"Mon", "Tue"}),
               AddHourGroup(QStringLiteral("Day"), {" 9:00:AM - 10:00:AM"})};
    // Only the table for the period titles goes; the timetable and day title tables stay, so the
    // zero counts below show that no partial timetable remains in them.
    db.Exec(QStringLiteral("Drop table QX_TT_XTITLE_TB"));
    CTimetableCreation creation;
    creation.CreateFromChoices();
    // The period rows report the system's text for the error's code, not its description.
    EXPECT_EQ(fake.Texts(), QStringList({CDbError(1, QStringLiteral("no such table")).ErrorMessage()}));
    // The timetable comes with its titles or not at all.
    EXPECT_EQ(creation.m_nNewViewId, 0);
    EXPECT_EQ(app->m_nTimetableId, 0);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 0);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_YTITLE_TB")), 0);
}

}  // namespace
