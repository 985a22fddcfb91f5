/*
 * Drives the class, room, subject and tutor pages through their real buttons and compares the
 * messages, the page list, the item bar and the stored rows afterwards. The fixture puts a fresh
 * page on a sheet for each kind, next to an item bar and a loaded timetable list that the page is
 * expected to keep up to date. Replies to message boxes and name dialogs are queued before the
 * click that needs them, because the click does not return until the box is answered. In each
 * master table the row with ID 1 is a placeholder: it is not listed, and bookings fall back to it
 * when their subject, room or tutor is deleted.
 */
#include "masterdata/ManagePage.h"

#include "controls/widgets/TextLabel.h"
#include "masterdata/AddEditDlg.h"
#include "masterdata/ManageSheet.h"
#include "masterdata/MasterDataWorld.h"
#include "masterdata/MasterNames.h"
#include "masterdata/ManageClassPage.h"
#include "masterdata/ManageRoomPage.h"
#include "masterdata/ManageSubjectPage.h"
#include "masterdata/ManageTutorPage.h"
#include "masterdata/SetupWizardSheet.h"
#include "timetable/ItemBar.h"
#include "timetable/TimetableWindows.h"
#include "wizards/PropertySheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>

using namespace masterdata_test;
using Platform::Answer;

namespace {

// What one kind of page is expected to show, so that a test can loop over the four kinds with the
// same steps.
struct KindCase {
    const char* name;
    ItemBarSection kind;
    const char* table;
    QStringList listed;        // the world's names as the page lists them
    // Edit and Delete have separate texts because the tutor page words them differently: "Please
    // select a tutor" for Edit, "No Tutor in the List" for Delete.
    const char* emptyEdit;
    const char* emptyDelete;
    const char* heading;
};

// The listed names are in sorted order, and the first one is what a newly shown page selects.
// Tests that press Delete without choosing a row therefore act on 1A, Hall, Art or Jones.
const KindCase kKinds[] = {
    {"class", ItemBarSection::Class, "QX_TT_CLASS_TB", {"1A", "2B"}, "No Class in the List", "No Class in the List",
     "Manage Class Page"},
    {"room", ItemBarSection::Room, "QX_TT_ROOM_TB", {"Hall", "Lab"}, "No Room in the List", "No Room in the List",
     "Manage Room Page"},
    {"subject", ItemBarSection::Subject, "QX_TT_SUBJECT_TB", {"Art", "Maths"}, "No Subject in the List",
     "No Subject in the List", "Manage Subject Page"},
    {"tutor", ItemBarSection::Tutor, "QX_TT_TUTOR_TB", {"Jones", "Smith"}, "Please select a tutor",
     "No Tutor in the List", "Manage Tutor Page"},
};

class ManagePageTest : public MasterDataWorld {
protected:
    // The base runs first because the item bar and the timetable list are filled from the rows it
    // stores.
    void SetUp() override
    {
        MasterDataWorld::SetUp();
        barWindow = std::make_unique<QMainWindow>();
        // The window is the parent and owns the bar, so resetting barWindow deletes it too.
        bar = new CItemBar(barWindow.get());
        bar->ReloadAllLists();
        CTimetableWindows::LoadTimetableList();
    }
    void TearDown() override
    {
        // The sheet goes before the page it holds, and the base is torn down last, when no widget
        // is left that could still use its data.
        sheet.reset();
        page.reset();
        barWindow.reset();
        MasterDataWorld::TearDown();
    }
    // Shows a page of the kind on a tab sheet of its own, as the Manage sheet would.
    CManagePage& Show(ItemBarSection kind)
    {
        // The old sheet has to go first, since the next line deletes the page that is still on it.
        sheet.reset();
        // CreatePage hands over a raw pointer that the unique_ptr takes. The new page is built
        // before reset deletes the previous one, so for a moment both exist.
        page.reset(ManageSheet::CreatePage(kind));
        sheet = std::make_unique<CPropertySheet>(QStringLiteral("Manage"));
        sheet->AddPage(page.get());
        sheet->show();
        // Lets pending events run, so the page is shown and activated before a test reads its
        // heading or selection.
        QApplication::processEvents();
        return *page;
    }
    QListWidget* BarList(ItemBarSection kind) const { return bar->ListOf(kind); }
    // Gives an empty string when nothing is selected, so tests can compare it without checking
    // first.
    QString Selected() const
    {
        const auto items = page->m_lstNames->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    // Answers the next name dialog with a typed name and OK, or cancels it.
    void AnswerNameDialog(const QString& typed, bool ok = true)
    {
        // The handler runs later, when a click opens the dialog and this function has already
        // returned. It therefore captures copies; references to the parameters would dangle.
        WhenModal([typed, ok](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            edit->setText(typed);
            // Without ok no button is pressed, so the typed text stays in the edit and is not
            // confirmed.
            if (!ok)
                return;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text().contains("OK"))
                    button->click();
        });
    }

