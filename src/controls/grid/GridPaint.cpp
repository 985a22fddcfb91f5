/*
 * Draws the grid's fills, frames, lines and text through QPainter and measures text for sizing.
 * The rectangle helpers convert their excluded right and bottom edges to Qt's form in one place
 * and draw nothing when the result is empty. Drawing and wrapped measuring share one translation
 * of format flags, so a measured height follows the layout used on screen. Measurements go through
 * one cache shared by all callers.
 */
#include "controls/grid/GridPaint.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPalette>

namespace GridPaint {

COLORREF GetSysColor(SysColor which)
{
    // The palette is read at each call, so a theme change shows at the next paint. The Active
    // group keeps the colours the same when the window loses focus.
    const QPalette pal = QApplication::palette();
    auto role = [&](QPalette::ColorRole r) { return FromQColor(pal.color(QPalette::Active, r)); };
    switch (which) {
    case SysColor::WindowText: return role(QPalette::WindowText);
    case SysColor::Window: return role(QPalette::Base);
    case SysColor::Face3D: return role(QPalette::Button);
    case SysColor::Shadow: return role(QPalette::Dark);
    case SysColor::Highlight: return role(QPalette::Highlight);
    case SysColor::HighlightText: return role(QPalette::HighlightedText);
    case SysColor::Light3D: return role(QPalette::Light);
    case SysColor::DarkShadow3D: return role(QPalette::Shadow);
    }
    return 0;
}

static QRect ToQt(const QRect& r)
{
    // QRect counts its right edge as inside, so the width is taken as a plain difference: left 10
    // and right 15 give pixels 10 to 14. The result's own right() is then 14, which FrameExclusive
    // relies on.
    return QRect(r.left(), r.top(), r.right() - r.left(), r.bottom() - r.top());
}

void FillExclusive(QPainter& p, const QRect& r, COLORREF color)
{
    const QRect q = ToQt(r);
    if (q.width() > 0 && q.height() > 0)
        p.fillRect(q, ToQColor(color));
}

void FrameExclusive(QPainter& p, const QRect& r, COLORREF color)
{
    const QRect q = ToQt(r);
    if (q.width() <= 0 || q.height() <= 0)
        return;
    const QColor c = ToQColor(color);
    p.fillRect(QRect(q.left(), q.top(), q.width(), 1), c);
    p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), c);
    p.fillRect(QRect(q.left(), q.top(), 1, q.height()), c);
    p.fillRect(QRect(q.right(), q.top(), 1, q.height()), c);
}

void LineExclusive(QPainter& p, int x1, int y1, int x2, int y2, COLORREF color)
{
    const QColor c = ToQColor(color);
    // Works in both directions and keeps the start pixel: 5 to 10 fills 5..9, while 10 to 5 fills
    // 6..10. A slanted or zero-length line draws nothing.
    if (y1 == y2 && x1 != x2)
        p.fillRect(QRect(std::min(x1, x2 + 1), y1, std::abs(x2 - x1), 1), c);
    else if (x1 == x2 && y1 != y2)
        p.fillRect(QRect(x1, std::min(y1, y2 + 1), 1, std::abs(y2 - y1)), c);
}

static int QtFlags(uint32_t format)
{
    int flags = 0;
    // Centring wins when both horizontal flags are set, and left is what remains when neither is.
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical placement works on single lines only; wrapped text starts at the top.
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
    }
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    return flags;
}

void DrawText(QPainter& p, const QRect& r, const QString& text, uint32_t format)
{
    const QRect q = ToQt(r);
    if (q.width() <= 0 || q.height() <= 0 || text.isEmpty())
        return;
    QString shown = text;
    // Shortening needs a single line; wrapped text is drawn in full even when the ellipsis flag is
    // set.
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE))
        shown = p.fontMetrics().elidedText(text, Qt::ElideRight, q.width());
    p.drawText(q, QtFlags(format), shown);
}

namespace {

// What a measurement depends on: the font, the text, the format and the width it wraps in
// (-1 for a cell's own extent).
struct MeasureKey {
    QFont font;
    QString text;
    uint32_t format = 0;
    int width = -1;

    bool operator==(const MeasureKey& other) const
    {
        return format == other.format && width == other.width && text == other.text && font == other.font;
    }
};

size_t qHash(const MeasureKey& key, size_t seed = 0)
{
    // Must cover no field that operator== leaves out, or equal keys could land in different
    // buckets and be measured again.
    return qHashMulti(seed, key.font, key.text, key.format, key.width);
}

// Shaping text is by far the dearest part of sizing a grid, and grids measure the same
// texts over and over (every auto-size measures every cell), so each text is laid out once
// per font, format and width. The cache is emptied whole when it grows past its bound.
class MeasureCache {
public:
    template <typename Measure>
    QSize Get(MeasureKey key, Measure&& measure)
    {
        const auto found = m_sizes.constFind(key);
        if (found != m_sizes.constEnd())
            return *found;
        // Emptying comes before the new entry is added, so the entry just measured always
        // survives.
        if (m_sizes.size() >= kBound)
            m_sizes.clear();
        const QSize size = measure();
        m_sizes.insert(std::move(key), size);
        return size;
    }
    void Clear() { m_sizes.clear(); }

private:
    static constexpr qsizetype kBound = 8192;
    QHash<MeasureKey, QSize> m_sizes;
};

MeasureCache& Cache()
{
    static MeasureCache cache;
    // Measured texts are kept per font; fonts installed or removed may measure otherwise.
    static const bool watched = qGuiApp && QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] {
        Cache().Clear();
    });
    Q_UNUSED(watched);
    return cache;
}

QSize MeasureUncached(const QFont& font, const QString& text, uint32_t format)
{
    QFontMetrics fm(font);
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
        int widest = 0;
        // The widest explicit line sets the layout width, so text breaks only where it has line
        // breaks of its own; the extra pixel keeps that widest line from wrapping.
        for (const QString& piece : text.split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(piece));
        return fm.boundingRect(QRect(0, 0, widest + 1, 1 << 20), QtFlags(format), text).size();
    }
    return fm.size(Qt::TextSingleLine, text);
}

}  // namespace

QSize MeasureText(const QFont& font, const QString& text, uint32_t format)
{
    // The width of -1 keeps these entries apart from those LaidOutHeight stores for real widths.
    return Cache().Get({font, text, format, -1}, [&] { return MeasureUncached(font, text, format); });
}

int LaidOutHeight(const QFont& font, const QString& text, uint32_t format, int width)
{
    return Cache()
        .Get({font, text, format, width},
             [&] { return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), QtFlags(format), text).size(); })
        .height();
}

void ForgetMeasurements()
{
    Cache().Clear();
}

}  // namespace GridPaint
