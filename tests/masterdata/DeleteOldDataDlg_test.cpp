// Delete Old Data: the check box and the question guard it; it empties the bookings, the
// titles and the timetables, in that order, and leaves master data, groups and settings.
#include "mainframe/FrameFixture.h"
#include "masterdata/DefaultSettingsDriver.h"
#include "masterdata/MasterDataWorld.h"
#include "masterdata/DeleteOldDataDlg.h"
#include "support/AppFixture.h"
#include "mainframe/TimeTableListCtrl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

using namespace DefaultSettingsDriver;
using masterdata_test::WhenModal;

namespace {

// One booking table, the two title tables and the timetable table. Counts takes an array of
// exactly four names, so a fifth table needs a change there and in each expected list such as {1,
// 1, 1, 1}.
const char* const kTimetableTables[] = {"QX_TT_SLOT_TB", "QX_TT_YTITLE_TB", "QX_TT_XTITLE_TB", "QX_TT_TIMETABLEVIEW_TB"};
const char* const kKeptTables[] = {"QX_TT_TUTOR_TB", "QX_TT_CLASS_TB", "QX_TT_ROOM_TB", "QX_TT_SUBJECT_TB",
                                   "QX_TT_DEFAULT_SETTINGS_TB"};

// Clicks the real OK button, so the check-box test, the question and the delete run as they do for
// a user. The dialog needs a button box with an Ok button, because neither pointer is checked.
void PressOk(CDeleteOldDataDlg& dialog)
{
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

class DeleteOldDataTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        db.Exec(QStringLiteral("insert into QX_TT_TUTOR_TB (Name) values ('Ann Lee')"));
        db.Exec(QStringLiteral("insert into QX_TT_CLASS_TB (Name) values ('Form 1')"));
        db.Exec(QStringLiteral("insert into QX_TT_ROOM_TB (Name) values ('Lab')"));
        db.Exec(QStringLiteral("insert into QX_TT_SUBJECT_TB (Name) values ('Maths')"));
        db.Exec(QStringLiteral("insert into QX_TT_DEFAULT_SETTINGS_TB (Auto_Backup, Backup_Path, Compact_Database, "
                               "Image_Path) values (0, '', 0, '')"));
        // The ID is given outright so that the two title rows below can refer to timetable 7. Each
        // of the four timetable tables gets a row here, which makes 1, 1, 1, 1 the untouched state
        // and 0, 0, 0, 0 the emptied one.
        db.Exec(QStringLiteral("insert into QX_TT_TIMETABLEVIEW_TB (ID, ViewBy, Name, ClassID, Style) values "
                               "(7, 'Class', 'Form 1', 2, 'Black and White')"));
        db.Exec(QStringLiteral("insert into QX_TT_XTITLE_TB (TimeTableViewID, StartTime, Duration) values (7, '9:00', 60)"));
        db.Exec(QStringLiteral("insert into QX_TT_YTITLE_TB (TimeTableViewID, DOW) values (7, 'Monday')"));
        db.Exec(QStringLiteral("insert into QX_TT_SLOT_TB (ClassID, TutorID, SubjectID, RoomID, StartTime, DOW, "
                               "SpecialID) values (2, 2, 2, 2, '9:00', 'Monday', 5)"));
        // The baseline is counted after the inserts instead of being written as numbers, so rows
        // that the schema itself brings along are included.
        for (const char* table : kKeptTables)
            kept << db.Count(QLatin1String(table));
        // Drops whatever was recorded during set-up, so a test that compares the full list of
        // messages sees its own ones.
        fake.Clear();
    }

    // The result follows the order of the array, so a failed comparison shows by position which
    // table is off.
    QList<int> Counts(const char* const (&tables)[4]) const
    {
        QList<int> counts;
        for (const char* table : tables)
            counts << db.Count(QLatin1String(table));
        return counts;
    }

