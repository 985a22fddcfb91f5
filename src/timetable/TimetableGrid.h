#pragma once
// The grid of a timetable window: the base grid with the focus cell framed.
#include "controls/grid/GridCtrl.h"

class CTimetableGrid : public CGridCtrl {
    Q_OBJECT
public:
    explicit CTimetableGrid(QWidget* parent = nullptr);
};
