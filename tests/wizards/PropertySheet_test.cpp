// The sheet layer: which page hooks run, in which order, and what the sheet ends with.
#include "wizards/PropertyPage.h"
#include "wizards/PropertySheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// Writes every hook it gets into a shared log as "<name>.<hook>" and answers as told.
class RecordingPage : public CPropertyPage {
public:
    // The base is built before the members, so it gets the name while it is still intact and the
    // move into m_name comes after. The page keeps a reference to the log, which must outlive it.
    RecordingPage(int id, QString name, QStringList& log) : CPropertyPage(id, name), m_name(std::move(name)), m_log(log) {}

    bool OnInitDialog() override { return Note("init", true); }
    bool OnSetActive() override
    {
        // Set on every activation, as a real wizard page would do it. The default of -1 leaves the
        // sheet's buttons as they are.
        if (buttons >= 0)
            GetSheet()->SetWizardButtons(buttons);
        return Note("set", acceptSet);
    }
    bool OnKillActive() override { return Note("kill", acceptKill); }
    // The answer steers the sheet: the default goes on to the following page, kStayOnPage holds
    // it, and a page id jumps to that page.
    int OnWizardNext() override { Note("next", true); return nextAnswer; }
    int OnWizardBack() override { Note("back", true); return CPropertyPage::kDefaultPage; }
    bool OnWizardFinish() override { return Note("finish", acceptFinish); }
    // The base version still runs, but its answer is replaced by acceptApply.
    bool OnApply() override { CPropertyPage::OnApply(); return Note("apply", acceptApply); }
    void OnOK() override { Note("ok", true); }
    bool OnQueryCancel() override { return Note("querycancel", acceptCancel); }
    void OnCancel() override { Note("cancel", true); }

    // Everything is accepted unless a test says otherwise, and tests may change these between two
    // clicks.
    bool acceptSet = true, acceptKill = true, acceptFinish = true, acceptApply = true, acceptCancel = true;
    int nextAnswer = CPropertyPage::kDefaultPage;
    int buttons = -1;

private:
    bool Note(const char* hook, bool answer)
    {
        m_log << m_name + QLatin1Char('.') + QLatin1String(hook);
        return answer;
    }
    QString m_name;
    QStringList& m_log;
};

// The order of the members matters: the log comes before the pages that refer to it, and the sheet
// comes last so that it is destroyed before them. The pages belong to the fixture, not to the
// sheet.
class PropertySheetTest : public ::testing::Test {
public:
    void Build(bool wizard)
    {
        // The old sheet is destroyed before the new one is built, because both use the same three
        // pages.
        sheet.reset();
        sheet = std::make_unique<CPropertySheet>(QStringLiteral("Sheet"));
        if (wizard)
            sheet->SetWizardMode();
        for (RecordingPage* page : {&a, &b, &c})
            sheet->AddPage(page);
        sheet->show();
        // Cleared after the show, so the logs in the tests start with the first action and leave
        // out the activation of page a.
        log.clear();
    }
    void TearDown() override { sheet.reset(); }

    QStringList log;
    RecordingPage a{101, QStringLiteral("a"), log};
    RecordingPage b{102, QStringLiteral("b"), log};
    RecordingPage c{103, QStringLiteral("c"), log};
    std::unique_ptr<CPropertySheet> sheet;
};

TEST_F(PropertySheetTest, FirstShowInitialisesAndActivatesOnlyTheFirstPage)
{
    // Set up by hand because Build clears the log, which would lose the very hooks this test is
    // about.
    sheet = std::make_unique<CPropertySheet>(QStringLiteral("Sheet"));
    sheet->SetWizardMode();
    for (RecordingPage* page : {&a, &b, &c})
        sheet->AddPage(page);
    EXPECT_TRUE(log.isEmpty());
    sheet->show();
    EXPECT_EQ(log, QStringList({"a.init", "a.set"}));
    EXPECT_TRUE(a.IsCreated());
    EXPECT_FALSE(b.IsCreated());
    // The result stays 0 as long as the sheet has not ended.
    EXPECT_EQ(sheet->Result(), 0);
}

TEST_F(PropertySheetTest, WizardNextAndBackRunTheirHooksInOrderOnEveryVisit)
{
    Build(true);
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Next));
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Back));
    ASSERT_TRUE(sheet->PressButton(CPropertySheet::Button::Next));
    // On the way forward the page is asked where to go before its leave check runs. A page is
    // initialised once, but activated on every visit.
    EXPECT_EQ(log, QStringList({"a.next", "a.kill", "b.init", "b.set",   // first visit of b
                                "b.back", "b.kill", "a.set",             // back: no second init
                                "a.next", "a.kill", "b.set"}));
    EXPECT_EQ(sheet->GetActivePage(), &b);
}

