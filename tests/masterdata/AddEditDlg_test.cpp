/*
 * Checks the dialog that adds or renames a class, subject or room by using it as a user would. The
 * fixture sets the mode and old name, shows the dialog, types a name and presses OK. The tests
 * then compare the dialog's state, the messages caught by the fake services and the rows in the
 * database. Mode and old name are set before show(), because the caption and the starting text
 * depend on them. The dialog stays in the fixture after the click so that it can still be
 * inspected.
 */
#include "masterdata/AddEditDlg.h"

#include "masterdata/MasterDataWorld.h"
#include "masterdata/MasterNames.h"

#include <QLineEdit>
#include <QPushButton>

using namespace masterdata_test;

namespace {

const char* const kControlCharMessage = "A name may not contain a tab, a line break or any other control character";

class AddEditDlgTest : public MasterDataWorld {
protected:
    // Shows the dialog in a mode, types the name and presses OK as the user would.
    void Confirm(int mode, const QString& oldName, const QString& typed)
    {
        // A new dialog replaces the one from the previous call, so a test can confirm several
        // names in turn without state left over from the last one.
        dlg = std::make_unique<CAddEditDlg>();
        dlg->m_nMode = mode;
        dlg->m_strOldName = oldName;
        // show() returns at once, where exec() would wait for the dialog to close. The click below
        // is handled before it returns, so the outcome is ready when Confirm ends.
        dlg->show();
        dlg->m_editName->setText(typed);
        dlg->OkButton()->click();
    }
    bool Accepted() const { return dlg->result() == QDialog::Accepted && !dlg->isVisible(); }

    std::unique_ptr<CAddEditDlg> dlg;
};

TEST_F(AddEditDlgTest, CaptionAndStartingTextFollowTheMode)
{
    struct Case {
        int mode;
        const char* caption;
        const char* shown;
    };
    const Case cases[] = {
        {CAddEditDlg::kAddClass, "Add Class", ""},       {CAddEditDlg::kEditClass, "Edit Class", "1A"},
        {CAddEditDlg::kAddSubject, "Add Subject", ""},   {CAddEditDlg::kEditSubject, "Edit Subject", "1A"},
        {CAddEditDlg::kAddRoom, "Add Room", ""},         {CAddEditDlg::kEditRoom, "Edit Room", "1A"},
    };
    for (const Case& c : cases) {
        CAddEditDlg shown;
        shown.m_nMode = c.mode;
        // The old name is set in the add modes too, and the edit must still start empty there.
        shown.m_strOldName = "1A";
        shown.show();
        EXPECT_EQ(shown.windowTitle(), c.caption);
        EXPECT_EQ(shown.m_editName->text(), c.shown) << c.caption;
    }
}

TEST_F(AddEditDlgTest, RefusalsKeepTheDialogOpenAndWriteNothing)
{
    struct Case {
        const char* name;
        int mode;
        const char* oldName;
        const char* typed;
        const char* message;
        // Also decides the expected icon: messages owned by the dialog carry none, the others
        // carry a warning.
        bool ownedByDialog;
    };
    // The texts are compared exactly: when a name is taken, the edit modes expect a leading space
    // and other capitals than the add modes. An edit confirmed with the very same name is refused
    // as existing, while a change of case alone is accepted, as the renaming test shows.
    const Case cases[] = {
        {"empty add", CAddEditDlg::kAddClass, "", "", "Please Enter Class Name", true},
        {"empty edit", CAddEditDlg::kEditClass, "1A", "", "Please Enter Class Name", true},
        {"existing add", CAddEditDlg::kAddRoom, "", "hall", "Room already exists", false},
        {"existing edit", CAddEditDlg::kEditSubject, "Maths", "Art", " Subject Already Exists", false},
        {"unchanged edit", CAddEditDlg::kEditClass, "1A", "1A", " Class Already Exists", false},
        {"old name gone", CAddEditDlg::kEditClass, "3C", "4D", "The Class Does not Exist", false},
        {"tab in an add", CAddEditDlg::kAddClass, "", "4\tD", kControlCharMessage, true},
        {"line break in an edit", CAddEditDlg::kEditRoom, "Lab", "Lab\nTwo", kControlCharMessage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier messages are dropped so that the count of exactly one below belongs to this
        // case.
        fake.Clear();
        Confirm(c.mode, c.oldName, c.typed);
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.LastText(), c.message);
        EXPECT_EQ(fake.messages.last().owner == dlg.get(), c.ownedByDialog);
        EXPECT_EQ(fake.messages.last().icon, c.ownedByDialog ? Platform::Icon::None : Platform::Icon::Warning);
        EXPECT_EQ(dlg->m_editName->text(), c.typed) << "the edit keeps what was typed";
    }
    // Counted once after all cases: the three classes from the fixture remain, and the name 4D
    // from the refused edit was not written.
    EXPECT_EQ(Count("QX_TT_CLASS_TB"), 3);
    EXPECT_EQ(Count("QX_TT_CLASS_TB where Name='4D'"), 0);
}

TEST_F(AddEditDlgTest, AddingStoresTheNameAsTypedApostrophesAndAll)
{
    Confirm(CAddEditDlg::kAddSubject, "", "children's art");
    EXPECT_TRUE(Accepted());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    // The doubled apostrophe is SQL's way of writing one inside quotes. The stored name has a
    // single one.
    EXPECT_EQ(Count("QX_TT_SUBJECT_TB where Name='children''s art'"), 1);
    EXPECT_EQ(dlg->m_strName, "children's art");
}

TEST_F(AddEditDlgTest, RenamingAClassRenamesItsOwnTimetableAndAcceptsAChangeOfCase)
{
    // A room's timetable gets the same name as the class's. Renaming the class must change only
    // the class's own timetable, so matching by name alone would fail the last of the three counts
    // below.
    const int roomNamed1A = AddTimetable("Room", "1A", "RoomID", roomHall);
    Confirm(CAddEditDlg::kEditClass, "1A", "1 Alpha");
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(Count(QStringLiteral("QX_TT_CLASS_TB where ID=%1 and Name='1 Alpha'").arg(class1A)), 1);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB where ID=%1 and Name='1 Alpha'").arg(classTt)), 1);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB where ID=%1 and Name='1A'").arg(roomNamed1A)), 1);

    // The new name differs from the stored one only in case. A search that ignores case finds the
    // class itself, which must not count as a clash.
    Confirm(CAddEditDlg::kEditClass, "1 Alpha", "1 ALPHA");
    EXPECT_TRUE(Accepted());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(MasterNames::NameOf(ItemBarSection::Class, class1A), "1 ALPHA");
}

TEST_F(AddEditDlgTest, ADatabaseFailureIsShownAndTheDialogStaysOpen)
{
    // With the table gone the database access fails. The message must name the table, which shows
    // that the database's own error text reaches the user.
    db.Exec("drop table QX_TT_ROOM_TB");
    Confirm(CAddEditDlg::kAddRoom, "", "Gym");
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains("QX_TT_ROOM_TB")) << fake.LastText().toStdString();
}

TEST_F(AddEditDlgTest, CancelWritesNothing)
{
    dlg = std::make_unique<CAddEditDlg>();
    dlg->m_nMode = CAddEditDlg::kAddClass;
    dlg->show();
    // The name is not in the table, so OK would have stored it. Only Cancel keeps the count at
    // three.
    dlg->m_editName->setText("3C");
    dlg->CancelButton()->click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(Count("QX_TT_CLASS_TB"), 3);
}

}  // namespace
