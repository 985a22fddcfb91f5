#include "timetable/TimetableGrid.h"

CTimetableGrid::CTimetableGrid(QWidget* parent) : CGridCtrl(0, 0, 0, 0, parent)
{
    m_bFrameFocusCell = true;
}
