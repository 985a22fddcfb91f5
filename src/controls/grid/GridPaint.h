#pragma once
// Painting helpers for the grid. Cell rectangles are inclusive (right and bottom are
// the grid-line pixels); the helpers here take rectangles whose right and bottom
// edges are excluded, as the drawing rules are stated that way.
#include "controls/grid/GridRecords.h"

#include <QColor>
#include <QRect>
#include <QSize>

class QFont;
class QPainter;

namespace GridPaint {

enum class SysColor { WindowText, Window, Face3D, Shadow, Highlight, HighlightText, Light3D, DarkShadow3D };

// The desktop's colour for a system colour, as a stored colour value.
COLORREF GetSysColor(SysColor which);

// Fills the pixels left..right-1, top..bottom-1.
void FillExclusive(QPainter& p, const QRect& r, COLORREF color);
// A one-pixel frame just inside the same pixels.
void FrameExclusive(QPainter& p, const QRect& r, COLORREF color);
// A line from (x1, y1) up to but not including (x2, y2), horizontal or vertical.
void LineExclusive(QPainter& p, int x1, int y1, int x2, int y2, COLORREF color);
// Draws text with the cell format flags into the pixels left..right-1, top..bottom-1.
void DrawText(QPainter& p, const QRect& r, const QString& text, uint32_t format);
// The text's size as the format lays it out (word-wrapped formats in a given width).
QSize MeasureText(const QFont& font, const QString& text, uint32_t format);
// The height of the text laid out as DrawText lays it out in a rectangle of the given width.
int LaidOutHeight(const QFont& font, const QString& text, uint32_t format, int width);
// Both measurements above are kept per font, text, format and width; this forgets them (after
// the fonts installed change, say).
void ForgetMeasurements();

}  // namespace GridPaint
