/*
 * Draws, prints and measures a single grid cell and keeps its state bits, merge block and hidden
 * flag. Draw serves the screen and PrintCell the paper; both ask the grid for its switches and the
 * default cell for what the cell leaves at CLR_DEFAULT, then narrow their copy of the rectangle
 * for border, margin and picture before the text goes in. Each saves the painter once its first
 * tests are passed, so a return added after that point has to restore it. GetCellExtent builds on
 * GetTextExtent to give the size the contents ask for.
 */
#include "controls/grid/GridCellBase.h"

#include "controls/grid/GridCtrl.h"
#include "controls/grid/GridDefaultCell.h"
#include "controls/grid/GridPaint.h"

#include <QPainter>
#include <QPrinter>

using GridPaint::SysColor;

CGridCellBase::CGridCellBase()
{
    ResetBase();
}

void CGridCellBase::ResetBase()
{
    m_nState = 0;
    m_MergeRange = GridCellRange();
    m_bMergeWithOthers = false;
    m_MergeCellID = GridCellPos();
    m_bHide = false;
}

void CGridCellBase::Reset()
{
    ResetBase();
}

CGridDefaultCell* CGridCellBase::GetDefaultCell() const
{
    const CGridCtrl* pGrid = GetGrid();
    if (!pGrid)
        return nullptr;
    return pGrid->GetDefaultCell(IsFixedRow(), IsFixedColumn());
}

void CGridCellBase::CopyFrom(const CGridCellBase& other)
{
    if (&other == this)
        return;
    SetGrid(other.GetGrid());
    SetText(other.GetText());
    SetImage(other.GetImage());
    SetData(other.GetData());
    SetState(other.GetState());
    SetFormat(other.GetFormat());
    SetTextColor(other.GetTextColor());
    SetBackColor(other.GetBackColor());
    // A cell on the default font passes null rather than the font GetFont finds, so the copy is
    // not tied to a font of its own.
    SetFont(other.IsDefaultFont() ? nullptr : other.GetFont());
    SetMargin(other.GetMargin());
    const GridCellPos owner = other.GetMergeOwner();
    SetMergeOwner(owner.row, owner.col);
    SetMergeRange(other.GetMergeRange());
    SetShown(other.IsShown());
}

void CGridCellBase::SetMergeOwner(int nRow, int nCol)
{
    m_MergeCellID = GridCellPos(nRow, nCol);
    m_bMergeWithOthers = nRow != -1;
}

void CGridCellBase::SetMergeRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
{
    m_MergeRange = GridCellRange(nMinRow, nMinCol, nMaxRow, nMaxCol);
}

bool CGridCellBase::IsMerged() const
{
    const GridCellRange& r = m_MergeRange;
    // True for the cell that holds the block's range: rows 2 to 3 and columns 4 to 6 give 3 * 2 =
    // 6. A range of a single cell gives 1.
    return (r.maxCol - r.minCol + 1) * (r.maxRow - r.minRow + 1) > 1;
}

static const QPixmap* ImageOf(const CGridCellBase& cell)
{
    // The result points into the grid's image list, so use it before that list changes. An index
    // outside the list, such as -1, gives null.
    const CGridCtrl* pGrid = cell.GetGrid();
    const QList<QPixmap>* list = pGrid ? pGrid->GetImageList() : nullptr;
    const int image = cell.GetImage();
    if (!list || image < 0 || image >= list->size())
        return nullptr;
    return &list->at(image);
}

// The raised edge of a header cell: light on top and left, dark on right and bottom.
static void DrawRaisedEdge(QPainter& p, const QRect& rect)
{
    const COLORREF light = GridPaint::GetSysColor(SysColor::Light3D);
    const COLORREF dark = GridPaint::GetSysColor(SysColor::DarkShadow3D);
    GridPaint::LineExclusive(p, rect.right(), rect.top(), rect.left(), rect.top(), light);
    GridPaint::LineExclusive(p, rect.left(), rect.top(), rect.left(), rect.bottom(), light);
    GridPaint::LineExclusive(p, rect.right(), rect.top(), rect.right(), rect.bottom(), dark);
    GridPaint::LineExclusive(p, rect.right(), rect.bottom(), rect.left(), rect.bottom(), dark);
}

static void DrawSunkenInnerEdge(QPainter& p, const QRect& rect)
{
    const COLORREF dark = GridPaint::GetSysColor(SysColor::DarkShadow3D);
    const COLORREF light = GridPaint::GetSysColor(SysColor::Light3D);
    const int l = rect.left(), t = rect.top(), r = rect.right() - 1, b = rect.bottom() - 1;
    GridPaint::LineExclusive(p, l, b, l, t - 1, dark);
    GridPaint::LineExclusive(p, l, t, r + 1, t, dark);
    GridPaint::LineExclusive(p, l, b, r + 1, b, light);
    GridPaint::LineExclusive(p, r, b, r, t - 1, light);
}

