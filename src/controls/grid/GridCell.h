/*
 * Stores one cell's text, image, data, colours, font and margin, plus a guarded pointer to the
 * edit box while one is open. The format, font and margin getters resolve unset values, but the
 * colour getters hand out CLR_DEFAULT as stored and leave the choice to the caller, as the base
 * class does when it draws.
 */
#pragma once
// The ordinary cell: stored text and attributes; unset attributes come from the
// grid's default cell for the cell's area.
#include "controls/grid/GridCellBase.h"

#include <QPointer>
#include <memory>

class CGridCell : public CGridCellBase {
public:
    CGridCell();
    ~CGridCell() override;

    void SetText(const QString& text) override { m_strText = text; }
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetData(intptr_t lParam) override { m_lParam = lParam; }
    void SetFormat(uint32_t nFormat) override { m_nFormat = nFormat; }
    void SetTextColor(COLORREF clr) override { m_crFgClr = clr; }
    void SetBackColor(COLORREF clr) override { m_crBkClr = clr; }
    void SetFont(const LOGFONT* plf) override;
    void SetMargin(uint32_t nMargin) override { m_nMargin = nMargin; }
    void SetGrid(CGridCtrl* pGrid) override { m_pGrid = pGrid; }
    // The position is not kept; BeginEdit receives it as arguments.
    void SetCoords(int, int) override {}

    QString GetText() const override { return m_strText; }
    int GetImage() const override { return m_nImage; }
    intptr_t GetData() const override { return m_lParam; }
    uint32_t GetFormat() const override;
    COLORREF GetTextColor() const override { return m_crFgClr; }
    COLORREF GetBackColor() const override { return m_crBkClr; }
    const LOGFONT* GetFont() const override;
    QFont GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    CGridCellEdit* GetEditWnd() const override;
    uint32_t GetMargin() const override;

    bool IsDefaultFont() const override { return !m_plfFont; }
    bool IsEditing() const override { return m_bEditing; }

    void Reset() override;

    bool BeginEdit(int nRow, int nCol, const QRect& rect, const QPoint& point, int nID,
                   unsigned nChar) override;
    void EndEdit() override;
    void OnEndEdit() override;

private:
    QString m_strText;
    intptr_t m_lParam = 0;
    int m_nImage = -1;
    // All bits set means unset, so a stored 0 is a real format and does not fall back.
    uint32_t m_nFormat = 0xFFFFFFFFu;
    COLORREF m_crFgClr = CLR_DEFAULT;
    COLORREF m_crBkClr = CLR_DEFAULT;
    // Null means the default cell's font. SetFont copies the caller's structure, which need not
    // outlive the call.
    std::unique_ptr<LOGFONT> m_plfFont;
    uint32_t m_nMargin = 0xFFFFFFFFu;
    bool m_bEditing = false;
    // Not owned; null again after Reset.
    CGridCtrl* m_pGrid = nullptr;
    // Qt sets this to null when the box is deleted.
    QPointer<CGridCellEdit> m_pEditWnd;
};
