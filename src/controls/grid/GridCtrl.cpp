// Construction, counts, sizes, cells, merges and auto-sizing of the grid.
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

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols, QWidget* parent)
    : QAbstractScrollArea(parent), m_ownHost(std::make_unique<CGridQtHost>(*this)), m_pHost(m_ownHost.get())
{
    InitDefaults();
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
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    m_titleTip.Create(this);

    auto track = [this](QScrollBar* bar, bool horizontal) {
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, horizontal](int action) {
            int code = -1;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = 1; break;     // line down / right
            case QAbstractSlider::SliderSingleStepSub: code = 0; break;     // line up / left
            case QAbstractSlider::SliderPageStepAdd: code = 3; break;
            case QAbstractSlider::SliderPageStepSub: code = 2; break;
            case QAbstractSlider::SliderToMinimum: code = 6; break;
            case QAbstractSlider::SliderToMaximum: code = 7; break;
            default: return;
            }
            // Our own step sizes replace the bar's.
            bar->setSliderPosition(bar->value());
            horizontal ? OnHScroll(code) : OnVScroll(code);
        });
    };
    track(horizontalScrollBar(), true);
    track(verticalScrollBar(), false);
}

void CGridCtrl::SetHost(CGridHost* host)
{
    m_pHost = host ? host : m_ownHost.get();
}

CGridCtrl::~CGridCtrl()
{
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
    if (pParentWnd)
        show();
    ResetScrollBars();
    return true;
}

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
    pCell->SetGrid(this);
    pCell->SetCoords(nRow, nCol);
    uint32_t state = 0;
    if (nCol < m_nFixedColumnCount)
        state |= GRID_STATE_FIXED | GRID_STATE_FIXEDCOLUMN;
    if (nRow < m_nFixedRowCount)
        state |= GRID_STATE_FIXED | GRID_STATE_FIXEDROW;
    pCell->SetState(state);
    pCell->SetFormat(pCell->GetDefaultCell()->GetFormat());
    return pCell;
}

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

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= m_nRowCount || nCol < 0 || nCol >= m_nColumnCount)
        return nullptr;
    if (nRow >= static_cast<int>(m_rowData.size()))
        return nullptr;
    const auto& row = m_rowData[nRow];
    if (nCol >= static_cast<int>(row.size()))
        return nullptr;
    return row[nCol];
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

bool CGridCtrl::SetRowCount(int nRows)
{
    if (nRows == m_nRowCount)
        return true;
    if (nRows < 0)
        return false;
    bool bResult = true;
    m_topLeftCell = GridCellPos();
    if (nRows < m_nFixedRowCount)
        m_nFixedRowCount = nRows;
    if (m_focusCell.row >= nRows)
        m_focusCell = GridCellPos();

    if (nRows < m_nRowCount) {
        for (int row = nRows; row < m_nRowCount; ++row) {
            for (int col = 0; col < m_nColumnCount; ++col)
                DestroyCell(row, col);
        }
        m_rowData.resize(nRows);
        m_arRowHeights.resize(nRows);
        m_nRowCount = nRows;
    } else {
        // Each row is added whole, so a failure leaves the counts, the heights and the
        // cells in step with the rows completed.
        try {
            m_rowData.reserve(nRows);
            m_arRowHeights.reserve(nRows);
            while (m_nRowCount < nRows) {
                const int row = m_nRowCount;
                std::vector<CGridCellBase*> cells(m_nColumnCount, nullptr);
                try {
                    for (int col = 0; col < m_nColumnCount; ++col) {
                        cells[col] = CreateCell(row, col);
                        if (!cells[col])
                            throw std::bad_alloc();
                    }
                } catch (...) {
                    for (CGridCellBase* cell : cells)
                        delete cell;
                    throw;
                }
                m_rowData.push_back(std::move(cells));
                m_arRowHeights.push_back(static_cast<unsigned>(m_defaultCell.GetHeight()));
                ++m_nRowCount;
            }
        } catch (const std::bad_alloc&) {
            Platform::Message(QString::fromLatin1(kOutOfMemory), Platform::Icon::Warning);
            bResult = false;
        }
    }
    SetModified();
    ResetScrollBars();
    Refresh();
    return bResult;
}

