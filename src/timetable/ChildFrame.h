#pragma once
// The frame of every timetable window inside the main window's client area.
#include <QMdiSubWindow>

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CChildFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};
