/*
 * Holds the cells, sizes, focus and selection of a grid and turns keys, mouse and drops into
 * moves, edits and notifications. Indexes start at 0 with the fixed rows and columns first. The Qt
 * event handlers pass plain values to the input steps; repainting, cursors, the auto-scroll timer
 * and the posted command go out through the host. Cells are objects kept in m_rowData or, in
 * virtual mode, one shared cell used for every look-up; while drawing they read the grid's
 * switches directly.
 */
#pragma once
// The grid control that shows every timetable and report: rows and columns of cell
// objects, of which the first rows and columns may be fixed (headers that do not
// scroll), merged blocks, a focus cell and a set of selected cells.
#include "controls/grid/GridCell.h"
#include "controls/grid/GridCellBase.h"
#include "controls/grid/GridDefaultCell.h"
#include "controls/grid/GridDropTarget.h"
#include "controls/grid/GridHost.h"
#include "controls/grid/GridRecords.h"
#include "controls/grid/GridTitleTip.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;
class QPainter;
class QPrinter;

// What a print job hands to the grid's print steps.
struct GridPrintInfo {
    QPrinter* m_pPrinter = nullptr;
    int m_nCurPage = 1;
    int m_nMinPage = 1;
    int m_nMaxPage = 1;
    QRect m_rectDraw;
};

// Pointers returned by GetCell belong to the grid. Changing the counts, emptying the grid or
// switching virtual mode can destroy the cells behind them, so look a cell up again afterwards.
class CGridCtrl : public QAbstractScrollArea {
    Q_OBJECT

public:
    using CellFactory = std::function<CGridCellBase*()>;
    using NotifyHandler = std::function<long(const GridNotifyInfo&)>;
    using CompareFunc = std::function<int(const CGridCellBase*, const CGridCellBase*, intptr_t)>;
    using CellCallback = std::function<bool(GridDispInfo*, intptr_t)>;

