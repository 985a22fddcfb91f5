// Draws the program's pictures into res/ (toolbar and menu images, icon-list pictures,
// background and application icon). Run again after changing a drawing:
//   g++ -std=c++20 -fPIC res/icons/make_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_icons
//   QT_QPA_PLATFORM=offscreen /tmp/make_icons res
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// Folder that Save puts in front of its paths. main sets it once, before the first drawing
// function runs.
QString g_root;

// Renders one picture from start to end: draw gets a painter on an empty image and the result is
// written below g_root. The suffix of path selects the file format. QImage::save creates no
// folders, so toolbar, menu, bitmaps and icons must already exist there. draw is called before
// Save returns, which is why callers may capture their local colours by reference.
void Save(const QString& path, int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without this fill, whatever draw leaves untouched would
    // show as noise instead of being see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    // Painting has to be finished before the image is read for saving.
    p.end();
    image.save(g_root + QLatin1Char('/') + path);
}

// Gradient between two heights in painter coordinates, not relative to the shape it fills. Callers
// therefore pass the top and bottom of the shape itself. Above y0 and below y1 the end colours
// simply continue.
QLinearGradient Vertical(QColor top, QColor bottom, qreal y0, qreal y1)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A sheet of a timetable: header band and grid lines.
void Sheet(QPainter& p, QRectF r, QColor band)
{
    // Callers mostly place shapes at half coordinates because a pen is centred on its line: a pen
    // of width 1 at x = 2.5 covers exactly pixel column 2 to 3, while at x = 2 it would smear over
    // two columns.
    p.setPen(QPen(QColor(90, 100, 120), 1));
    p.setBrush(Vertical(Qt::white, QColor(235, 240, 248), r.top(), r.bottom()));
    p.drawRoundedRect(r, 2, 2);
    // The band takes the top 28 percent. For the 17 high sheet of toolbar/new.png, which starts at
    // 3.5, it ends at 3.5 + 4.76 = 8.26.
    QRectF head(r.left(), r.top(), r.width(), r.height() * 0.28);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(head, 2, 2);
    p.setPen(QPen(QColor(150, 165, 190), 0.8));
    // Three lines make four equal columns. They start below the band, so the header stays
    // undivided.
    for (int i = 1; i < 4; ++i) {
        const qreal x = r.left() + r.width() * i / 4;
        p.drawLine(QPointF(x, head.bottom()), QPointF(x, r.bottom() - 1));
    }
    // Two lines split what is left under the band into three rows. With the band ending at 8.26
    // and the sheet at 20.5, they lie at about 12.34 and 16.42.
    for (int i = 1; i < 3; ++i) {
        const qreal y = head.bottom() + (r.bottom() - head.bottom()) * i / 3;
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    }
}

void Person(QPainter& p, QPointF c, qreal s, QColor colour)
{
    p.setPen(QPen(colour.darker(150), s * 0.06));
    p.setBrush(Vertical(colour.lighter(140), colour, c.y() - s * 0.5, c.y() + s * 0.5));
    p.drawEllipse(QPointF(c.x(), c.y() - s * 0.22), s * 0.2, s * 0.2);
    QPainterPath body;
    body.moveTo(c.x() - s * 0.38, c.y() + s * 0.48);
    // Both control points lie straight above the ends of the curve, which gives a symmetric arch.
    // Its top reaches only 0.135 s below c, not the 0.02 s of the control points, so a small gap
    // stays below the head, which ends 0.02 s above c.
    body.cubicTo(c.x() - s * 0.38, c.y() + s * 0.02, c.x() + s * 0.38, c.y() + s * 0.02, c.x() + s * 0.38,
                 c.y() + s * 0.48);
    body.closeSubpath();
    p.drawPath(body);
}

