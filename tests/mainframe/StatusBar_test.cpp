// The coloured status bar: four panes, each text in its own colour, repainted on change only.
#include "mainframe/ColorStatusBar.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(ColorStatusBar, PanesStartEmptyAndBlackAndRefuseAnIndexOutside)
{
    CColorStatusBar bar;
    bar.SetPaneCount(4);
    EXPECT_EQ(bar.GetPaneCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(bar.GetPaneText(i).isEmpty());
        EXPECT_EQ(bar.GetPaneColor(i), 0u);
    }
    // With four panes the valid indexes are 0 to 3. Both 4 and -1 are refused with false, while 3
    // is accepted below.
    EXPECT_FALSE(bar.SetPaneText(4, QStringLiteral("x"), 0xFF));
    EXPECT_FALSE(bar.SetPaneText(-1, QStringLiteral("x"), 0xFF));
    EXPECT_TRUE(bar.SetPaneText(3, QStringLiteral("clock"), RGBRef(0, 0, 150)));
    EXPECT_EQ(bar.GetPaneText(3), QStringLiteral("clock"));
    EXPECT_EQ(bar.GetPaneColor(3), RGBRef(0, 0, 150));
}

TEST(ColorStatusBar, RepaintsOnlyWhenAPaneChanges)
{
    CColorStatusBar bar;
    bar.SetPaneCount(4);
    bar.SetPaneText(0, QStringLiteral("Hot Keys -> Help(F1)"), RGBRef(0, 0, 255));
    // The baseline is taken after the first text is set, so only the two calls that follow are
    // measured: the same text and colour add 0, and the new colour adds 1.
    const int after = bar.RepaintCount();
    bar.SetPaneText(0, QStringLiteral("Hot Keys -> Help(F1)"), RGBRef(0, 0, 255));
    EXPECT_EQ(bar.RepaintCount(), after);
    bar.SetPaneText(0, QStringLiteral("Hot Keys -> Help(F1)"), RGBRef(255, 0, 0));
    EXPECT_EQ(bar.RepaintCount(), after + 1) << "a new colour alone repaints";
}

TEST(ColorStatusBar, APaneDrawsItsTextInItsColourAndAnUnsetPaneNothing)
{
    CColorStatusBar bar;
    bar.SetPaneCount(2);
    bar.resize(600, 24);
    // Wide capital letters give enough solid pixels for the count to be clear of smoothed edges.
    bar.SetPaneText(0, QStringLiteral("MMMMMMMMMMMMMMMM"), RGBRef(0, 0, 255));
    bar.show();
    QApplication::processEvents();
    const QImage shot = bar.grab().toImage();
    // Counts matching pixels in columns x0 to x1 - 1, leaving out four rows at the top and bottom
    // so that edge lines do not count.
    const auto countColour = [&](int x0, int x1, auto test) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 4; y < shot.height() - 4; ++y)
                n += test(QColor(shot.pixel(x, y)));
        return n;
    };
    const auto blueish = [](const QColor& c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; };
    EXPECT_GT(countColour(6, 150, blueish), 20) << "pane 0 shows its text in blue";
    // For an image 600 pixels wide this covers columns 310 to 569, inside the right-hand pane.
    EXPECT_EQ(countColour(shot.width() / 2 + 10, shot.width() - 30, blueish), 0) << "pane 1 was never set";
    // An unset pane has colour 0, which is black, so stray text there would be dark and not blue.
    // This second count catches it.
    const auto dark = [](const QColor& c) { return c.lightness() < 60; };
    EXPECT_EQ(countColour(shot.width() / 2 + 10, shot.width() - 30, dark), 0);
}
