#pragma once
// Holds back a grid's auto-sizing over a batch of cell writes and sizes the grid once when
// the batch ends, however it ends (a refused placement returns early, a database error
// throws). A grid that goes away during the batch is left alone.
#include <QPointer>

class CGridCtrl;

class CGridSizingBatch {
public:
    explicit CGridSizingBatch(CGridCtrl* grid);   // none: nothing is held
    ~CGridSizingBatch();
    CGridSizingBatch(const CGridSizingBatch&) = delete;
    CGridSizingBatch& operator=(const CGridSizingBatch&) = delete;

private:
    QPointer<CGridCtrl> m_grid;
};