    std::unique_ptr<QMainWindow> barWindow;
    // Owned by barWindow and valid only as long as that window exists.
    CItemBar* bar = nullptr;
    std::unique_ptr<CManagePage> page;   // outlives the sheet, which hands it back
    // Declared after page, so that plain member destruction also removes the sheet before the
    // page.
    std::unique_ptr<CPropertySheet> sheet;
};

TEST_F(ManagePageTest, EachPageListsItsTableSortedWithoutThePlaceholderAndSelectsTheFirst)
{
    // Added last but expected between 1A and 2B, so a list in order of insertion would fail.
    AddNamed("QX_TT_CLASS_TB", "1a second");
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        Show(c.kind);
        QStringList expected = c.listed;
        if (c.kind == ItemBarSection::Class)
            expected = QStringList({"1A", "1a second", "2B"});
        EXPECT_EQ(Names(page->m_lstNames), expected);
        EXPECT_EQ(Selected(), expected.first());
        EXPECT_EQ(page->m_lblHeading->text(), c.heading);
        EXPECT_FALSE(page->m_lblHeading->isVisible()) << "written on activation, never shown";
        EXPECT_EQ(page->GetPageTitle(), QString());
        EXPECT_EQ(page->GetPageText(), QString());
    }
}

TEST_F(ManagePageTest, AnEmptyTableGivesAnEmptyListAndEditAndDeleteSayIt)
{
    // Row 1, the placeholder, stays in each table. A count of 0 on the page thus also shows that
    // the placeholder is filtered out.
    for (const char* table : {"QX_TT_CLASS_TB", "QX_TT_ROOM_TB", "QX_TT_SUBJECT_TB", "QX_TT_TUTOR_TB"})
        db.Exec(QStringLiteral("delete from %1 where ID<>1").arg(table));
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        Show(c.kind);
        EXPECT_EQ(page->m_lstNames->count(), 0);
        page->EditButton()->click();
        page->DeleteButton()->click();
        // The texts come in click order, Edit and then Delete. No answer is queued, because an
        // empty list leads to a notice and not to the delete question.
        EXPECT_EQ(fake.Texts(), QStringList({c.emptyEdit, c.emptyDelete}));
        for (const auto& message : fake.messages) {
            EXPECT_EQ(message.owner, page.get()) << "page boxes";
            EXPECT_EQ(message.icon, Platform::Icon::None);
        }
    }
}

TEST_F(ManagePageTest, HeadingLabelIsMagentaArialBold)
{
    Show(ItemBarSection::Room);
    const QFont& font = page->m_lblHeading->GetLogFont();
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(page->m_lblHeading->GetTextColor(), RGBRef(255, 0, 255));
}

