#pragma once
// A borderless pop-up that shows the full text of a cell too narrow for it while
// the mouse rests on the cell.
#include "controls/grid/GridRecords.h"

#include <QFont>
#include <QWidget>

class CGridTitleTip : public QWidget {
    Q_OBJECT

public:
    CGridTitleTip();
    ~CGridTitleTip() override;

    virtual bool Create(QWidget* pParentWnd);
    bool IsCreated() const { return m_bCreated; }
    void Show(QRect rectTitle, const QString& strTitle, int xoffset = 0,
              const QRect* lpHoverRect = nullptr, const LOGFONT* lpLogFont = nullptr,
              COLORREF crTextClr = CLR_DEFAULT, COLORREF crBackClr = CLR_DEFAULT);
    void Hide();
    bool DestroyWindow();
    QString ShownText() const { return m_strText; }
    QRect HoverRect() const { return m_rectHover; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ForwardMouse(QMouseEvent* event, bool doubleClick);

    QWidget* m_pParentWnd = nullptr;
    QRect m_rectTitle;
    QRect m_rectHover;          // in the parent's client coordinates
    unsigned m_dwLastLButtonDown = 0xFFFFFFFFu;
    int m_dwDblClickMsecs;
    bool m_bCreated = false;
    QString m_strText;
    QFont m_font;
    COLORREF m_crText = CLR_DEFAULT;
    COLORREF m_crBack = CLR_DEFAULT;
};