// A closed book seen from the front; the cover goes first because the page strip and the title
// line are painted on top of it.
void Book(QPainter& p, QRectF r, QColor colour)
{
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(Vertical(colour.lighter(130), colour, r.top(), r.bottom()));
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(QColor(250, 246, 230));
    // The strip starts 20 percent of the width from the right edge and is 14 percent wide, so 6
    // percent of cover remains beside it. The cover's dark pen is still set and outlines the strip
    // as well.
    p.drawRect(QRectF(r.right() - r.width() * 0.2, r.top() + 2, r.width() * 0.14, r.height() - 4));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.drawLine(QPointF(r.left() + 4, r.top() + r.height() * 0.3), QPointF(r.right() - r.width() * 0.3, r.top() + r.height() * 0.3));
}

// The frame fills r and the door leaf is set into it. Leaf, gradient and knob all follow from r,
// so the picture scales with one rectangle.
void Door(QPainter& p, QRectF r, QColor colour)
{
    p.setPen(QPen(QColor(80, 60, 40), 1));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(r);
    // Inset at the sides and the top but not at the bottom, so the leaf stands on the frame's
    // lower edge. For r of 17 by 19 it is 17 - 2 * 3.74 = 9.52 wide and begins 2.28 below the top.
    QRectF door = r.adjusted(r.width() * 0.22, r.height() * 0.12, -r.width() * 0.22, 0);
    p.setBrush(Vertical(colour.lighter(130), colour, door.top(), door.bottom()));
    p.drawRect(door);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(door.right() - door.width() * 0.2, door.center().y()), r.width() * 0.05, r.width() * 0.05);
}

// A green board with two chalk lines of unequal length, placed by fractions of r so that it works
// at both toolbar and list size.
void Board(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(120, 80, 40), 1.5));
    p.setBrush(Vertical(QColor(40, 110, 70), QColor(20, 80, 50), r.top(), r.bottom()));
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(QPen(QColor(240, 240, 240), 1));
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.35),
               QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.35));
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.62),
               QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.62));
}

// A filled disc of radius r with a white glyph centred in its bounding square. The glyph is drawn
// last and takes its size from r, so callers choose only the radius.
void Badge(QPainter& p, QPointF c, qreal r, QColor colour, const QString& glyph)
{
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(Vertical(colour.lighter(140), colour, c.y() - r, c.y() + r));
    p.drawEllipse(c, r, r);
    // If this font is not installed, Qt picks another, so the glyph's shape can differ between
    // machines.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The pixel size is cut to a whole number: radius 10 gives 14 and radius 5 gives 7. It must be
    // at least 1, so a radius below about 0.72 cannot be used.
    f.setPixelSize(int(r * 1.4));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, glyph);
}

// Two layers: the back panel with its tab, then the lighter front panel leaning over it. Swapping
// them would hide the opening.
void Folder(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(170, 120, 20), 1));
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top() + 2);
    back.lineTo(r.left() + r.width() * 0.4, r.top() + 2);
    back.lineTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.2);
    back.lineTo(r.right(), r.top() + r.height() * 0.2);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.setBrush(QColor(230, 180, 60));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(r.left(), r.bottom());
    front.lineTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.42);
    // The front panel reaches one unit past r on the right, so callers leave room there. In
    // toolbar/open.png r ends at 20.5 and the panel at 21.5 of 24.
    front.lineTo(r.right() + 1, r.top() + r.height() * 0.42);
    front.lineTo(r.right() - r.width() * 0.1, r.bottom());
    front.closeSubpath();
    p.setBrush(Vertical(QColor(255, 220, 110), QColor(240, 180, 50), r.top() + r.height() * 0.4, r.bottom()));
    p.drawPath(front);
}

// The outline is one closed path around c whose points alternate between two radii, with a second
// circle inside it for the hub.
void Gear(QPainter& p, QPointF c, qreal r, QColor colour)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a = i * M_PI / teeth;
        // Sixteen points, 22.5 degrees apart: even ones are tooth tips at r, odd ones are gaps at
        // three quarters of it. For r = 10 the outline swings between 10 and 7.5.
        const qreal rr = (i % 2 == 0) ? r : r * 0.75;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    gear.addEllipse(c, r * 0.3, r * 0.3);
    // With odd-even filling the inner circle becomes a hole that stays transparent, whichever way
    // the two outlines run.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(Vertical(colour.lighter(150), colour, c.y() - r, c.y() + r));
    p.drawPath(gear);
}

