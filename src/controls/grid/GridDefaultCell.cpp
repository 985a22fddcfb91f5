/*
 * Gives a default cell its starting format, colours and font, and derives its margin and default
 * size from each font that is set.
 */
#include "controls/grid/GridDefaultCell.h"

#include <QApplication>
#include <QFontMetrics>

CGridDefaultCell::CGridDefaultCell()
{
    SetFormat(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetTextColor(CLR_DEFAULT);
    SetBackColor(CLR_DEFAULT);
    // The desktop's message font.
    const LOGFONT lf = LogFontFromFont(QApplication::font());
    SetFont(&lf);
}

void CGridDefaultCell::SetFont(const LOGFONT* plf)
{
    if (!plf)
        return;
    CGridCell::SetFont(plf);
    m_Font = FontFromLogFont(*plf);
    const QFontMetrics fm(m_Font);
    SetMargin(static_cast<uint32_t>(fm.horizontalAdvance(QLatin1Char(' '))));
    // The height is one and a half lines in whole pixels: a 17-pixel font gives 51 / 2 = 25.
    m_Size = QSize(fm.horizontalAdvance(QStringLiteral(" XXXXXXXXXXXX ")), fm.height() * 3 / 2);
}

const LOGFONT* CGridDefaultCell::GetFont() const
{
    return CGridCell::GetFont();
}
