/*
 * Pairs the grid's begin and end calls; the QPointer turns null if the grid dies.
 */
#include "controls/grid/GridSizingBatch.h"

#include "controls/grid/GridCtrl.h"

CGridSizingBatch::CGridSizingBatch(CGridCtrl* grid) : m_grid(grid)
{
    if (m_grid)
        m_grid->BeginSizingBatch();
}

CGridSizingBatch::~CGridSizingBatch()
{
    if (m_grid)
        m_grid->EndSizingBatch();
}