bool CGridCellBase::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd)
{
    // A hidden cell counts as drawn, unless it carries a merged block, which must still appear.
    if (!IsShown() && !IsMerged())
        return true;
    CGridCtrl* pGrid = GetGrid();
    if (!pGrid || !pDC || rect.width() <= 0 || rect.height() <= 0)
        return false;
    CGridDefaultCell* pDefault = GetDefaultCell();
    if (!pDefault)
        return false;
    QPainter& p = *pDC;
    p.save();

    COLORREF textClr = GetTextColor() == CLR_DEFAULT ? pDefault->GetTextColor() : GetTextColor();
    COLORREF backClr = pDefault->GetBackColor();
    if (GetBackColor() != CLR_DEFAULT) {
        backClr = GetBackColor();
        // The cell's own background has to be painted even when the caller asked for no erasing,
        // or the colour beneath would stay.
        bEraseBkgnd = true;
    }
    const bool gridLines = pGrid->m_nGridLines != GVL_NONE;
    // A picture of the grid shows its contents, not where the user is working.
    const bool picture = pGrid->IsDrawingPicture();
    const bool selected = !picture && IsSelected();

    if (!picture && (IsFocused() || IsDropHighlighted())) {
        if (selected) {
            backClr = GridPaint::GetSysColor(SysColor::Highlight);
            textClr = GridPaint::GetSysColor(SysColor::HighlightText);
            bEraseBkgnd = true;
        }
        // The rectangle is inclusive, while filling and framing leave out the right and bottom
        // edges, so it grows by one first. A cell from 0 to 19 becomes 0 to 20 and, with or
        // without grid lines, ends at 18; the frame is drawn at 19 with lines and at 20 without.
        rect.adjust(0, 0, 1, 1);
        if (bEraseBkgnd)
            GridPaint::FillExclusive(p, rect, backClr);
        if (gridLines)
            rect.adjust(0, 0, -1, -1);
        if (pGrid->m_bFrameFocusCell)
            GridPaint::FrameExclusive(p, rect, textClr);
        if (!gridLines)
            rect.adjust(0, 0, -1, -1);
        rect.adjust(0, 1, -1, -1);
    } else if (selected) {
        rect.adjust(0, 0, 1, 1);
        GridPaint::FillExclusive(p, rect, GridPaint::GetSysColor(SysColor::Highlight));
        rect.adjust(0, 0, -1, -1);
        textClr = GridPaint::GetSysColor(SysColor::HighlightText);
    } else {
        if (bEraseBkgnd) {
            rect.adjust(0, 0, 1, 1);
            GridPaint::FillExclusive(p, rect, backClr);
            if (gridLines)
                GridPaint::FrameExclusive(p, rect, textClr);
            rect.adjust(0, 0, -1, -1);
        }
    }
    p.setPen(ToQColor(textClr));

    if (IsFixed() && gridLines) {
        // With the focus at row 5, column 3, the headers of row 5 and of column 3 are drawn sunken
        // and the others raised. A focus outside the grid sinks none.
        const GridCellPos focus = pGrid->m_focusCell;
        if (!picture && pGrid->m_bTrackFocusCell && pGrid->IsValidCell(focus)
            && (focus.row == nRow || focus.col == nCol)) {
            rect.adjust(0, 0, 1, 1);
            DrawSunkenInnerEdge(p, rect);
            rect.adjust(1, 1, -1, -1);
        } else {
            DrawRaisedEdge(p, rect);
            rect.adjust(1, 1, -1, -1);
        }
    }

    // On a printer the font already set in the painter stays; elsewhere the cell's own is set.
    const bool printing = dynamic_cast<QPrinter*>(p.device()) != nullptr;
    if (!printing)
        p.setFont(GetFontObject());

    const int margin = static_cast<int>(GetMargin());
    rect.adjust(margin, 0, -margin, 0);

    if (const QPixmap* image = ImageOf(*this)) {
        const int w = image->width(), h = image->height();
        // The picture is drawn whole or left out. With margin 3 and the rectangle now running from
        // 3 to 46, it may be up to 49 wide, as 49 + 3 = 46 + 6. The text moves aside for it in
        // either case.
        if (w + rect.left() <= rect.right() + 2 * margin && h + rect.top() <= rect.bottom() + 2 * margin)
            p.drawPixmap(rect.topLeft(), *image);
    }

    GetTextRect(rect);
    // DT_NOPREFIX shows an ampersand as such instead of underlining the letter after it.
    GridPaint::DrawText(p, rect, GetText(), GetFormat() | DT_NOPREFIX);
    p.restore();
    return true;
}

bool CGridCellBase::GetTextRect(QRect& rect)
{
    if (const QPixmap* image = ImageOf(*this))
        rect.setLeft(rect.left() + image->width() + static_cast<int>(GetMargin()));
    return true;
}