bool CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols == m_nColumnCount)
        return true;
    if (nCols < 0)
        return false;
    bool bResult = true;
    m_topLeftCell = GridCellPos();
    if (nCols < m_nFixedColumnCount)
        m_nFixedColumnCount = nCols;
    if (m_focusCell.col >= nCols)
        m_focusCell = GridCellPos();

    if (nCols < m_nColumnCount) {
        for (int row = 0; row < m_nRowCount; ++row) {
            for (int col = nCols; col < m_nColumnCount; ++col)
                DestroyCell(row, col);
            m_rowData[row].resize(nCols);
        }
        m_arColWidths.resize(nCols);
        m_nColumnCount = nCols;
    } else {
        // Columns are added one at a time across every row, so a failure leaves whole
        // columns only: the count, the widths and every row agree.
        try {
            m_arColWidths.reserve(nCols);
            for (auto& row : m_rowData)
                row.reserve(nCols);
            while (m_nColumnCount < nCols) {
                const int col = m_nColumnCount;
                std::vector<CGridCellBase*> cells(m_nRowCount, nullptr);
                try {
                    for (int row = 0; row < m_nRowCount; ++row) {
                        cells[row] = CreateCell(row, col);
                        if (!cells[row])
                            throw std::bad_alloc();
                    }
                } catch (...) {
                    for (CGridCellBase* cell : cells)
                        delete cell;
                    throw;
                }
                for (int row = 0; row < m_nRowCount; ++row)
                    m_rowData[row].push_back(cells[row]);
                m_arColWidths.push_back(static_cast<unsigned>(m_defaultFixedColumnCell.GetWidth()));
                ++m_nColumnCount;
            }
        } catch (const std::bad_alloc&) {
            Platform::Message(QString::fromLatin1(kOutOfMemory), Platform::Icon::Warning);
            bResult = false;
        }
    }
    SetModified();
    ResetScrollBars();
    Refresh();
    return bResult;
}

void CGridCtrl::ChangeFixedState(int row, int col, uint32_t add, uint32_t remove, bool resetColours)
{
    CGridCellBase* pCell = GetCell(row, col);
    if (!pCell)
        return;
    SetItemState(row, col, (GetItemState(row, col) | add) & ~remove);
    if (resetColours) {
        pCell->SetBackColor(CLR_DEFAULT);
        pCell->SetTextColor(CLR_DEFAULT);
    }
}

bool CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (m_nFixedRowCount == nFixedRows)
        return true;
    if (nFixedRows < 0)
        return false;
    ResetSelectedRange();
    m_topLeftCell = GridCellPos();
    if (nFixedRows > GetRowCount() && !SetRowCount(nFixedRows))
        return false;
    if (m_focusCell.row < nFixedRows)
        m_focusCell = GridCellPos();
    if (!m_bVirtualMode) {
        if (nFixedRows > m_nFixedRowCount) {
            for (int row = m_nFixedRowCount; row < nFixedRows; ++row)
                for (int col = 0; col < m_nColumnCount; ++col)
                    ChangeFixedState(row, col, GRID_STATE_FIXED | GRID_STATE_FIXEDROW, 0, true);
        } else {
            for (int row = nFixedRows; row < m_nFixedRowCount; ++row)
                for (int col = 0; col < m_nColumnCount; ++col) {
                    const bool staysFixed = col < m_nFixedColumnCount;
                    ChangeFixedState(row, col, 0,
                                     GRID_STATE_FIXEDROW | (staysFixed ? 0u : GRID_STATE_FIXED),
                                     !staysFixed);
                }
        }
    }
    m_nFixedRowCount = nFixedRows;
    Refresh();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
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

bool CGridCtrl::DeleteAllItems()
{
    EndEditing();
    m_selectedCellMap.clear();
    m_previousSelectedCellMap.clear();
    m_focusCell = m_leftClickDownCell = m_selectionStartCell = GridCellPos();
    m_arRowHeights.clear();
    m_arColWidths.clear();
    for (auto& row : m_rowData)
        for (CGridCellBase* cell : row)
            delete cell;
    m_rowData.clear();
    m_nRowCount = m_nColumnCount = m_nFixedRowCount = m_nFixedColumnCount = 0;
    m_topLeftCell = GridCellPos();
    ResetScrollBars();
    SetModified();
    return true;
}

// ---- sizes

int CGridCtrl::GetRowHeight(int nRow) const
{
    if (nRow < 0 || nRow >= m_nRowCount)
        return -1;
    return static_cast<int>(m_arRowHeights[nRow]);
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    if (nCol < 0 || nCol >= m_nColumnCount)
        return -1;
    return static_cast<int>(m_arColWidths[nCol]);
}