TEST_F(ManagePageTest, AddingANameRefreshesThePageAndTheItemBarAndMarksThePageChanged)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        Show(c.kind);
        // The sheet is new in each pass, so Apply starts disabled and its later state comes from
        // this pass's change alone.
        EXPECT_FALSE(sheet->ApplyButton()->isEnabled());
        AnswerNameDialog(c.kind == ItemBarSection::Tutor ? "ann lee" : "Aardvark");
        page->AddButton()->click();
        // The tutor page capitalises each word of the name: "ann lee" is stored as "Ann Lee".
        // "Aardvark" is already capitalised, so the other kinds say nothing about letter case.
        const QString stored = c.kind == ItemBarSection::Tutor ? "Ann Lee" : "Aardvark";
        EXPECT_TRUE(Names(page->m_lstNames).contains(stored));
        EXPECT_TRUE(Names(BarList(c.kind)).contains(stored));
        EXPECT_TRUE(page->IsModified());
        EXPECT_TRUE(sheet->ApplyButton()->isEnabled());
    }
    // The messages are not cleared between passes, so this one check covers all four kinds.
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(ManagePageTest, EditingANameWithAnApostropheRenamesItEverywhere)
{
    const int ohara = AddNamed("QX_TT_CLASS_TB", "O'Hara's");
    // The timetable belongs to the class through ClassID and carries its name as a copy, which the
    // rename has to update as well.
    const int tt = AddTimetable("Class", "O'Hara's", "ClassID", ohara);
    CTimetableWindows::LoadTimetableList();
    Show(ItemBarSection::Class);
    // The sorted list is 1A, 2B, O'Hara's, so the new class is at index 2. The next line stops the
    // test if that does not hold, before a wrong class is renamed.
    page->m_lstNames->setCurrentRow(2);
    ASSERT_EQ(Selected(), "O'Hara's");

    AnswerNameDialog("O'Hara's Form");
    page->EditButton()->click();

    EXPECT_EQ(Names(page->m_lstNames), QStringList({"1A", "2B", "O'Hara's Form"}));
    EXPECT_TRUE(Names(BarList(ItemBarSection::Class)).contains("O'Hara's Form"));
    // Inside an SQL literal an apostrophe is written twice, so the text compared is O'Hara's Form.
    EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB where ID=%1 and Name='O''Hara''s Form'").arg(tt)), 1);
    bool listed = false;
    for (const TimetableEntry& entry : app->m_arrTimetables)
        listed = listed || entry.m_strName == "O'Hara's Form";
    EXPECT_TRUE(listed) << "the saved-timetable list follows the rename";
}

TEST_F(ManagePageTest, CancellingAnEditRebuildsTheTimetableListExceptOnTheSubjectPage)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        CTimetableWindows::LoadTimetableList();
        const int before = app->m_arrTimetables.size();
        // Stored after the list was loaded, so the list is now one short and only a reload can
        // make it grow. If three were listed before, a cancelled edit on the class page gives
        // four, while on the subject page it stays at three. Loading at the top of each pass takes
        // in the rows of earlier passes.
        AddTimetable("Class", QStringLiteral("New %1").arg(c.name), "ClassID", class2B);
        Show(c.kind);
        AnswerNameDialog("ignored", false);
        page->EditButton()->click();
        EXPECT_EQ(app->m_arrTimetables.size(), before + (c.kind == ItemBarSection::Subject ? 0 : 1));
        EXPECT_FALSE(page->IsModified());
    }
}

TEST_F(ManagePageTest, DeleteAsksFirstAndANoChangesNothing)
{
    // Art is the first subject and so the selected one; two of the three bookings use it, which
    // gives the 2 in the question.
    Show(ItemBarSection::Subject);
    fake.answers.push_back(Answer::No);
    page->DeleteButton()->click();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.LastText(), "Are you sure want to delete this Subject\n2 lesson(s) will lose their subject.");
    EXPECT_EQ(fake.messages.last().buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(fake.messages.last().icon, Platform::Icon::Information);
    EXPECT_EQ(Names(page->m_lstNames), QStringList({"Art", "Maths"}));
    // Art, Maths and the placeholder.
    EXPECT_EQ(Count("QX_TT_SUBJECT_TB"), 3);
}

