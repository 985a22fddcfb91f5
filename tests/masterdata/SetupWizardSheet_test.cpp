// The setup wizard: seven pages in order under a heading panel that names the page shown,
// the settings pages laid out for it, and Finish storing the settings while Cancel does not.
#include "app/SkedraApp.h"
#include "controls/widgets/ColorComboBox.h"
#include "controls/widgets/TextLabel.h"
#include "masterdata/DefaultSettingsDriver.h"
#include "masterdata/MasterDataWorld.h"
#include "masterdata/GeneralSettingsPage.h"
#include "masterdata/ManageClassPage.h"
#include "masterdata/ManageRoomPage.h"
#include "masterdata/ManageSubjectPage.h"
#include "masterdata/ManageTutorPage.h"
#include "masterdata/PreferenceSettingsPage.h"
#include "masterdata/SetupWizardSheet.h"
#include "masterdata/WizardHeadingDlg.h"
#include "masterdata/WizardSummaryPage.h"
#include "support/AppFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <memory>

using namespace DefaultSettingsDriver;
using masterdata_test::WhenModal;

namespace {

class SetupWizardTest : public AppFixture {
protected:
    // The sheet is destroyed while the application object of the base fixture still exists. The
    // flag is put back because OpenWizard() sets it and does not clear it.
    void TearDown() override
    {
        wizard.reset();
        app->m_bInSetupWizard = false;
        AppFixture::TearDown();
    }

    // What the Setup Wizard command does, with the sheet shown rather than run modally.
    void OpenWizard()
    {
        // The flag is set before the sheet is constructed, so the pages already find it set while
        // they are being built. Messages recorded up to the end of opening are dropped, so a test
        // sees just those its own steps cause.
        app->m_bInSetupWizard = true;
        wizard = std::make_unique<CSetupWizardSheet>();
        wizard->show();
        QApplication::processEvents();
        fake.Clear();
    }

    // A failed ASSERT here ends this helper, not the calling test; the failure is still recorded.
    void Press(CPropertySheet::Button button)
    {
        ASSERT_TRUE(wizard->PressButton(button)) << "button not offered on page " << wizard->GetActiveIndex();
        QApplication::processEvents();   // the pages post their buttons
    }

    // Moves forward only, one Next at a time, so every page on the way is really visited. If the
    // wizard is already on the page nothing is pressed, and if it is past it the final check
    // fails.
    void GoToPage(int index)
    {
        while (wizard->GetActiveIndex() < index)
            Press(CPropertySheet::Button::Next);
        ASSERT_EQ(wizard->GetActiveIndex(), index);
    }