    explicit CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0,
                       QWidget* parent = nullptr);
    // An editor may still lie open over a cell with a plain pointer back to the grid. Its Detach()
    // exists for this moment: it closes the box without a report to a grid that is half gone.
    ~CGridCtrl() override;

    // Window.
    bool Create(const QRect& rect, QWidget* pParentWnd, int nID, uint32_t dwStyle = 0);
    int GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(int nID) { m_nID = nID; }
    // The receiver of notifications; its answer is the notification's reply.
    void SetNotifyHandler(NotifyHandler handler) { m_notifyHandler = std::move(handler); }
    // Replaces the host that repaints, sets cursors, runs the auto-scroll timer and
    // posts the command (not owned); none restores the grid's own.
    void SetHost(CGridHost* host);
    // Dereferences m_pHost without a test, so there has to be a host whenever this is called;
    // SetHost with a null pointer keeps to that by going back to the grid's own.
    CGridHost& Host() { return *m_pHost; }

    // Counts and sizes.
    int GetRowCount() const { return m_nRowCount; }
    // Both counts include the fixed part: 10 columns with 2 fixed leave 8 that scroll.
    int GetColumnCount() const { return m_nColumnCount; }
    int GetFixedRowCount() const { return m_nFixedRowCount; }
    int GetFixedColumnCount() const { return m_nFixedColumnCount; }
    bool SetRowCount(int nRows = 10);
    bool SetColumnCount(int nCols = 10);
    bool SetFixedRowCount(int nFixedRows = 1);
    bool SetFixedColumnCount(int nFixedCols = 1);
    bool DeleteAllItems();
    // A height of 0 means a hidden row, as a width of 0 means a hidden column; copying leaves both
    // out of the text.
    int GetRowHeight(int nRow) const;
    int GetColumnWidth(int nCol) const;
    bool SetRowHeight(int nRow, int height);
    bool SetColumnWidth(int nCol, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    int GetVirtualHeight() const;
    int GetVirtualWidth() const;
    bool AutoSizeColumn(int nCol, int nAutoSizeStyle = 0, bool bResetScroll = true);
    bool AutoSizeRow(int nRow, bool bResetScroll = true);
    void AutoSize(int nAutoSizeStyle = 0);
    // A batch of cell writes (loading, filling, pasting, replacing) sizes the grid once: an
    // auto-size asked for inside the batch runs at its end instead, or as soon as anything
    // sets a size, changes the counts, scrolls a cell into view or paints. Batches nest.
    void BeginSizingBatch();
    // Each BeginSizingBatch needs its own EndSizingBatch, also on an early return; while a batch
    // stays open, an auto-size waits until one of the events named above forces it.
    void EndSizingBatch();

    // Cells.
    CGridCellBase* GetCell(int nRow, int nCol) const;
    // The two flags select one of the four default cells held below. A cell asks with its own
    // IsFixedRow and IsFixedColumn and takes from the answer the colours that it leaves at
    // CLR_DEFAULT itself.
    CGridDefaultCell* GetDefaultCell(bool bFixedRow, bool bFixedCol) const;
    bool IsValidCell(int nRow, int nCol) const;
    bool IsValidCell(const GridCellPos& cell) const { return IsValidCell(cell.row, cell.col); }
    bool IsValidCellRange(const GridCellRange& range) const;
    bool SetItem(const GridItem* pItem);
    bool SetItemText(int nRow, int nCol, const QString& str);
    QString GetItemText(int nRow, int nCol) const;
    // Passing CLR_DEFAULT takes the cell's own colour away, and Draw then uses the default cell's.
    // Another colour also makes Draw fill the background when its caller did not ask for that.
    bool SetItemBackColor(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    bool SetItemTextColor(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    bool SetItemState(int nRow, int nCol, uint32_t state);
    uint32_t GetItemState(int nRow, int nCol) const;
    bool IsCellEditable(int nRow, int nCol) const;
    bool IsCellEditable(const GridCellPos& cell) const { return IsCellEditable(cell.row, cell.col); }
    bool IsItemEditing(int nRow, int nCol) const;
    bool SetModified(bool bModified = true, int nRow = -1, int nCol = -1);
    bool GetModified(int nRow = -1, int nCol = -1) const;
    void Refresh();
    // A block is recorded on both sides: the owning cell holds the range, which makes its IsMerged
    // true, and the covered cells hold the position of their owner, which GetMergeTopLeftCell
    // gives back.
    void MergeCells(int nStartRow, int nStartCol, int nEndRow, int nEndCol);
    GridCellPos GetMergeTopLeftCell(int nRow, int nCol) const;
    int GetMergedCellWidth(int nRow, int nCol) const;
    int GetMergedCellHeight(int nRow, int nCol) const;
    void SortItems(int nCol, bool bAscending, intptr_t data = 0);
    // The cells the grid creates (CGridCell unless told otherwise).
    void SetDefaultCellType(CellFactory factory) { m_pCellClass = std::move(factory); }
    void ResetDefaultCellColors();

    // Focus and selection.
    GridCellPos SetFocusCell(int nRow, int nCol);
    GridCellPos SetFocusCell(const GridCellPos& cell) { return SetFocusCell(cell.row, cell.col); }
    GridCellPos GetFocusCell() const { return m_focusCell; }
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol,
                          bool bForceRepaint = false, bool bSelectCells = true);
    void SetSelectedRange(const GridCellRange& range, bool bForceRepaint = false,
                          bool bSelectCells = true);
    void SelectAllCells();
    void SelectColumns(GridCellPos currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectRows(GridCellPos currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectCells(GridCellPos currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    void UpdateSelectionForMouseMode(GridCellPos cell);
    GridCellRange GetSelectedCellRange() const;
    int GetSelectedCount() const { return static_cast<int>(m_selectedCellMap.size()); }
    void ResetSelectedRange();
    bool IsCellSelected(int nRow, int nCol) const;
    bool IsCellSelected(const GridCellPos& cell) const { return IsCellSelected(cell.row, cell.col); }
    bool EnsureVisible(int nRow, int nCol);
    bool EnsureVisible(const GridCellPos& cell) { return EnsureVisible(cell.row, cell.col); }
    bool IsCellVisible(int nRow, int nCol) const;
    bool IsCellVisible(const GridCellPos& cell) const { return IsCellVisible(cell.row, cell.col); }

    // Geometry (client coordinates of the viewport; rectangles are inclusive).
    bool GetCellOrigin(int nRow, int nCol, QPoint* p) const;
    // Inclusive means that a cell 80 wide starting at 0 has its right edge at 79. Draw and
    // PrintCell rely on this and add one to the right and bottom before they fill.
    bool GetCellRect(int nRow, int nCol, QRect* pRect) const;
    bool GetCellRangeRect(const GridCellRange& cellRange, QRect* lpRect) const;
    GridCellPos GetCellFromPt(QPoint point, bool bAllowFixedCellCheck = true) const;
    GridCellPos GetFirstScrollableCell() const;
    // The rectangle's right and bottom are the first pixels past the cells shown.
    GridCellRange GetVisibleNonFixedCellRange(QRect* pRect = nullptr) const;
    // Draws a cell with the painter given; without one its rectangle is repainted.
    bool RedrawCell(int nRow, int nCol, QPainter* pDC = nullptr);
    bool RedrawCell(const GridCellPos& cell, QPainter* pDC = nullptr)
    {
        return RedrawCell(cell.row, cell.col, pDC);
    }
    bool InvalidateCellRect(int nRow, int nCol);
    void ResetScrollBars();
    void EnableScrollBars(int nBar, bool bEnable = true);
    int GetScrollPos32(int nBar, bool bGetTrackPos = false) const;
    bool SetScrollPos32(int nBar, int nPos, bool bRedraw = true);

    long NotifyParent(int nRow, int nCol, int nMessage);

    // Printing (the print steps are filled in by the printing code).
    void SetPrintMargins(int nHeaderHeight, int nFooterHeight, int nLeftMargin, int nRightMargin,
                         int nTopMargin, int nBottomMargin, int nGap);
    virtual void Print(QPrinter* pPrinter = nullptr);

    // Switches.
    void SetAllowEdit(bool bAllow) { m_bAllowEdit = bAllow; }
    bool GetAllowEdit() const { return m_bAllowEdit; }
    void SetSelectionEnabled(bool bEnable) { m_bSelectionEnabled = bEnable; }
    bool GetSelectionEnabled() const { return m_bSelectionEnabled; }
    void SetShowTitleTips(bool bShow) { m_bShowTitleTips = bShow; }
    bool GetShowTitleTips() const { return m_bShowTitleTips; }
    void SetGridLines(int nWhichLines = GVL_BOTH);
    int GetGridLines() const { return m_nGridLines; }
    void SetGridLineColor(COLORREF clr) { m_crGridLineColor = clr; }
    COLORREF GetGridLineColor() const { return m_crGridLineColor; }
    void SetGridBkColor(COLORREF clr) { m_crGridBackColor = clr; }
    COLORREF GetGridBkColor() const { return m_crGridBackColor; }
    void SetFrameFocusCell(bool bFrame) { m_bFrameFocusCell = bFrame; }
    void SetTrackFocusCell(bool bTrack) { m_bTrackFocusCell = bTrack; }
    void SetHandleTabKey(bool bHandle) { m_bHandleTabKey = bHandle; }
    void SetRowResize(bool bResize) { m_bAllowRowResize = bResize; }
    void SetColumnResize(bool bResize) { m_bAllowColumnResize = bResize; }
    void SetFixedRowSelection(bool bSelect) { m_bFixedRowSelection = bSelect; }
    void SetFixedColumnSelection(bool bSelect) { m_bFixedColumnSelection = bSelect; }
    void SetSingleColSelection(bool b) { m_bSingleColSelection = b; }
    void SetSingleRowSelection(bool b) { m_bSingleRowSelection = b; }
    void SetListMode(bool b) { m_bListMode = b; }
    void SetAllowDraw(bool b) { m_bAllowDraw = b; }
    // Every row and column as the window draws them, unscrolled, without scroll bars, focus
    // or selection; a null image for a grid without cells.
    QImage RenderWhole();
    // The extent has a value only while RenderWhole draws, so its presence serves as the flag.
    // Draw then leaves out the focus frame, the drop highlight, the selection and the sunken
    // headers.
    bool IsDrawingPicture() const { return m_pictureExtent.has_value(); }
    void SetAllowColHide(bool b) { m_bAllowColHide = b; }
    void SetAllowRowHide(bool b) { m_bAllowRowHide = b; }
    void SetAutoSizeStyle(int nStyle) { m_nAutoSizeStyle = nStyle; }
    void SetDragAndDrop(bool b) { m_bAllowDragAndDrop = b; }
    void SetSortOnClick(bool b) { m_bSortOnClick = b; }
    // Cells come from the callback, or from the cell-data handler, instead of being kept;
    // switching empties the grid.
    void SetVirtualMode(bool bVirtual);
    bool GetVirtualMode() const { return m_bVirtualMode; }
    using CellDataHandler = std::function<void(GridDispInfo&)>;
    void SetCellDataHandler(CellDataHandler handler) { m_cellDataHandler = std::move(handler); }
    // Function and parameter are replaced together, so a new function is not called with the value
    // meant for the one before it.
    void SetCallbackFunc(CellCallback pfn, intptr_t lParam)
    {
        m_pfnCellCallback = std::move(pfn);
        m_lCallbackParam = lParam;
    }
    void SetCompareFunction(CompareFunc pfn) { m_pfnCompare = std::move(pfn); }
    // Keeps the pointer, not a copy: the list has to outlive its use by the grid or be taken away
    // with a null pointer, which cells treat as having no pictures.
    void SetImageList(const QList<QPixmap>* pList) { m_pImageList = pList; }
    const QList<QPixmap>* GetImageList() const { return m_pImageList; }
    int GetMouseMode() const { return m_nMouseMode; }
    bool IsTitleTipShown() const;
    CGridTitleTip& TitleTip() { return m_titleTip; }
    CGridDropTarget& DropTarget() { return m_dropTarget; }

    // Command updates: whether Copy, Cut, Paste and Select All are enabled now.
    bool OnUpdateEditCopy() const;
    bool OnUpdateEditCut() const;
    bool OnUpdateEditPaste() const;
    bool OnUpdateEditSelectAll() const { return m_bSelectionEnabled; }
    void SetCellTextNotify(int nRow, int nCol, const QString& text);

    // Virtual operations, in table order.
    virtual void ClearSelectedText();
    virtual QMimeData* CopySelectionToDataSource();
    virtual bool PasteFromDataObject(int nRow, int nCol, const QMimeData* pDataObject,
                                     bool bSelectPastedCells = true);
    virtual void OnBeginDrag();
    virtual Qt::DropAction OnDragEnter(const QMimeData* pDataObject, Qt::KeyboardModifiers keys,
                                       QPoint point);
    virtual Qt::DropAction OnDragOver(const QMimeData* pDataObject, Qt::KeyboardModifiers keys,
                                      QPoint point);
    virtual void OnDragLeave();
    virtual bool OnDrop(const QMimeData* pDataObject, Qt::DropAction dropEffect, QPoint point);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    virtual void OnBeginPrinting(QPainter* pDC, GridPrintInfo* pInfo);
    virtual void OnPrint(QPainter* pDC, GridPrintInfo* pInfo);
    virtual void OnEndPrinting(QPainter* pDC, GridPrintInfo* pInfo);
    virtual void PrintRowCells(int nStartColumn, int nStopColumn, int row, QRect& rect, QPainter* pDC);
    virtual void PrintColumnHeadings(QPainter* pDC, GridPrintInfo* pInfo);
    virtual void PrintHeader(QPainter* pDC, GridPrintInfo* pInfo);
    virtual void PrintFooter(QPainter* pDC, GridPrintInfo* pInfo);
    virtual void PrintRowHeadings(QPainter* pDC, GridPrintInfo* pInfo);
    virtual QPixmap CreateDragImage(QSize* pSize);
    virtual void OnFixedColumnClick(GridCellPos& cell);
    virtual void OnFixedRowClick(GridCellPos& cell);
    // A corner cell merged beyond the fixed corner: the title over the headers.
    bool IsTitleBanner(const GridCellPos& cell) const;
    // Editing goes from here to the cell's BeginEdit, which the base class answers with a refusal.
    // The editor keeps the key that ended it, and OnEndInPlaceEdit takes in that key along with
    // the text.
    virtual void OnEditCell(int nRow, int nCol, QPoint point, unsigned nChar);
    virtual void OnEndEditCell(int nRow, int nCol, const QString& str);
    virtual bool ValidateEdit(int nRow, int nCol, const QString& str);
    virtual void EndEditing();
    virtual void OnDraw(QPainter* pDC);
    // CreateCell returns a plain pointer that the grid keeps, and DestroyCell has to release it in
    // the matching way. Override the two together when cells are allocated differently.
    virtual CGridCellBase* CreateCell(int nRow, int nCol);
    virtual void DestroyCell(int nRow, int nCol);

    // Input steps (the Qt event handlers hand over to these).
    void OnLButtonDown(Qt::KeyboardModifiers nFlags, QPoint point);
    void OnMouseMove(Qt::MouseButtons buttons, QPoint point);
    void OnLButtonUp(QPoint point);
    void OnLButtonDblClk(QPoint point);
    void OnRButtonUp(QPoint point);
    void SelectForMenu(const GridCellPos& clicked, const GridCellPos& focus);
    void OnKeyDown(int nKey, Qt::KeyboardModifiers modifiers);
    void OnChar(const QString& text, Qt::KeyboardModifiers modifiers);
    // Qt reports the wheel in eighths of a degree, 120 for the usual notch. A touchpad may send 40
    // at a time; three such events make up a whole notch only because the rest is carried over in
    // m_nWheelRestV and m_nWheelRestH.
    void OnMouseWheel(int zDelta);
    void OnTimerTick();
    void OnCaptureChanged();
    void OnHScroll(int nSBCode);
    void OnVScroll(int nSBCode);
    // Takes an edit that the in-place editor ended with nLastKey (Qt key code or character).
    void OnEndInPlaceEdit(const GridDispInfo& info);
    bool MouseOverRowResizeArea(QPoint point) const;
    bool MouseOverColumnResizeArea(QPoint point) const;

signals:
    // The command the grid posts to its receiver after a left click on a valid cell.
    void GridCommand(int nID);

protected:
    // QAbstractScrollArea passes the viewport's paint event to this handler, so a painter here has
    // to be opened on viewport(), not on the control itself. Mouse, wheel and drag events arrive
    // the same way, with positions in viewport coordinates.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Qt asks here first on Tab and Shift+Tab. Only when the answer is false does the key go on to
    // keyPressEvent, where the grid can use it to move the focus cell.
    bool focusNextPrevChild(bool next) override;

    void EraseBkgnd(QPainter* pDC, const QRect& clip);
    void OnSysColorChange();
    void OnSetFont(const QFont& font);

private:
    // Cells read the protected switches and the focus cell without getters and call the private
    // SetMouseCursor, so renaming a member here reaches into their code.
    friend class CGridCellBase;
    friend class CGridCell;
    friend class CGridQtHost;

    struct SystemColors;
    void InitDefaults();
    static std::vector<CGridCellBase*> CreateLine(int count,
                                                  const std::function<CGridCellBase*(int)>& make);
    bool GrowCount(int& count, int target, const std::function<void()>& reserve,
                   const std::function<void()>& addOne);
    void BeforeCountChange(int newCount, int& fixedCount, int focusIndex);
    bool AfterCountChange(bool bResult);
    // A new method that depends on up-to-date sizes has to call this first; inside an open batch
    // it would otherwise work with the sizes from before the waiting auto-size.
    void RunPendingAutoSize();
    int SizeOf(bool columns, int index) const;
    void StartSizing(bool columns, QPoint point);
    void FinishSizing(bool columns, QPoint point);
    bool AutoSizeAtDivider(bool columns, GridCellPos cell, QPoint point);
    int MergedBlockTextHeight(CGridCellBase& owner, int row, int col) const;
    void FitMergedBlockHeights(int firstRow, int lastRow);
    void InvertBand(int pos, bool vertical);
    void SelectionSweep(const GridCellRange& range, bool bSelect, bool bForceRepaint,
                        const GridCellRange& visible);
    void RedrawOrInvalidate(int row, int col, bool direct);
    void DrawArea(QPainter* pDC, int firstRow, int lastRow, int top, int firstCol, int lastCol,
                  int left, const QRect& clip, bool clipTests);
    void DrawCellAt(QPainter* pDC, int row, int col, const QRect& rect);
    void RedrawFixedCellsOf(int row, int col, bool rowChanged, bool colChanged);
    bool KeyMoveFocus(int nKey, Qt::KeyboardModifiers modifiers, GridCellPos& next);
    void FinishKeyMove(int nKey, Qt::KeyboardModifiers modifiers, GridCellPos next, bool wrapped);
    void OfferTitleTip(GridCellPos cell);
    void WheelScroll(bool horizontal, int delta);
    void SetModifiedBitsAll(bool bModified);
    void ChangeFixedState(int row, int col, uint32_t add, uint32_t remove, bool resetColours);
    CGridCellBase* VirtualCell(int row, int col) const;
    void SetMouseCursor(Qt::CursorShape shape);
    QPoint ClampBand(QPoint point) const;
    int ScrollBarExtent() const;
    static uint32_t SelectionKey(int row, int col)
    {
        // The column goes into the upper 16 bits and the row into the lower: row 5, column 3 gives
        // 3 * 65536 + 5 = 196613. The mask stops a row number from spilling into the column, and
        // keys are unique as long as both numbers stay below 65536.
        return (static_cast<uint32_t>(col) << 16) | (static_cast<uint32_t>(row) & 0xFFFFu);
    }

protected:
    // Colours.
    COLORREF m_crGridBackColor;
    COLORREF m_crGridLineColor = RGBRef(192, 192, 192);
    // These have no initial value here, unlike the grid line colour, so the constructor has to set
    // them before anything is drawn.
    COLORREF m_crWindowText, m_crWindow, m_cr3DFace, m_crShadow;
    COLORREF m_crTitleTipBackColor = CLR_DEFAULT;
    COLORREF m_crTitleTipTextColor = CLR_DEFAULT;

    bool m_bVirtualMode = false;
    intptr_t m_lCallbackParam = 0;
    CellCallback m_pfnCellCallback;
    // Draw treats any value but GVL_NONE as having lines, while PrintCell outlines a cell only for
    // GVL_BOTH. With lines in one direction only, printed headers still get their raised edge but
    // no cell gets the outline.
    int m_nGridLines = GVL_BOTH;
    bool m_bAllowEdit = true;
    bool m_bModified = false;
    bool m_bAllowDragAndDrop = false;
    bool m_bListMode = false;
    bool m_bSingleRowSelection = false;
    bool m_bSingleColSelection = false;
    bool m_bAllowDraw = true;
    bool m_bSelectionEnabled = true;
    bool m_bFixedColumnSelection = true;
    bool m_bFixedRowSelection = true;
    bool m_bSortOnClick = false;
    bool m_bHandleTabKey = true;
    bool m_bDoubleBuffer = true;
    bool m_bShowTitleTips = true;
    unsigned m_nBarState = 0;
    bool m_bHiddenColUnhide = true;
    bool m_bHiddenRowUnhide = true;
    bool m_bAllowColHide = true;
    bool m_bAllowRowHide = true;
    // In Draw this sinks the headers in the focus cell's row and column, which shows the user's
    // position at the edge of the grid. It has no effect without grid lines.
    bool m_bTrackFocusCell = true;
    bool m_bFrameFocusCell = true;
    int m_nAutoSizeStyle = GVS_BOTH;

    // The counts and the containers below describe the same grid: one height per row, one width
    // per column and, outside virtual mode, one cell pointer per row and column in m_rowData. Code
    // that changes a count has to bring them all along, or an index that passes IsValidCell could
    // miss its entry.
    int m_nRowCount = 0, m_nFixedRowCount = 0, m_nColumnCount = 0, m_nFixedColumnCount = 0;
    // Heights and widths are unsigned: a subtraction that goes below 0 wraps to a huge size, so
    // convert to int before calculating with them.
    std::vector<unsigned> m_arRowHeights;
    std::vector<unsigned> m_arColWidths;
    int m_nVScrollMax = 0, m_nHScrollMax = 0;
    CellFactory m_pCellClass;
    CGridDefaultCell m_defaultCell, m_defaultFixedColumnCell, m_defaultFixedRowCell,
        m_defaultFixedCell;
    QFont m_printerFont;
    const QList<QPixmap>* m_pImageList = nullptr;
    std::vector<std::vector<CGridCellBase*>> m_rowData;

    int m_nMouseMode = MOUSE_NOTHING;
    bool m_bLMouseButtonDown = false, m_bRMouseButtonDown = false;
    QPoint m_leftClickDownPoint, m_lastMousePoint;
    GridCellPos m_leftClickDownCell, m_selectionStartCell;
    GridCellPos m_focusCell;
    mutable GridCellPos m_topLeftCell;
    QBasicTimer m_nTimerId;
    int m_nAutoScrollInterval = 25;
    int m_nResizeCaptureRange = 3;
    bool m_bAllowRowResize = true, m_bAllowColumnResize = true;
    int m_nWheelScrollLines = 3;
    int m_nWheelRestV = 0, m_nWheelRestH = 0;   // wheel turned short of a whole step
    QHash<uint32_t, GridCellPos> m_selectedCellMap;
    QHash<uint32_t, GridCellPos> m_previousSelectedCellMap;
    bool m_bSortAscending = true;
    int m_nSortColumn = -1;
    CompareFunc m_pfnCompare;
    CGridTitleTip m_titleTip;
    GridCellPos m_lastDragOverCell;
    CGridDropTarget m_dropTarget;

public:
    // Print state, laid out and used by the printing code.
    QSize m_printCharSize;
    int m_nPageHeight = 0;
    QSize m_paperSize;
    QSize m_printerResolution;
    int m_nPageWidth = 0;
    int m_nCurrPrintColumn = 0;
    int m_nCurrPrintRow = 0;
    int m_nPageCount = 0;
    int m_nPagesAcross = 1;

    // With shading on, PrintCell fills backgrounds and fails for a cell without a default cell;
    // with it off, only the text colour is taken over.
    bool m_bShadedPrintOut = true;
    int m_nHeaderHeight = 2, m_nFooterHeight = 2, m_nLeftMargin = 4, m_nRightMargin = 4,
        m_nTopMargin = 1, m_nBottomMargin = 1, m_nGap = 1;
    bool m_bWysiwygPrinting = false;

private:
    int m_nID = 0;
    NotifyHandler m_notifyHandler;
    CellDataHandler m_cellDataHandler;
    // A second look-up rewrites the cell that the first one returned, so comparing two cells
    // through their pointers would compare the later one with itself. Take the values out before
    // the next look-up. It is mutable because GetCell is const.
    mutable CGridCell m_virtualCell;   // the one cell every lookup returns in virtual mode
    std::unique_ptr<CGridHost> m_ownHost;
    // Points either to the host in m_ownHost or to one set from outside. The latter is not deleted
    // here and has to live until the grid is gone or SetHost has replaced it.
    CGridHost* m_pHost = nullptr;
    // Showing or hiding a scroll bar changes the viewport's size, which makes Qt send another
    // resize event; without the guard the handling would enter itself again.
    bool m_bResizing = false;      // re-entry guard of the size handling
    // Nested batches count up and down, for example 1, 2, 1, 0. Only the return to 0 ends the
    // outermost batch and runs a waiting auto-size, once, with the style kept below.
    int m_nSizingBatches = 0;      // open sizing batches
    bool m_bAutoSizePending = false;
    int m_nPendingAutoSizeStyle = 0;
    std::optional<QSize> m_pictureExtent;   // set while RenderWhole draws
    int m_bandPos = -1;            // where the sizing band is shown, -1 none
    bool m_bandVertical = false;
    bool m_bCapture = false;
};
