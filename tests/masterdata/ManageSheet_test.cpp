#include "masterdata/ManageSheet.h"

#include "masterdata/ManagePage.h"
#include "masterdata/MasterDataWorld.h"
#include "wizards/PropertySheet.h"

#include <QApplication>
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
    const ItemBarSection kinds[] = {ItemBarSection::Tutor, ItemBarSection::Subject, ItemBarSection::Class,
                                    ItemBarSection::Room};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.command);
        bool ran = false;
        ManageSheet::Run(nullptr, kinds[i], [&](CPropertySheet& sheet) {
            ran = true;
            EXPECT_EQ(sheet.windowTitle(), "Manage Tutor, Class, Room, Subject");
            EXPECT_FALSE(sheet.IsWizardMode());
            EXPECT_EQ(TabTexts(sheet.TabBar()), c.tabs);
            EXPECT_TRUE(sheet.TabBar()->isVisible());
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            auto* first = dynamic_cast<CManagePage*>(sheet.GetActivePage());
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
        WhenModal([&](QWidget* dialog) {
            auto* sheet = qobject_cast<CPropertySheet*>(dialog);
            ASSERT_TRUE(sheet);
            shownTab = sheet->TabBar()->tabText(sheet->TabBar()->currentIndex());
            sheet->CancelButton()->click();
        });
        c.run(nullptr);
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
        fake.answers.push_back(Platform::Answer::Yes);
        tutors->m_lstNames->setCurrentRow(0);   // Jones: no timetable of that name
        tutors->DeleteButton()->click();
        EXPECT_EQ(Names(tutors->m_lstNames), QStringList({"Smith"}));
        EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
        sheet.ApplyButton()->click();
        EXPECT_EQ(sheet.Result(), 0) << "Apply keeps the sheet open";
    });
    EXPECT_EQ(Count("QX_TT_TUTOR_TB where Name='Jones'"), 0);
}

}  // namespace