TEST_F(ManagePageTest, OnlyTheOwnersOwnTimetableStopsItsDelete)
{
    // Each owner's own timetable carries another name; each refusal comes after the question.
    struct Case {
        ItemBarSection kind;
        const char* name;
        const char* question;
        const char* refusal;
    };
    const Case cases[] = {
        {ItemBarSection::Class, "1A",
         "Are you sure want to delete this Class\n2 lesson(s) of this class will be deleted from the timetables.",
         "Timetable for this class already exists.Please delete the timetable and then delete class"},
        {ItemBarSection::Room, "Lab", "Are you sure want to delete this Room\n2 lesson(s) will lose their room.",
         "Timetable for this room already exists.Please delete the timetable and then delete room"},
        {ItemBarSection::Tutor, "Smith",
         "Are you sure you want to delete this Tutor\n2 lesson(s) will lose their tutor.",
         "Timetable for this tutor already exists.Please delete the timetable and then delete tutor"},
    };
    // With the names changed, a timetable can be matched to its owner only by the ID column. A
    // page that looked for the timetable by name would find none and delete the owner.
    db.Exec(QStringLiteral("update QX_TT_TIMETABLEVIEW_TB set Name='Renamed since'"));
    const int timetables = Count("QX_TT_TIMETABLEVIEW_TB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        Show(c.kind);
        // Names gives the entries in row order, so the index found is also the row to select.
        page->m_lstNames->setCurrentRow(Names(page->m_lstNames).indexOf(c.name));
        const QStringList before = Names(page->m_lstNames);
        fake.answers.push_back(Answer::Yes);
        page->DeleteButton()->click();
        // The Yes is not enough: the question comes first, then the refusal, and nothing may
        // change in between.
        EXPECT_EQ(fake.Texts(), QStringList({c.question, c.refusal}));
        EXPECT_EQ(fake.messages.last().icon, Platform::Icon::Information);
        EXPECT_EQ(Names(page->m_lstNames), before);
        // FindId gives -1 for an unknown name, so this shows that the row is still stored and not
        // merely still listed.
        EXPECT_NE(MasterNames::FindId(c.kind, c.name), -1);
    }
    EXPECT_EQ(Count("QX_TT_TIMETABLEVIEW_TB"), timetables);
}

