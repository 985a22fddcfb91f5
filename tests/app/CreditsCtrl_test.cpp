/*
 * The credits control is tested in three layers: parsing marked text into lines, moving those
 * lines, and painting them. Scrolling is driven by calling Advance directly, so positions are
 * exact and don't depend on a timer. Painting is judged by counting pixels near the title colour,
 * which avoids comparing whole images.
 */
#include "app/CreditsCtrl.h"
#include "controls/widgets/WidgetEvents.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using Kind = CCreditsCtrl::LineKind;
using Line = CCreditsCtrl::Line;

// Pixels of the title colour (a strong yellow) inside the rectangle.
int TitlePixels(const QImage& image, const QRect& box) { return WidgetEvents::CountNear(image, QColor(255, 220, 0), 50, box); }

// A tab starts a title and a carriage return a bold line. The final newline ends the last line
// without adding an empty one, so this text gives five lines.
const QString kCredits = QStringLiteral("\tThe Title\n\nA plain line\n\rA bold line\nLast line\n");

}  // namespace

TEST(CreditsCtrl, LinesCarryTheirMarkers)
{
    struct Case {
        const char* name;
        QString text;
        QList<Line> lines;
    };
    // Markers count only at the start of a line, where they are all removed; a title marker wins
    // over a bold one behind it.
    const Case cases[] = {
        {"all kinds", kCredits,
         {{Kind::Title, "The Title"}, {Kind::Normal, ""}, {Kind::Normal, "A plain line"}, {Kind::Bold, "A bold line"},
          {Kind::Normal, "Last line"}}},
        {"two bold markers", "\r\rLast compiled\n", {{Kind::Bold, "Last compiled"}}},
        {"title before bold marker", "\t\rHeading", {{Kind::Title, "Heading"}}},
        {"marker only inside", "Tab\tin the middle\n", {{Kind::Normal, "Tab\tin the middle"}}},
        {"blank lines kept", "\n\nx", {{Kind::Normal, ""}, {Kind::Normal, ""}, {Kind::Normal, "x"}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCreditsCtrl::ParseCredits(c.text), c.lines) << c.name;
}

TEST(CreditsCtrl, TextScrollsUpAndComesBackFromTheBottom)
{
    CCreditsCtrl credits;
    credits.resize(240, 120);
    credits.SetCredits(kCredits);
    EXPECT_EQ(credits.TextTop(), CCreditsCtrl::kMargin);
    ASSERT_GT(credits.ContentHeight(), 0);
    // QRect::bottom() is the last row inside the rectangle, so the + 1 means that the lines touch
    // without a gap.
    EXPECT_EQ(credits.LineRect(1).top(), credits.LineRect(0).bottom() + 1);

    credits.Advance(10);
    EXPECT_EQ(credits.TextTop(), CCreditsCtrl::kMargin - 10);
    // Until the last line has left the top the text keeps going up.
    credits.Advance(CCreditsCtrl::kMargin - 10 + credits.ContentHeight());
    EXPECT_EQ(credits.TextTop(), -credits.ContentHeight());
    // At exactly minus the content height the text hasn't wrapped yet; one more pixel sends it to
    // the bottom edge.
    credits.Advance(1);
    EXPECT_EQ(credits.TextTop(), credits.height()) << "in again from the bottom";

    credits.SetCredits(kCredits);
    EXPECT_EQ(credits.TextTop(), CCreditsCtrl::kMargin) << "a new text starts at the top";
}

TEST(CreditsCtrl, ATitleIsPaintedWhereItIsAndScrollsAway)
{
    CCreditsCtrl credits;
    credits.resize(240, 120);
    credits.SetCredits(kCredits);
    const QRect title = credits.LineRect(0);
    QImage image = WidgetEvents::Paint(&credits);
    EXPECT_GT(TitlePixels(image, title), 10);
    EXPECT_EQ(TitlePixels(image, QRect(0, title.bottom() + 1, 240, 120)), 0) << "other lines are not titles";

    // This moves the title's last pixel row to y = -1, just out of sight.
    credits.Advance(title.bottom() + 1);
    image = WidgetEvents::Paint(&credits);
    EXPECT_EQ(TitlePixels(image, credits.rect()), 0);
    const QColor background(image.pixel(120, 117));
    EXPECT_LT(background.lightness(), 60) << "a dark background behind the text";
}

TEST(CreditsCtrl, ScrollsOnlyWhileShown)
{
    CCreditsCtrl credits;
    credits.SetCredits(kCredits);
    // Setting the text alone must not start the scrolling.
    EXPECT_FALSE(credits.IsScrolling());
    credits.show();
    EXPECT_TRUE(credits.IsScrolling());
    credits.hide();
    EXPECT_FALSE(credits.IsScrolling());
}
