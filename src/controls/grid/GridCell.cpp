/*
 * Keeps one cell's own attributes and falls back on the grid's default cell where the format, font
 * or margin is unset. Those getters test a sentinel (all bits set, or a null font pointer) and
 * then ask GetDefaultCell, which answers null while the cell has no grid. BeginEdit creates the
 * edit box, EndEdit asks the box to finish, and OnEndEdit clears the editing state afterwards.
 */
#include "controls/grid/GridCell.h"

#include "controls/grid/GridCellEdit.h"
#include "controls/grid/GridCtrl.h"
#include "controls/grid/GridDefaultCell.h"

CGridCell::CGridCell() = default;

CGridCell::~CGridCell()
{
    // An editor left open closes without reporting: its cell is gone.
    if (m_pEditWnd) {
        // Detach has to come before hide: a box that is hidden while it has the focus loses it,
        // and its EndEdit would then still report to the grid.
        m_pEditWnd->Detach();
        m_pEditWnd->hide();
        m_pEditWnd->deleteLater();
    }
}

void CGridCell::SetFont(const LOGFONT* plf)
{
    if (!plf) {
        m_plfFont.reset();
        return;
    }
    if (!m_plfFont)
        m_plfFont = std::make_unique<LOGFONT>();
    *m_plfFont = *plf;
}

uint32_t CGridCell::GetFormat() const
{
    if (m_nFormat != 0xFFFFFFFFu)
        return m_nFormat;
    const CGridDefaultCell* pDefault = GetDefaultCell();
    return pDefault ? pDefault->GetFormat() : 0;
}

const LOGFONT* CGridCell::GetFont() const
{
    if (m_plfFont)
        return m_plfFont.get();
    const CGridDefaultCell* pDefault = GetDefaultCell();
    return pDefault ? pDefault->GetFont() : nullptr;
}

QFont CGridCell::GetFontObject() const
{
    if (!m_plfFont) {
        const CGridDefaultCell* pDefault = GetDefaultCell();
        return pDefault ? pDefault->GetFontObject() : QFont();
    }
    return FontFromLogFont(*m_plfFont);
}

CGridCellEdit* CGridCell::GetEditWnd() const
{
    return m_pEditWnd.data();
}

uint32_t CGridCell::GetMargin() const
{
    if (m_nMargin != 0xFFFFFFFFu)
        return m_nMargin;
    const CGridDefaultCell* pDefault = GetDefaultCell();
    return pDefault ? pDefault->GetMargin() : 0;
}

// Drops the grid pointer as well, so SetGrid must follow before default values can be found again,
// as CGridCtrl::VirtualCell does.
void CGridCell::Reset()
{
    CGridCellBase::Reset();
    m_strText.clear();
    m_nImage = -1;
    m_nFormat = 0xFFFFFFFFu;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_plfFont.reset();
    m_nMargin = 0xFFFFFFFFu;
    m_bEditing = false;
    m_pGrid = nullptr;
    m_pEditWnd = nullptr;
}

bool CGridCell::BeginEdit(int nRow, int nCol, const QRect& rect, const QPoint&, int nID,
                          unsigned nChar)
{
    // A second start during an edit types the character into the open box. The pointer is tested
    // too, because it turns null by itself once the box is deleted.
    if (m_bEditing && m_pEditWnd) {
        m_pEditWnd->insert(QString(QChar(nChar)));
        return true;
    }
    const uint32_t format = GetFormat();
    Qt::Alignment style = Qt::AlignLeft;
    if (format & DT_RIGHT)
        style = Qt::AlignRight;
    else if (format & DT_CENTER)
        style = Qt::AlignHCenter;
    m_bEditing = true;
    m_pEditWnd = new CGridCellEdit(m_pGrid, rect, style, nID, nRow, nCol, GetText(), nChar);
    return true;
}

void CGridCell::EndEdit()
{
    if (m_pEditWnd)
        m_pEditWnd->EndEdit();
}

void CGridCell::OnEndEdit()
{
    m_bEditing = false;
    m_pEditWnd = nullptr;
}
