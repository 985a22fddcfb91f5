#pragma once
// The grid of a timetable window: the base grid with the focus cell framed and its
// clipboard replaced. A copy puts one token per selected cell on the clipboard (a booked
// cell's text, an empty cell's colour); a cut also erases the cut bookings; a paste books
// every token again through the placement routines, with all their clash checks, or marks
// the cell through the slot writer. Tab on the last cell hands the focus to the item bar.
#include "controls/grid/GridCtrl.h"

#include <QString>

class CTimetableGrid : public CGridCtrl {
    Q_OBJECT
public:
    explicit CTimetableGrid(QWidget* parent = nullptr);

    void ClearSelectedText() override;
    QMimeData* CopySelectionToDataSource() override;
    void OnEditCut() override;
    void OnEditPaste() override;
    void OnEditSelectAll() override;

    // Pastes the clipboard tokens into the selected cells from (row, column) on; false when
    // nothing could start or a placement refused (cells pasted before it stay).
    bool PasteTimetableText(int row, int column, const QMimeData* data);
    // Exactly as many cells selected as the last copy of this grid took.
    bool CheckPasteSelection();
    // Places the non-empty lines of a text token by the kind of the active timetable.
    bool CheckPlacementClash(const QString& line1, const QString& line2, const QString& line3, int row,
                             int column);
    // A colour token: the cell's mark in the grid and in its slot.
    void MarkBreakCell(const QString& colour, int row, int column);
    // Names the selected cells from this one on, which a refused paste leaves as they were.
    void TellCellsNotPasted(int row, int column) const;

    int m_nCopiedCells = 0;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsReportGrid() const;
    bool NextSelectedCell(int& row, int& column) const;
    int CountSelectedCells() const;
};
