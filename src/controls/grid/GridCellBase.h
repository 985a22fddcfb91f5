/*
 * Sets the contract between the grid and its cells. Storage of text, colours, font and the like is
 * left to derived classes through pure virtuals, while state bits and merge data are kept here.
 * The drawing and measuring methods build on those getters, so a derived class can change the look
 * by overriding a getter alone. Editing is refused and mouse events are ignored unless a derived
 * class overrides the hooks.
 */
#pragma once
// The cell family's root: state bits, merge data, drawing, printing, measuring and
// the editing and mouse hooks. The grid owns its cells; a cell never owns the grid.
#include "controls/grid/GridRecords.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class CGridCtrl;
class CGridCellEdit;
class CGridDefaultCell;

class CGridCellBase {
public:
    CGridCellBase();
    virtual ~CGridCellBase() = default;
    // Copying goes through CopyFrom, which works across derived classes.
    CGridCellBase(const CGridCellBase&) = delete;
    CGridCellBase& operator=(const CGridCellBase&) = delete;

    // Attributes (pure here, stored by CGridCell).
    virtual void SetText(const QString& text) = 0;
    virtual void SetImage(int nImage) = 0;
    virtual void SetData(intptr_t lParam) = 0;
    // Replaces all bits at once; to change one, combine it with GetState first.
    virtual void SetState(uint32_t nState) { m_nState = nState; }
    virtual void SetFormat(uint32_t nFormat) = 0;
    virtual void SetTextColor(COLORREF clr) = 0;
    virtual void SetBackColor(COLORREF clr) = 0;
    virtual void SetFont(const LOGFONT* plf) = 0;
    virtual void SetMargin(uint32_t nMargin) = 0;
    virtual void SetGrid(CGridCtrl* pGrid) = 0;
    virtual void SetCoords(int nRow, int nCol) = 0;

    virtual QString GetText() const = 0;
    virtual QString GetTipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual intptr_t GetData() const = 0;
    virtual uint32_t GetState() const { return m_nState; }
    virtual uint32_t GetFormat() const = 0;
    // May answer CLR_DEFAULT, which Draw and PrintCell replace by the default cell's colour.
    virtual COLORREF GetTextColor() const = 0;
    virtual COLORREF GetBackColor() const = 0;
    virtual const LOGFONT* GetFont() const = 0;
    virtual QFont GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual CGridCellEdit* GetEditWnd() const = 0;
    virtual uint32_t GetMargin() const = 0;
    // Null while the cell has no grid.
    virtual CGridDefaultCell* GetDefaultCell() const;

    virtual bool IsDefaultFont() const = 0;
    virtual bool IsEditing() const = 0;
    virtual bool IsFocused() const { return (GetState() & GRID_STATE_FOCUSED) != 0; }
    // The grid sets this bit together with the row or column bit. A corner cell carries all three,
    // so the plain bit may go only when neither of the others stays.
    virtual bool IsFixed() const { return (GetState() & GRID_STATE_FIXED) != 0; }
    virtual bool IsFixedColumn() const { return (GetState() & GRID_STATE_FIXEDCOLUMN) != 0; }
    virtual bool IsFixedRow() const { return (GetState() & GRID_STATE_FIXEDROW) != 0; }
    virtual bool IsSelected() const { return (GetState() & GRID_STATE_SELECTED) != 0; }
    virtual bool IsReadOnly() const { return (GetState() & GRID_STATE_READONLY) != 0; }
    virtual bool IsModified() const { return (GetState() & GRID_STATE_MODIFIED) != 0; }
    virtual bool IsDropHighlighted() const { return (GetState() & GRID_STATE_DROPHIGHLIGHTED) != 0; }

    // Copies state and merge data along with the attributes.
    virtual void CopyFrom(const CGridCellBase& other);
    virtual void Reset();

    // Draws the cell into its inclusive rectangle (right and bottom on the grid lines).
    virtual bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true);
    // Takes the rectangle in and changes it in place to the part left for the text.
    virtual bool GetTextRect(QRect& rect);
    virtual bool GetTipTextRect(QRect& rect) { return GetTextRect(rect); }
    // The base version measures with the cell's font and does not use the painter, so null will
    // do.
    virtual QSize GetTextExtent(const QString& text, QPainter* pDC = nullptr);
    virtual QSize GetCellExtent(QPainter* pDC);

    virtual bool BeginEdit(int nRow, int nCol, const QRect& rect, const QPoint& point, int nID,
                           unsigned nChar);
    // False would reject a text; the base version accepts every text.
    virtual bool ValidateEdit(const QString& text);
    virtual void EndEdit() {}
    virtual bool PrintCell(QPainter* pDC, int nRow, int nCol, QRect rect);
    // Called to tell the cell that its editor has finished, unlike EndEdit, which asks for the
    // finish.
    virtual void OnEndEdit() {}

    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    virtual void OnClick(QPoint) {}
    virtual void OnClickDown(QPoint) {}
    virtual void OnRightClick(QPoint) {}
    virtual void OnDoubleClick(QPoint) {}
    virtual bool OnSetCursor();

    // A hidden cell is still drawn if it has a merge range of more than one cell.
    virtual bool IsShown() const { return !m_bHide; }
    // The range that this cell itself spans; the owner below is the link in the other direction,
    // from a covered cell to the one that covers it.
    virtual GridCellRange GetMergeRange() const { return m_MergeRange; }
    virtual bool IsMergedIntoOther() const { return m_bMergeWithOthers; }
    virtual GridCellPos GetMergeOwner() const { return m_MergeCellID; }
    virtual void SetMergeOwner(int nRow, int nCol);

    void SetShown(bool bShown) { m_bHide = !bShown; }
    // Stores the corners without checking them against the grid's size.
    void SetMergeRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol);
    void SetMergeRange(const GridCellRange& range) { m_MergeRange = range; }
    bool IsMerged() const;

protected:
    // Resets the members of this class alone, whereas Reset is overridden to clear the attributes
    // too.
    void ResetBase();

private:
    uint32_t m_nState = 0;
    GridCellRange m_MergeRange;
    // Kept in step with m_MergeCellID by SetMergeOwner.
    bool m_bMergeWithOthers = false;
    GridCellPos m_MergeCellID;
    bool m_bHide = false;
};
