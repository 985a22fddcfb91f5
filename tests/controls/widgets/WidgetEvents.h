/*
 * Drives widgets and inspects the result without a user or a screen comparison. Events are built
 * by hand and delivered synchronously with sendEvent, so a widget has finished handling one when
 * the helper returns. A test usually sends its events, grabs the widget into a 32-bit image, and
 * then counts or reads pixels in it.
 */
#pragma once
// Real input events and painted-image probes for the widget tests.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace WidgetEvents {

inline void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Qt reports the buttons still down after the event: a press includes its own button, a
    // release no longer does. Moves are sent as plain hovering, with nothing held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, mods);
    QApplication::sendEvent(w, &event);
}

inline void Move(QWidget* w, QPoint pos) { Mouse(w, QEvent::MouseMove, pos); }

inline void Click(QWidget* w, QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    Mouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, mods);
    Mouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, mods);
}

inline void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                const QString& text = QString())
{
    // The event lives on the stack, which is allowed because sendEvent, unlike postEvent, does not
    // take ownership.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Positions in the image equal widget coordinates at a device pixel ratio of 1; at a higher ratio
// the grabbed image is larger.
inline QImage Paint(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline int CountPixels(const QImage& image, const QColor& color, QRect area = QRect())
{
    // A null area stands for the whole image. Other areas are clipped to it, so pixel() is not
    // asked for a point outside.
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    int n = 0;
    // Alpha is set to opaque on both sides, which leaves red, green and blue to decide the match.
    const QRgb want = color.rgb() | 0xFF000000;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) | 0xFF000000) == want)
                ++n;
    return n;
}

// Pixels within a distance of a colour in each channel (antialiased text is rarely exact).
inline int CountNear(const QImage& image, const QColor& color, int tolerance, QRect area)
{
    // Unlike in CountPixels, a null area is not widened here: it stays empty and the count is 0.
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance
                && std::abs(c.blue() - color.blue()) <= tolerance)
                ++n;
        }
    return n;
}

inline QColor PixelAt(const QImage& image, QPoint p) { return QColor(image.pixel(p)); }

}  // namespace WidgetEvents