    std::unique_ptr<CSetupWizardSheet> wizard;
};

TEST_F(SetupWizardTest, OpensOnTheWelcomePageWithOnlyNext)
{
    OpenWizard();
    EXPECT_EQ(wizard->GetActiveIndex(), 0);
    EXPECT_EQ(wizard->GetActivePage(), wizard->m_pageSummary.get());
    EXPECT_EQ(wizard->HeadingText(), QStringLiteral("Welcome to Setup Wizard- Page 1 of 7"));
    EXPECT_TRUE(wizard->m_dlgHeading->isVisible());
    // The whole button mask is compared, so an extra Back or Finish would fail as well as a
    // missing Next. Back is merely disabled on this page, while Finish is not shown at all.
    EXPECT_EQ(wizard->GetWizardButtons(), CPropertySheet::kWizNext);
    EXPECT_TRUE(wizard->NextButton()->isEnabled());
    EXPECT_FALSE(wizard->BackButton()->isEnabled());
    EXPECT_FALSE(wizard->FinishButton()->isVisible());
    EXPECT_FALSE(wizard->TabBar()->isVisible());
    EXPECT_TRUE(wizard->IsWizard());
    EXPECT_EQ(wizard->m_pageSummary->m_lblProceed->text(), QStringLiteral("To Proceed Click Next..."));
    EXPECT_EQ(wizard->m_pageSummary->m_lblProceed->GetTextColor(), RGBRef(255, 0, 0));
    const QFont heading = wizard->m_dlgHeading->m_lblHeading->font();
    EXPECT_EQ(heading.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(heading.bold());
    EXPECT_EQ(wizard->m_dlgHeading->m_lblHeading->GetTextColor(), RGBRef(0, 0, 255));
}

TEST_F(SetupWizardTest, PagesComeInTheWizardsOrderWithTheirTitles)
{
    OpenWizard();
    struct Case { CPropertyPage* page; const char* title; const char* text; };
    const Case cases[] = {
        {wizard->m_pageSummary.get(), "Setup _Page 1 of 7", "Page 1 of 7"},
        {wizard->m_pageTutor.get(), "Manage Tutor Page 2 of 7", "Page 2 of 7"},
        {wizard->m_pageSubject.get(), "Manage Subject Page 3 of 7", "Page 3 of 7"},
        {wizard->m_pageClass.get(), "Manage Class Page 4 of 7", "Page 4 of 7"},
        {wizard->m_pageRoom.get(), "Manage Room Page 5 of 7", "Page 5 of 7"},
        {wizard->m_pageGeneral.get(), "General Settings_Page 6 of 7", "Page 6 of 7"},
        {wizard->m_pagePreference.get(), "Preference Settings_Page 7 of 7", "Page 7 of 7"},
    };
    ASSERT_EQ(wizard->GetPageCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(wizard->GetPage(i), cases[i].page) << i;
        // The title and text come from a second type that the page also derives from, not from
        // CPropertyPage, hence the cast. A null result means the page lacks that type.
        auto* info = dynamic_cast<CWizardPageInfo*>(cases[i].page);
        ASSERT_TRUE(info) << i;
        EXPECT_EQ(info->GetPageTitle(), QLatin1String(cases[i].title)) << i;
        EXPECT_EQ(info->GetPageText(), QLatin1String(cases[i].text)) << i;
    }
}

TEST_F(SetupWizardTest, EachPageNamesItselfInTheHeadingAndSetsItsButtons)
{
    OpenWizard();
    // The headings are not the page titles of the previous test: page 6 is titled "General
    // Settings_Page 6 of 7" but headed "General Settings Page 6 of 7", and the welcome page has
    // wording of its own.
    struct Case { const char* heading; int buttons; };
    const Case cases[] = {
        {"Welcome to Setup Wizard- Page 1 of 7", CPropertySheet::kWizNext},
        {"Manage Tutor Page 2 of 7", CPropertySheet::kWizBack | CPropertySheet::kWizNext},
        {"Manage Subject Page 3 of 7", CPropertySheet::kWizBack | CPropertySheet::kWizNext},
        {"Manage Class Page 4 of 7", CPropertySheet::kWizBack | CPropertySheet::kWizNext},
        {"Manage Room Page 5 of 7", CPropertySheet::kWizBack | CPropertySheet::kWizNext},
        {"General Settings Page 6 of 7", CPropertySheet::kWizBack | CPropertySheet::kWizNext},
        {"Preference Settings Page 7 of 7", CPropertySheet::kWizBack | CPropertySheet::kWizFinish},
    };
    // A single wizard is walked from start to end: the first pass presses nothing, and each later
    // one presses Next once. On the last page Finish takes the place of Next in the mask.
    for (int i = 0; i < 7; ++i) {
        GoToPage(i);
        EXPECT_EQ(wizard->HeadingText(), QLatin1String(cases[i].heading)) << i;
        EXPECT_EQ(wizard->GetWizardButtons(), cases[i].buttons) << i;
        EXPECT_FALSE(wizard->TabBar()->isVisible()) << i;
    }
    EXPECT_TRUE(wizard->FinishButton()->isVisible());
    EXPECT_TRUE(wizard->FinishButton()->isEnabled());
    // Passing through the pages without entering anything must not raise a message.
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
}

TEST_F(SetupWizardTest, BackFromTheTutorPageShowsTheWelcomeHeadingAgain)
{
    OpenWizard();
    GoToPage(1);
    EXPECT_EQ(wizard->HeadingText(), QStringLiteral("Manage Tutor Page 2 of 7"));
    // Going back has to set the heading and the buttons anew. If they were set only on the first
    // visit, the second page's heading and its Back button would remain.
    Press(CPropertySheet::Button::Back);
    EXPECT_EQ(wizard->GetActiveIndex(), 0);
    EXPECT_EQ(wizard->HeadingText(), QStringLiteral("Welcome to Setup Wizard- Page 1 of 7"));
    EXPECT_EQ(wizard->GetWizardButtons(), CPropertySheet::kWizNext);
}

TEST_F(SetupWizardTest, SettingsPagesMakeRoomForTheWizard)
{
    OpenWizard();
    GoToPage(5);
    // QMargins takes left, top, right, bottom, so the settings pages are indented by 40 on the
    // left only, while the welcome page has 30 on the left and 70 on the right.
    EXPECT_EQ(wizard->m_pageGeneral->contentsMargins(), QMargins(40, 0, 0, 0));
    GoToPage(6);
    EXPECT_EQ(wizard->m_pagePreference->contentsMargins(), QMargins(40, 0, 0, 0));
    EXPECT_EQ(wizard->m_pageSummary->contentsMargins(), QMargins(30, 0, 70, 0));
}

TEST_F(SetupWizardTest, FinishStoresTheSettingsOfBothSettingsPages)
{
    OpenWizard();
    GoToPage(5);
    // This change is made on page 6 but Finish is pressed on page 7, so the sheet must store a
    // page that is no longer the one shown.
    wizard->m_pageGeneral->m_chkAutoCompact->click();
    GoToPage(6);
    UserPicks(wizard->m_pagePreference->m_cboStyle, QStringLiteral("Musty"));
    UserPicks(wizard->m_pagePreference->m_cboBackColor, QStringLiteral("Grey"));
    Press(CPropertySheet::Button::Finish);
    EXPECT_EQ(wizard->Result(), CPropertySheet::kIdWizFinish);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    // The flag is checked as nonzero rather than against one particular value for true.
    EXPECT_NE(db.Scalar(QStringLiteral("select Compact_Database from QX_TT_DEFAULT_SETTINGS_TB")).toInt(), 0);
    // The settings in memory are replaced by fresh ones first, so the values checked below can
    // only come from what LoadLocalSettings() reads back.
    app->m_Settings = AppSettings();
    ASSERT_TRUE(app->LoadLocalSettings());
    EXPECT_EQ(app->m_Settings.m_Preferences.m_strDefaultStyle, QStringLiteral("Musty"));
    // Grey has 0x7F in all three channels, so this value is the same in either byte order of red
    // and blue.
    EXPECT_EQ(app->m_Settings.m_Preferences.m_crDefaultBackground, 0x7F7F7Fu);
}

// Finish applies the General Settings page too: its college name is stored, and an automatic
// backup without a folder is refused there, with the wizard back on that page.
TEST_F(SetupWizardTest, FinishAppliesTheGeneralPageAndRefusesABackupWithoutAFolder)
{
    OpenWizard();
    GoToPage(5);
    wizard->m_pageGeneral->m_editCollegeName->setFocus();
    TypeInto(wizard->m_pageGeneral->m_editCollegeName, QStringLiteral("Hill College"));
    // Automatic backup is now on with no folder chosen. Next still leaves the page; the refusal
    // comes at Finish.
    wizard->m_pageGeneral->m_chkAutoBackup->click();
    GoToPage(6);
    Press(CPropertySheet::Button::Finish);
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("Select the Backup Folder")});
    // A result of 0 means that the sheet has not ended. The refusal must store nothing at all:
    // there is no settings row, although the preference page had no fault to report, and the
    // college name typed earlier is not yet in force.
    EXPECT_EQ(wizard->Result(), 0) << "the wizard stays open";
    EXPECT_EQ(wizard->GetActiveIndex(), 5);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DEFAULT_SETTINGS_TB")), 0);
    EXPECT_EQ(app->GetCollegeName(), QStringLiteral("College Name"));

