#pragma once
// A label shown as a hyperlink: underlined, in the link colour, the hover colour while the
// pointer is over it and the visited colour once clicked, with a hand cursor and a tip of its
// own. A click opens its web address, or only tells the parent (LinkNotify) when asked to.
#include "platform/ColorRef.h"

#include <QCursor>
#include <QLabel>

class CLinkToolTip;

class CLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit CLinkLabel(QWidget* parent = nullptr);
    CLinkLabel(const QString& text, QWidget* parent = nullptr);
    ~CLinkLabel() override;

    void SetLinkColor(COLORREF color);
    void SetHoverColor(COLORREF color);
    void SetVisitedColor(COLORREF color);
    void SetUrl(const QString& url);
    void EnableLinkToolTip(bool enable);
    // Changes the tip's text only while the tip is enabled.
    void SetLinkToolTipText(const QString& text);
    void SetToolTipTextColor(COLORREF color);
    void SetToolTipBkColor(COLORREF color);
    // Opens a web address (http or https only); true when it was opened.
    bool OpenUrl(const QString& url);

    // With the flag set a click is reported through LinkNotify instead of opening the address.
    void SetNotifyParent(bool notify) { m_nNotifyParent = notify; }
    void SetControlId(int id) { m_nControlId = id; }
    int ControlId() const { return m_nControlId; }

    QString GetUrl() const { return m_strUrl; }
    QString GetLinkToolTipText() const;
    bool IsLinkToolTipEnabled() const { return m_bToolTipEnabled; }
    bool IsHovering() const { return m_bHover; }
    bool IsVisited() const { return m_bVisited; }
    // The colour the text is drawn in now.
    COLORREF CurrentTextColor() const;
    CLinkToolTip* ToolTipWindow() const { return m_toolTip; }

signals:
    void LinkNotify(int controlId);

protected:
    void SetLinkCursor(const QCursor& cursor);

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetUp();
    void SetHover(bool hover);
    void OnClicked();
    void ApplyColor();

    bool m_nNotifyParent = false;
    QCursor m_hCursor;
    bool m_bToolTipEnabled = false;
    bool m_bHover = false;
    bool m_bVisited = false;
    bool m_bPressed = false;
    CLinkToolTip* m_toolTip = nullptr;
    QString m_strUrl;
    COLORREF m_crHover = 0x0000FF;
    COLORREF m_crLink = 0xFF0000;
    COLORREF m_crVisited = 0x8F2205;
    int m_nControlId = 0;
};
