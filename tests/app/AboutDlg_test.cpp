/*
 * These tests check the about box from its version arithmetic up to its links. The expected
 * version is read from the project file at run time, so a new version number there needs no edit
 * in the build number checks. The dialog tests set the application's about mode first and then
 * construct the dialog, which picks its text by that mode. The link test drives real widgets with
 * mouse events and looks at the addresses recorded by the fixture's fake.
 */
#include "app/AboutDlg.h"
#include "app/CreditsCtrl.h"
#include "controls/widgets/HandCursorLink.h"
#include "controls/widgets/WidgetEvents.h"
#include "support/AppFixture.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using AboutDlgTest = AppFixture;

// The version the project file declares, written out to four numbers ("1.0" is 1.0.0.0).
QString ProjectVersion()
{
    // A file that can't be opened gives an empty string, which has no dots and so stops the
    // version test at its ASSERT.
    QFile file(QStringLiteral(SKEDRA_SOURCE_DIR "/CMakeLists.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression declared(QStringLiteral("project\\(Skedra VERSION ([0-9.]+)"));
    QStringList numbers = declared.match(QString::fromUtf8(file.readAll())).captured(1).split('.');
    // Short versions are padded at the end, so "3.1" splits into two numbers and gains two zeros.
    while (numbers.size() < 4)
        numbers << "0";
    return numbers.join('.');
}

}  // namespace

TEST(AboutDlgVersion, TheFourNumbersComeFromBothHalves)
{
    struct Case {
        uint32_t ms, ls;
        const char* text;
    };
    // Each half holds two 16-bit numbers, the high word first: 0x000A0014 is 10 and 20. The 0xFFFF
    // case makes sure that a word is read as unsigned, 65535 and not -1.
    const Case cases[] = {
        {0x00030001, 0x00000000, "3.1.0.0"},
        {0x00010002, 0x00030004, "1.2.3.4"},
        {0xFFFF0000, 0x0000FFFF, "65535.0.0.65535"},
        {0x000A0014, 0x001E0028, "10.20.30.40"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAboutDlg::FormatVersion(c.ms, c.ls), c.text) << c.text;
    ASSERT_EQ(ProjectVersion().count('.'), 3);
    EXPECT_EQ(CAboutDlg::GetVersionString(), ProjectVersion());
}

TEST_F(AboutDlgTest, VersionModeScrollsTheVersionText)
{
    app->m_nAboutMode = 1;
    CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "About Skedra");
    EXPECT_EQ(dialog.Mode(), CAboutDlg::VersionMode);
    const QString text = dialog.m_ctlCredits->Credits();
    EXPECT_TRUE(text.startsWith("\tSkedra Ver 3.1\n\n"));
    // The day may be padded with a space instead of a zero, hence the class that takes either a
    // space or a digit.
    static const QRegularExpression buildLine(
        QStringLiteral("\r\rLast compiled on [A-Z][a-z]{2} [ \\d]\\d \\d{4} at \\d\\d:\\d\\d:\\d\\d\n\n"));
    const qsizetype built = text.indexOf(buildLine);
    const qsizetype number = text.indexOf("\rBuild No: " + ProjectVersion() + "\n");
    EXPECT_GT(built, 0);
    // A missing text has index -1, so comparing each position with the one before proves both
    // presence and order.
    EXPECT_GT(number, built) << "the build number follows the build line";
    EXPECT_GT(text.indexOf("All rights reserved."), 0);
    EXPECT_GT(text.indexOf("protected by copyright law"), number) << "the legal notice comes last";
    const auto lines = dialog.m_ctlCredits->Lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), (CCreditsCtrl::Line{CCreditsCtrl::LineKind::Title, "Skedra Ver 3.1"}));
    // The leading carriage return only marks the line as bold and is gone from the parsed text.
    EXPECT_TRUE(lines.contains(CCreditsCtrl::Line{CCreditsCtrl::LineKind::Bold, "Build No: " + ProjectVersion()}));
}

TEST_F(AboutDlgTest, CreditsModeNamesThePeopleAndTheirRoles)
{
    app->m_nAboutMode = 0;
    CAboutDlg dialog;
    EXPECT_EQ(dialog.Mode(), CAboutDlg::CreditsMode);
    const QString text = dialog.m_ctlCredits->Credits();
    EXPECT_EQ(text, CAboutDlg::CreditsText(0));
    EXPECT_EQ(text.indexOf("Build No"), -1);
    EXPECT_TRUE(dialog.m_ctlCredits->Lines().contains(CCreditsCtrl::Line{CCreditsCtrl::LineKind::Bold, "Programming"}));
}

TEST_F(AboutDlgTest, BothLinksOpenTheirWebSitesThroughTheDesktop)
{
    struct Case {
        // A pointer to member lets one loop pick the link out of a fresh dialog on each pass.
        CHandCursorLink* CAboutDlg::*link;
        const char* text;
        const char* address;
        const char* tip;
    };
    const Case cases[] = {
        {&CAboutDlg::m_lnkMakerSite, "www.velmora.example", CAboutDlg::kMakerSite, "Click here to go to Velmora Website"},
        {&CAboutDlg::m_lnkProductSite, "Skedra Website", CAboutDlg::kProductSite,
         "Click here to go to Skedra Product Website"},
    };
    for (const Case& c : cases) {
        // The fake outlives the loop pass, so addresses from the previous link must go before the
        // list is compared with a single entry.
        fake.openedUrls.clear();
        CAboutDlg dialog;
        dialog.show();
        CHandCursorLink* link = dialog.*c.link;
        EXPECT_EQ(link->text(), c.text);
        EXPECT_EQ(link->GetUrl(), c.address);
        EXPECT_TRUE(link->IsLinkToolTipEnabled()) << c.text;
        EXPECT_EQ(link->GetLinkToolTipText(), c.tip);
        EXPECT_EQ(link->CurrentTextColor(), RGBRef(255, 0, 0)) << c.text;
        WidgetEvents::Move(link, link->rect().center());
        EXPECT_EQ(link->CurrentTextColor(), RGBRef(0, 0, 255)) << "hovered: " << c.text;
        WidgetEvents::Click(link, link->rect().center());
        EXPECT_EQ(fake.openedUrls, QStringList{c.address});
        // The pointer is still over the link here, so the visited colour has to win over the hover
        // colour.
        EXPECT_EQ(link->CurrentTextColor(), RGBRef(0, 13, 0)) << "visited: " << c.text;
        EXPECT_TRUE(fake.messages.isEmpty());
    }
}
