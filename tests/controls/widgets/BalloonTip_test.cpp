/*
 * Tests a balloon tip that watches the controls of a dialog and appears over those registered with
 * it. A pointer move over such a control sets the text and anchor and starts the show timer; when
 * that fires, the balloon appears and the hide timer takes over. The tests call OnTimer themselves
 * instead of waiting. The hide check depends on the cursor position, which comes from
 * FakeServices, so a test has to keep that in step with the moves it sends.
 */
#include "controls/widgets/BalloonTip.h"
#include "support/FakeServices.h"
#include "WidgetEvents.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace WidgetEvents;

namespace {
// A dialog with one registered control and one that is not.
class BalloonTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.resize(300, 200);
        dialog.move(100, 100);
        button = new QPushButton("Assign", &dialog);
        button->setGeometry(10, 10, 100, 30);
        plain = new QLabel("Keys", &dialog);
        plain->setGeometry(10, 100, 100, 30);
        dialog.show();
        // A failed assertion here also keeps the test body from running, since the tests have no
        // meaning without an attached balloon.
        ASSERT_TRUE(balloon.Create(&dialog));
        // The label is deliberately left out, so it can serve as the unregistered control.
        balloon.AddTool(button, "Assigns the key to the command");
    }
    // Brings the balloon up over the registered control, as its show timer would.
    void ShowOverButton(QPoint at = QPoint(20, 15))
    {
        Move(button, at);
        // The fake cursor is in global coordinates and is set before the timer fires, so the
        // balloon finds the pointer where the move put it.
        fake.cursor = std::make_pair(button->mapToGlobal(at).x(), button->mapToGlobal(at).y());
        balloon.OnTimer(CBalloonTip::kShowTimer);
    }

    FakeServices fake;
    QWidget dialog;
    QPushButton* button = nullptr;
    QLabel* plain = nullptr;
    // Members are destroyed in reverse order: the balloon goes before the dialog it is attached
    // to, and the fake services go last.
    CBalloonTip balloon;
};
}  // namespace

TEST_F(BalloonTipTest, RestingOverARegisteredControlStartsTheShowDelay)
{
    EXPECT_FALSE(balloon.isVisible());
    Move(button, QPoint(20, 15));
    EXPECT_TRUE(balloon.IsTimerRunning(CBalloonTip::kShowTimer));
    EXPECT_FALSE(balloon.isVisible()) << "nothing shows before the delay";
    // Text and anchor are already fixed by the move, while the balloon is still hidden.
    EXPECT_EQ(balloon.Text(), QString("Assigns the key to the command"));
    EXPECT_EQ(balloon.Anchor(), button->mapToGlobal(QPoint(20, 15)));

    // Firing the show timer stops it and starts the hide timer, so the two do not run together.
    balloon.OnTimer(CBalloonTip::kShowTimer);
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_FALSE(balloon.IsTimerRunning(CBalloonTip::kShowTimer));
    EXPECT_TRUE(balloon.IsTimerRunning(CBalloonTip::kHideTimer));
}

TEST_F(BalloonTipTest, ThePointersTipTouchesTheAnchorAndTheSizeFollowsTheText)
{
    ShowOverButton();
    const QRect text = QFontMetrics(QApplication::font())
                           .boundingRect(QRect(0, 0, 0, 0), 0, "Assigns the key to the command");
    const QSize body = balloon.BodySize();
    // The body adds 12 pixels on the left and right of the text and 10 above and below it.
    EXPECT_EQ(body.width(), text.width() + 24);
    EXPECT_EQ(body.height(), text.height() + 20);
    EXPECT_EQ(balloon.size(), QSize(body.width(), body.height() + 25));
    // The pointer's tip lies 12 pixels in from the right edge and 15 below the body. For a body of
    // 200 by 40 the window is 200 by 65 and the tip is at (188, 55), which must fall on the
    // anchor.
    const QPoint tip = balloon.pos() + QPoint(body.width() - 12, body.height() + 15);
    EXPECT_EQ(tip, balloon.Anchor());

    const QRegion shape = balloon.BuildRegion();
    EXPECT_TRUE(shape.contains(QPoint(body.width() / 2, body.height() / 2)));
    // One pixel left of the tip and three above it, so still inside the pointer. The point at x =
    // 5 below is at a similar height but far to the left of it.
    EXPECT_TRUE(shape.contains(QPoint(body.width() - 13, body.height() + 12))) << "the pointer";
    EXPECT_FALSE(shape.contains(QPoint(0, 0))) << "a rounded corner";
    EXPECT_FALSE(shape.contains(QPoint(5, body.height() + 10))) << "beside the pointer";
}

