/*
 * Exercises a text label from the outside: its chained setters are called, then its font, painted
 * pixels and reaction to a click are read back. Events and images go through the WidgetEvents
 * helpers, and opened addresses are collected in the openedUrls list of a FakeServices object
 * created before the click. The address check is also tested by itself, because it decides which
 * text a label marked as a link may open.
 */
#include "controls/widgets/TextLabel.h"
#include "controls/widgets/WebAddress.h"
#include "support/FakeServices.h"
#include "WidgetEvents.h"

#include <gtest/gtest.h>

using namespace WidgetEvents;

TEST(WebAddress, OnlyWellFormedHttpAndHttpsAddressesCount)
{
    struct Case { const char* in; bool web; };
    const Case cases[] = {
        {"http://www.example.com", true},
        {"https://example.com/path?q=1", true},
        {"HTTPS://Example.com", true},
        {"  https://example.com  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"calc.exe", false},
        {"/usr/bin/xterm", false},
        {"http://", false},
        {"https:///nohost", false},
        {"", false},
        {"Timetable Settings", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebAddress::IsWebAddress(QString::fromLatin1(c.in)), c.web) << c.in;
}

TEST(TextLabel, FontSetters)
{
    CTextLabel label;
    label.SetFontSize(12);
    EXPECT_EQ(label.GetLogFont().pixelSize(), 12);
    EXPECT_EQ(label.font().pixelSize(), 12);

    // Each setter rebuilds the font from the whole description: the order does not matter.
    CTextLabel a, b;
    // Both chains apply the same four settings in opposite orders. The colour call sits between
    // the font calls, so it must leave the font alone too.
    a.SetFontName("Arial").SetFontSize(16).SetTextColor(RGBRef(255, 0, 0)).SetFontBold(true);
    b.SetFontBold(true).SetTextColor(RGBRef(255, 0, 0)).SetFontSize(16).SetFontName("Arial");
    EXPECT_EQ(a.font(), b.font());
    EXPECT_EQ(a.font().family(), QString("Arial"));
    EXPECT_EQ(a.font().weight(), QFont::Bold);
    EXPECT_EQ(a.font().pixelSize(), 16);
    a.SetFontBold(false);
    EXPECT_EQ(a.font().weight(), QFont::Normal);
    EXPECT_EQ(a.font().pixelSize(), 16) << "un-bolding keeps the size";
}

TEST(TextLabel, PaintsPlainTextInItsColourOnTheFaceColour)
{
    CTextLabel label;
    label.resize(200, 40);
    // The tags are part of the text on purpose: the label has to show them as characters and not
    // read them as markup.
    label.SetText("<b>Heading</b>").SetFontSize(20).SetFontBold(true).SetTextColor(RGBRef(255, 0, 0));
    label.show();
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    const QImage image = Paint(&label);
    EXPECT_GT(CountPixels(image, QColor(255, 0, 0)), 20) << "text in the label's colour";
    // The point lies 5 pixels from the right and bottom edges of the 200 by 40 label, where no
    // text is expected, so it samples the background.
    EXPECT_EQ(PixelAt(image, QPoint(195, 35)), QApplication::palette().color(QPalette::Button));

    label.SetTextColor(RGBRef(0, 0, 255));
    const QImage blue = Paint(&label);
    // Zero red pixels shows that the second paint replaced the old text and did not draw over it.
    EXPECT_EQ(CountPixels(blue, QColor(255, 0, 0)), 0);
    EXPECT_GT(CountPixels(blue, QColor(0, 0, 255)), 20);
}

TEST(TextLabel, PressOpensOnlyAWebAddressOfALabelMarkedAsLink)
{
    struct Case { bool link; const char* text; bool opened; };
    const Case cases[] = {
        {true, "https://skedra.example.org", true},
        {true, "http://skedra.example.org/help", true},
        {true, "file:///etc/passwd", false},
        {true, "xterm -e rm", false},
        {true, "Select the time table", false},
        {false, "https://skedra.example.org", false},
    };
    for (const auto& c : cases) {
        // A new recorder and a new label for each case keep an address opened earlier out of the
        // next count.
        FakeServices fake;
        CTextLabel label(QString::fromLatin1(c.text));
        label.resize(200, 30);
        label.SetOpensLink(c.link);
        Click(&label, QPoint(10, 10));
        EXPECT_EQ(fake.openedUrls.size(), c.opened ? 1 : 0) << c.text;
        // first() needs a list with an entry, so the address is compared just where an opening is
        // expected.
        if (c.opened)
            EXPECT_EQ(fake.openedUrls.first(), QString::fromLatin1(c.text));
    }
}
