// Construction, cells and counts of the grid.
#include "controls/grid/GridCtrl.h"

#include "controls/grid/GridCellEdit.h"
#include "controls/grid/GridPaint.h"
#include "controls/grid/GridQtHost.h"
#include "platform/PlatformServices.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>
#include <new>

using GridPaint::SysColor;

namespace {
// The framework's text for a memory failure.
const char* const kOutOfMemory = "Out of memory.";
}  // namespace

// The order matters: the cell factory and the default cells must be ready before the counts are
// set, because adding rows and columns creates cells with them. The fixed counts come last, as a
// fixed count above the total would raise the total.
CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols, QWidget* parent)
    : QAbstractScrollArea(parent), m_ownHost(std::make_unique<CGridQtHost>(*this)), m_pHost(m_ownHost.get())
{
    InitDefaults();
    // The grid frees cells with delete, so a factory must hand over a cell made with new.
    m_pCellClass = [] { return new CGridCell; };
    ResetDefaultCellColors();
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
    m_selectedCellMap.clear();
    m_previousSelectedCellMap.clear();
    SetPrintMargins(2, 2, 4, 4, 1, 1, 1);
}

void CGridCtrl::InitDefaults()
{
    m_crGridBackColor = GridPaint::GetSysColor(SysColor::Shadow);
    m_crWindowText = GridPaint::GetSysColor(SysColor::WindowText);
    m_crWindow = GridPaint::GetSysColor(SysColor::Window);
    m_cr3DFace = GridPaint::GetSysColor(SysColor::Face3D);
    m_crShadow = GridPaint::GetSysColor(SysColor::Shadow);
    // Falls back to three lines when the platform gives no positive number.
    m_nWheelScrollLines = QApplication::wheelScrollLines() > 0 ? QApplication::wheelScrollLines() : 3;

    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hover over dividers and title tips needs moves without a button.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // Qt then does not clear the viewport before painting, so the paint code has to cover the
    // whole area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    m_titleTip.Create(this);

    auto track = [this](QScrollBar* bar, bool horizontal) {
        // Qt emits this signal after moving the slider position but before taking it over as the
        // value. Setting the position back to the value cancels the bar's own step, and the scroll
        // handler then makes the grid's step.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, horizontal](int action) {
            int code = -1;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            // Dragging the slider arrives as another action and is left to the bar.
            default: return;
            }
            // Our own step sizes replace the bar's.
            bar->setSliderPosition(bar->value());
            horizontal ? OnHScroll(code) : OnVScroll(code);
        });
    };
    track(horizontalScrollBar(), true);
    track(verticalScrollBar(), false);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

// The host is not owned: it must live until it is replaced or the grid is destroyed. Null goes
// back to the grid's own host.
void CGridCtrl::SetHost(CGridHost* host)
{
    m_pHost = host ? host : m_ownHost.get();
}

CGridCtrl::~CGridCtrl()
{
    // Returns to the own host first, so the steps below do not call an outside one that may
    // already be gone.
    m_pHost = m_ownHost.get();
    m_nTimerId.stop();
    m_bAllowDraw = false;
    // An open editor would report its text to cells that are being deleted.
    for (CGridCellEdit* edit : viewport()->findChildren<CGridCellEdit*>())
        edit->Detach();
    DeleteAllItems();
    m_titleTip.DestroyWindow();
    m_dropTarget.Revoke();
}

// Gives every row and column the default cell's size again, dropping sizes set before; the counts
// and cells stay. False means the size lists could not be allocated.
bool CGridCtrl::Create(const QRect& rect, QWidget* pParentWnd, int nID, uint32_t)
{
    setParent(pParentWnd);
    setGeometry(rect);
    m_nID = nID;
    try {
        m_arRowHeights.assign(m_nRowCount, static_cast<unsigned>(m_defaultCell.GetHeight()));
        m_arColWidths.assign(m_nColumnCount, static_cast<unsigned>(m_defaultCell.GetWidth()));
    } catch (const std::bad_alloc&) {
        Platform::Message(QString::fromLatin1(kOutOfMemory), Platform::Icon::Warning);
        return false;
    }
    // Without a parent the widget would appear as a separate window, so it stays hidden.
    if (pParentWnd)
        show();
    ResetScrollBars();
    return true;
}

