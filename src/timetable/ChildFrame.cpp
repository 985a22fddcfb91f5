/*
 * Sets the window's icon and makes closing the window delete it.
 */
#include "timetable/ChildFrame.h"

#include <QIcon>

CChildFrame::CChildFrame(QWidget* parent, Qt::WindowFlags flags) : QMdiSubWindow(parent, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/icons/timetable.png")));
}
