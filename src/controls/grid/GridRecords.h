#pragma once
// Plain value records shared by the grid, its cells and the windows that use them.
#include "platform/ColorRef.h"

#include <QString>
#include <cstdint>

class QFont;
class QWidget;

// A colour with this value means "take the default cell's colour".
constexpr COLORREF CLR_DEFAULT = 0xFF000000u;

// Text format flags of cells, with the values the stored formats use.
constexpr uint32_t DT_TOP = 0x0;
constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_VCENTER = 0x4;
constexpr uint32_t DT_BOTTOM = 0x8;
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_SINGLELINE = 0x20;
constexpr uint32_t DT_EXPANDTABS = 0x40;
constexpr uint32_t DT_NOCLIP = 0x100;
constexpr uint32_t DT_CALCRECT = 0x400;
constexpr uint32_t DT_NOPREFIX = 0x800;
constexpr uint32_t DT_END_ELLIPSIS = 0x8000;

// Item mask bits of GridItem.
constexpr uint32_t GRID_MASK_TEXT = 0x1;
constexpr uint32_t GRID_MASK_IMAGE = 0x2;
constexpr uint32_t GRID_MASK_DATA = 0x4;
constexpr uint32_t GRID_MASK_STATE = 0x8;
constexpr uint32_t GRID_MASK_BACKCOLOR = 0x10;
constexpr uint32_t GRID_MASK_TEXTCOLOR = 0x20;
constexpr uint32_t GRID_MASK_FORMAT = 0x40;
constexpr uint32_t GRID_MASK_FONT = 0x80;
constexpr uint32_t GRID_MASK_MARGIN = 0x100;

// Cell state bits.
constexpr uint32_t GRID_STATE_FOCUSED = 0x1;
constexpr uint32_t GRID_STATE_SELECTED = 0x2;
constexpr uint32_t GRID_STATE_DROPHIGHLIGHTED = 0x4;
constexpr uint32_t GRID_STATE_READONLY = 0x8;
constexpr uint32_t GRID_STATE_FIXED = 0x10;
constexpr uint32_t GRID_STATE_FIXEDROW = 0x20;
constexpr uint32_t GRID_STATE_FIXEDCOLUMN = 0x40;
constexpr uint32_t GRID_STATE_MODIFIED = 0x80;

// Notification codes the grid sends to its receiver.
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int NM_RCLICK = -5;
constexpr int GRID_NOTIFY_SELCHANGING = -100;
constexpr int GRID_NOTIFY_SELCHANGED = -101;
constexpr int GRID_NOTIFY_BEGINEDIT = -105;
constexpr int GRID_NOTIFY_ENDEDIT = -106;
constexpr int GRID_NOTIFY_BEGINDRAG = -109;
constexpr int GRID_NOTIFY_CACHEHINT = -113;
constexpr int GRID_NOTIFY_GETCELLDATA = -150;

// The in-place editor's control id.
constexpr int GRID_IN_PLACE_EDIT_ID = 8;
// The first character that opens the editor from the mouse or F2 (no replay).
constexpr unsigned GRID_VK_LBUTTON = 1;

// Commands the grid answers (the framework's edit command ids).
constexpr int GRID_ID_EDIT_COPY = 57634;
constexpr int GRID_ID_EDIT_CUT = 57635;
constexpr int GRID_ID_EDIT_PASTE = 57637;
constexpr int GRID_ID_EDIT_SELECT_ALL = 57642;

// Mouse modes: what the mouse is doing now.
enum GridMouseMode {
    MOUSE_NOTHING = 0,
    MOUSE_SELECT_ALL = 1,
    MOUSE_SELECT_COL = 2,
    MOUSE_SELECT_ROW = 3,
    MOUSE_SELECT_CELLS = 4,
    MOUSE_OVER_ROW_DIVIDE = 6,
    MOUSE_SIZING_ROW = 7,
    MOUSE_OVER_COL_DIVIDE = 8,
    MOUSE_SIZING_COL = 9,
    MOUSE_PREPARE_EDIT = 10,
    MOUSE_PREPARE_DRAG = 11,
    MOUSE_DRAGGING = 12,
};

// Scroll codes of the scroll handlers and the bars they work on.
constexpr int SB_LINEUP = 0, SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1, SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2, SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3, SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6, SB_LEFT = 6;
constexpr int SB_BOTTOM = 7, SB_RIGHT = 7;
constexpr int SB_HORZ = 0, SB_VERT = 1, SB_BOTH = 3;

// Grid-line modes of m_nGridLines.
constexpr int GVL_NONE = 0;
constexpr int GVL_HORZ = 1;
constexpr int GVL_VERT = 2;
constexpr int GVL_BOTH = 3;

// Auto-size style bits.
constexpr int GVS_HEADER = 0x1;
constexpr int GVS_DATA = 0x2;
constexpr int GVS_BOTH = 0x3;

struct GridCellPos {
    int row = -1;
    int col = -1;

    GridCellPos() = default;
    GridCellPos(int nRow, int nCol) : row(nRow), col(nCol) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const GridCellPos& other) const = default;
};

struct GridCellRange {
    int minRow = -1;
    int minCol = -1;
    int maxRow = -1;
    int maxCol = -1;

    GridCellRange() = default;
    GridCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
        : minRow(nMinRow), minCol(nMinCol), maxRow(nMaxRow), maxCol(nMaxCol) {}
    bool IsValid() const
    {
        return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && maxRow >= minRow
               && maxCol >= minCol;
    }
    bool InRange(int row, int col) const
    {
        return row >= minRow && row <= maxRow && col >= minCol && col <= maxCol;
    }
    bool InRange(const GridCellPos& pos) const { return InRange(pos.row, pos.col); }
    GridCellPos GetTopLeft() const { return {minRow, minCol}; }
    int Count() const { return (maxRow - minRow + 1) * (maxCol - minCol + 1); }
    bool operator==(const GridCellRange& other) const = default;
};

// A font description held by value, as cells and items store it. A negative
// height is a pixel size; a positive one is the character cell height in pixels.
struct LOGFONT {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 400;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    QString lfFaceName;

    bool operator==(const LOGFONT& other) const = default;
};

QFont FontFromLogFont(const LOGFONT& lf);
LOGFONT LogFontFromFont(const QFont& font);

struct GridItem {
    int row = -1;
    int col = -1;
    uint32_t mask = 0;
    uint32_t nState = 0;
    uint32_t nFormat = 0;
    int iImage = -1;
    COLORREF crBkClr = CLR_DEFAULT;
    COLORREF crFgClr = CLR_DEFAULT;
    intptr_t lParam = 0;
    LOGFONT lfFont;
    uint32_t nMargin = 0;
    QString strText;
};

// What a notification carries: the sender, its control id and code, and the cell.
struct NMHDR {
    QWidget* hwndFrom = nullptr;
    int idFrom = 0;
    int code = 0;
};

struct GridNotifyInfo {
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

struct GridDispInfo {
    NMHDR hdr;
    GridItem item;
};

struct GridCacheHint {
    NMHDR hdr;
    GridCellRange range;
};