// Also ties the four default cells to this grid. Cells whose colours are CLR_DEFAULT take the new
// colours at their next drawing, as nothing is copied into them.
void CGridCtrl::ResetDefaultCellColors()
{
    const COLORREF text = GridPaint::GetSysColor(SysColor::WindowText);
    CGridDefaultCell* cells[] = {&m_defaultCell, &m_defaultFixedColumnCell, &m_defaultFixedRowCell,
                                 &m_defaultFixedCell};
    for (CGridDefaultCell* cell : cells) {
        cell->SetGrid(this);
        cell->SetTextColor(text);
        cell->SetBackColor(GridPaint::GetSysColor(cell == &m_defaultCell ? SysColor::Window
                                                                         : SysColor::Face3D));
    }
}

// Hands out the grid's own default cell in modifiable form, so a change to it reaches all cells
// that inherit from it. The corner where fixed rows and columns cross has one of its own and is
// tested first.
CGridDefaultCell* CGridCtrl::GetDefaultCell(bool bFixedRow, bool bFixedCol) const
{
    auto* self = const_cast<CGridCtrl*>(this);
    if (bFixedRow && bFixedCol)
        return &self->m_defaultFixedCell;
    if (bFixedRow)
        return &self->m_defaultFixedRowCell;
    if (bFixedCol)
        return &self->m_defaultFixedColumnCell;
    return &self->m_defaultCell;
}

// Returns the handler's answer, or 0 when no handler is set.
long CGridCtrl::NotifyParent(int nRow, int nCol, int nMessage)
{
    if (!m_notifyHandler)
        return 0;
    GridNotifyInfo info;
    info.hdr.hwndFrom = this;
    info.hdr.idFrom = m_nID;
    info.hdr.code = nMessage;
    info.iRow = nRow;
    info.iColumn = nCol;
    return m_notifyHandler(info);
}

// ---- cells

CGridCellBase* CGridCtrl::CreateCell(int nRow, int nCol)
{
    if (!m_pCellClass)
        return nullptr;
    CGridCellBase* pCell = m_pCellClass();
    if (!pCell)
        return nullptr;
    // Grid and state must be set before the format is read below: GetDefaultCell needs the grid
    // and picks the default cell by the fixed bits.
    pCell->SetGrid(this);
    pCell->SetCoords(nRow, nCol);
    // With one fixed row and one fixed column, cell (0, 0) gets both area bits, cell (0, 3) just
    // the row bit and cell (2, 3) none.
    uint32_t state = 0;
    if (nCol < m_nFixedColumnCount)
        state |= GRID_STATE_FIXED | GRID_STATE_FIXEDCOLUMN;
    if (nRow < m_nFixedRowCount)
        state |= GRID_STATE_FIXED | GRID_STATE_FIXEDROW;
    pCell->SetState(state);
    pCell->SetFormat(pCell->GetDefaultCell()->GetFormat());
    return pCell;
}

// The state is cleared while the cell still exists. The slot stays in place holding null, so
// GetCell answers null until the caller shortens the row.
void CGridCtrl::DestroyCell(int nRow, int nCol)
{
    SetItemState(nRow, nCol, 0);
    if (nRow >= 0 && nRow < static_cast<int>(m_rowData.size())) {
        auto& row = m_rowData[nRow];
        if (nCol >= 0 && nCol < static_cast<int>(row.size())) {
            delete row[nCol];
            row[nCol] = nullptr;
        }
    }
}

// Null for a position outside the grid. In virtual mode every call fills and returns the same
// shared cell, so the pointer is good just until the next call and two cells cannot be compared
// through it.
CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= m_nRowCount || nCol < 0 || nCol >= m_nColumnCount)
        return nullptr;
    if (m_bVirtualMode)
        return VirtualCell(nRow, nCol);
    // Storage is checked apart from the counts, so a position without a stored cell gives null
    // instead of a read past the end.
    if (nRow >= static_cast<int>(m_rowData.size()))
        return nullptr;
    const auto& row = m_rowData[nRow];
    if (nCol >= static_cast<int>(row.size()))
        return nullptr;
    return row[nCol];
}

