#pragma once
// What the grid's input and drawing rules ask of the window around them. The grid
// answers these itself through Qt; a test can put a recording host in its place.
#include <QPoint>
#include <QRect>
#include <Qt>

class CGridHost {
public:
    virtual ~CGridHost() = default;
    // Repaint a rectangle of the viewport; an empty rectangle means all of it.
    virtual void Invalidate(const QRect& rect) = 0;
    virtual void SetCursorShape(Qt::CursorShape shape) = 0;
    // The auto-scroll tick while the button is held on the cells.
    virtual void StartAutoScroll(int msecs) = 0;
    virtual void StopAutoScroll() = 0;
    // Hands the grid's command to its receiver after the current event.
    virtual void PostCommand(int id) = 0;
    // Where the pointer is, in viewport coordinates.
    virtual QPoint CursorPos() = 0;
};
