#pragma once
// A balloon-shaped tip for the controls of a dialog: half a second after the pointer comes
// to rest over a registered control the balloon appears with its pointer's tip on the mouse
// position; it goes when the pointer moves away or a mouse button is pressed.
#include <QBasicTimer>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <optional>

struct BalloonToolInfo {
    QString text;
    QPixmap icon;
};

class CBalloonTip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowTimer = 100;
    static constexpr int kHideTimer = 101;
    static constexpr int kShowDelay = 500;   // milliseconds
    static constexpr int kHidePoll = 500;

    CBalloonTip();
    ~CBalloonTip() override;

    // A hidden popup owned by the dialog; the dialog's mouse events are relayed from then on.
    bool Create(QWidget* owner);
    void AddTool(QWidget* control, const QString& text, const QPixmap& icon = QPixmap());
    void SetTipIcon(const QPixmap& icon);
    // Shows the text after the show delay, the pointer's tip at the point (or the cursor).
    void ShowTip(const QString& text, std::optional<QPoint> anchor = std::nullopt);
    // The owner's events, for every widget of its window.
    void RelayEvent(QObject* target, QEvent* event);
    // The work of each timer; the timers call it, and so can a test.
    void OnTimer(int id);

    bool IsTimerRunning(int id) const;
    QPoint Anchor() const { return m_ptAnchor; }
    QString Text() const { return m_strText; }
    QSize IconSize() const { return m_sizeIcon; }
    const QHash<QWidget*, BalloonToolInfo>& Tools() const { return m_tools; }
    // The balloon's body (without the pointer) for the current text and icon.
    QSize BodySize() const;
    // The window's shape: the rounded body and the pointer below it.
    QRegion BuildRegion() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void HideTip();
    void OnShowTimer();
    void OnHideTimer();
    QPoint CursorPos() const;
    bool BelongsToOwner(QObject* target) const;

    int m_nShowDelay = kShowDelay;
    QPoint m_ptAnchor;
    QString m_strText;
    QBasicTimer m_showTimer;
    QBasicTimer m_hideTimer;
    QPixmap m_icon;
    QSize m_sizeIcon{0, 0};
    QFont m_font;
    QHash<QWidget*, BalloonToolInfo> m_tools;
    QPointer<QWidget> m_owner;
};