bool CGridCtrl::SetRowHeight(int nRow, int height)
{
    if (nRow < 0 || nRow >= m_nRowCount || height < 0)
        return false;
    m_arRowHeights[nRow] = static_cast<unsigned>(height);
    ResetScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= m_nColumnCount || width < 0)
        return false;
    m_arColWidths[nCol] = static_cast<unsigned>(width);
    ResetScrollBars();
    return true;
}

int CGridCtrl::GetFixedRowHeight() const
{
    int height = 0;
    for (int i = 0; i < m_nFixedRowCount; ++i)
        height += GetRowHeight(i);
    return height;
}

int CGridCtrl::GetFixedColumnWidth() const
{
    int width = 0;
    for (int i = 0; i < m_nFixedColumnCount; ++i)
        width += GetColumnWidth(i);
    return width;
}

int CGridCtrl::GetVirtualHeight() const
{
    int height = 0;
    for (unsigned h : m_arRowHeights)
        height += static_cast<int>(h);
    return height;
}

int CGridCtrl::GetVirtualWidth() const
{
    int width = 0;
    for (unsigned w : m_arColWidths)
        width += static_cast<int>(w);
    return width;
}

// ---- items

bool CGridCtrl::SetItem(const GridItem* pItem)
{
    if (!pItem || m_bVirtualMode)
        return false;
    CGridCellBase* pCell = GetCell(pItem->row, pItem->col);
    if (!pCell)
        return false;
    SetModified(true, pItem->row, pItem->col);
    if (pItem->mask & GRID_MASK_TEXT)
        pCell->SetText(pItem->strText);
    if (pItem->mask & GRID_MASK_DATA)
        pCell->SetData(pItem->lParam);
    if (pItem->mask & GRID_MASK_IMAGE)
        pCell->SetImage(pItem->iImage);
    if (pItem->mask & GRID_MASK_STATE)
        SetItemState(pItem->row, pItem->col, pItem->nState);
    if (pItem->mask & GRID_MASK_FORMAT)
        pCell->SetFormat(pItem->nFormat);
    if (pItem->mask & GRID_MASK_BACKCOLOR)
        pCell->SetBackColor(pItem->crBkClr);
    if (pItem->mask & GRID_MASK_TEXTCOLOR)
        pCell->SetTextColor(pItem->crFgClr);
    if (pItem->mask & GRID_MASK_FONT)
        pCell->SetFont(&pItem->lfFont);
    if (pItem->mask & GRID_MASK_MARGIN)
        pCell->SetMargin(pItem->nMargin);
    return true;
}

bool CGridCtrl::SetItemText(int nRow, int nCol, const QString& str)
{
    if (m_bVirtualMode)
        return false;
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (!pCell)
        return false;
    pCell->SetText(str);
    SetModified(true, nRow, nCol);
    return true;
}

QString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->GetText() : QString();
}

bool CGridCtrl::SetItemBackColor(int nRow, int nCol, COLORREF cr)
{
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!pCell)
        return false;
    pCell->SetBackColor(cr);
    return true;
}

bool CGridCtrl::SetItemTextColor(int nRow, int nCol, COLORREF cr)
{
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!pCell)
        return false;
    pCell->SetTextColor(cr);
    return true;
}

bool CGridCtrl::SetItemState(int nRow, int nCol, uint32_t state)
{
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!pCell)
        return false;
    const uint32_t key = SelectionKey(nRow, nCol);
    const bool inMap = m_selectedCellMap.contains(key);
    if ((state & GRID_STATE_SELECTED) && !inMap)
        m_selectedCellMap.insert(key, GridCellPos(nRow, nCol));
    else if (!(state & GRID_STATE_SELECTED) && inMap)
        m_selectedCellMap.remove(key);
    pCell->SetState(state);
    return true;
}

uint32_t CGridCtrl::GetItemState(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->GetState() : 0;
}

bool CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    return m_bAllowEdit && pCell && !pCell->IsReadOnly();
}

bool CGridCtrl::IsItemEditing(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell && pCell->IsEditing();
}

void CGridCtrl::SetModifiedBitsAll(bool bModified)
{
    for (int row = 0; row < m_nRowCount; ++row)
        for (int col = 0; col < m_nColumnCount; ++col) {
            CGridCellBase* pCell = GetCell(row, col);
            if (!pCell)
                continue;
            const uint32_t state = pCell->GetState();
            pCell->SetState(bModified ? state | GRID_STATE_MODIFIED : state & ~GRID_STATE_MODIFIED);
        }
}