// Fills the shared cell for a position: state from the selection, the fixed area and
// the focus, the rest from the default cell, then whatever the callback or the
// cell-data handler answers.
CGridCellBase* CGridCtrl::VirtualCell(int row, int col) const
{
    const bool fixedRow = row < m_nFixedRowCount, fixedCol = col < m_nFixedColumnCount;
    const CGridDefaultCell* def = GetDefaultCell(fixedRow, fixedCol);
    GridDispInfo info;
    info.hdr.hwndFrom = const_cast<CGridCtrl*>(this);
    info.hdr.idFrom = m_nID;
    info.hdr.code = GRID_NOTIFY_GETCELLDATA;
    GridItem& item = info.item;
    item.row = row;
    item.col = col;
    // All bits set asks the callback for every field; what it leaves alone keeps the default
    // filled in below.
    item.mask = 0xFFFFFFFFu;
    item.nState = (m_selectedCellMap.contains(SelectionKey(row, col)) ? GRID_STATE_SELECTED : 0)
                  | (fixedRow ? GRID_STATE_FIXED | GRID_STATE_FIXEDROW : 0)
                  | (fixedCol ? GRID_STATE_FIXED | GRID_STATE_FIXEDCOLUMN : 0)
                  | (m_focusCell == GridCellPos(row, col) ? GRID_STATE_FOCUSED : 0);
    item.nFormat = def->GetFormat();
    item.crBkClr = def->GetBackColor();
    item.crFgClr = def->GetTextColor();
    // The font is copied by value, so the callback can change it without touching the default
    // cell, which must have a font here.
    item.lfFont = *def->GetFont();
    item.nMargin = def->GetMargin();
    // The callback takes precedence; the handler is asked just when no callback is set.
    if (m_pfnCellCallback)
        m_pfnCellCallback(&info, m_lCallbackParam);
    else if (m_cellDataHandler)
        m_cellDataHandler(info);
    CGridCell& cell = m_virtualCell;
    // Reset removes what the previous position left behind, merge data included. It also clears
    // the grid pointer, so SetGrid has to come after it.
    cell.Reset();
    cell.SetGrid(const_cast<CGridCtrl*>(this));
    cell.SetState(item.nState);
    cell.SetText(item.strText);
    cell.SetImage(item.iImage);
    cell.SetData(item.lParam);
    cell.SetFormat(item.nFormat);
    cell.SetBackColor(item.crBkClr);
    cell.SetTextColor(item.crFgClr);
    cell.SetFont(&item.lfFont);
    cell.SetMargin(item.nMargin);
    cell.SetCoords(row, col);
    return &cell;
}

// Switching discards the cells and sets the counts to 0, so the caller must set rows and columns
// again afterwards.
void CGridCtrl::SetVirtualMode(bool bVirtual)
{
    if (bVirtual == m_bVirtualMode)
        return;
    DeleteAllItems();
    m_bVirtualMode = bVirtual;
}

bool CGridCtrl::IsValidCell(int nRow, int nCol) const
{
    return nRow >= 0 && nRow < m_nRowCount && nCol >= 0 && nCol < m_nColumnCount;
}

bool CGridCtrl::IsValidCellRange(const GridCellRange& range) const
{
    return range.IsValid() && range.maxRow < m_nRowCount && range.maxCol < m_nColumnCount;
}

// ---- counts

// The cells of a whole new row or column, or none: a failure deletes what was made
// and passes on.
std::vector<CGridCellBase*> CGridCtrl::CreateLine(int count, const std::function<CGridCellBase*(int)>& make)
{
    // The slots start as null so that the cleanup below can delete them all, made or not.
    std::vector<CGridCellBase*> cells(count, nullptr);
    try {
        for (int i = 0; i < count; ++i) {
            cells[i] = make(i);
            // A factory that returns null is treated like a lack of memory, which GrowCount
            // catches and reports.
            if (!cells[i])
                throw std::bad_alloc();
        }
    } catch (...) {
        for (CGridCellBase* cell : cells)
            delete cell;
        throw;
    }
    return cells;
}

// Adds one row or column at a time until the count is reached; a memory failure is
// reported and leaves what was completed.
bool CGridCtrl::GrowCount(int& count, int target, const std::function<void()>& reserve,
                          const std::function<void()>& addOne)
{
    try {
        // Room for everything first, so adding a line never fails half-way.
        reserve();
        // The count refers to the grid's own member, and addOne reads it as the index of the new
        // line, so it goes up only after the line is complete.
        while (count < target) {
            addOne();
            ++count;
        }
    } catch (const std::bad_alloc&) {
        Platform::Message(QString::fromLatin1(kOutOfMemory), Platform::Icon::Warning);
        return false;
    }
    return true;
}

// What both count setters do before the change: the cached top-left cell, a fixed
// count above the new count and a focus cell beyond it go.
void CGridCtrl::BeforeCountChange(int newCount, int& fixedCount, int focusIndex)
{
    // A postponed sizing runs now, while the counts it was asked for still hold.
    RunPendingAutoSize();
    m_topLeftCell = GridCellPos();
    // Three fixed rows with a new count of 2 become two fixed rows.
    if (newCount < fixedCount)
        fixedCount = newCount;
    if (focusIndex >= newCount)
        m_focusCell = GridCellPos();
}