    QList<int> KeptCounts() const
    {
        QList<int> counts;
        for (const char* table : kKeptTables)
            counts << db.Count(QLatin1String(table));
        return counts;
    }

    // Makes a delete on the table abort with "<table> is locked". One arg call fills both %1
    // markers. SQLite fires the trigger per row, so the table must hold at least one row for the
    // delete to fail. The trigger name is fixed, so it has to be dropped before the next one is
    // created.
    void FailDeletesOn(const char* table) const
    {
        db.Exec(QStringLiteral("create trigger fail_deletes before delete on %1 begin "
                               "select raise(abort, '%1 is locked'); end").arg(QLatin1String(table)));
    }

    // Row counts of kKeptTables at the end of SetUp, to be compared with KeptCounts after a run.
    QList<int> kept;
};

TEST_F(DeleteOldDataTest, NothingIsDeletedWithoutTheCheckBoxAndTheYes)
{
    // The texts expected in boxes are the complete list, so an extra message fails the case too.
    struct Case { const char* name; bool ticked; QStringList boxes; };
    const Case cases[] = {
        {"box not ticked", false, {QStringLiteral("Please select the Delete all Time Tables checkbox")}},
        {"question answered No", true, {QStringLiteral("Are you sure you want to delete all Time Tables")}},
    };
    for (const Case& c : cases) {
        fake.Clear();
        CDeleteOldDataDlg dialog;
        dialog.show();
        if (c.ticked)
            dialog.m_chkDeleteAll->click();
        // The No is queued in the unticked case as well. If the question did come up there, it
        // would be declined and its text would show up as a difference in the next check.
        fake.answers.push_back(Platform::Answer::No);
        PressOk(dialog);
        EXPECT_EQ(fake.Texts(), c.boxes) << c.name;
        EXPECT_TRUE(dialog.isVisible()) << c.name;
        // A result of 0 is also QDialog::Rejected, so this alone cannot tell an open dialog from a
        // cancelled one; the visibility check above does that.
        EXPECT_EQ(dialog.result(), 0) << c.name;
        EXPECT_EQ(Counts(kTimetableTables), (QList<int>{1, 1, 1, 1})) << c.name;
    }
}

TEST_F(DeleteOldDataTest, YesDeletesEveryTimetableAndKeepsTheMasterData)
{
    CDeleteOldDataDlg dialog;
    dialog.show();
    dialog.m_chkDeleteAll->click();
    fake.answers.push_back(Platform::Answer::Yes);
    PressOk(dialog);
    EXPECT_EQ(fake.Texts(), (QStringList{QStringLiteral("Are you sure you want to delete all Time Tables"),
                                         QStringLiteral("Deleted Successfully...")}));
    EXPECT_EQ(fake.messages.first().buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(fake.messages.first().icon, Platform::Icon::Question);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Counts(kTimetableTables), (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(KeptCounts(), kept);
}

// A failing delete makes the whole command fail, whichever of the four it is: the bookings,
// titles and timetables all stay, the error is shown, and the dialog still closes.
TEST_F(DeleteOldDataTest, AFailureOnAnyDeleteLeavesEveryTimetableInPlace)
{
    // The later the table is in the delete order, the more has to be undone. With the trigger on
    // QX_TT_TIMETABLEVIEW_TB the bookings and titles have already been deleted when the abort
    // comes, yet all four counts must read 1 again.
    for (const char* table : kTimetableTables) {
        SCOPED_TRACE(table);
        fake.Clear();
        FailDeletesOn(table);
        CDeleteOldDataDlg dialog;
        dialog.show();
        dialog.m_chkDeleteAll->click();
        fake.answers.push_back(Platform::Answer::Yes);
        PressOk(dialog);
        EXPECT_EQ(Counts(kTimetableTables), (QList<int>{1, 1, 1, 1}));
        // The two messages are the question and the error. The check stops the test on a mismatch,
        // because the next line reads the last message.
        ASSERT_EQ(fake.messages.size(), 2);
        EXPECT_TRUE(fake.LastText().contains(QStringLiteral("locked"))) << fake.LastText().toStdString();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The trigger must go before the next pass, which creates one of the same name on another
        // table.
        db.Exec(QStringLiteral("drop trigger fail_deletes"));
    }
    EXPECT_EQ(KeptCounts(), kept);
}

// The command as the main window runs it: the icon list is filled again.
class DeleteOldDataCommandTest : public FrameFixture {
protected:
    // The user ticks "delete all", presses OK and answers Yes to the question.
    void AnswerDeleteAll()
    {
        // Call this before Run: the answer and the handler have to be waiting when the modal
        // dialog opens, since Run does not return until the dialog is closed.
        fake.answers.push_back(Platform::Answer::Yes);
        WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<CDeleteOldDataDlg*>(modal);
            ASSERT_TRUE(dialog);
            dialog->m_chkDeleteAll->click();
            PressOk(*dialog);
        });
    }
};