bool CGridCtrl::SetModified(bool bModified, int nRow, int nCol)
{
    if (nCol < 0 || nCol == m_nSortColumn) {
        if (m_nSortColumn >= 0)
            InvalidateCellRect(0, m_nSortColumn);
        m_nSortColumn = -1;
    }
    if (nRow < 0 || nCol < 0) {
        m_bModified = bModified;
    } else if (CGridCellBase* pCell = GetCell(nRow, nCol)) {
        const uint32_t state = pCell->GetState();
        if (bModified) {
            pCell->SetState(state | GRID_STATE_MODIFIED);
            m_bModified = true;
        } else {
            pCell->SetState(state & ~GRID_STATE_MODIFIED);
        }
    }
    if (!m_bModified)
        SetModifiedBitsAll(false);
    return m_bModified;
}

bool CGridCtrl::GetModified(int nRow, int nCol) const
{
    if (nRow >= 0 && nCol >= 0)
        return (GetItemState(nRow, nCol) & GRID_STATE_MODIFIED) != 0;
    return m_bModified;
}

void CGridCtrl::Refresh()
{
    if (m_bAllowDraw)
        m_pHost->Invalidate(QRect());
}

// ---- merged blocks

void CGridCtrl::MergeCells(int nStartRow, int nStartCol, int nEndRow, int nEndCol)
{
    for (int row = nStartRow; row <= nEndRow; ++row)
        for (int col = nStartCol; col <= nEndCol; ++col) {
            CGridCellBase* pCell = GetCell(row, col);
            if (!pCell)
                continue;
            pCell->SetShown(false);
            if (row == nStartRow && col == nStartCol)
                pCell->SetMergeRange(nStartRow, nStartCol, nEndRow, nEndCol);
            else
                pCell->SetMergeOwner(nStartRow, nStartCol);
        }
    m_pHost->Invalidate(QRect());
}

GridCellPos CGridCtrl::GetMergeTopLeftCell(int nRow, int nCol) const
{
    const CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell && pCell->IsMergedIntoOther())
        return pCell->GetMergeOwner();
    return GridCellPos(nRow, nCol);
}

int CGridCtrl::GetMergedCellWidth(int nRow, int nCol) const
{
    const GridCellPos owner = GetMergeTopLeftCell(nRow, nCol);
    const CGridCellBase* pCell = GetCell(owner.row, owner.col);
    if (!pCell || !pCell->IsMerged())
        return GetColumnWidth(nCol);
    const GridCellRange range = pCell->GetMergeRange();
    int width = 0;
    for (int col = range.minCol; col <= range.maxCol && col < m_nColumnCount; ++col)
        width += GetColumnWidth(col);
    return width;
}

int CGridCtrl::GetMergedCellHeight(int nRow, int nCol) const
{
    const GridCellPos owner = GetMergeTopLeftCell(nRow, nCol);
    const CGridCellBase* pCell = GetCell(owner.row, owner.col);
    if (!pCell || !pCell->IsMerged())
        return GetRowHeight(nRow);
    const GridCellRange range = pCell->GetMergeRange();
    int height = 0;
    for (int row = range.minRow; row <= range.maxRow && row < m_nRowCount; ++row)
        height += GetRowHeight(row);
    return height;
}

// ---- auto-sizing

static void MeasuredRows(int style, int fixedRows, int rowCount, int& first, int& last)
{
    first = (style & GVS_HEADER) ? 0 : fixedRows;
    last = (style & GVS_DATA) ? rowCount - 1 : fixedRows - 1;
}

bool CGridCtrl::AutoSizeColumn(int nCol, int nAutoSizeStyle, bool bResetScroll)
{
    if (nCol < 0 || nCol >= m_nColumnCount || GetColumnWidth(nCol) == 0)
        return false;
    int first, last;
    MeasuredRows(nAutoSizeStyle ? nAutoSizeStyle : m_nAutoSizeStyle, m_nFixedRowCount,
                 m_nRowCount, first, last);
    int width = 0;
    for (int row = first; row <= last; ++row)
        if (CGridCellBase* pCell = GetCell(row, nCol))
            width = std::max(width, pCell->GetCellExtent(nullptr).width());
    m_arColWidths[nCol] = static_cast<unsigned>(width);
    if (bResetScroll)
        ResetScrollBars();
    return true;
}

