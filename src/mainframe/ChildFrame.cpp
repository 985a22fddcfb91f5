/*
 * An MDI child window that is deleted when it closes.
 */
#include "mainframe/ChildFrame.h"

CChildFrame::CChildFrame(QWidget* parent, Qt::WindowFlags flags) : QMdiSubWindow(parent, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}
