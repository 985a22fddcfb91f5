#pragma once
// A tooltip popup of one label's own: QToolTip has one palette for the whole program,
// and each link sets its own tip colours.
#include "platform/ColorRef.h"

#include <QLabel>

class CLinkToolTip : public QLabel {
    Q_OBJECT
public:
    explicit CLinkToolTip(QWidget* owner);

    void SetTipText(const QString& text);
    void SetTipTextColor(COLORREF color);
    void SetTipBkColor(COLORREF color);
    COLORREF GetTipTextColor() const { return m_crText; }
    COLORREF GetTipBkColor() const { return m_crBack; }

    // Shows the tip with its top-left corner at a global position; an empty tip stays hidden.
    void ShowAt(const QPoint& globalPos);

private:
    void ApplyColors();

    COLORREF m_crText;
    COLORREF m_crBack;
};