// A shaft with two barbs at the end called to. The two points must differ, because the barbs take
// their direction from the shaft.
void Arrow(QPainter& p, QPointF from, QPointF to, QColor colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Built backwards, from the tip to the tail, so that copies of it start at the tip. setLength
    // and setAngle keep the first point fixed, so each barb only needs shortening and a turn of 35
    // degrees to its side. A width of 1.6 gives barbs 3.52 long.
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(width * 2.2);
    a.setAngle(line.angle() + 35);
    QLineF b = line;
    b.setLength(width * 2.2);
    b.setAngle(line.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// A floppy disk: body first, then the light shutter at the top and the dark label at the bottom,
// each a fraction of r.
void Disk(QPainter& p, QRectF r, QColor colour)
{
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(Vertical(colour.lighter(130), colour, r.top(), r.bottom()));
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(QColor(245, 245, 250));
    p.drawRect(QRectF(r.left() + r.width() * 0.22, r.top() + 1, r.width() * 0.56, r.height() * 0.34));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.55, r.width() * 0.5, r.height() * 0.4));
}

// Draws the 24 by 24 toolbar images. Within a picture the order of calls is the stacking order: a
// later shape covers an earlier one.
void Toolbar()
{
    const QColor blue(40, 110, 200), green(60, 160, 80), orange(230, 130, 30), purple(130, 80, 180);
    Save("toolbar/new.png", 24, 24, [&](QPainter& p) {
        Sheet(p, QRectF(2.5, 3.5, 17, 17), blue);
        // Centre 18 plus radius 5 plus half the pen reaches 23.5, the largest such badge that
        // stays inside the 24 pixel picture at this spot.
        Badge(p, QPointF(18, 18), 5, green, QStringLiteral("+"));
    });
    Save("toolbar/open.png", 24, 24, [&](QPainter& p) {
        Sheet(p, QRectF(7.5, 1.5, 14, 12), blue);
        Folder(p, QRectF(1.5, 7.5, 19, 14));
    });
    Save("toolbar/settings.png", 24, 24, [&](QPainter& p) { Gear(p, QPointF(12, 12), 10, QColor(110, 120, 140)); });
    Save("toolbar/subject.png", 24, 24, [&](QPainter& p) {
        Book(p, QRectF(3.5, 2.5, 13, 17), QColor(200, 60, 60));
        Book(p, QRectF(8.5, 5.5, 13, 16), blue);
    });
    Save("toolbar/tutor.png", 24, 24, [&](QPainter& p) { Person(p, QPointF(12, 12), 22, orange); });
    Save("toolbar/room.png", 24, 24, [&](QPainter& p) { Door(p, QRectF(3.5, 2.5, 17, 19), QColor(150, 90, 40)); });
    Save("toolbar/class.png", 24, 24, [&](QPainter& p) {
        // The board ends at 13.5 and the heads begin at 18 - 4.2 = 13.8, so the row stands just
        // below it. The people are 7.6 wide but only 5 apart, so each one partly covers the one to
        // its left.
        Board(p, QRectF(2.5, 2.5, 19, 11));
        Person(p, QPointF(7, 18), 10, blue);
        Person(p, QPointF(12, 18), 10, green);
        Person(p, QPointF(17, 18), 10, orange);
    });
    Save("toolbar/department.png", 24, 24, [&](QPainter& p) {
        Sheet(p, QRectF(1.5, 2.5, 15, 14), purple);
        Person(p, QPointF(13, 15), 12, orange);
        Person(p, QPointF(18, 16), 12, blue);
    });
    Save("toolbar/help.png", 24, 24, [&](QPainter& p) { Badge(p, QPointF(12, 12), 10, blue, QStringLiteral("?")); });
    Save("toolbar/video.png", 24, 24, [&](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.setBrush(Vertical(QColor(90, 90, 100), QColor(30, 30, 40), 3, 21));
        p.drawRoundedRect(QRectF(1.5, 4.5, 21, 15), 3, 3);
        QPainterPath play;
        play.moveTo(9, 8);
        play.lineTo(16.5, 12);
        play.lineTo(9, 16);
        play.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 70, 60));
        p.drawPath(play);
    });
    Save("toolbar/about.png", 24, 24, [&](QPainter& p) { Badge(p, QPointF(12, 12), 10, green, QStringLiteral("i")); });
}

