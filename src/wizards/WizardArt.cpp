/*
 * Both pictures are painted from scratch on each call, with the bitmap id choosing only the
 * colours and never the layout. Neither function keeps state or loads an image.
 */
#include "wizards/WizardArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace WizardArt {

QPixmap SidePicture(int bitmapId)
{
    QPixmap picture(110, 220);
    QPainter painter(&picture);
    // 47 and 360 share no factor, so hues repeat only for ids 360 apart: 171 gives 8037 % 360 =
    // 117, and 172 gives 164.
    const int hue = (bitmapId * 47) % 360;
    QLinearGradient shade(0, 0, 0, 220);
    shade.setColorAt(0, QColor::fromHsv(hue, 120, 230));
    shade.setColorAt(1, QColor::fromHsv(hue, 200, 120));
    painter.fillRect(picture.rect(), shade);
    // A small grid of days and periods, the program's subject.
    painter.setPen(QColor(255, 255, 255, 160));
    for (int x = 15; x <= 95; x += 16)
        painter.drawLine(x, 60, x, 160);
    for (int y = 60; y <= 160; y += 20)
        painter.drawLine(15, y, 95, y);
    return picture;
}

namespace {

struct PreviewColours {
    QColor head;
    QColor cell;
    QColor line;
    QColor mark;
};

PreviewColours ColoursOf(int bitmapId)
{
    // Id 171 has no case of its own; it and any unknown id take the blue default.
    switch (bitmapId) {
    case 172: return {QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0), QColor(192, 192, 192)};
    case 173: return {QColor(96, 80, 64), QColor(224, 216, 192), QColor(64, 64, 64), QColor(160, 160, 160)};
    default: return {QColor(70, 110, 190), QColor(225, 235, 250), QColor(0, 0, 128), QColor(173, 216, 230)};
    }
}

}  // namespace

QPixmap StylePreview(int bitmapId)
{
    QPixmap picture(156, 81);
    const PreviewColours colours = ColoursOf(bitmapId);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), colours.cell);
    painter.fillRect(QRect(0, 0, 156, 15), colours.head);
    painter.fillRect(QRect(0, 15, 26, 66), colours.head);
    // The marks start on multiples of 26 and 15, so each fills one cell; the lines are drawn after
    // the fills and stay visible.
    painter.fillRect(QRect(52, 30, 26, 15), colours.mark);
    painter.fillRect(QRect(104, 60, 26, 15), colours.mark);
    painter.setPen(colours.line);
    for (int x = 26; x < 156; x += 26)
        painter.drawLine(x, 15, x, 80);
    for (int y = 15; y < 81; y += 15)
        painter.drawLine(0, y, 155, y);
    painter.drawRect(0, 0, 155, 80);
    return picture;
}

}  // namespace WizardArt