TEST_F(PropertySheetTest, RefusalsKeepTheWizardWhereItWas)
{
    struct Case {
        const char* name;
        std::function<void(PropertySheetTest&)> arrange;
        QStringList expected;
    };
    // The two refusals come at different points: kStayOnPage stops the move before the leave
    // check, so "a.kill" is missing from that log.
    const Case cases[] = {
        {"leave check refuses", [](PropertySheetTest& t) { t.a.acceptKill = false; }, {"a.next", "a.kill"}},
        {"next says stay", [](PropertySheetTest& t) { t.a.nextAnswer = CPropertyPage::kStayOnPage; }, {"a.next"}},
    };
    for (const Case& each : cases) {
        // The cases share the pages, so what an earlier case changed is undone first.
        a.acceptKill = true, b.acceptSet = true, a.nextAnswer = CPropertyPage::kDefaultPage;
        Build(true);
        // Applied after Build, so that the sheet opens normally and just the click meets the
        // refusal.
        each.arrange(*this);
        sheet->NextButton()->click();
        EXPECT_EQ(log, each.expected) << each.name;
        EXPECT_EQ(sheet->GetActiveIndex(), 0) << each.name;
        EXPECT_TRUE(sheet->isVisible()) << each.name;
    }
}

TEST_F(PropertySheetTest, APageThatRefusesActivationIsPassedOverInTheDirectionOfTravel)
{
    Build(true);
    b.acceptSet = false;
    sheet->NextButton()->click();
    EXPECT_EQ(sheet->GetActivePage(), &c);
    sheet->BackButton()->click();
    EXPECT_EQ(sheet->GetActivePage(), &a);
    // Page b is tried in both directions and refuses each time, but it is initialised just once.
    EXPECT_EQ(log, QStringList({"a.next", "a.kill", "b.init", "b.set", "c.init", "c.set",   // b passed over
                                "c.back", "c.kill", "b.set", "a.set"}));
    c.acceptSet = false;
    log.clear();
    sheet->NextButton()->click();
    EXPECT_EQ(sheet->GetActivePage(), &a) << "no page after it takes the activation";
    // With b and c both refusing, the sheet activates a again. That page had already passed its
    // leave check, so it needs the second "a.set" to be active properly.
    EXPECT_EQ(log, QStringList({"a.next", "a.kill", "b.set", "c.set", "a.set"}));
}

TEST_F(PropertySheetTest, NextMayJumpToAPageById)
{
    Build(true);
    // This is the id of page c, not its position. Page b is jumped over without being created.
    a.nextAnswer = 103;
    sheet->NextButton()->click();
    EXPECT_EQ(sheet->GetActivePage(), &c);
    EXPECT_FALSE(b.IsCreated());
}

TEST_F(PropertySheetTest, WizardButtonsFollowThePageFlags)
{
    Build(true);
    // Page b passes these flags on when it is activated, so the buttons change with the click
    // below. Finish then takes the place of Next.
    b.buttons = CPropertySheet::kWizBack | CPropertySheet::kWizFinish;
    sheet->NextButton()->click();
    EXPECT_TRUE(sheet->BackButton()->isEnabled());
    EXPECT_TRUE(sheet->NextButton()->isHidden());
    EXPECT_FALSE(sheet->FinishButton()->isHidden());
    EXPECT_TRUE(sheet->FinishButton()->isDefault());
    EXPECT_TRUE(sheet->OkButton()->isHidden());
    EXPECT_TRUE(sheet->TabBar()->isHidden());

    // The new flags replace the old ones: Back was allowed before and is now disabled.
    sheet->SetWizardButtons(CPropertySheet::kWizNext);
    EXPECT_FALSE(sheet->BackButton()->isEnabled());
    // PressButton returns false for a button the user could not press, and the page stays as it
    // was.
    EXPECT_FALSE(sheet->PressButton(CPropertySheet::Button::Back));
    EXPECT_FALSE(sheet->PressButton(CPropertySheet::Button::Finish));
    EXPECT_EQ(sheet->GetActivePage(), &b);
}

TEST_F(PropertySheetTest, FinishEndsWithTheWizardResultUnlessThePageRefuses)
{
    Build(true);
    sheet->SetWizardButtons(CPropertySheet::kWizFinish);
    // The page is asked first; its refusal keeps the sheet open, and the same button works once
    // the page agrees.
    a.acceptFinish = false;
    sheet->FinishButton()->click();
    EXPECT_TRUE(sheet->isVisible());
    a.acceptFinish = true;
    sheet->FinishButton()->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->Result(), CPropertySheet::kIdWizFinish);
}

TEST_F(PropertySheetTest, CancelAsksTheActivePageThenTellsEveryCreatedPage)
{
    Build(true);
    sheet->NextButton()->click();
    log.clear();
    b.acceptCancel = false;
    sheet->CancelButton()->click();
    EXPECT_TRUE(sheet->isVisible());
    b.acceptCancel = true;
    // Escape is the same as Cancel.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the sheet, so the test does not depend on which widget has the focus.
    QApplication::sendEvent(sheet.get(), &escape);
    // The active page b is asked twice, once refusing and once agreeing. Then the created pages
    // are told in page order; c was never shown and hears nothing.
    EXPECT_EQ(log, QStringList({"b.querycancel", "b.querycancel", "a.cancel", "b.cancel"}));
    EXPECT_EQ(sheet->Result(), CPropertySheet::kIdCancel);
}