TEST_F(ManagePageTest, ATimetableOfAnotherOwnerThatSharesTheNameDoesNotStopTheDelete)
{
    struct Case {
        ItemBarSection kind;
        const char* name;
        int timetable;   // another owner's, carrying the name
    };
    // The timetables are created while the array is built, before a page is shown. The one called
    // 2B belongs to the room Hall and the one called Jones to class 1A, so neither stands in the
    // way of deleting class 2B or tutor Jones.
    const Case cases[] = {
        {ItemBarSection::Class, "2B", AddTimetable("Room", "2B", "RoomID", roomHall)},
        {ItemBarSection::Tutor, "Jones", AddTimetable("Class", "Jones", "ClassID", class1A)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        Show(c.kind);
        page->m_lstNames->setCurrentRow(Names(page->m_lstNames).indexOf(c.name));
        fake.answers.push_back(Answer::Yes);
        page->DeleteButton()->click();
        // One message means the question alone, with no refusal and no error after it.
        EXPECT_EQ(fake.messages.size(), 1) << fake.LastText().toStdString();
        EXPECT_EQ(MasterNames::FindId(c.kind, c.name), -1);
        EXPECT_EQ(Count(QStringLiteral("QX_TT_TIMETABLEVIEW_TB where ID=%1").arg(c.timetable)), 1);
        // The other owner's timetable has to keep its title rows as well as its own row.
        EXPECT_EQ(TitleRows(c.timetable), 4);
    }
}

TEST_F(ManagePageTest, DeletingAClassWithoutATimetableTakesItsBookingsButLeavesTheIcons)
{
    const int listedBefore = app->m_arrTimetables.size();
    Show(ItemBarSection::Class);
    page->m_lstNames->setCurrentRow(Names(page->m_lstNames).indexOf("2B"));
    fake.answers.push_back(Answer::Yes);
    page->DeleteButton()->click();

    EXPECT_EQ(fake.Texts(), QStringList({"Are you sure want to delete this Class\n1 lesson(s) of this class will be "
                                          "deleted from the timetables."}));
    EXPECT_EQ(Names(page->m_lstNames), QStringList({"1A"}));
    // After a delete the page selects the first remaining entry, which lets tests delete
    // repeatedly without choosing a row.
    EXPECT_EQ(Selected(), "1A");
    EXPECT_EQ(Names(BarList(ItemBarSection::Class)), QStringList({"1A"}));
    EXPECT_TRUE(page->IsModified());
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SLOT_TB where ClassID=%1").arg(class2B)), 0);
    // One of the three bookings belonged to 2B. Bookings of a deleted class are removed, whereas
    // those of a deleted subject or tutor stay.
    EXPECT_EQ(Count("QX_TT_SLOT_TB"), 2);
    EXPECT_EQ(Count("QX_TT_TIMETABLEVIEW_TB"), 3);
    EXPECT_EQ(app->m_arrTimetables.size(), listedBefore);
}

TEST_F(ManagePageTest, TheDeleteQuestionSaysHowManyLessonsGoOrLoseTheirName)
{
    // Subject 1 is the placeholder, yet the row counts as a lesson of its class, tutor and room.
    // It raises 2B, Hall and Jones from 1 to 2, while Maths stays at 1.
    AddSlot(1, class2B, jones, roomHall, "11:00", "Tuesday");   // no subject yet
    db.Exec("insert into QX_TT_SLOT_TB (SubjectID, ClassID, TutorID, RoomID, StartTime, DOW, Duration, SpecialID) "
            "values (1, 1, 1, 1, '11:00', 'Monday', 60, 1)");   // a free row is no lesson
    // A room without lessons, for which the question has to leave out its second line instead of
    // reporting 0 lessons.
    const int newcomer = AddNamed("QX_TT_ROOM_TB", "Annex");
    struct Case {
        ItemBarSection kind;
        const char* name;
        const char* question;
    };
    const Case cases[] = {
        {ItemBarSection::Class, "2B",
         "Are you sure want to delete this Class\n2 lesson(s) of this class will be deleted from the timetables."},
        {ItemBarSection::Room, "Hall", "Are you sure want to delete this Room\n2 lesson(s) will lose their room."},
        {ItemBarSection::Subject, "Maths", "Are you sure want to delete this Subject\n1 lesson(s) will lose their subject."},
        {ItemBarSection::Tutor, "Jones", "Are you sure you want to delete this Tutor\n2 lesson(s) will lose their tutor."},
        {ItemBarSection::Room, "Annex", "Are you sure want to delete this Room"},
    };
    const int slotRows = Count("QX_TT_SLOT_TB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Clear();
        Show(c.kind);
        page->m_lstNames->setCurrentRow(Names(page->m_lstNames).indexOf(c.name));
        fake.answers.push_back(Answer::No);
        page->DeleteButton()->click();
        EXPECT_EQ(fake.Texts(), QStringList{c.question});
        EXPECT_NE(MasterNames::FindId(c.kind, c.name), -1);
    }
    // A No was given each time, so counting for the question must not have changed a booking.
    EXPECT_EQ(Count("QX_TT_SLOT_TB"), slotRows);
    EXPECT_NE(newcomer, -1);
}

TEST_F(ManagePageTest, DeletingASubjectOrATutorKeepsEveryBookingWithThePlaceholder)
{
    struct Case {
        ItemBarSection kind;
        const char* column;
        const char* remaining;
    };
    const Case cases[] = {
        {ItemBarSection::Subject, "SubjectID", "Maths"},   // Art goes: two bookings
        {ItemBarSection::Tutor, "TutorID", "Smith"},       // Jones goes: one booking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        fake.Clear();
        Show(c.kind);
        // No row is chosen, so the first entry goes: Art in the first pass and Jones in the
        // second.
        fake.answers.push_back(Answer::Yes);
        page->DeleteButton()->click();
        EXPECT_EQ(fake.messages.size(), 1) << fake.LastText().toStdString();
        EXPECT_EQ(Names(page->m_lstNames), QStringList({c.remaining}));
        EXPECT_EQ(Names(BarList(c.kind)), QStringList({c.remaining}));
        EXPECT_EQ(Count("QX_TT_SLOT_TB"), 3);
        // The column now holds 1 in the bookings that lost their name, and the total of 3 above
        // shows that none was dropped.
        EXPECT_GE(Count(QStringLiteral("QX_TT_SLOT_TB where %1=1").arg(c.column)), 1);
    }
    // Deleting Art and Jones also removes the pairs that mention them, which leaves the one of
    // Smith and Maths.
    EXPECT_EQ(Count("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB"), 1) << "Smith teaches Maths only";
}

TEST_F(ManagePageTest, NamesWithQuotesAndPercentSignsAreDeletedLikeAnyOther)
{
    // An apostrophe would end an SQL literal early, and the percent signs could be taken for
    // placeholders if the name were pasted into a statement or format text.
    const int odd = AddNamed("QX_TT_CLASS_TB", "50% O'Hara's %s");
    AddSlot(maths, odd, jones, roomHall, "09:00", "Tuesday");
    Show(ItemBarSection::Class);
    page->m_lstNames->setCurrentRow(Names(page->m_lstNames).indexOf("50% O'Hara's %s"));
    fake.answers.push_back(Answer::Yes);
    page->DeleteButton()->click();

    EXPECT_EQ(fake.messages.size(), 1) << fake.LastText().toStdString();
    EXPECT_EQ(Names(page->m_lstNames), QStringList({"1A", "2B"}));
    EXPECT_EQ(Count(QStringLiteral("QX_TT_CLASS_TB where ID=%1").arg(odd)), 0);
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SLOT_TB where ClassID=%1").arg(odd)), 0);
    // The booking added above is gone and the three of the world are untouched, so the odd name
    // matched no other class.
    EXPECT_EQ(Count("QX_TT_SLOT_TB"), 3);
}

TEST_F(ManagePageTest, DeletingTheLastEntryLeavesTheListEmpty)
{
    // The room Lab has a timetable of its own, which would make the page refuse the second delete.
    db.Exec("delete from QX_TT_TIMETABLEVIEW_TB");
    Show(ItemBarSection::Room);
    // Hall goes first. Lab is then selected by the page itself and goes in the second pass.
    for (int i = 0; i < 2; ++i) {
        fake.answers.push_back(Answer::Yes);
        page->DeleteButton()->click();
    }
    EXPECT_EQ(page->m_lstNames->count(), 0);
    // The placeholder row remains even when the list is empty.
    EXPECT_EQ(Count("QX_TT_ROOM_TB"), 1);
}

TEST_F(ManagePageTest, DeleteWithoutASelectionOrOfANameGoneMeanwhileIsReported)
{
    Show(ItemBarSection::Class);
    page->m_lstNames->clearSelection();
    fake.answers.push_back(Answer::Yes);
    page->DeleteButton()->click();
    EXPECT_EQ(fake.LastText(), "Please Select the Class to be Deleted");
    EXPECT_EQ(page->m_lstNames->count(), 2);

    // Removed behind the page's back: the list still shows 1A while the table no longer has it.
    db.Exec("delete from QX_TT_CLASS_TB where Name='1A'");
    page->m_lstNames->setCurrentRow(0);
    fake.Clear();
    fake.answers.push_back(Answer::Yes);
    page->DeleteButton()->click();
    // 1A had two lessons, but its name can no longer be looked up, so the question comes without a
    // lesson count and the report follows the Yes.
    EXPECT_EQ(fake.Texts(), QStringList({"Are you sure want to delete this Class", "The Class Does not Exist"}));
    EXPECT_EQ(Names(page->m_lstNames), QStringList({"2B"})) << "the entry stays removed";
}

TEST_F(ManagePageTest, ADatabaseFailureDuringDeleteIsShownAndTheListIsReadAgain)
{
    // The bookings can be counted for the question, but not re-pointed.
    db.Exec("create trigger locked before update on QX_TT_SLOT_TB begin "
            "select raise(abort, 'QX_TT_SLOT_TB is locked'); end");
    // Jones is selected. Counting his lessons only reads the table and passes the trigger;
    // pointing them to the placeholder is an update and aborts.
    Show(ItemBarSection::Tutor);
    fake.answers.push_back(Answer::Yes);
    page->DeleteButton()->click();
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_TRUE(fake.LastText().contains("QX_TT_SLOT_TB")) << fake.LastText().toStdString();
    // The delete is whole or nothing: the tutor, its subjects and its timetable all stay.
    EXPECT_EQ(Names(page->m_lstNames), QStringList({"Jones", "Smith"}));
    EXPECT_EQ(Count(QStringLiteral("QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB where TutorID=%1").arg(jones)), 1);
}

// Inside the setup wizard the four pages make room for its heading panel, hide the tabs
// and name themselves in the heading; on the Manage sheet they do none of that.
TEST_F(ManagePageTest, OnlyInsideTheSetupWizardDoesAPageLayItselfOutAndNameItselfInTheHeading)
{
    Show(ItemBarSection::Tutor);
    EXPECT_EQ(page->contentsMargins(), QMargins());
    EXPECT_TRUE(sheet->TabBar()->isVisible());

    // Set before the wizard is built and cleared only after it is destroyed, so its pages see the
    // same value for their whole life.
    app->m_bInSetupWizard = true;
    auto wizard = std::make_unique<CSetupWizardSheet>();
    wizard->show();
    QApplication::processEvents();
    // In the order in which Next reaches the pages. The wizard opens on its first page, so the
    // first press leads to page 2 of 7.
    const struct {
        CManagePage* page;
        const char* heading;
    } cases[] = {
        {wizard->m_pageTutor.get(), "Manage Tutor Page 2 of 7"},
        {wizard->m_pageSubject.get(), "Manage Subject Page 3 of 7"},
        {wizard->m_pageClass.get(), "Manage Class Page 4 of 7"},
        {wizard->m_pageRoom.get(), "Manage Room Page 5 of 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // A press that fails ends the test, since each later case would otherwise be compared with
        // the wrong page.
        ASSERT_TRUE(wizard->PressButton(CPropertySheet::Button::Next));
        QApplication::processEvents();
        ASSERT_EQ(wizard->GetActivePage(), c.page);
        EXPECT_EQ(wizard->HeadingText(), c.heading);
        EXPECT_FALSE(wizard->TabBar()->isVisible());
        EXPECT_EQ(c.page->contentsMargins().left(), 1);
        EXPECT_EQ(c.page->contentsMargins().right(), 39);
        // These pages lie in the middle of the wizard, so both Back and Next are offered, and no
        // other button flag may be set.
        EXPECT_EQ(wizard->GetWizardButtons(), CPropertySheet::kWizBack | CPropertySheet::kWizNext);
    }
    wizard.reset();
    app->m_bInSetupWizard = false;
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

}  // namespace
