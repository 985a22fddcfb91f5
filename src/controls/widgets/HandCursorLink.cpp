/*
 * Gives the link label a hand cursor drawn from a character map in place of the standard one. The
 * map is turned into an image pixel by pixel each time the cursor is asked for.
 */
#include "controls/widgets/HandCursorLink.h"

#include <QImage>

namespace {
// 'X' outline, '.' fill, ' ' clear; the finger tip at (5, 0) is the hot spot.
constexpr const char* kHand[] = {
    "     XX         ",
    "    X..X        ",
    "    X..X        ",
    "    X..X        ",
    "    X..XXX      ",
    "    X..X..XXX   ",
    "    X..X..X..XX ",
    " XX X..X..X..X.X",
    "X..XX........X.X",
    "X...X..........X",
    " X.............X",
    "  X............X",
    "  X...........X ",
    "   X..........X ",
    "    X........X  ",
    "    XXXXXXXXXX  ",
};
// Serves as both the number of rows and the length of each row, so the map must stay 16 by 16.
constexpr int kHandSize = 16;
}  // namespace

CHandCursorLink::CHandCursorLink(QWidget* parent) : CHandCursorLink(QString(), parent) {}

// The base constructor has already set the standard hand, so this call must come after it to
// replace that cursor.
CHandCursorLink::CHandCursorLink(const QString& text, QWidget* parent) : CLinkLabel(text, parent)
{
    SetLinkCursor(ProgramHandCursor());
}

QCursor CHandCursorLink::ProgramHandCursor()
{
    QImage image(kHandSize, kHandSize, QImage::Format_ARGB32);
    // The pixels for blanks are never written and stay transparent, while qRgb makes the others
    // opaque.
    image.fill(Qt::transparent);
    for (int y = 0; y < kHandSize; ++y)
        for (int x = 0; x < kHandSize; ++x) {
            const char c = kHand[y][x];
            if (c == 'X')
                image.setPixel(x, y, qRgb(0, 0, 0));
            else if (c == '.')
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    return QCursor(QPixmap::fromImage(image), 5, 0);
}
