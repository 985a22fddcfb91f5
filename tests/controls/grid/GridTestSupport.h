/*
 * Fills a grid with timetable data and drives it with Qt events built on the stack. The events go
 * through sendEvent, which delivers them directly, so the receiver has handled them by the time a
 * driver returns. A test normally calls MakeTimetableGrid, then ShowGrid, and then takes positions
 * from CellCentre, because cell rectangles depend on the sizes and scroll state those two set up.
 * NotifyRecorder hooks into the grid's notification handler and keeps what it hears for later
 * counting.
 */
#pragma once
// A grid shaped like a timetable and small drivers that send it real events.
#include "controls/grid/GridCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <vector>

struct NotifyRecord {
    int code;
    int row;
    int col;
};

// Records every notification and answers from a per-code table (0 by default).
struct NotifyRecorder {
    std::vector<NotifyRecord> records;
    // May be left empty, in which case the handler returns 0 to the grid for each notification.
    std::function<long(const GridNotifyInfo&)> answer;

    void Attach(CGridCtrl& grid)
    {
        // The lambda holds a pointer to this recorder, so the recorder must stay alive and in
        // place for as long as the grid can still send notifications.
        grid.SetNotifyHandler([this](const GridNotifyInfo& info) -> long {
            // The record is stored before the answer is worked out, so a notification is counted
            // whatever the answer function returns.
            records.push_back({info.hdr.code, info.iRow, info.iColumn});
            return answer ? answer(info) : 0;
        });
    }
    int Count(int code) const
    {
        int n = 0;
        for (const auto& r : records)
            n += r.code == code;
        return n;
    }
    void Clear() { records.clear(); }
};

// Title row merged over every column, a row of period titles, a column of day titles;
// every column 60 pixels wide and every row 20 high.
inline void MakeTimetableGrid(CGridCtrl& grid, int days = 6, int periods = 10, int width = 60,
                              int height = 20)
{
    // Two rows are added for the title and the period names, and one column for the day names: the
    // defaults give 8 rows by 11 columns.
    grid.SetRowCount(days + 2);
    grid.SetColumnCount(periods + 1);
    grid.SetFixedRowCount(2);
    grid.SetFixedColumnCount(1);
    for (int col = 0; col <= periods; ++col)
        grid.SetColumnWidth(col, width);
    for (int row = 0; row < days + 2; ++row)
        grid.SetRowHeight(row, height);
    grid.SetItemText(0, 0, QStringLiteral("Time Table For Class 1A"));
    grid.MergeCells(0, 0, 0, periods);
    for (int p = 1; p <= periods; ++p)
        grid.SetItemText(1, p, QStringLiteral("P%1").arg(p));
    for (int d = 0; d < days; ++d) {
        grid.SetItemText(d + 2, 0, QStringLiteral("Day%1").arg(d + 1));
        // The text joins the zero-based day and the one-based period, so cell (3, 2) is day 1,
        // period 2 and holds "c12". The day title in the same row counts from one and reads
        // "Day2".
        for (int p = 1; p <= periods; ++p)
            grid.SetItemText(d + 2, p, QStringLiteral("c%1%2").arg(d).arg(p));
    }
}

inline void ShowGrid(CGridCtrl& grid, int w, int h)
{
    grid.resize(w, h);
    grid.show();
    // The pending show and resize events are handled first, so that the scroll bars are worked out
    // from the final viewport size.
    QApplication::processEvents();
    grid.ResetScrollBars();
}

// The centre of a cell in viewport coordinates.
inline QPoint CellCentre(const CGridCtrl& grid, int row, int col)
{
    QRect r;
    grid.GetCellRect(row, col, &r);
    return r.center();
}

inline void SendMouse(CGridCtrl& grid, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* vp = grid.viewport();
    // Qt's buttons() gives the state after the event, so a release must no longer list the button
    // that went up.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent ev(type, QPointF(pos), QPointF(vp->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(vp, &ev);
}

// A move is caused by no button, hence NoButton as the event's own button; a drag is expressed
// through the held buttons alone.
inline void Move(CGridCtrl& grid, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QWidget* vp = grid.viewport();
    QMouseEvent ev(QEvent::MouseMove, QPointF(pos), QPointF(vp->mapToGlobal(pos)), Qt::NoButton,
                   buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &ev);
}

inline void Click(CGridCtrl& grid, QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    SendMouse(grid, QEvent::MouseButtonPress, pos, Qt::LeftButton, mods);
    SendMouse(grid, QEvent::MouseButtonRelease, pos, Qt::LeftButton, mods);
}

inline void DoubleClick(CGridCtrl& grid, QPoint pos)
{
    // Qt replaces the second press of a double click with the double-click event, so the full
    // order is press, release, double click, release.
    Click(grid, pos);
    SendMouse(grid, QEvent::MouseButtonDblClick, pos, Qt::LeftButton);
    SendMouse(grid, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
}

inline void RightClick(CGridCtrl& grid, QPoint pos)
{
    QWidget* vp = grid.viewport();
    SendMouse(grid, QEvent::MouseButtonPress, pos, Qt::RightButton);
    // A synthetic right press does not make the platform produce a context menu event, so it is
    // sent by hand, here while the button is still down.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, vp->mapToGlobal(pos));
    QApplication::sendEvent(vp, &menu);
    SendMouse(grid, QEvent::MouseButtonRelease, pos, Qt::RightButton);
}

// The text is empty unless given, so typing a character into an editor needs both the key code and
// its text.
inline void Key(QWidget& target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(&target, &release);
}

inline void Wheel(CGridCtrl& grid, QPoint pos, int delta)
{
    QWidget* vp = grid.viewport();
    // The delta goes in as the angle, in eighths of a degree: 120 is one notch of a common wheel,
    // and a positive value turns it away from the user. The pixel delta stays null.
    QWheelEvent ev(QPointF(pos), QPointF(vp->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &ev);
}

inline GridCellRange Range(int r0, int c0, int r1, int c1) { return GridCellRange(r0, c0, r1, c1); }