// Runs after a failed growth too, because some lines may have been added before the failure; the
// result is just passed through.
bool CGridCtrl::AfterCountChange(bool bResult)
{
    SetModified();
    ResetScrollBars();
    Refresh();
    return bResult;
}

// A negative count is refused before anything changes, and the present count succeeds without a
// refresh.
bool CGridCtrl::SetRowCount(int nRows)
{
    if (nRows == m_nRowCount)
        return true;
    if (nRows < 0)
        return false;
    BeforeCountChange(nRows, m_nFixedRowCount, m_focusCell.row);
    if (nRows < m_nRowCount) {
        // Cells go while m_nRowCount still has its old value, since GetCell answers null for rows
        // beyond the count.
        for (int row = nRows; row < m_nRowCount && !m_bVirtualMode; ++row)
            for (int col = 0; col < m_nColumnCount; ++col)
                DestroyCell(row, col);
        // In virtual mode no rows are stored; the minimum keeps resize from adding empty ones.
        m_rowData.resize(std::min<size_t>(m_rowData.size(), nRows));
        m_arRowHeights.resize(nRows);
        m_nRowCount = nRows;
        return AfterCountChange(true);
    }
    // Each row is added whole, so a failure leaves the count, the heights and the
    // cells in step with the rows completed.
    auto reserve = [this, nRows] {
        m_rowData.reserve(nRows);
        m_arRowHeights.reserve(nRows);
    };
    return AfterCountChange(GrowCount(m_nRowCount, nRows, reserve, [this] {
        const int row = m_nRowCount;
        // CreateLine either returns the full row or throws, so nothing is appended on failure. The
        // room reserved beforehand means that these appends need no new memory for the outer
        // lists.
        if (!m_bVirtualMode)
            m_rowData.push_back(CreateLine(m_nColumnCount, [&](int col) { return CreateCell(row, col); }));
        m_arRowHeights.push_back(static_cast<unsigned>(m_defaultCell.GetHeight()));
    }));
}

bool CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols == m_nColumnCount)
        return true;
    if (nCols < 0)
        return false;
    BeforeCountChange(nCols, m_nFixedColumnCount, m_focusCell.col);
    if (nCols < m_nColumnCount) {
        // As with rows, the cells are destroyed before the count drops, and each row is then cut
        // to the new length.
        for (int row = 0; row < m_nRowCount && !m_bVirtualMode; ++row) {
            for (int col = nCols; col < m_nColumnCount; ++col)
                DestroyCell(row, col);
            m_rowData[row].resize(nCols);
        }
        m_arColWidths.resize(nCols);
        m_nColumnCount = nCols;
        return AfterCountChange(true);
    }
    // Columns are added one at a time across every row, so a failure leaves whole
    // columns only: the count, the widths and every row agree.
    auto reserve = [this, nCols] {
        m_arColWidths.reserve(nCols);
        for (auto& row : m_rowData)
            row.reserve(nCols);
    };
    return AfterCountChange(GrowCount(m_nColumnCount, nCols, reserve, [this] {
        const int col = m_nColumnCount;
        if (!m_bVirtualMode) {
            // The whole column is made before the first row is touched, so a failure cannot leave
            // some rows longer than others.
            const auto cells = CreateLine(m_nRowCount, [&](int row) { return CreateCell(row, col); });
            for (int row = 0; row < m_nRowCount; ++row)
                m_rowData[row].push_back(cells[row]);
        }
        m_arColWidths.push_back(static_cast<unsigned>(m_defaultFixedColumnCell.GetWidth()));
    }));
}

void CGridCtrl::ChangeFixedState(int row, int col, uint32_t add, uint32_t remove, bool resetColours)
{
    CGridCellBase* pCell = GetCell(row, col);
    if (!pCell)
        return;
    // Bits in remove win over bits in add; the others, such as the read-only bit, stay as they
    // were.
    SetItemState(row, col, (GetItemState(row, col) | add) & ~remove);
    if (resetColours) {
        // Unset colours make the cell follow the default cell of the area it has moved into.
        pCell->SetBackColor(CLR_DEFAULT);
        pCell->SetTextColor(CLR_DEFAULT);
    }
}