    fake.Clear();
    // The folder box takes its answer from this queue, so the answer must be there before the
    // click that opens the box.
    fake.folders.push_back({2, ini.Folder()});
    wizard->m_pageGeneral->m_btnBrowse->click();
    // The refusal put the wizard back on page 6, so a single Next returns it to the page with
    // Finish.
    GoToPage(6);
    Press(CPropertySheet::Button::Finish);
    EXPECT_EQ(wizard->Result(), CPropertySheet::kIdWizFinish);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.LastText().toStdString();
    EXPECT_EQ(db.Scalar(QStringLiteral("select Backup_Path from QX_TT_DEFAULT_SETTINGS_TB")).toString(), ini.Folder());
    // The name was typed before the refused Finish and not again, so the page must have kept it
    // through the refusal.
    EXPECT_EQ(app->GetCollegeName(), QStringLiteral("Hill College"));
}

TEST_F(SetupWizardTest, CancelStoresNoSettings)
{
    OpenWizard();
    // The last page is reached and a value changed there, so Cancel has something to discard.
    GoToPage(6);
    UserPicks(wizard->m_pagePreference->m_cboStyle, QStringLiteral("Musty"));
    Press(CPropertySheet::Button::Cancel);
    EXPECT_EQ(wizard->Result(), CPropertySheet::kIdCancel);
    EXPECT_EQ(db.Count(QStringLiteral("QX_TT_DEFAULT_SETTINGS_TB")), 0);
    // Loading again shows that the style in effect is still the default and not the one picked
    // before Cancel.
    app->LoadLocalSettings();
    EXPECT_EQ(app->m_Settings.m_Preferences.m_strDefaultStyle, QStringLiteral("Black and White"));
}

TEST_F(SetupWizardTest, TheCommandMarksTheRunAndClearsTheMarkAfterwards)
{
    bool markedWhileShown = false;
    QString headingShown;
    // The hook is set before Run(), which blocks while the sheet is modal. It copies what it sees
    // into the locals and presses Cancel to let Run() return, after which the values are checked.
    WhenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<CSetupWizardSheet*>(modal);
        ASSERT_TRUE(shown);
        markedWhileShown = app->m_bInSetupWizard;
        headingShown = shown->HeadingText();
        shown->PressButton(CPropertySheet::Button::Cancel);
    });
    EXPECT_EQ(CSetupWizardSheet::Run(nullptr), CPropertySheet::kIdCancel);
    EXPECT_TRUE(markedWhileShown);
    EXPECT_EQ(headingShown, QStringLiteral("Welcome to Setup Wizard- Page 1 of 7"));
    // OpenWizard() is not used in this test, so Run() itself must have set the flag and cleared it
    // again. TearDown() also clears it, but only after this check.
    EXPECT_FALSE(app->m_bInSetupWizard);
}

}  // namespace