TEST_F(DeleteOldDataCommandTest, OkEmptiesTheIconList)
{
    CTimeTableListCtrl* icons = frame->m_wndMDIClient->TimetableList();
    ASSERT_TRUE(icons);
    ASSERT_EQ(icons->count(), 3);
    AnswerDeleteAll();
    EXPECT_TRUE(CDeleteOldDataDlg::Run(frame.get()));
    EXPECT_EQ(fake.LastText(), QStringLiteral("Deleted Successfully..."));
    EXPECT_EQ(icons->count(), 0);
    // The list in memory has to be emptied along with the icons and the table, otherwise the three
    // would disagree about what is stored.
    EXPECT_TRUE(app->m_arrTimetables.isEmpty());
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 0);
    // The text after the table name is a where clause, so this counts the one class row that has
    // to survive.
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_CLASS_TB where Name = 'Form 1'")), 1);

    // Cancel changes nothing and reports it.
    fake.Clear();
    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(CDeleteOldDataDlg::Run(frame.get()));
}

// A failed run leaves the open timetable window and the icon list showing what is stored.
TEST_F(DeleteOldDataCommandTest, AFailedRunKeepsTheOpenWindowsAndTheIconList)
{
    // Makes sure the booking table has a row. The trigger fires per deleted row, so on an empty
    // table the delete would succeed and the first pass would test nothing.
    db.Exec(QStringLiteral("insert into QX_TT_SLOT_TB (ClassID, TutorID, SubjectID, RoomID, StartTime, DOW, "
                           "SpecialID) values (2, 2, 1, 2, '9:00', 'Monday', 5)"));
    // A QPointer turns null when its widget is destroyed, so the check in the loop notices a
    // closed window without touching a dangling pointer. The window is opened once and has to
    // survive all four failing runs.
    QPointer<CSkedraView> view = Open("Form 1", "Class", 2);
    ASSERT_TRUE(view);
    CTimeTableListCtrl* icons = frame->m_wndMDIClient->TimetableList();
    for (const char* table : kTimetableTables) {
        SCOPED_TRACE(table);
        db.Exec(QStringLiteral("create trigger fail_deletes before delete on %1 begin "
                               "select raise(abort, 'locked'); end").arg(QLatin1String(table)));
        fake.Clear();
        AnswerDeleteAll();
        CDeleteOldDataDlg::Run(frame.get());
        EXPECT_FALSE(fake.Texts().contains(QStringLiteral("Deleted Successfully...")));
        EXPECT_TRUE(view) << "the window of a timetable that is still stored stays open";
        EXPECT_EQ(icons->count(), 3);
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB")), 3);
        EXPECT_EQ(db.Count(QStringLiteral("QX_TT_XTITLE_TB")), 6);
        db.Exec(QStringLiteral("drop trigger fail_deletes"));
    }
}

}  // namespace
