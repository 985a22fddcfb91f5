/*
 * Exercises the tabbed sheet for tutors, subjects, classes and rooms along three routes:
 * ManageSheet::Run, the entry points that take just a parent widget, and the main frame's command.
 * Run hands the sheet to a lambda that checks it from inside, while the modal routes must queue
 * their steps with WhenModal before the blocking call starts. Starting rows come from
 * MasterDataWorld. Outcomes are read back from the widgets, the database, the frame's lists and
 * the messages that fake has recorded.
 */
#include "masterdata/ManageSheet.h"

#include "mainframe/MDIClientWnd.h"
#include "mainframe/MainFrame.h"
#include "mainframe/TimeTableListCtrl.h"
#include "masterdata/ManagePage.h"
#include "masterdata/MasterDataWorld.h"
#include "resource.h"
#include "timetable/ItemBar.h"
#include "wizards/PropertySheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

using namespace masterdata_test;

namespace {

class ManageSheetTest : public MasterDataWorld {};

QStringList TabTexts(const QTabBar* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

TEST_F(ManageSheetTest, EachCommandPutsItsOwnPageFirstAndOpensOnIt)
{
    // The command text serves just as the trace label. The chosen page comes first and the other
    // three keep the order Subjects, Rooms, Tutors, Class, so Rooms gives Rooms, Subjects, Tutors,
    // Class. The expected names are sorted and leave out the placeholder: Smith is inserted before
    // Jones, yet Jones is listed first.
    struct Case {
        const char* command;
        QStringList tabs;
        QStringList firstList;
    };
    const Case cases[] = {
        {"Manage Tutors", {"Manage Tutors", "Manage Subjects", "Manage Rooms", "Manage Class"}, {"Jones", "Smith"}},
        {"Manage Subjects", {"Manage Subjects", "Manage Rooms", "Manage Tutors", "Manage Class"}, {"Art", "Maths"}},
        {"Manage Class", {"Manage Class", "Manage Subjects", "Manage Rooms", "Manage Tutors"}, {"1A", "2B"}},
        {"Manage Rooms", {"Manage Rooms", "Manage Subjects", "Manage Tutors", "Manage Class"}, {"Hall", "Lab"}},
    };
    // Matched to cases by index, so both arrays need the same order, and a new entry also needs
    // the loop bound of 4 raised.
    const ItemBarSection kinds[] = {ItemBarSection::Tutor, ItemBarSection::Subject, ItemBarSection::Class,
                                    ItemBarSection::Room};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.command);
        // The checks live inside the lambda, so without this flag a Run that never called it would
        // pass unnoticed.
        bool ran = false;
        ManageSheet::Run(nullptr, kinds[i], [&](CPropertySheet& sheet) {
            ran = true;
            EXPECT_EQ(sheet.windowTitle(), "Manage Tutor, Class, Room, Subject");
            EXPECT_FALSE(sheet.IsWizardMode());
            EXPECT_EQ(TabTexts(sheet.TabBar()), c.tabs);
            EXPECT_TRUE(sheet.TabBar()->isVisible());
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            auto* first = dynamic_cast<CManagePage*>(sheet.GetActivePage());
            // A failed ASSERT here leaves just the lambda; the loop in the test body still goes on
            // to the next kind.
            ASSERT_TRUE(first);
            EXPECT_EQ(first->Kind(), kinds[i]);
            EXPECT_EQ(Names(first->m_lstNames), c.firstList);
            for (int page = 0; page < sheet.GetPageCount(); ++page) {
                auto* info = dynamic_cast<CManagePage*>(sheet.GetPage(page));
                ASSERT_TRUE(info);
                EXPECT_TRUE(info->GetPageTitle().isEmpty());
                EXPECT_TRUE(info->GetPageText().isEmpty());
            }
        });
        EXPECT_TRUE(ran);
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(ManageSheetTest, TheFramesEntryPointsRunTheSheetModallyAndLeaveNothingBehind)
{
    struct Case {
        const char* command;
        // A plain function pointer, so the entry points must stay callable without an object.
        void (*run)(QWidget*);
        const char* firstTab;
    };
    const Case cases[] = {
        {"tutors", &ManageSheet::OnManageTutors, "Manage Tutors"},
        {"subjects", &ManageSheet::OnManageSubjects, "Manage Subjects"},
        {"class", &ManageSheet::OnManageClass, "Manage Class"},
        {"rooms", &ManageSheet::OnManageRooms, "Manage Rooms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QString shownTab;
        // Queued ahead of c.run because that call does not return until the sheet closes. The
        // action fires in the sheet's own event loop, notes the tab and clicks Cancel, which lets
        // c.run return.
        WhenModal([&](QWidget* dialog) {
            auto* sheet = qobject_cast<CPropertySheet*>(dialog);
            ASSERT_TRUE(sheet);
            shownTab = sheet->TabBar()->tabText(sheet->TabBar()->currentIndex());
            sheet->CancelButton()->click();
        });
        c.run(nullptr);
        // shownTab stays empty if the dialog was not a CPropertySheet, so this comparison fails as
        // well.
        EXPECT_EQ(shownTab, c.firstTab);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(ManageSheetTest, ADeleteOnATabEnablesApplyWhichKeepsTheSheetOpen)
{
    ManageSheet::Run(nullptr, ItemBarSection::Tutor, [&](CPropertySheet& sheet) {
        auto* tutors = dynamic_cast<CManagePage*>(sheet.GetPage(0));
        ASSERT_TRUE(tutors);
        // The answer has to be waiting before the click, since a question raised by the delete is
        // asked while click() is still running.
        fake.answers.push_back(Platform::Answer::Yes);
        tutors->m_lstNames->setCurrentRow(0);   // Jones: no timetable of that name
        tutors->DeleteButton()->click();
        EXPECT_EQ(Names(tutors->m_lstNames), QStringList({"Smith"}));
        EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
        sheet.ApplyButton()->click();
        EXPECT_EQ(sheet.Result(), 0) << "Apply keeps the sheet open";
    });
    // Read after Run has returned. Nothing here clicks OK, so the row's absence shows that Apply
    // was enough for the delete to last.
    EXPECT_EQ(Count("QX_TT_TUTOR_TB where Name='Jones'"), 0);
}

// The whole route: the frame's command opens the sheet, a rename on the class page reaches
// the database, the frame's item bar and its timetable icon list.
class ManageFromFrameTest : public MasterDataWorld {
protected:
    void SetUp() override
    {
        MasterDataWorld::SetUp();
        // The timetable that MasterDataWorld gives this class is called Form One. This second one
        // carries the class's own name, so the frame has an icon "1A" to look for, and it must
        // exist before OnCreate runs.
        AddTimetable("Class", "1A", "ClassID", class1A);
        frame = std::make_unique<CMainFrame>();
        app->m_pMainWnd = frame.get();
        ASSERT_EQ(frame->OnCreate(), 0);
        frame->resize(1000, 700);
        frame->show();
        QApplication::processEvents();
        // Drops whatever start-up recorded, so the later check for no messages covers the rename
        // alone.
        fake.Clear();
    }
    void TearDown() override
    {
        // The frame goes first, while the application and database that the base fixture set up
        // are still there.
        frame.reset();
        MasterDataWorld::TearDown();
    }
    // Without a timetable list the result is empty, so the opening check for "1A" fails instead of
    // following a null pointer.
    QStringList Icons() const
    {
        CTimeTableListCtrl* list = frame->m_wndMDIClient->TimetableList();
        return list ? Names(list) : QStringList();
    }

    std::unique_ptr<CMainFrame> frame;
};

TEST_F(ManageFromFrameTest, RenamingAClassFromTheManageClassCommandRenamesItsIconAndItemBarEntry)
{
    ASSERT_TRUE(Icons().contains("1A")) << Icons().join(", ").toStdString();
    // Two modal dialogs are nested. This action is queued before ExecuteCommand, and the inner one
    // before the Edit click, because each of those calls blocks until its dialog closes. The name
    // dialog is therefore finished before OK is clicked on the sheet.
    WhenModal([](QWidget* dialog) {
        auto* sheet = qobject_cast<CPropertySheet*>(dialog);
        ASSERT_TRUE(sheet);
        auto* page = dynamic_cast<CManagePage*>(sheet->GetActivePage());
        ASSERT_TRUE(page);
        ASSERT_EQ(page->Kind(), ItemBarSection::Class);
        WhenModal([](QWidget* nameDialog) {
            nameDialog->findChild<QLineEdit*>()->setText("1 Alpha");
            for (QPushButton* button : nameDialog->findChildren<QPushButton*>())
                if (button->text().contains("OK"))
                    button->click();
        });
        page->EditButton()->click();
        sheet->OkButton()->click();
    });
    ASSERT_TRUE(frame->ExecuteCommand(ID_MANAGE_CLASS));

    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_TRUE(Icons().contains("1 Alpha")) << Icons().join(", ").toStdString();
    // An empty list would satisfy this line too; it has meaning together with the check for "1
    // Alpha" before it.
    EXPECT_FALSE(Icons().contains("1A"));
    ASSERT_TRUE(app->m_pItemBar);
    EXPECT_TRUE(Names(app->m_pItemBar->m_listClass).contains("1 Alpha"));
}

}  // namespace
