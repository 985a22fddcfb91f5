/*
 * Holds the font, style and default size that stand behind ordinary cells, and fixes the parts of
 * a cell that make no sense for a default one.
 */
#pragma once
// The attribute source for cells that leave an attribute unset; each grid owns four.
#include "controls/grid/GridCell.h"

class CGridDefaultCell : public CGridCell {
public:
    CGridDefaultCell();

    // Data and state are ignored on purpose of the override: a default cell carries neither.
    void SetData(intptr_t) override {}
    void SetState(uint32_t) override {}
    // The read-only bit is added on reading, so it does not depend on the stored state.
    uint32_t GetState() const override { return CGridCell::GetState() | GRID_STATE_READONLY; }
    void SetFont(const LOGFONT* plf) override;
    const LOGFONT* GetFont() const override;
    QFont GetFontObject() const override { return m_Font; }

    uint32_t GetStyle() const { return m_dwStyle; }
    void SetStyle(uint32_t dwStyle) { m_dwStyle = dwStyle; }
    int GetWidth() const { return m_Size.width(); }
    int GetHeight() const { return m_Size.height(); }
    void SetWidth(int nWidth) { m_Size.setWidth(nWidth); }
    void SetHeight(int nHeight) { m_Size.setHeight(nHeight); }

private:
    QSize m_Size{30, 10};
    uint32_t m_dwStyle = 0;
    QFont m_Font;
};