// Converts stored cells between fixed and ordinary when the boundary moves. A count above the
// total first adds rows; if that fails, the old fixed count stays.
bool CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    RunPendingAutoSize();
    if (m_nFixedRowCount == nFixedRows)
        return true;
    if (nFixedRows < 0)
        return false;
    ResetSelectedRange();
    m_topLeftCell = GridCellPos();
    if (nFixedRows > GetRowCount() && !SetRowCount(nFixedRows))
        return false;
    // A focus cell that would fall inside the fixed area is given up.
    if (m_focusCell.row < nFixedRows)
        m_focusCell = GridCellPos();
    // Virtual cells have no stored state; VirtualCell works out the fixed bits from the counts at
    // each call.
    if (!m_bVirtualMode) {
        if (nFixedRows > m_nFixedRowCount) {
            for (int row = m_nFixedRowCount; row < nFixedRows; ++row)
                for (int col = 0; col < m_nColumnCount; ++col)
                    ChangeFixedState(row, col, GRID_STATE_FIXED | GRID_STATE_FIXEDROW, 0, true);
        } else {
            for (int row = nFixedRows; row < m_nFixedRowCount; ++row)
                for (int col = 0; col < m_nColumnCount; ++col) {
                    // Going from two fixed rows to one with one fixed column, cell (1, 0) loses
                    // the row bit but stays fixed and keeps its colours, while cell (1, 1) loses
                    // both bits and its colours.
                    const bool staysFixed = col < m_nFixedColumnCount;
                    ChangeFixedState(row, col, 0,
                                     GRID_STATE_FIXEDROW | (staysFixed ? 0u : GRID_STATE_FIXED),
                                     !staysFixed);
                }
        }
    }
    // Set after the loops, which need the old count to know which rows change.
    m_nFixedRowCount = nFixedRows;
    Refresh();
    return true;
}

// The column counterpart of SetFixedRowCount: adds missing columns first, then changes the state
// of the columns between the old and the new boundary.
bool CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    RunPendingAutoSize();
    if (m_nFixedColumnCount == nFixedCols)
        return true;
    if (nFixedCols < 0)
        return false;
    if (nFixedCols > GetColumnCount() && !SetColumnCount(nFixedCols))
        return false;
    if (m_focusCell.col < nFixedCols)
        m_focusCell = GridCellPos();
    ResetSelectedRange();
    m_topLeftCell = GridCellPos();
    if (!m_bVirtualMode) {
        if (nFixedCols > m_nFixedColumnCount) {
            for (int row = 0; row < m_nRowCount; ++row)
                for (int col = m_nFixedColumnCount; col < nFixedCols; ++col)
                    ChangeFixedState(row, col, GRID_STATE_FIXED | GRID_STATE_FIXEDCOLUMN, 0, true);
        } else {
            for (int row = 0; row < m_nRowCount; ++row)
                for (int col = nFixedCols; col < m_nFixedColumnCount; ++col) {
                    // Going from two fixed columns to none with one fixed row, the cells of row 0
                    // lose just the column bit, and those in lower rows lose the general fixed bit
                    // too.
                    const bool staysFixed = row < m_nFixedRowCount;
                    ChangeFixedState(row, col, 0,
                                     GRID_STATE_FIXEDCOLUMN | (staysFixed ? 0u : GRID_STATE_FIXED),
                                     true);
                }
        }
    }
    m_nFixedColumnCount = nFixedCols;
    Refresh();
    return true;
}

// Empties the grid for the destructor and for SetVirtualMode; the fixed counts go to 0 with the
// others.
bool CGridCtrl::DeleteAllItems()
{
    // An open edit must end first, because its report goes to a cell that is deleted below.
    EndEditing();
    m_bAutoSizePending = false;   // nothing is left to size
    m_selectedCellMap.clear();
    m_previousSelectedCellMap.clear();
    m_focusCell = m_leftClickDownCell = m_selectionStartCell = GridCellPos();
    m_arRowHeights.clear();
    m_arColWidths.clear();
    // Cells are deleted directly instead of through DestroyCell, as the selection and focus they
    // took part in are already cleared.
    for (auto& row : m_rowData)
        for (CGridCellBase* cell : row)
            delete cell;
    m_rowData.clear();
    m_nRowCount = m_nColumnCount = m_nFixedRowCount = m_nFixedColumnCount = 0;
    m_topLeftCell = GridCellPos();
    // Comes after the counts are 0, so the scroll bars are worked out for an empty grid.
    ResetScrollBars();
    SetModified();
    return true;
}
