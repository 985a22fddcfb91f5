/*
 * Tests a label that acts as a web link, along with its tool tip and a variant with its own
 * cursor. The label paints in one of three colours, where visited wins over hover and hover over
 * the plain link colour, and the tests tell them apart by counting pixels. A click either opens
 * the address or, with parent notification on, emits LinkNotify; both mark the link as visited.
 * FakeServices records the opened addresses, so no browser is started.
 */
#include "controls/widgets/HandCursorLink.h"
#include "controls/widgets/LinkLabel.h"
#include "controls/widgets/LinkToolTip.h"
#include "support/FakeServices.h"
#include "WidgetEvents.h"

#include <QHelpEvent>
#include <gtest/gtest.h>

using namespace WidgetEvents;

namespace {
const QColor kLink(0, 0, 255);          // 0xFF0000
const QColor kHover(255, 0, 0);         // 0x0000FF
// The label's own numbers have red in the lowest byte, so 0x8F2205 becomes red 0x05, green 0x22,
// blue 0x8F here.
const QColor kVisited(0x05, 0x22, 0x8F);  // 0x8F2205

class LinkLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        link.setText("Skedra Website");
        link.SetUrl("https://skedra.example.org");
        link.resize(160, 30);
        link.show();
    }
    // The underline is a solid run of the text colour.
    int Painted(const QColor& color) { return CountPixels(Paint(&link), color); }

    // Declared before the label, so it is in place first and is destroyed after it.
    FakeServices fake;
    CLinkLabel link;
};
}  // namespace

TEST_F(LinkLabelTest, ShowsLinkHoverAndLinkAgainAsThePointerComesAndGoes)
{
    EXPECT_TRUE(link.font().underline());
    EXPECT_GT(Painted(kLink), 10);

    Move(&link, QPoint(10, 10));
    EXPECT_TRUE(link.IsHovering());
    EXPECT_GT(Painted(kHover), 10);
    // A count of zero shows that the underline changed colour together with the text.
    EXPECT_EQ(Painted(kLink), 0);

    // The label is 160 wide, so x = 300 is outside. Such a move can reach the label while it holds
    // the mouse, and it must end the hover without a leave event.
    Move(&link, QPoint(300, 10));   // outside the label
    EXPECT_FALSE(link.IsHovering());
    EXPECT_GT(Painted(kLink), 10);

    Move(&link, QPoint(10, 10));
    // The second way out: a leave event alone, with no move before it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(link.CurrentTextColor(), 0xFF0000u);
}

TEST_F(LinkLabelTest, ClickOpensTheAddressAndStaysVisitedUnderThePointer)
{
    // The pointer is over the label before the click, so hover and visited apply together and the
    // visited colour has to win.
    Move(&link, QPoint(10, 10));
    Click(&link, QPoint(10, 10));
    ASSERT_EQ(fake.openedUrls, QStringList{"https://skedra.example.org"});
    EXPECT_TRUE(link.IsVisited());
    EXPECT_TRUE(link.IsHovering());
    EXPECT_GT(Painted(kVisited), 10);
    EXPECT_EQ(Painted(kHover), 0);
}

TEST_F(LinkLabelTest, ReleaseOutsideTheLabelIsNoClick)
{
    Mouse(&link, QEvent::MouseButtonPress, QPoint(10, 10));
    // The press is inside, but x = 400 is beyond the label's 160 pixels, so the release cancels
    // the click.
    Mouse(&link, QEvent::MouseButtonRelease, QPoint(400, 10));
    EXPECT_TRUE(fake.openedUrls.isEmpty());
    EXPECT_FALSE(link.IsVisited());
}

TEST_F(LinkLabelTest, NotifyParentReportsTheClickInsteadOfOpening)
{
    link.SetNotifyParent(true);
    // The id is what the notice carries, so an owner with several links can tell which one was
    // clicked.
    link.SetControlId(1043);
    QList<int> notices;
    QObject::connect(&link, &CLinkLabel::LinkNotify, [&](int id) { notices << id; });
    Click(&link, QPoint(10, 10));
    EXPECT_EQ(notices, QList<int>{1043});
    EXPECT_TRUE(fake.openedUrls.isEmpty());
    EXPECT_TRUE(link.IsVisited());
}

TEST_F(LinkLabelTest, AddressesOtherThanWebAddressesAreNotOpened)
{
    // Each address is tried through a click and through a direct OpenUrl call, so the check must
    // hold on both paths.
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "", "ftp://example.org"}) {
        link.SetUrl(url);
        Click(&link, QPoint(10, 10));
        EXPECT_FALSE(link.OpenUrl(url)) << url;
    }
    EXPECT_TRUE(fake.openedUrls.isEmpty());
    // This address is acceptable, so the false result comes from the opener and not from the
    // address check.
    fake.urlOpens = false;
    EXPECT_FALSE(link.OpenUrl("https://example.org")) << "a failed opener is reported";
}

TEST_F(LinkLabelTest, ToolTipTextChangesOnlyWhileEnabledAndShowsInItsOwnColours)
{
    // The tool tip starts out disabled. In that state the setter drops the text and a help event
    // brings up nothing.
    link.SetLinkToolTipText("ignored");
    EXPECT_EQ(link.GetLinkToolTipText(), QString());
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), link.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&link, &help);
    EXPECT_FALSE(link.ToolTipWindow()->isVisible());

    link.EnableLinkToolTip(true);
    link.SetLinkToolTipText("Visit the Skedra website");
    link.SetToolTipBkColor(RGBRef(255, 255, 0));
    link.SetToolTipTextColor(RGBRef(0, 128, 0));
    QApplication::sendEvent(&link, &help);
    CLinkToolTip* tip = link.ToolTipWindow();
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), QString("Visit the Skedra website"));
    const QImage image = Paint(tip);
    // Two pixels below the middle of the top edge lies above the text, so the background colour is
    // expected there.
    EXPECT_EQ(PixelAt(image, QPoint(image.width() / 2, 2)), QColor(255, 255, 0));
    EXPECT_GT(CountPixels(image, QColor(0, 128, 0)), 5);

    Mouse(&link, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_FALSE(tip->isVisible()) << "a press hides the tip";

    // Disabling again keeps the earlier text; it merely stops further changes.
    link.EnableLinkToolTip(false);
    link.SetLinkToolTipText("changed");
    EXPECT_EQ(link.GetLinkToolTipText(), QString("Visit the Skedra website"));
}

TEST(HandCursorLink, UsesTheProgramsOwnHandCursor)
{
    CLinkLabel plain;
    EXPECT_EQ(plain.cursor().shape(), Qt::PointingHandCursor);
    CHandCursorLink own("Skedra Website");
    // A cursor built from an image reports BitmapCursor, which sets it apart from the platform's
    // pointing hand. Its hot spot (5, 0) is on the image's top edge.
    EXPECT_EQ(own.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(own.cursor().hotSpot(), QPoint(5, 0));
    EXPECT_TRUE(own.font().underline());
}
