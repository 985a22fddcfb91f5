// The auto-fill wizard's rooms and tutors pages: sorted check lists, the choice written on
// Next, shown again when the page comes back and kept for the next run.
#include "wizards/AutoFillWorld.h"

#include "wizards/AutofillChooseRoomsPage.h"
#include "wizards/AutofillChooseSubjectsPage.h"
#include "wizards/AutofillChooseTutorsPage.h"
#include "wizards/AutofillWizardSheet.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

using namespace timetable_test;

namespace {

// Walks the wizard to the page under test through its real buttons, so each page is reached only
// after the ones before it have accepted their input.
class AutofillListPages : public AutofillWizardWorld {
protected:
    // Through the subjects page (one period of the first subject) to the rooms page.
    void ToRoomsPage()
    {
        OpenSheet();
        Next();
        // Adds the subject and the period count that the page offers by default, because Next is
        // refused while no subject is included.
        sheet->SubjectsPage()->m_btnAdd->click();
        Next();
        ASSERT_EQ(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->RoomsPage()));
    }
    void ToTutorsPage()
    {
        ToRoomsPage();
        // One room has to be checked or Next would stay on the rooms page. This relies on R1 being
        // unchecked on arrival, as the key would otherwise clear it.
        Toggle(sheet->RoomsPage()->m_lstRooms, QStringLiteral("R1"));
        Next();
        ASSERT_EQ(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->TutorsPage()));
    }
};

TEST_F(AutofillListPages, ListsAreSortedWithoutThePlaceholderAndStartUnchecked)
{
    AddNamed("QX_TT_ROOM_TB", QStringLiteral("a-lab"));
    AddNamed("QX_TT_TUTOR_TB", QStringLiteral("Adams"));
    ToRoomsPage();
    QListWidget* rooms = sheet->RoomsPage()->m_lstRooms;
    // The order ignores case: by character code "a-lab" would come after "R2".
    EXPECT_EQ(Entries(rooms), QStringList({"a-lab", "R1", "R2"}));
    EXPECT_TRUE(Checked(rooms).isEmpty());
    EXPECT_EQ(sheet->windowTitle(), "Choose the Rooms in the timetable");
    // Checked in the reverse of list order, so that the stored order can be told from the order of
    // the key presses.
    Toggle(rooms, QStringLiteral("R2"));
    Toggle(rooms, QStringLiteral("a-lab"));
    Next();
    EXPECT_EQ(app->m_AutoFill.m_arrRooms, QStringList({"a-lab", "R2"})) << "in list order";
    EXPECT_EQ(Entries(sheet->TutorsPage()->m_lstTutors), QStringList({"Adams", "Jones", "Smith"}));
    EXPECT_EQ(sheet->windowTitle(), "Choose the tutors");
}

TEST_F(AutofillListPages, NextWithNothingCheckedIsRefusedAndStays)
{
    struct Case {
        const char* page;
        const char* message;
    };
    // The rooms case has to come first. The tutors case stores R1 on its way, and a later rooms
    // page would then open with R1 already checked.
    const Case cases[] = {{"rooms", "Please Select a Room"}, {"tutors", "Please select a Tutor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const bool rooms = QLatin1String(c.page) == QLatin1String("rooms");
        if (rooms)
            ToRoomsPage();
        else
            ToTutorsPage();
        CPropertyPage* page = sheet->GetActivePage();
        // Drops whatever was reported on the way here, so that the refusal is the one message
        // left.
        fake.Clear();
        Next();
        EXPECT_EQ(fake.Texts(), QStringList({c.message}));
        EXPECT_EQ(sheet->GetActivePage(), page);
        EXPECT_TRUE((rooms ? app->m_AutoFill.m_arrRooms : app->m_AutoFill.m_arrTutors).isEmpty());
    }
}

TEST_F(AutofillListPages, GoingBackUnchecksTheListUntilThePageComesBack)
{
    ToRoomsPage();
    QListWidget* rooms = sheet->RoomsPage()->m_lstRooms;
    Toggle(rooms, QStringLiteral("R2"));
    Next();
    Back();
    EXPECT_EQ(Checked(rooms), QStringList({"R2"}));
    // R1 is checked but never confirmed with Next, so it has to be gone when the page comes back.
    Toggle(rooms, QStringLiteral("R1"));
    Back();
    EXPECT_TRUE(Checked(rooms).isEmpty()) << "Back loads the list again";
    EXPECT_EQ(app->m_AutoFill.m_arrRooms, QStringList({"R2"})) << "the last Next's choice stays";
    // The page takes its checks from the stored choice each time it is entered from the subjects
    // page, so R2 returns without R1.
    Next();
    EXPECT_EQ(Checked(rooms), QStringList({"R2"}));
}

TEST_F(AutofillListPages, ChoicesOfThePreviousRunAreCheckedWhereTheyStillExist)
{
    app->m_AutoFill.m_arrRooms = QStringList{"R2", "Gone"};
    // The list has the one entry Smith, so the second spelling adds no check of its own.
    app->m_AutoFill.m_arrTutors = QStringList{"Smith", "smith"};
    ToRoomsPage();
    EXPECT_EQ(Checked(sheet->RoomsPage()->m_lstRooms), QStringList({"R2"}));
    Next();
    EXPECT_EQ(Checked(sheet->TutorsPage()->m_lstTutors), QStringList({"Smith"}));
    // Next writes what is checked in the list, which drops the room that no longer exists from the
    // stored choice.
    EXPECT_EQ(app->m_AutoFill.m_arrRooms, QStringList({"R2"}));
}

TEST_F(AutofillListPages, ADatabaseFailureIsShownAndLeavesTheListEmpty)
{
    // Dropped before the sheet opens, so the failure happens while the rooms page loads its list.
    db.Exec(QStringLiteral("DROP TABLE QX_TT_ROOM_TB"));
    ToRoomsPage();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.LastText().contains("no such table")) << fake.LastText().toStdString();
    EXPECT_EQ(sheet->RoomsPage()->m_lstRooms->count(), 0);
    // An empty list is treated like one with nothing checked, so the wizard cannot go on without
    // rooms.
    Next();
    EXPECT_EQ(fake.LastText(), "Please Select a Room");
}

}  // namespace