// Draws the 16 by 16 menu images, with the same stacking rule as the toolbar. Coordinates are
// tight here: a pen adds half its width on either side of a shape.
void Menus()
{
    const QColor blue(40, 110, 200), green(60, 160, 80), red(200, 60, 60);
    Save("menu/restore.png", 16, 16, [&](QPainter& p) {
        Disk(p, QRectF(1.5, 4.5, 11, 11), blue);
        // The arrow's direction is what tells this picture from menu/backup.png: up and away from
        // the disk level here, down there. Keep the pair opposed when changing either.
        Arrow(p, QPointF(14, 9), QPointF(14, 1.5), green, 1.6);
    });
    Save("menu/backup.png", 16, 16, [&](QPainter& p) {
        Disk(p, QRectF(1.5, 4.5, 11, 11), blue);
        Arrow(p, QPointF(14, 1.5), QPointF(14, 9), green, 1.6);
    });
    Save("menu/delete.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(red, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
    Save("menu/web.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(blue.darker(140), 1));
        p.setBrush(Vertical(QColor(120, 190, 250), blue, 1, 15));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        // The gradient brush is still set, so the inner ellipse is filled too. That does not show,
        // because the gradient is fixed to heights 1 to 15 and gives the same colours as the globe
        // beneath.
        p.setPen(QPen(QColor(255, 255, 255, 180), 0.8));
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    });
    Save("menu/image.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 100), 1));
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        // The path is left open; filling closes it along the bottom, and with no pen there is no
        // outline to show a gap.
        QPainterPath hill;
        hill.moveTo(2, 13);
        hill.lineTo(7, 7);
        hill.lineTo(10, 10);
        hill.lineTo(12, 8);
        hill.lineTo(14, 13);
        p.drawPath(hill);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(11.5, 5.5), 1.6, 1.6);
    });
    Save("menu/csv.png", 16, 16, [&](QPainter& p) { Sheet(p, QRectF(1.5, 1.5, 13, 13), green); });
    Save("menu/print.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 80), 1));
        p.setBrush(Qt::white);
        // The blank sheet goes in first and ends at 6.5, where the printer body starts. The
        // printed sheet comes last, so that it lies over the body's lower edge.
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(Vertical(QColor(180, 180, 190), QColor(110, 110, 120), 6, 12));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    });
    Save("menu/preview.png", 16, 16, [&](QPainter& p) {
        Sheet(p, QRectF(1.5, 1.5, 10, 13), blue);
        p.setPen(QPen(QColor(60, 60, 70), 1.6));
        // The lens is partly transparent, so the grid of the sheet stays visible through it.
        p.setBrush(QColor(200, 230, 255, 160));
        p.drawEllipse(QPointF(10, 9), 3.5, 3.5);
        p.drawLine(QPointF(12.5, 11.5), QPointF(15, 14.5));
    });
    Save("menu/cut.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(QColor(80, 80, 90), 1.3));
        p.drawLine(QPointF(5, 1.5), QPointF(10.5, 10));
        p.drawLine(QPointF(11, 1.5), QPointF(5.5, 10));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(red, 1.5));
        p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
    });
    Save("menu/copy.png", 16, 16, [&](QPainter& p) {
        Sheet(p, QRectF(1.5, 1.5, 9, 10), blue);
        Sheet(p, QRectF(5.5, 4.5, 9, 10), blue);
    });
    Save("menu/paste.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(QColor(120, 80, 40), 1));
        p.setBrush(QColor(200, 150, 90));
        p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1.5, 1.5);
        Sheet(p, QRectF(6.5, 6.5, 8, 8), blue);
    });
    Save("menu/find.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 70), 2));
        p.setBrush(QColor(200, 230, 255, 180));
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    });
    Save("menu/replace.png", 16, 16, [&](QPainter& p) {
        Arrow(p, QPointF(2, 5), QPointF(13, 5), blue, 1.5);
        Arrow(p, QPointF(14, 11), QPointF(3, 11), green, 1.5);
    });
    Save("menu/wizard.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(QColor(80, 60, 120), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 13.5), QPointF(10, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 40));
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart. Heights grow downwards, so starting at minus 90
            // degrees puts the first tip straight up, at (11.5, 4.5 - 4.5) = (11.5, 0).
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            // Tips at even steps, inner corners at odd ones; the smaller the second radius, the
            // thinner the rays.
            const qreal r = (i % 2 == 0) ? 4.5 : 1.9;
            const QPointF pt(11.5 + r * std::cos(a), 4.5 + r * std::sin(a));
            if (i == 0) star.moveTo(pt); else star.lineTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    });
    Save("menu/format.png", 16, 16, [&](QPainter& p) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setBold(true);
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(blue.darker(130));
        p.drawText(QRectF(0, 0, 10, 14), Qt::AlignCenter, QStringLiteral("A"));
        p.setPen(QPen(red, 2));
        p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
        p.setPen(green.darker(120));
        f.setPixelSize(9);
        // The painter keeps its own copy of the font, so the new size counts only after the font
        // is set again.
        p.setFont(f);
        p.drawText(QRectF(8, 3, 8, 10), Qt::AlignCenter, QStringLiteral("a"));
    });
    Save("menu/autofill.png", 16, 16, [&](QPainter& p) {
        Sheet(p, QRectF(1.5, 1.5, 13, 13), blue);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 40));
        p.drawRect(QRectF(2, 5.5, 4, 3));
        p.drawRect(QRectF(5.5, 9, 4, 3));
        p.drawRect(QRectF(9, 5.5, 4, 3));
    });
    Save("menu/report.png", 16, 16, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        // The three bars share one foot: 8 + 6, 4 + 10 and 1.5 + 12.5 all give 14. The base line
        // at 14.5, one wide, begins exactly there. Change top and height together.
        p.drawRect(QRectF(2, 8, 3, 6));
        p.setBrush(green);
        p.drawRect(QRectF(6.5, 4, 3, 10));
        p.setBrush(QColor(230, 130, 30));
        p.drawRect(QRectF(11, 1.5, 3, 12.5));
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
    });
    Save("menu/keyboard.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 80), 1));
        p.setBrush(Vertical(QColor(240, 240, 245), QColor(190, 190, 200), 4, 13));
        p.drawRoundedRect(QRectF(0.5, 4.5, 15, 8), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 100));
        // Left edges at 2, 4.6, 7.2, 9.8 and 12.4; the last key ends at 14, inside the body's
        // right edge of 15.5.
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF(2 + i * 2.6, 6.3, 1.6, 1.4));
        p.drawRect(QRectF(4, 9.5, 8, 1.4));
    });
    Save("menu/tip.png", 16, 16, [&](QPainter& p) {
        p.setPen(QPen(QColor(170, 130, 20), 1));
        p.setBrush(Vertical(QColor(255, 245, 150), QColor(250, 200, 40), 1, 11));
        p.drawEllipse(QRectF(3, 1, 10, 10));
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRectF(5.5, 11, 5, 3.5));
    });
}