QSize CGridCellBase::GetTextExtent(const QString& text, QPainter*)
{
    CGridDefaultCell* pDefault = GetDefaultCell();
    // An empty cell takes the size of the default cell, so fitting a row of empty cells does not
    // shrink it to nothing.
    if (text.isEmpty()) {
        if (!pDefault)
            return QSize(0, 0);
        return QSize(pDefault->GetWidth(), pDefault->GetHeight());
    }
    QSize size = GridPaint::MeasureText(GetFontObject(), text, GetFormat());
    const int margin = static_cast<int>(GetMargin());
    size.rwidth() += 4 * margin;
    size.rheight() += 2 * margin;
    const LOGFONT* plf = GetFont();
    // Escapement counts tenths of a degree, so this is text turned by a quarter. With margin 3,
    // text of 40 by 14 has become 52 by 20; it turns into 20 by 52 and then 20 by 64.
    if (plf && (plf->lfEscapement == 900 || plf->lfEscapement == -900)) {
        size.transpose();
        size.rheight() += 4 * margin;
    }
    return size;
}

QSize CGridCellBase::GetCellExtent(QPainter* pDC)
{
    const QSize text = GetTextExtent(GetText(), pDC);
    QSize image(0, 0);
    if (const QPixmap* pm = ImageOf(*this))
        image = pm->size();
    // Picture and text stand side by side, so the widths add up and the larger height counts. Text
    // of 60 by 18 with a picture of 16 by 16 gives 60 + 10 + 16 = 86 wide and max(21, 16) = 21
    // high.
    return QSize(text.width() + text.width() / 6 + image.width(),
                 std::max(text.height() + text.height() / 6, image.height()));
}

bool CGridCellBase::BeginEdit(int, int, const QRect&, const QPoint&, int, unsigned)
{
    return false;
}

bool CGridCellBase::ValidateEdit(const QString&)
{
    return true;
}

bool CGridCellBase::OnSetCursor()
{
    if (CGridCtrl* pGrid = GetGrid())
        pGrid->SetMouseCursor(Qt::ArrowCursor);
    return true;
}

// Grey for two-colour printers: each channel takes the weighted grey value.
static COLORREF GreyOf(COLORREF c)
{
    auto channel = [](int v, double w) { return static_cast<int>(v * w); };
    return RGBRef(channel(RedOf(c), 0.30), channel(GreenOf(c), 0.59), channel(BlueOf(c), 0.11));
}

// Takes no account of focus, selection or the row and column numbers: paper shows the contents
// alone.
bool CGridCellBase::PrintCell(QPainter* pDC, int, int, QRect rect)
{
    if (!IsShown() && !IsMerged())
        return true;
    CGridCtrl* pGrid = GetGrid();
    if (!pGrid || !pDC || rect.width() <= 0 || rect.height() <= 0)
        return false;
    QPainter& p = *pDC;
    p.save();
    const bool gridLines = pGrid->m_nGridLines != GVL_NONE;
    // The frame grown by one on every side, drawn the way a rectangle prints, without its
    // right and bottom edges: lines one unit outside the left and top and along the right
    // and bottom, so neighbouring cells share one line and the last row keeps its bottom
    // line above the blank below it. (QPainter strokes a rectangle one unit larger.)
    if (pGrid->m_nGridLines == GVL_BOTH)
        p.drawRect(rect.adjusted(-1, -1, -1, -1));

    CGridDefaultCell* pDefault = GetDefaultCell();
    COLORREF textClr = CLR_DEFAULT;
    if (pGrid->m_bShadedPrintOut) {
        if (!pDefault) {
            p.restore();
            return false;
        }
        // CLR_DEFAULT left in back means no fill. Headers take their own or the default colour; a
        // body cell takes one only when it differs from the default, so ordinary cells leave the
        // paper bare.
        COLORREF back = CLR_DEFAULT;
        if (IsFixed())
            back = GetBackColor() == CLR_DEFAULT ? pDefault->GetBackColor() : GetBackColor();
        else if (GetBackColor() != CLR_DEFAULT && GetBackColor() != pDefault->GetBackColor())
            back = GetBackColor();
        textClr = GetTextColor() == CLR_DEFAULT ? pDefault->GetTextColor() : GetTextColor();
        const QPrinter* printer = dynamic_cast<QPrinter*>(p.device());
        const bool twoColours = printer && printer->colorMode() == QPrinter::GrayScale;
        if (twoColours && back == CLR_DEFAULT)
            textClr = GreyOf(textClr);
        if (back != CLR_DEFAULT)
            GridPaint::FillExclusive(p, rect.adjusted(0, 0, 1, 1), back);
    } else {
        textClr = GetTextColor() == CLR_DEFAULT && pDefault ? pDefault->GetTextColor() : GetTextColor();
    }
    p.setPen(ToQColor(textClr));
    p.setFont(GetFontObject());
    if (IsFixed() && gridLines) {
        DrawRaisedEdge(p, rect);
        rect.adjust(1, 1, -1, -1);
    }
    const int margin = static_cast<int>(GetMargin());
    rect.adjust(margin, 0, -margin, 0);
    if (const QPixmap* image = ImageOf(*this)) {
        // Unlike in Draw, the picture is printed without a test whether it fits.
        p.drawPixmap(rect.topLeft(), *image);
        rect.setLeft(rect.left() + image->width() + margin);
    }
    GridPaint::DrawText(p, rect, GetText(), GetFormat() | DT_NOPREFIX);
    p.restore();
    return true;
}