TEST_F(BalloonTipTest, AnIconWidensTheBalloonAndSetsAMinimumHeight)
{
    balloon.ShowTip("Hi");
    const QSize plainSize = balloon.BodySize();
    QPixmap icon(32, 64);
    icon.fill(Qt::red);
    balloon.SetTipIcon(icon);
    EXPECT_EQ(balloon.IconSize(), QSize(32, 64));
    // The icon adds its own width and a gap of 5 pixels.
    EXPECT_EQ(balloon.BodySize().width(), plainSize.width() + 32 + 5);
    // The icon counts towards the height without margins: the body is as high as the text with its
    // margins or as the icon, whichever is more.
    EXPECT_EQ(balloon.BodySize().height(), std::max(plainSize.height(), 64));
    // A null pixmap takes the icon away, and the body returns to its earlier size.
    balloon.SetTipIcon(QPixmap());
    EXPECT_EQ(balloon.BodySize(), plainSize);
}

TEST_F(BalloonTipTest, PaintsTextAndIconInsideItsFrame)
{
    QPixmap icon(16, 16);
    icon.fill(QColor(200, 0, 200));
    // Registering the button again replaces its entry, this time with an icon.
    balloon.AddTool(button, "Assigns the key to the command", icon);
    ShowOverButton();
    const QImage image = Paint(&balloon);
    // The 16 by 16 icon starts at the text margins, so adding 8 both ways samples its middle.
    EXPECT_EQ(PixelAt(image, QPoint(12 + 8, 10 + 8)), QColor(200, 0, 200)) << "icon at (12, 10)";
    const QSize body = balloon.BodySize();
    // Eight pixels from the right edge is inside the 12 pixel margin, where no text can be, so the
    // plain background must show.
    EXPECT_EQ(PixelAt(image, QPoint(body.width() - 8, body.height() / 2)),
              balloon.palette().color(QPalette::Base));
    // The text starts after the margin, the icon and the gap, at x = 33. Glyph edges are usually
    // smoothed, so near shades are counted instead of exact matches.
    EXPECT_GT(CountNear(image, balloon.palette().color(QPalette::WindowText), 80,
                        QRect(12 + 16 + 5, 10, body.width() - 50, body.height() - 20)), 20)
        << "the text beside the icon";
}

TEST_F(BalloonTipTest, HidesOnAButtonPressButNotWhileThePointerRests)
{
    struct Case { const char* name; Qt::MouseButton button; };
    const Case cases[] = {{"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
    for (const auto& c : cases) {
        // The press at the end of each round hides the balloon, so the next round has to bring it
        // up again.
        ShowOverButton();
        Move(button, QPoint(20, 15));   // the same place again
        // The hide timer fires with the fake cursor still over the button, which must leave the
        // balloon up.
        balloon.OnTimer(CBalloonTip::kHideTimer);
        EXPECT_TRUE(balloon.isVisible()) << c.name << ": resting keeps it";
        Mouse(button, QEvent::MouseButtonPress, QPoint(20, 15), c.button);
        Mouse(button, QEvent::MouseButtonRelease, QPoint(20, 15), c.button);
        EXPECT_FALSE(balloon.isVisible()) << c.name;
    }
}

TEST_F(BalloonTipTest, HidesWhenThePointerMovesAwayOrOverAnUnregisteredWindow)
{
    ShowOverButton();
    // The label lies in the same dialog but has no entry, so the move hides the balloon and starts
    // no new delay.
    Move(plain, QPoint(5, 5));
    EXPECT_FALSE(balloon.isVisible());
    EXPECT_FALSE(balloon.IsTimerRunning(CBalloonTip::kShowTimer)) << "nothing to show there";

    ShowOverButton();
    // The dialog was placed at (100, 100), so the global origin is outside it. Only the hide timer
    // can discover this, and it must then stop itself.
    fake.cursor = std::make_pair(0, 0);   // the pointer left without a move reaching the dialog
    balloon.OnTimer(CBalloonTip::kHideTimer);
    EXPECT_FALSE(balloon.isVisible());
    EXPECT_FALSE(balloon.IsTimerRunning(CBalloonTip::kHideTimer));
}

TEST_F(BalloonTipTest, ADestroyedControlLeavesTheToolMap)
{
    auto* extra = new QPushButton("Remove", &dialog);
    balloon.AddTool(extra, "Removes the key");
    // A second registration replaces the first, so the map holds two entries, this button and the
    // one from SetUp, and not three.
    balloon.AddTool(extra, "Removes the selected key");
    EXPECT_EQ(balloon.Tools().size(), 2);
    EXPECT_EQ(balloon.Tools().value(extra).text, QString("Removes the selected key"));
    // The map is keyed by the control's pointer, so an entry that outlived its control would leave
    // a dangling key.
    delete extra;
    EXPECT_EQ(balloon.Tools().size(), 1);
}