// The pictures of the icon list, 48 x 57: a timetable sheet with the mark of its kind.
void ListPictures()
{
    // Wraps a mark into a complete drawing for Save: shadow, sheet in the given band colour, then
    // the mark on top.
    const auto sheetWith = [](QColor band, const std::function<void(QPainter&)>& mark) {
        // band and mark are captured by value because the returned function runs after sheetWith
        // has ended, when references to its parameters would no longer be valid.
        return [band, mark](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 40));
            // Same size as the sheet but moved by 2.5 and 3.5, so only a strip at the right and
            // the bottom stays visible as shadow.
            p.drawRoundedRect(QRectF(6, 6, 38, 48), 3, 3);
            Sheet(p, QRectF(3.5, 2.5, 38, 48), band);
            mark(p);
        };
    };
    Save("bitmaps/class.png", 48, 57, sheetWith(QColor(60, 160, 80), [](QPainter& p) {
        Board(p, QRectF(22, 30, 24, 15));
        Person(p, QPointF(28, 50), 10, QColor(40, 110, 200));
        Person(p, QPointF(38, 50), 10, QColor(230, 130, 30));
    }));
    Save("bitmaps/tutor.png", 48, 57, sheetWith(QColor(230, 130, 30), [](QPainter& p) {
        Person(p, QPointF(34, 42), 26, QColor(230, 130, 30));
    }));
    Save("bitmaps/room.png", 48, 57, sheetWith(QColor(150, 90, 40), [](QPainter& p) {
        Door(p, QRectF(24, 28, 22, 27), QColor(150, 90, 40));
    }));
}