bool CGridCtrl::AutoSizeRow(int nRow, bool bResetScroll)
{
    if (nRow < 0 || nRow >= m_nRowCount || GetRowHeight(nRow) == 0)
        return false;
    int height = 0;
    for (int col = 0; col < m_nColumnCount; ++col)
        if (CGridCellBase* pCell = GetCell(nRow, col))
            height = std::max(height, pCell->GetCellExtent(nullptr).height());
    m_arRowHeights[nRow] = static_cast<unsigned>(height);
    if (bResetScroll)
        ResetScrollBars();
    return true;
}

void CGridCtrl::AutoSize(int nAutoSizeStyle)
{
    int first, last;
    MeasuredRows(nAutoSizeStyle ? nAutoSizeStyle : m_nAutoSizeStyle, m_nFixedRowCount,
                 m_nRowCount, first, last);
    for (int row = first; row <= last; ++row)
        if (m_arRowHeights[row] > 0)
            m_arRowHeights[row] = 1;
    for (int col = 0; col < m_nColumnCount; ++col) {
        if (m_arColWidths[col] == 0)
            continue;
        m_arColWidths[col] = 0;
        for (int row = first; row <= last; ++row) {
            if (m_arRowHeights[row] == 0)
                continue;
            CGridCellBase* pCell = GetCell(row, col);
            if (!pCell)
                continue;
            const QSize size = pCell->GetCellExtent(nullptr);
            // A merged block's width spreads over its columns; only its height counts here.
            if (!pCell->IsMerged())
                m_arColWidths[col] = std::max<unsigned>(m_arColWidths[col], size.width());
            m_arRowHeights[row] = std::max<unsigned>(m_arRowHeights[row], size.height());
        }
    }
    ResetScrollBars();
    Refresh();
}

// ---- sorting (kept for completeness; nothing switches sort-on-click on)

void CGridCtrl::SortItems(int nCol, bool bAscending, intptr_t data)
{
    if (m_nSortColumn >= 0)
        InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = nCol;
    m_bSortAscending = bAscending;
    InvalidateCellRect(0, nCol);
    ResetSelectedRange();
    if (nCol < 0 || nCol >= m_nColumnCount || m_nFixedRowCount >= m_nRowCount)
        return;
    std::vector<int> order(m_nRowCount - m_nFixedRowCount);
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = m_nFixedRowCount + static_cast<int>(i);
    auto less = [&](int a, int b) {
        const CGridCellBase* ca = GetCell(a, nCol);
        const CGridCellBase* cb = GetCell(b, nCol);
        int c = 0;
        if (m_pfnCompare)
            c = m_pfnCompare(ca, cb, data);
        else if (ca && cb)
            c = QString::compare(ca->GetText(), cb->GetText());
        return bAscending ? c < 0 : c > 0;
    };
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<std::vector<CGridCellBase*>> rows;
    std::vector<unsigned> heights;
    for (int row : order) {
        rows.push_back(std::move(m_rowData[row]));
        heights.push_back(m_arRowHeights[row]);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        const int row = m_nFixedRowCount + static_cast<int>(i);
        m_rowData[row] = std::move(rows[i]);
        m_arRowHeights[row] = heights[i];
        for (int col = 0; col < m_nColumnCount; ++col)
            if (CGridCellBase* pCell = m_rowData[row][col])
                pCell->SetCoords(row, col);
    }
}

void CGridCtrl::SetPrintMargins(int nHeaderHeight, int nFooterHeight, int nLeftMargin,
                                int nRightMargin, int nTopMargin, int nBottomMargin, int nGap)
{
    auto keep = [](int& field, int value) {
        if (value >= 0)
            field = value;
    };
    keep(m_nHeaderHeight, nHeaderHeight);
    keep(m_nFooterHeight, nFooterHeight);
    keep(m_nLeftMargin, nLeftMargin);
    keep(m_nRightMargin, nRightMargin);
    keep(m_nTopMargin, nTopMargin);
    keep(m_nBottomMargin, nBottomMargin);
    keep(m_nGap, nGap);
}

void CGridCtrl::Print(QPrinter*) {}

void CGridCtrl::SetGridLines(int nWhichLines)
{
    m_nGridLines = nWhichLines;
    Refresh();
}