TEST_F(PropertySheetTest, TabSwitchRunsTheLeaveCheckAndIsUndoneWhenRefused)
{
    Build(false);
    EXPECT_EQ(sheet->TabBar()->count(), 3);
    EXPECT_EQ(sheet->TabBar()->tabText(1), "b");
    a.acceptKill = false;
    sheet->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(sheet->GetActivePage(), &a);
    // The tab bar had already moved to tab 1 when the leave check refused, so the sheet has to
    // move it back to match the page.
    EXPECT_EQ(sheet->TabBar()->currentIndex(), 0);
    a.acceptKill = true;
    sheet->TabBar()->setCurrentIndex(2);
    EXPECT_EQ(sheet->GetActivePage(), &c);
    // One "a.kill" belongs to the refused switch and one to the accepted one. Moving the tab back
    // runs no hooks of its own, and b is never touched.
    EXPECT_EQ(log, QStringList({"a.kill", "a.kill", "c.init", "c.set"}));
}

TEST_F(PropertySheetTest, OkAppliesEveryCreatedPageInPageOrder)
{
    Build(false);
    // Visits c but not b, so b is not created and takes no part in what OK does.
    sheet->TabBar()->setCurrentIndex(2);
    log.clear();
    sheet->OkButton()->click();
    // The active page's leave check runs first, then all created pages apply, and only after that
    // are they told of OK. A late refusal can therefore still stop the sheet from closing.
    EXPECT_EQ(log, QStringList({"c.kill", "a.apply", "c.apply", "a.ok", "c.ok"}));
    EXPECT_EQ(sheet->Result(), CPropertySheet::kIdOk);
}

TEST_F(PropertySheetTest, ARefusedApplyShowsThatPageAndKeepsTheSheet)
{
    Build(false);
    sheet->TabBar()->setCurrentIndex(2);
    a.acceptApply = false;
    log.clear();
    sheet->OkButton()->click();
    // The first refusal ends the round: c is not applied and no page is told of OK. Page a is
    // activated so the user sees where the problem is.
    EXPECT_EQ(log, QStringList({"c.kill", "a.apply", "a.set"}));
    EXPECT_EQ(sheet->GetActivePage(), &a);
    EXPECT_EQ(sheet->TabBar()->currentIndex(), 0);
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(PropertySheetTest, ApplyIsOfferedOnlyWhileAPageIsModified)
{
    Build(false);
    EXPECT_FALSE(sheet->ApplyButton()->isEnabled());
    // A page that has not been created yet can still enable the button.
    b.SetModified();
    EXPECT_TRUE(sheet->ApplyButton()->isEnabled());
    sheet->ApplyButton()->click();
    // Apply runs the active page's leave check and then applies the created pages, but unlike OK
    // it leaves the sheet open and sends no "ok".
    EXPECT_EQ(log, QStringList({"a.kill", "a.apply"}));   // b was never shown: not created
    EXPECT_TRUE(sheet->isVisible());
    sheet->TabBar()->setCurrentIndex(1);
    // Now that b has been shown, applying reaches it and the button is disabled again.
    b.SetModified();
    sheet->ApplyButton()->click();
    EXPECT_FALSE(sheet->ApplyButton()->isEnabled());
}

TEST_F(PropertySheetTest, HeaderPanelStandsAboveThePages)
{
    Build(true);
    auto* header = new QWidget;
    header->setFixedHeight(30);
    // The sheet becomes the header's parent and so deletes it; the test must not.
    sheet->SetHeaderWidget(header);
    sheet->resize(400, 300);
    sheet->grab();   // lays the sheet out
    EXPECT_EQ(header->parentWidget(), sheet.get());
    // The page's top is converted to the sheet's coordinates, because the page need not be a
    // direct child of the sheet.
    EXPECT_LT(header->geometry().bottom(), a.mapTo(sheet.get(), QPoint(0, 0)).y());
}

TEST(PropertySheetLifetime, PagesOutliveOrPredeceaseTheSheetSafely)
{
    QStringList log;
    // Lives outside the block below, so this page outlasts the sheet while the other one dies
    // before it.
    auto page = std::make_unique<RecordingPage>(1, QStringLiteral("p"), log);
    {
        CPropertySheet sheet(QStringLiteral("Sheet"));
        sheet.AddPage(page.get());
        auto doomed = std::make_unique<RecordingPage>(2, QStringLiteral("q"), log);
        sheet.AddPage(doomed.get());
        sheet.show();
        // Destroying a page while the sheet is showing takes it out of the page list and removes
        // its tab.
        doomed.reset();
        EXPECT_EQ(sheet.GetPageCount(), 1);
        EXPECT_EQ(sheet.TabBar()->count(), 1);
    }
    EXPECT_EQ(page->GetSheet(), nullptr);
    // Qt deletes the children of a widget with it, so the sheet has to release the page before it
    // goes; otherwise the page would be deleted a second time by its owner here.
    EXPECT_EQ(page->parent(), nullptr);
}

}  // namespace