// Draws only translucent white for the frame, so its look depends on what the caller painted
// before.
void Logo(QPainter& p, QRectF r)
{
    // A stylised week: coloured blocks on a grid, the program's mark.
    p.setPen(QPen(QColor(255, 255, 255, 180), 2));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(r, 12, 12);
    const int cols = 5, rows = 4;
    const qreal gw = r.width() / cols, gh = r.height() / rows;
    const QColor blocks[] = {QColor(90, 160, 240), QColor(110, 200, 120), QColor(250, 180, 70), QColor(230, 100, 100),
                             QColor(170, 120, 220)};
    for (int c = 0; c < cols; ++c)
        for (int rr = 0; rr < rows; ++rr) {
            // Since 7 and 3 both leave 3 when divided by 4, this skips the cells where c + rr is a
            // multiple of 4: (0, 0), (1, 3), (2, 2), (3, 1) and (4, 0). That is one gap in each
            // column, and 15 of the 20 cells are filled.
            if ((c * 7 + rr * 3) % 4 == 0)
                continue;
            p.setPen(Qt::NoPen);
            // The colour depends on c + rr, so blocks on the same rising diagonal match. Sums 1
            // and 6 both take entry 1.
            p.setBrush(blocks[(c + rr) % 5]);
            p.drawRoundedRect(QRectF(r.left() + c * gw + 5, r.top() + rr * gh + 5, gw - 10, gh - 10), 5, 5);
        }
}

// Draws the larger pictures and the two icons. The background has no backdrop, so its pale frame
// and lettering need a darker surface behind them; the wait picture and the application icon paint
// their own blue tile before the logo.
void Background()
{
    Save("bitmaps/background.png", 420, 300, [](QPainter& p) {
        Logo(p, QRectF(60, 20, 300, 190));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(54);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 220));
        p.drawText(QRectF(0, 212, 420, 60), Qt::AlignCenter, QStringLiteral("Skedra"));
        f.setBold(false);
        f.setPixelSize(17);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 170));
        // This box starts at 266, six above the end of the title's box at 272. Both texts are
        // centred in height, so moving one box calls for a look at the other.
        p.drawText(QRectF(0, 266, 420, 30), Qt::AlignCenter, QStringLiteral("College Timetable Planner"));
    });
    Save("bitmaps/wait.png", 72, 72, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Vertical(QColor(60, 120, 210), QColor(30, 70, 150), 0, 72));
        p.drawRoundedRect(QRectF(2, 2, 68, 68), 12, 12);
        Logo(p, QRectF(10, 12, 52, 48));
    });
    Save("icons/timetable.png", 16, 16, [](QPainter& p) { Sheet(p, QRectF(0.5, 1.5, 15, 13), QColor(40, 110, 200)); });
    Save("icons/skedra.png", 64, 64, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Vertical(QColor(60, 120, 210), QColor(30, 70, 150), 0, 64));
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
        Logo(p, QRectF(8, 10, 48, 44));
    });
}

}  // namespace

// Takes the output folder as an optional argument. The four drawing functions are independent of
// each other and only need the application object and g_root in place.
int main(int argc, char** argv)
{
    // Must exist before text is painted, as Qt's fonts depend on it. It also removes Qt's own
    // options from argv, so argv[1] below is the folder.
    QGuiApplication app(argc, argv);
    // The default is relative to the working directory, so without an argument the program has to
    // be started from the folder that holds res.
    g_root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("res");
    Toolbar();
    Menus();
    ListPictures();
    Background();
    return 0;
}
