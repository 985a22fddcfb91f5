/*
 * Converts between the stored font record and QFont.
 */
#include "controls/grid/GridRecords.h"

#include <QFont>
#include <QFontInfo>

QFont FontFromLogFont(const LOGFONT& lf)
{
    QFont font;
    if (!lf.lfFaceName.isEmpty())
        font.setFamily(lf.lfFaceName);
    // The sign is dropped, and 0 leaves the default font's size.
    if (lf.lfHeight != 0)
        font.setPixelSize(std::abs(lf.lfHeight));
    // Weight 0 becomes 400; others are held to 100 to 900, so 950 gives 900.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.lfWeight == 0 ? 400 : lf.lfWeight, 100, 900)));
    font.setItalic(lf.lfItalic);
    font.setUnderline(lf.lfUnderline);
    font.setStrikeOut(lf.lfStrikeOut);
    return font;
}

LOGFONT LogFontFromFont(const QFont& font)
{
    LOGFONT lf;
    lf.lfFaceName = font.family();
    // pixelSize() is -1 for a font set in points, so QFontInfo supplies the resolved size.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    lf.lfHeight = -pixels;
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic();
    lf.lfUnderline = font.underline();
    lf.lfStrikeOut = font.strikeOut();
    return lf;
}
